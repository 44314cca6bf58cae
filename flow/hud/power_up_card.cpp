/*
 * Draws one reward, an item or a power-up with an amount, and shows it on the card while the card
 * swings gently. The kind is rolled first, then one candidate is picked from those not yet used,
 * and the pick is added to the caller's set. Cards that are to differ must therefore be
 * initialized one after the other with the same two sets. Reward draws come from the game's
 * generator, the swing's delay from the engine's own. The swing lasts from enable to disable and
 * does not depend on the reward.
 */
#include "flow/hud/power_up_card.h"

#include <vector>

#include "board/game_random.h"
#include "board/game_tier_item.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/tween/factories.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"

namespace UI::Elements {

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using PowerUpKind = Grid::Enums::PowerUp;

struct ItemCandidate {
    GameItemType type;
    GameTier tier;
    std::shared_ptr<eng::Sprite> icon;
};

// The first `count` entries of a list that can be read, in list order.
void AddCandidates(const std::vector<Vornhelm::Databases::GameResourceDatabase::ItemTemplate>& list,
                   int count, std::vector<ItemCandidate>& out) {
    // A list shorter than count just gives fewer candidates. An unreadable entry uses up its
    // place: with a count of 3 and a bad second entry, the first and third are offered, not the
    // fourth.
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
        const Grid::Tier::GameTierItem* item = list[static_cast<std::size_t>(i)].Peek();
        if (!item) {
            eng::log::Warning("Reward card: no item behind \"{0}\"",
                              list[static_cast<std::size_t>(i)].Path());
            continue;
        }
        out.push_back({item->type, item->tier, item->iconSprite});
    }
}

// Move gives 0 and the kinds after it follow in the enum's order, so the fallback icons have to be
// stored in that order. None has no index here.
int PowerUpIndex(PowerUpKind p) {
    return static_cast<int>(p) - static_cast<int>(PowerUpKind::Move);
}

}  // namespace

const Vornhelm::Databases::GameResourceDatabase* PowerUpCard::Database() const {
    if (database)
        return database;
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    return app ? app->database : nullptr;
}

// Does nothing without an icon image; a null sprite clears the picture.
void PowerUpCard::SetIcon(float size, eng::Color color, std::shared_ptr<eng::Sprite> sprite) {
    if (!icon)
        return;
    if (eng::ui::RectTransform* rect = eng::ui::RectOf(icon->gameObject()))
        rect->SetSize(eng::Vec2(size));
    icon->SetColor(color);
    icon->SetSprite(std::move(sprite));
}

void PowerUpCard::InitializeReward(Grid::GameRandom& random, UsedPowerUps& usedPowerUps,
                                   UsedItems& usedItems) {
    if (selection)
        selection->SetActive(false);
    // The upper bound is exclusive, as the list picks below rely on, while the limit itself still
    // counts as an item. A limit of 5 would thus give an item for the six values 0 to 5.
    if (random.NextInteger(0, KindRollMax) <= ItemRollLimit) {
        DrawItem(random, usedItems);
    } else {
        DrawPowerUp(random, usedPowerUps);
    }
}

void PowerUpCard::DrawItem(Grid::GameRandom& random, UsedItems& usedItems) {
    PowerUpType = Enums::PowerUpType::Item;
    std::vector<ItemCandidate> candidates;
    if (const auto* db = Database()) {
        AddCandidates(db->tierItems, VillageCandidates, candidates);
        AddCandidates(db->obstacleItems, ObstacleCandidates, candidates);
    }
    // An item is used up by its type and tier together, so a village item and an obstacle of the
    // same tier can both be offered.
    std::erase_if(candidates, [&](const ItemCandidate& c) {
        return usedItems.contains({c.type, c.tier});
    });
    // With nothing left, no further number is drawn and usedItems stays as it was.
    if (candidates.empty()) {
        eng::log::Warning("Reward card: no item left to offer");
        SetIcon(ItemIconSize, eng::Color::White(), nullptr);
        return;
    }
    // The size as exclusive bound keeps the index within the list; the empty list was dealt with
    // above, so there is at least one entry to pick.
    const ItemCandidate& pick = candidates[static_cast<std::size_t>(
        random.NextInteger(0, static_cast<std::int32_t>(candidates.size())))];
    ItemType = pick.type;
    ItemTier = pick.tier;
    usedItems.insert({pick.type, pick.tier});
    SetIcon(ItemIconSize, eng::Color::White(), pick.icon);
    if (amountText)
        amountText->SetText("");
}

void PowerUpCard::DrawPowerUp(Grid::GameRandom& random, UsedPowerUps& usedPowerUps) {
    PowerUpType = Enums::PowerUpType::PowerUp;
    std::vector<PowerUpKind> candidates;
    for (PowerUpKind p :
         {PowerUpKind::Move, PowerUpKind::Delete, PowerUpKind::LevelUp, PowerUpKind::Merge}) {
        if (!usedPowerUps.contains(p))
            candidates.push_back(p);
    }
    if (candidates.empty()) {
        eng::log::Warning("Reward card: no power-up left to offer");
        return;
    }
    PowerUp = candidates[static_cast<std::size_t>(
        random.NextInteger(0, static_cast<std::int32_t>(candidates.size())))];
    // Marked right after the pick, so the next card given this set cannot offer the same power-up.
    usedPowerUps.insert(PowerUp);

    std::shared_ptr<eng::Sprite> sprite;
    if (const auto* db = Database()) {
        switch (PowerUp) {
            case PowerUpKind::Move:
                sprite = db->movePowerUpIcon;
                break;
            case PowerUpKind::Delete:
                sprite = db->deletePowerUpIcon;
                break;
            case PowerUpKind::LevelUp:
                sprite = db->levelUpPowerUpIcon;
                break;
            case PowerUpKind::Merge:
                sprite = db->mergePowerUpIcon;
                break;
            case PowerUpKind::None:
                break;
        }
    }
    // Covers both a missing database and a database without an icon for this kind.
    if (!sprite)
        sprite = fallbackPowerUpIcons[static_cast<std::size_t>(PowerUpIndex(PowerUp))];
    SetIcon(PowerUpIconSize, powerUpColor, std::move(sprite));

    // Rolled after the pick; swapping the two would change what a given seed offers. A roll up to
    // and including the limit gives two uses, a higher one gives one.
    Amount = random.NextInteger(AmountRollMin, AmountRollMax) <= DoubleRollLimit ? 2 : 1;
    if (amountText)
        amountText->SetText(eng::Format("x{0}", Amount));
}

void PowerUpCard::OnEnable() {
    rectTransform = eng::ui::RectOf(gameObject());
    wiggleSequence.Kill();
    eng::Transform& t = transform();
    // The swing starts at the angle where each loop ends, so it repeats without a jump.
    t.SetLocalEulerAngles({0.0f, 0.0f, WiggleAngle});
    // Each card starts its swing at its own moment, so a row of cards never sways in step.
    eng::Engine* engine = eng::Engine::Current();
    // Taking the delay from the engine's random source leaves the board's generator alone, so
    // showing a card never shifts later rewards or queue items. Without an engine the swing starts
    // at once.
    float delay = engine ? engine->random().Range(0.0f, WiggleMaxDelay) : 0.0f;
    wiggleSequence =
        eng::tween::Sequence()
            .Append(eng::tween::LocalRotate(t, {0.0f, 0.0f, -WiggleAngle}, WiggleHalfTime)
                        .SetEase(eng::Ease::InOutSine))
            .Append(eng::tween::LocalRotate(t, {0.0f, 0.0f, WiggleAngle}, WiggleHalfTime)
                        .SetEase(eng::Ease::InOutSine))
            .SetLoops(-1)
            .SetDelay(delay)
            .SetTarget(&t, t.Handle());
}

// The swing repeats until it is killed; the next enable builds a new one with a new delay.
void PowerUpCard::OnDisable() {
    wiggleSequence.Kill();
}

}  // namespace UI::Elements

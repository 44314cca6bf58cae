// Placed items: tap reactions and their order, the reward item, the tier number pop-up, the
// day and night look, save records, and effects that ride on an item when it goes away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/clicky/clicky_reward.h"
#include "board/clicky/game_clicky_thing.h"
#include "board/game_tier_number.h"
#include "board_fixture.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/world_text.h"
#include "world/effects/game_visual_effect_manager.h"
#include "world/lighting/day_night_manager.h"

namespace board_test {
namespace {

using Grid::Clicky::ClickyReward;
using Utils::DayNightManager;
using Utils::Enums::DayState;
using Vornhelm::Managers::GameVisualEffectManager;

// Adds a line to a shared log when tapped.
class RecordingReaction : public GameClickyThing {
public:
    // The log is held by reference so that several reactions can write into one list and show the
    // order they ran in. The vector must outlive the component.
    RecordingReaction(std::vector<std::string>& log, std::string name)
        : log_(log), name_(std::move(name)) {}
    void OnClicked() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

// Subscribes to the three item events for the life of a test.
class TapLog {
public:
    TapLog() {
        listener_.Listen(GameTierItem::OnInteract, "Interact");
        listener_.Listen(ClickyReward::OnReward, "Reward");
        listener_.Listen(ClickyReward::OnLoot, "Loot");
    }
    std::vector<std::string> lines;

private:
    // Must stay declared after lines. Members are destroyed in reverse order, so the listener goes
    // first and its callback, which captures this, cannot push into a dead vector.
    EventLines listener_{[this](std::string line) { lines.push_back(std::move(line)); }};
};

using ItemFixture = BoardFixture;

TEST_F(ItemFixture, ATapRaisesTheEventThenRunsEveryReactionInComponentOrder) {
    std::vector<std::string> log;
    // The handler captures the local log by reference, so it has to be removed before the test
    // returns, or a later tap would write into a dead vector.
    eng::HandlerId id =
        GameTierItem::OnInteract.Add([&](GameTier, GameItemType) { log.push_back("Interact"); });
    eng::SceneObject& object = harness.scene().Create("Item");
    // The object stays inactive while components are added, so the item and both reactions are in
    // place when it is switched on.
    object.SetActive(false);
    auto& item = object.AddComponent<GameTierItem>();
    object.AddComponent<RecordingReaction>(log, "First");
    object.AddComponent<RecordingReaction>(log, "Second");
    object.SetActive(true);
    item.OnClickyThing(true);
    GameTierItem::OnInteract.Remove(id);
    EXPECT_EQ(log, (std::vector<std::string>{"Interact", "First", "Second"}));
}

// The event line gives the tier and then the kind, with V as 0, so a tier 3 item logs "Interact 3
// 0" while its pop-up reads "4".
TEST_F(ItemFixture, ATappedItemShowsItsTierPlusOneAndHidesItAgain) {
    BuildRect(1, 1);
    TapLog taps;
    GameTierItem* item = Put(0, 0, V, 3);
    eng::SceneObject& number = item->tierNumber->gameObject();
    EXPECT_FALSE(number.ActiveSelf());
    item->OnClickyThing(true);
    EXPECT_EQ(taps.lines, (std::vector<std::string>{"Interact 3 0"}));
    // The mirrored x scale is in place straight after the tap, before any frame has run.
    EXPECT_EQ(number.transform().LocalScale(), eng::Vec3(-1.0f, 1.0f, 1.0f));
    EXPECT_EQ(item->tierNumber->text->Text(), "4");
    harness.StepFrames(1);
    EXPECT_TRUE(number.ActiveSelf());
    harness.AdvanceSeconds(1.0);
    EXPECT_TRUE(number.ActiveSelf());
    // The number is still up about 1.0 s after the tap and gone by about 1.7 s, so the length of
    // the pop-up may only change within that window.
    harness.AdvanceSeconds(0.7);
    EXPECT_FALSE(number.ActiveSelf());
}

TEST_F(ItemFixture, ASecondTapStartsThePopUpOverAndTheFirstEndNeverHidesIt) {
    BuildRect(1, 1);
    GameTierItem* item = Put(0, 0, V, 0);
    eng::SceneObject& number = item->tierNumber->gameObject();
    item->OnClickyThing(true);
    harness.AdvanceSeconds(1.0);
    item->OnClickyThing(true);
    EXPECT_EQ(number.transform().LocalScale(), eng::Vec3(-1.0f, 1.0f, 1.0f));
    // Past the moment the first pop-up would have ended.
    harness.AdvanceSeconds(0.9);
    // Here 1.9 s have passed since the first tap but 0.9 s since the second. A single pop-up is
    // gone by 1.7 s, so an end left over from the first tap would show up as a hidden number.
    EXPECT_TRUE(number.ActiveSelf());
    harness.AdvanceSeconds(0.8);
    EXPECT_FALSE(number.ActiveSelf());
}

TEST_F(ItemFixture, ARewardItemPaysOnceAndLeavesItsTileFreeFromTheNextFrame) {
    BuildRect(1, 1);
    TapLog taps;
    // The highest obstacle offers three cards.
    GameTierItem* item = Put(0, 0, O, 4);
    item->OnClickyThing(true);
    // This tap comes in the same frame, while the item is still on its tile. It raises Interact
    // again but neither Reward nor Loot, so the cards are not paid twice.
    item->OnClickyThing(true);
    EXPECT_EQ(taps.lines,
              (std::vector<std::string>{"Interact 4 1", "Reward 3", "Loot 4 1", "Interact 4 1"}));
    // The claimed item holds its tile until the next frame, so a search for a free tile right
    // after a claim does not find this one yet.
    EXPECT_TRUE(Tile(0, 0)->HasItem());
    harness.StepFrames(1);
    EXPECT_FALSE(Tile(0, 0)->HasItem());
    EXPECT_TRUE(board->HasSpace());
}

TEST_F(ItemFixture, ARewardWithoutItsItemStillOffersCardsButNoLoot) {
    TapLog taps;
    eng::SceneObject& object = harness.scene().Create("Reward");
    auto& reward = object.AddComponent<ClickyReward>();
    reward.cards = 2;
    // The object carries no GameTierItem, so there is no tier or kind for a Loot line; the card
    // count comes from the reward itself.
    reward.OnClicked();
    EXPECT_EQ(taps.lines, (std::vector<std::string>{"Reward 2"}));
}

// Reads the first cached material, so the item must have at least one: front() on an empty vector
// is undefined. The value runs from 0 for day to 1 for night.
float DayNightOf(const GameTierItem& item) {
    return item.cachedDayNightMaterials.front()->GetFloat(GameTierItem::DayNight());
}

TEST_F(ItemFixture, ItemsFadeTheirOwnMaterialsBetweenDayAndNight) {
    BuildRect(2, 1);
    GameTierItem* item = Put(0, 0, V, 5);
    ASSERT_FALSE(item->cachedDayNightMaterials.empty());
    DayNightManager::OnDayStateChanged.Raise(DayState::Night, 2.0f);
    harness.StepFrames(1);
    harness.AdvanceSeconds(1.0);
    float halfWay = DayNightOf(*item);
    EXPECT_GT(halfWay, 0.0f);
    EXPECT_LT(halfWay, 1.0f);
    // A new change first finishes the running fade, then fades back.
    DayNightManager::OnDayStateChanged.Raise(DayState::Day, 2.0f);
    // No frame has run since the event, so the old fade is completed inside the raise itself, from
    // a value between 0 and 1 to exactly 1.
    EXPECT_EQ(DayNightOf(*item), 1.0f);
    harness.AdvanceSeconds(2.1);
    EXPECT_EQ(DayNightOf(*item), 0.0f);
    // An item made while the world shows night wears the night look at once, not its
    // template's daylight, and follows the next change.
    app->dayNightManager = std::make_shared<DayNightManager>(nullptr, nullptr);
    app->dayNightManager->TransitionTo(DayState::Night, true);
    harness.StepFrames(1);
    EXPECT_EQ(DayNightOf(*item), 1.0f);
    GameTierItem* later = Put(1, 0, V, 5);
    // No frame lies between making the item and this check, so the night look must come from its
    // creation and not from a later change event.
    EXPECT_EQ(DayNightOf(*later), 1.0f);
    app->dayNightManager->TransitionTo(DayState::Day, true);
    harness.StepFrames(1);
    EXPECT_EQ(DayNightOf(*later), 0.0f);
    app->dayNightManager.reset();
}

TEST_F(ItemFixture, OnlyItemsInTheSceneFollowTheChange) {
    BuildRect(2, 1);
    GameTierItem* shown = Put(0, 0, V, 1);
    GameTierItem* hidden = Put(1, 0, V, 1);
    GameTierItem* gone = MakeItem(V, 1);
    hidden->gameObject().SetActive(false);
    eng::Destroy(&gone->gameObject());
    harness.StepFrames(1);
    // With a duration of zero, one frame is enough to reach the final value.
    DayNightManager::OnDayStateChanged.Raise(DayState::Night, 0.0f);
    harness.StepFrames(1);
    EXPECT_EQ(DayNightOf(*shown), 1.0f);
    EXPECT_EQ(DayNightOf(*hidden), 0.0f);
    // Shown again, it follows the next change.
    hidden->gameObject().SetActive(true);
    // Night is raised a second time and still has to take the item from 0 to 1. Skipping a
    // repeated state would leave an item that missed the first change in daylight.
    DayNightManager::OnDayStateChanged.Raise(DayState::Night, 0.0f);
    harness.StepFrames(1);
    EXPECT_EQ(DayNightOf(*hidden), 1.0f);
}

TEST_F(ItemFixture, AnItemWithoutTheDayNightFloatFollowsNoChange) {
    eng::SceneObject& object = harness.scene().Create("Plain");
    object.SetActive(false);
    auto material = eng::Material::Create(eng::Material::kLit);
    object.AddComponent<eng::MeshRenderer>(eng::shapes::Box({1, 1, 1}), material);
    auto& item = object.AddComponent<GameTierItem>();
    object.SetActive(true);
    // The renderer is cached all the same; its material is left out of the day and night list
    // because it lacks the float.
    EXPECT_EQ(item.cachedRenderers.size(), 1u);
    EXPECT_TRUE(item.cachedDayNightMaterials.empty());
    DayNightManager::OnDayStateChanged.Raise(DayState::Night, 1.0f);
    harness.AdvanceSeconds(1.5);
    EXPECT_FALSE(item.cachedRenderers.front()->Materials().front()->HasProperty("_DayNight"));
}

TEST_F(ItemFixture, TheSavedBonusFollowsTheMarksOwnSwitch) {
    GameTierItem* item = MakeItem(V, 2);
    item->SetBonus(true);
    // Switching off the whole item leaves the mark's own switch on. A record built from whether
    // the mark is active in the scene would lose the bonus here.
    item->gameObject().SetActive(false);
    Save::Structs::SaveItem data = item->GetItemData();
    EXPECT_TRUE(data.bonus);
    EXPECT_EQ(data.tier, T(2));
    EXPECT_EQ(data.type, V);
    EXPECT_EQ(data.position, Save::Structs::CustomInt3(0, 0, 0));
    item->SetBonus(false);
    EXPECT_FALSE(item->GetItemData().bonus);
}

// ---- effects riding on an item go back to the effect manager before the item goes

class RidingEffects : public BoardFixture {
protected:
    RidingEffects() {
        eng::SceneObject& effectsObject = harness.scene().Create("Effects");
        effects = &effectsObject.AddComponent<GameVisualEffectManager>();
        BuildRect(2, 1);
    }
    // A pooled-looking system travelling with the item, as a slide does.
    eng::ParticleSystem* Ride(GameTierItem& item) {
        // The system starts under the manager's object, which is the parent it must have again
        // once the item is gone.
        eng::SceneObject& object = harness.scene().Create("Slide", &effects->gameObject());
        auto* system = &object.AddComponent<eng::ParticleSystem>();
        item.AttachEffect(system, GameVisualEffectManager::VisualEffectType::Slide);
        EXPECT_EQ(object.Parent(), &item.gameObject());
        return system;
    }
    // The handle is tested before the pointer is used, because a system destroyed along with its
    // item would leave the pointer dangling.
    void ExpectHandedBack(eng::ParticleSystem* system, const eng::LifeHandle& alive) {
        harness.StepFrames(1);
        ASSERT_TRUE(alive.Alive());
        EXPECT_EQ(system->gameObject().Parent(), &effects->gameObject());
    }
    GameVisualEffectManager* effects = nullptr;
};

TEST_F(RidingEffects, ComeBackWhenTheTileDestroysItsItem) {
    eng::ParticleSystem* system = Ride(*Put(0, 0, V, 1));
    eng::LifeHandle alive = system->Handle();
    Tile(0, 0)->ClearItem(true);
    ExpectHandedBack(system, alive);
}

TEST_F(RidingEffects, ComeBackWhenARewardItemTakesItselfAway) {
    // An obstacle of tier 3 is a reward item, so the tap alone makes it leave the board.
    GameTierItem* item = Put(0, 0, O, 3);
    eng::ParticleSystem* system = Ride(*item);
    eng::LifeHandle alive = system->Handle();
    item->OnClickyThing(false);
    ExpectHandedBack(system, alive);
}

TEST_F(RidingEffects, ComeBackWhenTheBoardIsCleared) {
    eng::ParticleSystem* system = Ride(*Put(1, 0, V, 0));
    eng::LifeHandle alive = system->Handle();
    board->ClearGrid();
    ExpectHandedBack(system, alive);
}

TEST_F(RidingEffects, ThatAlreadyWentBackAreLeftAlone) {
    GameTierItem* item = Put(0, 0, V, 1);
    eng::ParticleSystem* system = Ride(*item);
    eng::SceneObject& elsewhere = harness.scene().Create("Elsewhere");
    // Once it has another parent the effect no longer rides on the item, so clearing the tile must
    // neither destroy it nor move it back under the manager.
    system->gameObject().SetParent(&elsewhere);
    Tile(0, 0)->ClearItem(true);
    harness.StepFrames(1);
    EXPECT_EQ(system->gameObject().Parent(), &elsewhere);
}

}  // namespace
}  // namespace board_test

#include "board/templates/board_templates.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/clicky/clicky_bounce.h"
#include "board/clicky/clicky_particle.h"
#include "board/clicky/clicky_reward.h"
#include "board/clicky/clicky_shake.h"
#include "board/clicky/clicky_windmill.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "board/game_tier_number.h"
#include "engine/base/format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/world_text.h"
#include "framework/audio/sound_library.h"
#include "framework/databases/game_resource_database.h"
#include "world/art/icons.h"
#include "world/art/model.h"
#include "world/art/models.h"
#include "world/decorations/billboard.h"
#include "world/decorations/object_rotation.h"
#include "world/decorations/position_wobble.h"
#include "world/decorations/trailer_animation_in_tier.h"
#include "world/lighting/day_night_look.h"

namespace Grid::Templates {

using Enums::GameItemType;
using Enums::GameTier;
using VisualEffectType = Vornhelm::Managers::GameVisualEffectManager::VisualEffectType;

namespace {

namespace Art = Vornhelm::Art;

// Which items pay out reward cards when tapped, and how many.
int RewardCards(GameItemType type, GameTier tier) {
    if (type != GameItemType::Obstacle)
        return 0;
    if (tier == GameTier::Tier3)
        return 2;
    if (tier == GameTier::Tier4)
        return 3;
    return 0;
}

// A model built once per template and shared by every copy (meshes and materials; renderers
// make their own material copies where an item fades).
using ModelSource = std::function<Art::Model()>;
std::function<const Art::Model&()> Shared(ModelSource make) {
    auto cache = std::make_shared<std::optional<Art::Model>>();
    return [cache, make = std::move(make)]() -> const Art::Model& {
        if (!*cache)
            *cache = make();
        return **cache;
    };
}

// The item's picture, taken from its model the first time a copy is built and shared by every
// later copy, so placing an item never renders anything.
using IconSource = std::function<std::shared_ptr<eng::Sprite>()>;
IconSource SharedIcon(std::function<const Art::Model&()> model, std::string name) {
    auto cache = std::make_shared<std::shared_ptr<eng::Sprite>>();
    return [cache, model = std::move(model), name = std::move(name)] {
        if (!*cache) {
            *cache = eng::Sprite::Create(Art::ModelPicture(model()));
            (*cache)->SetName(name);
        }
        return *cache;
    };
}

// Motion of the board's small things, set as an editor would on the templates.
constexpr float kMarkerBobSideways = 0.15f;
constexpr float kMarkerBobUpright = 0.45f;
constexpr float kMarkerBobSpeed = 3.0f;
constexpr float kBonusSpin = 90.0f;
constexpr float kSailsSpin = 40.0f;

void BuildTile(eng::SceneObject& root, const Art::Model& topModel) {
    auto& tile = root.AddComponent<GameGridTile>();
    // Tiles are made during play (a grown board), so each wears the current look itself.
    root.AddComponent<Utils::DayNightLook>();
    eng::SceneObject& top = root.scene().Create("Top", &root);
    Art::Instantiate(topModel, top);
    // Shown once the tile's borders are built.
    top.SetActive(false);
    tile.top = &top;
    tile.side = kBorderSide;
    tile.corner = kBorderCorner;
    tile.cornerOuter = kBorderCornerOuter;
}

// A border piece, remade whenever the board's edge changes.
void BuildBorderPiece(eng::SceneObject& root, const Art::Model& model) {
    Art::Instantiate(model, root);
    root.AddComponent<Utils::DayNightLook>();
}

void BuildQuestMarker(eng::SceneObject& root) {
    auto& marker = root.AddComponent<GameQuestItem>();
    // Badge and picture bob together on a child, around where the tile puts the marker; held
    // until the quest is set up.
    eng::SceneObject& bob = root.scene().Create("Bob", &root);
    Art::BuildQuestMarker(bob);
    auto& wobble = bob.AddComponent<PositionWobble>();
    wobble.wobbleXAmount = kMarkerBobSideways;
    wobble.wobbleYAmount = kMarkerBobUpright;
    wobble.speed = kMarkerBobSpeed;
    wobble.Pause(true);
    marker.wobble = &wobble;
    if (eng::SceneObject* icon = bob.Find(Art::kQuestIconChild))
        marker.icon = icon->GetComponent<eng::SpriteRenderer>();
    // A new quest pops up with a squash and stretch.
    root.AddComponent<TrailerAnimationInTier>();
    root.AddComponent<Utils::DayNightLook>();
}

void BuildItem(eng::SceneObject& root, GameItemType type, GameTier tier, const Art::Model& model,
               std::shared_ptr<eng::Sprite> icon, const Art::Model& bonusModel,
               const Art::Model& plateModel, const Vornhelm::Audio::SoundLibrary* sounds) {
    auto& item = root.AddComponent<Tier::GameTierItem>();
    item.type = type;
    item.tier = tier;
    item.iconSprite = std::move(icon);
    // Village items chime higher with each tier, obstacles knock deeper.
    if (sounds) {
        const int t = static_cast<int>(tier);
        item.interactAudio =
            type == GameItemType::Obstacle ? sounds->ObstacleItem(t) : sounds->VillageItem(t);
    }

    Art::Instantiate(model, root);
    eng::SceneObject* body = root.Find(Art::kModelChild);

    eng::SceneObject& bonus = root.scene().Create("Bonus", &root);
    std::vector<eng::SceneObject*> star = Art::Instantiate(bonusModel, bonus);
    bonus.transform().SetLocalPosition({3.0f, 0.05f, -3.0f});
    bonus.SetActive(false);
    item.bonus = &bonus;
    // The star pops in when it is switched on and turns slowly while it shows.
    bonus.AddComponent<TrailerAnimationInTier>();
    if (!star.empty()) {
        auto& spin = bonus.AddComponent<ObjectRotation>();
        spin.objectToRotate = star.front();
        spin.rotationAxis = ObjectRotation::AxisRotation::yRotation;
        spin.speed = kBonusSpin;
    }

    eng::SceneObject& number = root.scene().Create("TierNumber", &root);
    number.transform().SetLocalPosition({0.0f, 9.0f, 0.0f});
    // The pop-up mirrors the number's object (its x scale -1); the face below mirrors back,
    // so plate and digits, which face -z toward the camera, read the right way round.
    eng::SceneObject& face = root.scene().Create("Face", &number);
    face.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Art::Instantiate(plateModel, face);
    eng::SceneObject& digits = root.scene().Create("Digits", &face);
    digits.transform().SetLocalPosition({0.0f, 0.0f, -0.05f});
    auto& text = digits.AddComponent<eng::ui::WorldText>();
    text.SetSize(1.2f);
    item.tierNumber = &number.AddComponent<GameTierNumber>();
    item.tierNumber->text = &text;
    // Square to the screen however the board is turned.
    number.AddComponent<Billboard>().billboardType = Billboard::BillboardType::CameraForward;
    number.SetActive(false);

    // Tap reactions, in the order they play.
    if (type == GameItemType::Village) {
        auto& particle = root.AddComponent<ClickyParticle>();
        particle.effectType = VisualEffectType::LeafExplosion;
    }
    if (body) {
        root.AddComponent<Clicky::ClickyBounce>().target = &body->transform();
        root.AddComponent<Clicky::ClickyShake>().target = &body->transform();
    }
    if (eng::SceneObject* sails =
            root.Find(std::string(Art::kModelChild) + "/" + Art::kSailsChild)) {
        root.AddComponent<Clicky::ClickyWindmill>();
        auto& turn = root.AddComponent<ObjectRotation>();
        turn.objectToRotate = sails;
        turn.rotationAxis = ObjectRotation::AxisRotation::zRotation;
        turn.speed = kSailsSpin;
    }
    if (int cards = RewardCards(type, tier); cards > 0) {
        auto& reward = root.AddComponent<Clicky::ClickyReward>();
        reward.tierItem = &item;
        reward.cards = cards;
    }
}

}  // namespace

std::string ItemPath(GameItemType type, GameTier tier) {
    return eng::Format(
        type == GameItemType::Obstacle ? "Items/Obstacle/Tier{0}" : "Items/Village/Tier{0}",
        static_cast<int>(tier));
}

void RegisterBoardTemplates(eng::Templates& templates,
                            std::shared_ptr<const Vornhelm::Audio::SoundLibrary> sounds) {
    auto top = Shared(Art::TileTopModel);
    templates.Register(kTile, [top](eng::SceneObject& root) { BuildTile(root, top()); });
    auto side = Shared(Art::BorderSideModel);
    templates.Register(kBorderSide,
                       [side](eng::SceneObject& root) { BuildBorderPiece(root, side()); });
    auto corner = Shared(Art::BorderCornerModel);
    templates.Register(kBorderCorner,
                       [corner](eng::SceneObject& root) { BuildBorderPiece(root, corner()); });
    auto cornerOuter = Shared(Art::BorderCornerOuterModel);
    templates.Register(kBorderCornerOuter, [cornerOuter](eng::SceneObject& root) {
        BuildBorderPiece(root, cornerOuter());
    });
    templates.Register(kQuestMarker, BuildQuestMarker);

    auto bonus = Shared(Art::BonusMarkModel);
    auto plate = Shared(Art::TierNumberPlateModel);
    auto registerItem = [&](GameItemType type, int t, ModelSource make) {
        auto tier = static_cast<GameTier>(t);
        auto model = Shared(std::move(make));
        auto icon = SharedIcon(model, ItemPath(type, tier));
        templates.Register(ItemPath(type, tier), [type, tier, model, icon, bonus, plate,
                                                  sounds](eng::SceneObject& root) {
            BuildItem(root, type, tier, model(), icon(), bonus(), plate(), sounds.get());
        });
    };
    for (int t = 0; t < kVillageTiers; ++t)
        registerItem(GameItemType::Village, t, [t] { return Art::VillageModel(t); });
    for (int t = 0; t < kObstacleTiers; ++t)
        registerItem(GameItemType::Obstacle, t, [t] { return Art::ObstacleModel(t); });
}

void FillResourceDatabase(Vornhelm::Databases::GameResourceDatabase& database) {
    database.questItemPrefab = Vornhelm::Databases::TemplateOf<GameQuestItem>(kQuestMarker);
    database.tierItems.clear();
    for (int t = 0; t < kVillageTiers; ++t)
        database.tierItems.emplace_back(ItemPath(GameItemType::Village, static_cast<GameTier>(t)));
    database.obstacleItems.clear();
    for (int t = 0; t < kObstacleTiers; ++t) {
        database.obstacleItems.emplace_back(
            ItemPath(GameItemType::Obstacle, static_cast<GameTier>(t)));
    }
}

}  // namespace Grid::Templates

// Small marks that sit with the items: the bonus star, the plate under the tier number and
// the quest marker's badge.
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "world/art/mesh_builder.h"
#include "world/art/models.h"
#include "world/art/painter.h"
#include "world/art/palette.h"
#include "world/art/village_material.h"

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace P = Palette;

namespace {

// Badge and icon are both see-through billboards at one spot; the queues keep the icon on top.
constexpr int kBadgeQueue = 10;
constexpr int kIconQueue = 11;
constexpr int kBadgePixels = 128;

// A cream roundel with a golden rim and a short tail pointing down at the tile.
std::shared_ptr<eng::Sprite> BadgeSprite() {
    Painter p(kBadgePixels, kBadgePixels);
    Vec2 c(0.5f, 0.56f);
    const Vec2 tail[] = {{0.38f, 0.2f}, {0.62f, 0.2f}, {0.5f, 0.04f}};
    p.Circle(c + Vec2(0, -0.02f), 0.42f, Color(0, 0, 0, 0.25f));
    p.Polygon(tail, P::kGold, 0.02f);
    p.Circle(c, 0.42f, P::kGold);
    p.Circle(c, 0.36f, P::kWall);
    p.Circle(c + Vec2(0, 0.02f), 0.33f, Color(1, 1, 1, 0.5f));
    auto texture = p.ToTexture("QuestBadge");
    auto sprite = eng::Sprite::Create(texture, {0, 0, float(kBadgePixels), float(kBadgePixels)},
                                      {0.5f, 0.5f}, 36.0f);
    sprite->SetName("QuestBadge");
    return sprite;
}

}  // namespace

Model BonusMarkModel() {
    MeshBuilder b;
    b.Star({0, 0.12f, 0}, 0.8f, 0.36f, 0.24f, 5, P::kGold);
    // Two sparkles beside it.
    b.Star({0.9f, 0.6f, 0.5f}, 0.28f, 0.08f, 0.08f, 4, P::kFlowerWhite);
    b.Star({-0.8f, 0.9f, -0.3f}, 0.2f, 0.06f, 0.06f, 4, P::kFlowerYellow);
    auto mesh = b.Build("Star");
    auto m = MakeGlowMaterial(P::kGold, 0.9f);
    m->SetName("BonusStar");
    m->SetEmission(Color::Bytes(90, 64, 10));
    return OnePartModel("Star", std::move(mesh), {m}, false);
}

Model TierNumberPlateModel() {
    MeshBuilder b;
    // A disc standing upright, facing -z, with a golden rim behind the number: the frustums'
    // up turned to +z, so the dark face sits in front (toward -z) and the rim behind it.
    b.Push(glm::mat4_cast(eng::EulerToQuat({90.0f, 0, 0})));
    b.Frustum({0, 0.02f, 0}, 0.92f, 0.92f, 0.1f, 12, P::kGold);
    b.Frustum({0, -0.02f, 0}, 0.78f, 0.78f, 0.08f, 12, P::kWoodDark);
    b.Pop();
    auto mesh = b.Build("Plate");
    return OnePartModel("Plate", std::move(mesh), {MakeBodyMaterial()}, false);
}

void BuildBonusMark(eng::SceneObject& root) {
    Instantiate(BonusMarkModel(), root);
}

void BuildTierNumberPlate(eng::SceneObject& root) {
    Instantiate(TierNumberPlateModel(), root);
}

void BuildQuestMarker(eng::SceneObject& root) {
    eng::Scene& scene = root.scene();
    eng::SceneObject& badge = scene.Create(kQuestBadgeChild, &root);
    auto& badgeRenderer = badge.AddComponent<eng::SpriteRenderer>();
    badgeRenderer.billboard = true;
    badgeRenderer.SetSprite(BadgeSprite());
    badgeRenderer.SharedMaterial()->SetRenderQueue(kBadgeQueue);

    eng::SceneObject& icon = scene.Create(kQuestIconChild, &root);
    icon.transform().SetLocalPosition({0, 0.25f, 0});
    auto& iconRenderer = icon.AddComponent<eng::SpriteRenderer>();
    iconRenderer.billboard = true;
    iconRenderer.SharedMaterial()->SetRenderQueue(kIconQueue);
}

void SetQuestIcon(eng::SceneObject& marker, std::shared_ptr<eng::Sprite> icon) {
    eng::SceneObject* child = marker.Find(kQuestIconChild);
    auto* renderer = child ? child->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!renderer)
        return;
    // Whatever the icon's own size, it fills most of the badge.
    float width = icon ? icon->WorldSize().x : 0.0f;
    float scale = width > 1e-4f ? 2.3f / width : 1.0f;
    child->transform().SetLocalScale(Vec3(scale));
    renderer->SetSprite(std::move(icon));
}

}  // namespace Vornhelm::Art

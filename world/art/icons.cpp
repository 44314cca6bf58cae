/*
 * Makes the game's icon sprites in two ways. Item icons start from a 3D model, which is rendered
 * on a temporary stage in the running scene or, when that is not possible, drawn by the software
 * rasterizer. Glyphs, the slot picture and the logos are painted in software, back to front, on a
 * unit square whose y axis points up, so later shapes cover earlier ones. Many of their shapes are
 * distance functions, negative inside, where taking the minimum joins two shapes and the maximum
 * intersects them. Both ways end in SpriteOf, which wraps the texture as a named sprite.
 */
#include "world/art/icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "world/art/model_raster.h"
#include "world/art/models.h"
#include "world/art/painter.h"
#include "world/art/palette.h"

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace P = Palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The layer icon stages live on while they are photographed; no game camera draws it.
constexpr int kIconLayer = 31;

// Walks the whole subtree, because the camera's mask is checked against each object's own layer.
// Children added after the call would keep their old layer and not be photographed.
void SetLayerDeep(eng::SceneObject& o, int layer) {
    o.SetLayer(layer);
    for (int i = 0; i < o.ChildCount(); ++i)
        SetLayerDeep(*o.Child(i), layer);
}

// Photographs the model with a camera of its own on a stage nobody else sees, lit as the
// software picture is, without the game's fog or post-processing. The picture is taken over
// black and over white: where the two differ is background, which gives the coverage.
std::shared_ptr<eng::Texture> GpuPicture(const Model& model, int size) {
    // Returns null when there is no renderer or engine, or when a picture cannot be read back;
    // ModelPicture then falls back to software.
    eng::RenderSystem* rs = eng::RenderSystem::Get();
    eng::RenderBackend* backend = rs ? rs->backend() : nullptr;
    eng::Engine* engine = eng::Engine::Current();
    if (!backend || !engine)
        return nullptr;
    eng::Scene& scene = engine->scene();
    eng::SceneObject& stage = scene.Create("IconStage");
    Instantiate(model, stage);
    const IconView view = FitIconView(model);
    const float fov = 10.0f;
    float reach = glm::length(model.LocalBounds().extents) + 1.0f;
    // The distance at which the model's span exactly fills the field of view. A span of 10 at 10
    // degrees needs about 57 units, far enough for the perspective to look nearly flat.
    float distance = view.span * 0.5f / std::tan(fov * 0.5f * eng::kDeg2Rad);
    // The camera hangs under the stage, so it is given the icon layer and destroyed together with
    // it. Its place is then set in world space.
    eng::SceneObject& eye = scene.Create("IconCamera", &stage);
    eye.transform().SetPosition(view.center - view.forward * distance);
    eye.transform().SetRotation(eng::EulerToQuat({kIconPitch, kIconYaw, 0.0f}));
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.fieldOfView = fov;
    // Keeps the depth range tight around the model: at distance 57 with a reach of 6 it runs from
    // 45 to 69. The lower limit keeps the near plane positive for a model close to the camera.
    camera.nearClipPlane = std::max(0.1f, distance - reach * 2.0f);
    camera.farClipPlane = distance + reach * 2.0f;
    camera.clearFlags = eng::ClearMode::SolidColor;
    camera.cullingMask = 1u << kIconLayer;
    // Has to follow the creation of the model's objects and the camera, so that the whole stage is
    // moved to the icon layer.
    SetLayerDeep(stage, kIconLayer);

    // Renders the stage once over the given background. The look is changed in the frame that was
    // built for this shot, not in the shared render settings, so the game's own lighting, fog and
    // sky stay as they were.
    auto shot = [&](Color background) -> std::shared_ptr<eng::Texture> {
        auto target = eng::RenderTexture::Create(size, size, 24);
        camera.backgroundColor = background;
        camera.SetTargetTexture(target);
        eng::RenderFrame frame = rs->BuildFrame(camera, {size, size});
        frame.camera.background = background;
        frame.post = {};
        frame.fog.enabled = false;
        frame.sky.kind = eng::SkyKind::None;
        frame.sun.enabled = true;
        // The vector in brackets points towards the light, up and to one side, and the minus turns
        // it into the direction in which the light travels.
        frame.sun.direction = -glm::normalize(Vec3(-0.45f, 0.8f, -0.55f));
        frame.sun.color = Color(1.0f, 0.95f, 0.86f);
        frame.sun.intensity = 1.2f;
        frame.sun.shadows = false;
        // Both shots must be lit exactly alike, because any difference between them is read as
        // background.
        frame.ambient = {Color::Bytes(170, 190, 220), Color::Bytes(190, 184, 170),
                         Color::Bytes(120, 108, 92), 0.85f};
        backend->Render(frame, target.get());
        auto picture = std::make_shared<eng::Texture>(size, size);
        return eng::ReadPixels(*target, {0, 0, size, size}, *picture) ? picture : nullptr;
    };
    auto overBlack = shot(Color(0, 0, 0, 1));
    auto overWhite = shot(Color(1, 1, 1, 1));
    // Off the stage before any game camera draws this frame.
    stage.SetActive(false);
    // Runs before the results are checked, so a failed shot leaves no stage behind either.
    scene.Destroy(stage);
    if (!overBlack || !overWhite)
        return nullptr;
    std::vector<eng::Color32> out(std::size_t(size) * std::size_t(size));
    auto black = overBlack->Pixels();
    auto white = overWhite->Pixels();
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A pixel with coverage a shows a times its colour over black, and the same plus (1 - a)
        // times 255 over white. The difference averaged over the three channels is therefore 1 -
        // a.
        float diff = (float(white[i].r) - float(black[i].r) + float(white[i].g) -
                      float(black[i].g) + float(white[i].b) - float(black[i].b)) /
                     (3.0f * 255.0f);
        float a = eng::Clamp01(1.0f - diff);
        // The shot over black holds the colour already multiplied by the coverage, so dividing
        // restores it. With 100 over black and 228 over white, a is about 0.498 and the colour
        // comes back as 200. Pixels with almost no coverage become 0 to avoid dividing by nearly
        // nothing, and the cap absorbs rounding.
        auto un = [&](std::uint8_t c) {
            return a > 1e-3f ? std::uint8_t(std::min(255.0f, float(c) / a)) : std::uint8_t(0);
        };
        out[i] = {un(black[i].r), un(black[i].g), un(black[i].b), std::uint8_t(a * 255.0f + 0.5f)};
    }
    return std::make_shared<eng::Texture>(size, size, std::move(out));
}

// The texture and the sprite share one name. The texture must be named first, as the string is
// moved into the sprite at the end. The pivot is the picture's centre.
std::shared_ptr<eng::Sprite> SpriteOf(std::shared_ptr<eng::Texture> texture, std::string name) {
    texture->SetName(name);
    float w = float(texture->Width()), h = float(texture->Height());
    auto sprite = eng::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, 100.0f);
    sprite->SetName(std::move(name));
    return sprite;
}

std::shared_ptr<eng::Sprite> ItemIcon(const Model& model, int size, std::string name) {
    return SpriteOf(ModelPicture(model, size), std::move(name));
}

// A soft shadow under a glyph so that a tinted icon still reads on any background.
template <typename Shape>
void WithShadow(Painter& p, Shape shape, Color color) {
    // Sampling the shape a little higher draws it 0.025 lower, and subtracting 0.01 from the
    // distance makes it slightly fatter. The shadow goes first so that the glyph covers it.
    p.Fill([&](Vec2 q) { return shape(q + Vec2(0.0f, 0.025f)) - 0.01f; }, Color(0, 0, 0, 0.3f));
    p.Fill(shape, color);
}

// Returns the distance to a round-ended shaft joined with a triangular head, whose tip is at `to`.
// `shaft` is the shaft's radius and `head` half the head's width. The two ends must differ, or
// there is no direction to normalise.
float Arrow(Vec2 q, Vec2 from, Vec2 to, float shaft, float head) {
    Vec2 d = glm::normalize(to - from);
    Vec2 n(-d.y, d.x);
    // The head is 1.1 times as long as `head`: an arrow ending at x = 0.9 with a head of 0.12 has
    // its base at 0.768, where the shaft stops.
    Vec2 base = to - d * head * 1.1f;
    const Vec2 tri[] = {to, base + n * head, base - n * head};
    return std::min(Painter::CapsuleDistance(q, from, base, shaft),
                    Painter::PolygonDistance(q, tri));
}

void PaintPowerUp(Painter& p, PowerUpIcon which) {
    const Color white(1, 1, 1, 1);
    const Vec2 c(0.5f, 0.5f);
    switch (which) {
        case PowerUpIcon::Move:
            WithShadow(
                p,
                [&](Vec2 q) {
                    float d = 1e9f;
                    // Four arrows from the centre are merged into one distance, so they get a
                    // single shadow and do not darken each other where they meet.
                    for (Vec2 dir : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
                        d = std::min(d, Arrow(q, c, c + dir * 0.4f, 0.05f, 0.12f));
                    return d;
                },
                white);
            break;
        case PowerUpIcon::Delete:
            WithShadow(
                p,
                [&](Vec2 q) {
                    const Vec2 body[] = {
                        {0.27f, 0.68f}, {0.73f, 0.68f}, {0.67f, 0.12f}, {0.33f, 0.12f}};
                    // Subtracting a constant from the distance rounds the corners and grows the
                    // bin by that much.
                    float d = Painter::PolygonDistance(q, body) - 0.015f;
                    d = std::min(d,
                                 Painter::CapsuleDistance(q, {0.2f, 0.76f}, {0.8f, 0.76f}, 0.045f));
                    d = std::min(
                        d, Painter::CapsuleDistance(q, {0.43f, 0.84f}, {0.57f, 0.84f}, 0.04f));
                    return d;
                },
                white);
            for (float x : {0.4f, 0.5f, 0.6f}) {
                // The slots are cut out after the bin and its shadow are painted, since there
                // would be nothing to remove before. Their upper ends lean outwards with the
                // sides: the left one goes from x = 0.4 to 0.39, the right one from 0.6 to 0.61.
                p.Erase([&](Vec2 q) {
                    return Painter::CapsuleDistance(q, {x, 0.24f}, {x + (x - 0.5f) * 0.1f, 0.56f},
                                                    0.022f);
                });
            }
            break;
        case PowerUpIcon::LevelUp:
            WithShadow(
                p,
                [&](Vec2 q) {
                    float d = Arrow(q, {0.5f, 0.12f}, {0.5f, 0.9f}, 0.08f, 0.22f);
                    return d;
                },
                white);
            // Two small sparkles beside the arrow.
            for (Vec2 s : {Vec2(0.2f, 0.7f), Vec2(0.8f, 0.45f)}) {
                p.Fill(
                    [&](Vec2 q) {
                        // Taking absolute values folds all four quadrants into one, so two short
                        // strokes produce a sparkle with four rays.
                        Vec2 d = glm::abs(q - s);
                        return std::min(Painter::CapsuleDistance(d, {0, 0}, {0.09f, 0}, 0.018f),
                                        Painter::CapsuleDistance(d, {0, 0}, {0, 0.09f}, 0.018f));
                    },
                    white);
            }
            break;
        case PowerUpIcon::Merge:
            WithShadow(
                p,
                [&](Vec2 q) {
                    float d = Painter::CapsuleDistance(q, {0.2f, 0.14f}, {0.5f, 0.48f}, 0.06f);
                    d = std::min(d,
                                 Painter::CapsuleDistance(q, {0.8f, 0.14f}, {0.5f, 0.48f}, 0.06f));
                    // The arrow starts slightly below the point where the two legs meet, so the
                    // three strokes join without a notch.
                    d = std::min(d, Arrow(q, {0.5f, 0.45f}, {0.5f, 0.9f}, 0.065f, 0.17f));
                    return d;
                },
                white);
            break;
    }
}

void PaintMessage(Painter& p, MessageIcon which) {
    const Vec2 c(0.5f, 0.5f);
    const Color white(1, 1, 1, 1);
    // Any value other than the three named ones gets the gold of the achievement.
    Color fill = which == MessageIcon::Error          ? P::kBanner
                 : which == MessageIcon::Success      ? Color::Bytes(92, 180, 88)
                 : which == MessageIcon::Notification ? Color::Bytes(86, 150, 220)
                                                      : P::kGold;
    // The disc is layered from back to front: shadow, dark rim, face and highlight. The face is
    // smaller by 0.04 and raised by 0.02, so the rim shows 0.06 at the bottom but 0.02 at the top,
    // like a raised button.
    p.Circle(c + Vec2(0, -0.02f), 0.44f, Color(0, 0, 0, 0.25f));
    p.Circle(c, 0.44f, Lerp(fill, Color::Black(), 0.18f));
    p.Circle(c + Vec2(0, 0.02f), 0.4f, fill);
    p.Circle(c + Vec2(-0.1f, 0.14f), 0.16f, Color(1, 1, 1, 0.18f));
    switch (which) {
        case MessageIcon::Error:
            p.Capsule({0.34f, 0.34f}, {0.66f, 0.66f}, 0.06f, white);
            p.Capsule({0.34f, 0.66f}, {0.66f, 0.34f}, 0.06f, white);
            break;
        case MessageIcon::Success:
            p.Capsule({0.3f, 0.5f}, {0.44f, 0.35f}, 0.06f, white);
            p.Capsule({0.44f, 0.35f}, {0.7f, 0.66f}, 0.06f, white);
            break;
        case MessageIcon::Notification:
            p.Capsule({0.5f, 0.45f}, {0.5f, 0.7f}, 0.065f, white);
            p.Circle({0.5f, 0.29f}, 0.068f, white);
            break;
        case MessageIcon::Achievement: {
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Starts straight up and advances 36 degrees a step, alternating between the outer
                // and inner radius, so ten corners make a five-pointed star standing upright.
                float a = kPi * 0.5f + float(i) * kPi / 5.0f;
                float r = i % 2 == 0 ? 0.3f : 0.13f;
                star.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
            }
            p.Polygon(star, white, 0.01f);
            break;
        }
    }
}

// A small island: grass diamond over a dirt face, as seen from the game's camera.
void PaintIsland(Painter& p, Vec2 c, float w) {
    // `w` is half the diamond's width and `c` the centre of the grass, not of the whole island.
    // The dirt reaches 0.95 w below `c`, so with w = 0.34 at height 0.45 the lowest point is about
    // 0.13.
    float h = w * 0.5f;
    const Vec2 top[] = {c + Vec2(-w, 0), c + Vec2(0, h), c + Vec2(w, 0), c + Vec2(0, -h)};
    const Vec2 left[] = {c + Vec2(-w, 0), c + Vec2(0, -h), c + Vec2(0, -h - w * 0.45f),
                         c + Vec2(-w * 0.8f, -w * 0.3f)};
    const Vec2 right[] = {c + Vec2(w, 0), c + Vec2(0, -h), c + Vec2(0, -h - w * 0.45f),
                          c + Vec2(w * 0.8f, -w * 0.3f)};
    // Both dirt faces are painted before the grass, whose front edges then cover the seams.
    p.Polygon(left, P::kDirt);
    p.Polygon(right, P::kDirtDark);
    p.Polygon(top, P::kGrass);
    // The absolute distance is small on both sides of the edge, so this draws an outline along it
    // instead of filling the diamond.
    p.Fill([&](Vec2 q) { return std::fabs(Painter::PolygonDistance(q, top)) - w * 0.015f; },
           P::kGrassDark);
}

// `base` is the middle of the bottom edge and `s` half the wall's width, and everything else
// scales with `s`. The roof starts at 1.25 s, just below the wall's top at 1.3 s, to hide the
// joint; its tip is at 2.3 s.
void PaintHouse(Painter& p, Vec2 base, float s) {
    p.RoundRect(base + Vec2(-s, 0), base + Vec2(s, s * 1.3f), s * 0.05f, P::kWall);
    const Vec2 roof[] = {base + Vec2(-s * 1.3f, s * 1.25f), base + Vec2(s * 1.3f, s * 1.25f),
                         base + Vec2(0, s * 2.3f)};
    p.Polygon(roof, P::kRoof, s * 0.04f);
    p.RoundRect(base + Vec2(-s * 0.25f, 0), base + Vec2(s * 0.25f, s * 0.7f), s * 0.05f, P::kWood);
    p.RoundRect(base + Vec2(s * 0.45f, s * 0.6f), base + Vec2(s * 0.8f, s * 0.95f), s * 0.04f,
                P::kWindowLit);
}

void PaintWindmill(Painter& p, Vec2 base, float s) {
    const Vec2 tower[] = {base + Vec2(-s * 0.55f, 0), base + Vec2(s * 0.55f, 0),
                          base + Vec2(s * 0.35f, s * 2.0f), base + Vec2(-s * 0.35f, s * 2.0f)};
    p.Polygon(tower, P::kWall);
    const Vec2 cap[] = {base + Vec2(-s * 0.5f, s * 1.95f), base + Vec2(s * 0.5f, s * 1.95f),
                        base + Vec2(0, s * 2.6f)};
    p.Polygon(cap, P::kRoof, s * 0.03f);
    Vec2 hub = base + Vec2(0, s * 1.75f);
    for (int i = 0; i < 4; ++i) {
        // The arms start at 45 degrees and stand as an X. Each sail lies on the same side of its
        // arm, following the turn, which makes the mill look as if it rotates.
        float a = kPi * 0.25f + float(i) * kPi * 0.5f;
        Vec2 d(std::cos(a), std::sin(a));
        Vec2 n(-d.y, d.x);
        const Vec2 sail[] = {hub + d * s * 0.35f, hub + d * s * 1.5f,
                             hub + d * s * 1.5f + n * s * 0.38f,
                             hub + d * s * 0.35f + n * s * 0.38f};
        p.Capsule(hub, hub + d * s * 1.55f, s * 0.05f, P::kWoodDark);
        p.Polygon(sail, P::kWallWarm);
    }
    // The hub comes last so that it covers the inner ends of the four arms.
    p.Circle(hub, s * 0.12f, P::kWoodDark);
}

}  // namespace

std::shared_ptr<eng::Texture> ModelPicture(const Model& model, int size) {
    if (auto gpu = GpuPicture(model, size))
        return gpu;
    return RasterizeModel(model, size);
}

std::shared_ptr<eng::Sprite> VillageIcon(int tier, int size) {
    // A tier outside the range shows the nearest existing one, and the name is made from the
    // corrected number, so -1 gives the sprite of tier 0.
    tier = std::clamp(tier, 0, kVillageTierCount - 1);
    return ItemIcon(VillageModel(tier), size, "Village_Tier" + std::to_string(tier));
}

std::shared_ptr<eng::Sprite> ObstacleIcon(int tier, int size) {
    tier = std::clamp(tier, 0, kObstacleTierCount - 1);
    return ItemIcon(ObstacleModel(tier), size, "Obstacle_Tier" + std::to_string(tier));
}

std::shared_ptr<eng::Sprite> PowerUpIconSprite(PowerUpIcon which, int size) {
    // The names are picked by the enumerator's number, so this list must keep the order of
    // PowerUpIcon.
    static constexpr const char* kNames[] = {"MovePowerUp", "DeletePowerUp", "LevelUpPowerUp",
                                             "MergePowerUp"};
    Painter p(size, size);
    PaintPowerUp(p, which);
    return SpriteOf(p.ToTexture(""), kNames[int(which)]);
}

std::shared_ptr<eng::Sprite> MessageIconSprite(MessageIcon which, int size) {
    // As above, the order has to match MessageIcon.
    static constexpr const char* kNames[] = {"ErrorIcon", "SuccessIcon", "NotificationIcon",
                                             "AchievementIcon"};
    Painter p(size, size);
    PaintMessage(p, which);
    return SpriteOf(p.ToTexture(""), kNames[int(which)]);
}

std::shared_ptr<eng::Sprite> DefaultSlotPicture(int size) {
    Painter p(size, size);
    p.VerticalGradient(P::kWaterDeep, Color::Bytes(150, 200, 236));
    p.RoundRect({0, 0}, {1, 0.42f}, 0.0f, P::kWater);
    for (int i = 0; i < 5; ++i) {
        float y = 0.08f + 0.07f * float(i);
        // The starting points repeat every three strokes, at 0.10, 0.23 and 0.36, so the waves
        // look scattered. The highest one, at 0.36, is still below the waterline at 0.42.
        p.Capsule({0.1f + 0.13f * float(i % 3), y}, {0.22f + 0.13f * float(i % 3), y}, 0.006f,
                  Color(1, 1, 1, 0.35f));
    }
    PaintIsland(p, {0.5f, 0.45f}, 0.34f);
    PaintHouse(p, {0.42f, 0.44f}, 0.07f);
    p.Capsule({0.64f, 0.44f}, {0.64f, 0.52f}, 0.012f, P::kWood);
    p.Circle({0.64f, 0.56f}, 0.055f, P::kLeaf);
    p.Circle({0.56f, 0.36f}, 0.03f, P::kSlate);
    return SpriteOf(p.ToTexture(""), "DefaultSlot");
}

std::shared_ptr<eng::Sprite> GameLogo(int size) {
    Painter p(size, size);
    const Vec2 c(0.5f, 0.5f);
    p.Circle(c + Vec2(0, -0.015f), 0.47f, Color(0, 0, 0, 0.3f));
    p.Circle(c, 0.47f, Lerp(P::kGold, Color::Black(), 0.2f));
    p.Circle(c, 0.44f, P::kGold);
    // The maximum cuts the disc at a horizontal line: water below 0.52 here, sky above it in the
    // next fill. Both use the same line, so the halves meet without a gap.
    p.Fill([&](Vec2 q) { return std::max(Painter::CircleDistance(q, c, 0.4f), q.y - 0.52f); },
           P::kWater);
    p.Fill([&](Vec2 q) { return std::max(Painter::CircleDistance(q, c, 0.4f), 0.52f - q.y); },
           Color::Bytes(170, 214, 240));
    p.Circle({0.32f, 0.74f}, 0.05f, Color(1, 1, 1, 0.8f));
    p.Circle({0.37f, 0.75f}, 0.06f, Color(1, 1, 1, 0.8f));
    // The island goes over the finished water and sky, then the windmill, the house and the tree
    // on top of it.
    PaintIsland(p, {0.5f, 0.46f}, 0.3f);
    PaintWindmill(p, {0.56f, 0.45f}, 0.1f);
    PaintHouse(p, {0.36f, 0.42f}, 0.055f);
    p.Circle({0.66f, 0.39f}, 0.04f, P::kLeaf);
    return SpriteOf(p.ToTexture(""), "Logo");
}

std::vector<std::shared_ptr<eng::Sprite>> SubLogos(int size) {
    std::vector<std::shared_ptr<eng::Sprite>> out;
    {
        // The studio: three reeds rising from the fen.
        Painter p(size, size);
        p.Circle({0.5f, 0.5f}, 0.45f, P::kLeafDark);
        p.Circle({0.5f, 0.5f}, 0.41f, P::kFlowerWhite);
        const float xs[] = {0.38f, 0.5f, 0.62f};
        const float tops[] = {0.66f, 0.76f, 0.62f};
        for (int i = 0; i < 3; ++i) {
            // The tips move by 0.02 times (i - 1), so the left reed leans left, the middle one
            // stands upright and the right one leans right. The brown heads below use the same
            // shift to stay on their stems.
            p.Capsule({xs[i], 0.24f}, {xs[i] + 0.02f * float(i - 1), tops[i]}, 0.014f,
                      P::kLeafDark);
            p.Capsule({xs[i] + 0.02f * float(i - 1), tops[i] - 0.02f},
                      {xs[i] + 0.02f * float(i - 1), tops[i] - 0.12f}, 0.03f, P::kWood);
        }
        p.Capsule({0.26f, 0.24f}, {0.74f, 0.24f}, 0.02f, P::kWater);
        out.push_back(SpriteOf(p.ToTexture(""), "StudioLogo"));
    }
    {
        // The engine: a cog around a spark.
        Painter p(size, size);
        const Vec2 c(0.5f, 0.5f);
        p.Fill(
            [&](Vec2 q) {
                Vec2 d = q - c;
                float a = std::atan2(d.y, d.x);
                // The cosine of eight times the angle peaks eight times in a turn, and wherever it
                // exceeds 0.3 the radius grows from 0.34 to 0.375, which gives eight square teeth.
                float teeth = 0.035f * (std::cos(a * 8.0f) > 0.3f ? 1.0f : 0.0f);
                return glm::length(d) - (0.34f + teeth);
            },
            P::kSlate);
        p.Circle(c, 0.2f, P::kFlowerWhite);
        std::vector<Vec2> spark;
        for (int i = 0; i < 8; ++i) {
            float a = float(i) * kPi / 4.0f;
            // Eight corners alternating between a long and a short radius make a four-pointed
            // spark, its points lying along the axes since the first angle is 0.
            float r = i % 2 == 0 ? 0.15f : 0.05f;
            spark.push_back(c + Vec2(std::cos(a), std::sin(a)) * r);
        }
        p.Polygon(spark, P::kGold);
        out.push_back(SpriteOf(p.ToTexture(""), "EngineLogo"));
    }
    return out;
}

}  // namespace Vornhelm::Art

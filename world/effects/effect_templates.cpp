#include "world/effects/effect_templates.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "world/art/palette.h"
#include "world/effects/effect_textures.h"
#include "world/effects/particle_look.h"

namespace Vornhelm::Managers {

namespace {

namespace Palette = Art::Palette;
using eng::Color;
using eng::EmitShape;
using VisualEffectType = GameVisualEffectManager::VisualEffectType;

// The power-up colours of the in-game bar, so that an effect reads as its button.
constexpr Color kMergeLilac = Color(0.647f, 0.459f, 0.863f, 1.0f);
constexpr Color kLevelGreen = Color(0.435f, 0.757f, 0.361f, 1.0f);

Color Lighter(Color c, float t) {
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// One burst of count particles at the start of each cycle.
eng::ParticleBurst At(float time, int count) {
    return {time, count, 1, 0.01f};
}

enum class Sprite { Dot, Puff, Sparkle, Leaf };

// One particle system of an effect: on the effect's own object (no child name), or on a child
// that high above it.
struct Emitter {
    const char* child;
    float height;
    Sprite sprite;
    ParticleLook look;
};

struct EffectRow {
    VisualEffectType type;
    const char* path;
    int poolSize;
    int increase;
    std::vector<Emitter> emitters;
};

// Every effect, emitter by emitter. The looks come in a few families:
// - dust puffs thrown out low over the tile from a wide cone, slowing as they swell and fade;
// - twinkles tossed up that fall back and shrink away, painted over the scene rather than
//   added to it so that they stay golden over bright grass;
// - leaves thrown out of a hemisphere, falling, holding their colour until late.
// Slides come several to a merge, one per cell each item travels, so their pool is deeper;
// only one Merge preview is ever shown at a time.
const std::vector<EffectRow>& Effects() {
    // clang-format off
    static const std::vector<EffectRow> rows = {
        {VisualEffectType::Slide, kSlideEffect, 16, 4, {
            // Dust kicked up behind a sliding item: born where it passes and left there.
            {nullptr, 0.0f, Sprite::Puff, {.duration = 0.45f, .lifetime = {0.35f, 0.6f},
                .speed = {0.6f, 1.6f}, .size = {1.0f, 1.8f}, .colorA = Palette::kPath,
                .colorB = Palette::kWallWarm, .gravity = -0.05f, .drag = 2.0f,
                .maxParticles = 40, .rate = 24.0f, .shape = EmitShape::Hemisphere, .radius = 1.4f,
                .peakAlpha = 0.7f, .fadeInAt = 0.15f, .sizeFrom = 0.6f, .sizeTo = 1.3f}}}},
        {VisualEffectType::Build, kBuildEffect, 10, 2, {
            {nullptr, 0.0f, Sprite::Puff, {.duration = 0.5f, .lifetime = {0.55f, 0.95f},
                .speed = {5.4f, 9.0f}, .size = {1.68f, 2.4f}, .colorA = Palette::kWall,
                .colorB = Palette::kPath, .gravity = -0.08f, .drag = 4.5f,
                .bursts = {At(0.0f, 16)}, .radius = 2.2f, .angle = 80.0f, .peakAlpha = 0.85f,
                .fadeInAt = 0.08f, .sizeFrom = 0.6f, .sizeTo = 1.5f}},
            {"Sparkles", 0.5f, Sprite::Sparkle, {.duration = 0.5f, .lifetime = {0.5f, 0.9f},
                .speed = {4.4f, 8.0f}, .size = {1.0f, 1.7f}, .rotation = {0.0f, 45.0f},
                .colorA = Palette::kGold, .colorB = Palette::kFlowerYellow, .gravity = 0.7f,
                .drag = 1.2f, .bursts = {At(0.0f, 8)}, .radius = 1.5f, .angle = 35.0f,
                .fadeInAt = 0.0f, .sizeTo = 0.0f}}}},
        {VisualEffectType::Merge, kMergeEffect, 10, 2, {
            {nullptr, 0.0f, Sprite::Puff, {.duration = 0.6f, .lifetime = {0.6f, 1.1f},
                .speed = {7.2f, 12.0f}, .size = {2.1f, 3.0f}, .colorA = Palette::kWall,
                .colorB = Palette::kPath, .gravity = -0.08f, .drag = 4.5f,
                .bursts = {At(0.0f, 24)}, .radius = 3.0f, .angle = 80.0f, .peakAlpha = 0.85f,
                .fadeInAt = 0.08f, .sizeFrom = 0.6f, .sizeTo = 1.5f}},
            {"Sparkles", 1.0f, Sprite::Sparkle, {.duration = 0.5f, .lifetime = {0.6f, 1.1f},
                .speed = {7.15f, 13.0f}, .size = {1.0f, 1.7f}, .rotation = {0.0f, 45.0f},
                .colorA = Palette::kGold, .colorB = Lighter(Palette::kFlowerYellow, 0.6f),
                .gravity = 0.7f, .drag = 1.2f, .bursts = {At(0.0f, 20), At(0.15f, 10)},
                .radius = 1.5f, .angle = 35.0f, .fadeInAt = 0.0f, .sizeTo = 0.0f}},
            {"Petals", 1.5f, Sprite::Leaf, {.duration = 0.4f, .lifetime = {0.8f, 1.2f},
                .speed = {5.0f, 10.0f}, .size = {0.7f, 1.1f}, .colorA = Palette::kLeafLight,
                .colorB = Palette::kBlossom, .gravity = 1.1f, .drag = 1.8f,
                .bursts = {At(0.0f, 8)}, .shape = EmitShape::Hemisphere, .radius = 1.6f,
                .fadeInAt = 0.0f, .fadeOutFrom = 0.7f, .sizeTo = 0.8f}}}},
        {VisualEffectType::MergePowerUp, kMergePowerUpEffect, 2, 1, {
            // Soft motes rising from a ring that travels with the pointer, and a few twinkles.
            {nullptr, 0.0f, Sprite::Dot, {.duration = 1.0f, .looping = true,
                .lifetime = {0.9f, 1.4f}, .speed = {1.8f, 3.2f}, .size = {1.2f, 2.0f},
                .colorA = kMergeLilac, .colorB = Lighter(kMergeLilac, 0.55f), .gravity = -0.05f,
                .space = eng::SimulationSpace::Local, .rate = 26.0f, .radius = 4.2f,
                .angle = 6.0f, .peakAlpha = 0.75f, .fadeInAt = 0.2f, .sizeFrom = 0.5f}},
            {"Twinkles", 0.5f, Sprite::Sparkle, {.duration = 1.0f, .looping = true,
                .lifetime = {0.5f, 0.9f}, .speed = {1.65f, 3.0f}, .size = {1.0f, 1.7f},
                .rotation = {0.0f, 45.0f}, .colorA = Palette::kFlowerWhite, .colorB = kMergeLilac,
                .gravity = -0.1f, .drag = 1.2f, .space = eng::SimulationSpace::Local,
                .rate = 9.0f, .radius = 4.0f, .angle = 10.0f, .fadeInAt = 0.0f, .sizeTo = 0.0f}}}},
        {VisualEffectType::LevelPowerUp, kLevelPowerUpEffect, 4, 2, {
            // A fountain of twinkles that rises past the item, over a soft green glow.
            {nullptr, 0.0f, Sprite::Sparkle, {.duration = 0.6f, .lifetime = {0.7f, 1.1f},
                .speed = {6.6f, 12.0f}, .size = {1.0f, 1.7f}, .rotation = {0.0f, 45.0f},
                .colorA = Palette::kGold, .colorB = Lighter(kLevelGreen, 0.3f), .gravity = -0.15f,
                .drag = 1.6f, .bursts = {At(0.0f, 16), At(0.2f, 12)}, .radius = 2.5f,
                .angle = 14.0f, .fadeInAt = 0.0f, .sizeTo = 0.0f}},
            {"Glow", 0.3f, Sprite::Dot, {.duration = 0.6f, .lifetime = {0.6f, 0.9f},
                .speed = {2.0f, 4.0f}, .size = {2.0f, 3.2f}, .colorA = kLevelGreen,
                .colorB = Palette::kFlowerYellow, .rate = 30.0f, .radius = 3.0f, .angle = 5.0f,
                .peakAlpha = 0.45f, .fadeInAt = 0.25f, .sizeFrom = 0.6f, .sizeTo = 1.2f}}}},
        {VisualEffectType::LeafExplosion, kLeafExplosionEffect, 6, 2, {
            {nullptr, 0.0f, Sprite::Leaf, {.duration = 0.4f, .lifetime = {0.9f, 1.4f},
                .speed = {5.0f, 10.0f}, .size = {0.9f, 1.5f}, .colorA = Palette::kLeaf,
                .colorB = Palette::kLeafLight, .gravity = 1.1f, .drag = 1.8f,
                .bursts = {At(0.0f, 14)}, .shape = EmitShape::Hemisphere, .radius = 1.6f,
                .fadeInAt = 0.0f, .fadeOutFrom = 0.7f, .sizeTo = 0.8f}},
            {"Autumn", 0.8f, Sprite::Leaf, {.duration = 0.4f, .lifetime = {0.9f, 1.4f},
                .speed = {5.0f, 10.0f}, .size = {0.9f, 1.5f}, .colorA = Palette::kLeafAutumn,
                .colorB = Palette::kFlowerYellow, .gravity = 1.1f, .drag = 1.8f,
                .bursts = {At(0.0f, 5)}, .shape = EmitShape::Hemisphere, .radius = 1.6f,
                .fadeInAt = 0.0f, .fadeOutFrom = 0.7f, .sizeTo = 0.8f}}}},
    };
    // clang-format on
    return rows;
}

std::shared_ptr<eng::Texture> SpriteTexture(const EffectTextures& textures, Sprite sprite) {
    switch (sprite) {
        case Sprite::Puff:
            return textures.puff;
        case Sprite::Sparkle:
            return textures.sparkle;
        case Sprite::Leaf:
            return textures.leaf;
        case Sprite::Dot:
            break;
    }
    return nullptr;
}

void Build(eng::SceneObject& root, const std::vector<Emitter>& emitters,
           const EffectTextures& textures) {
    for (const Emitter& emitter : emitters) {
        ParticleLook look = emitter.look;
        look.texture = SpriteTexture(textures, emitter.sprite);
        AddParticles(
            emitter.child ? Child(root, emitter.child, {0.0f, emitter.height, 0.0f}) : root, look);
    }
}

}  // namespace

void RegisterVisualEffectTemplates(eng::Templates& templates) {
    auto textures = std::make_shared<const EffectTextures>(EffectTextures::Paint());
    for (const EffectRow& row : Effects()) {
        const std::vector<Emitter>* emitters = &row.emitters;
        templates.Register(row.path, [textures, emitters](eng::SceneObject& root) {
            Build(root, *emitters, *textures);
        });
    }
}

std::vector<GameVisualEffectManager::VFXParticleObject> DefaultVisualEffectTable() {
    std::vector<GameVisualEffectManager::VFXParticleObject> table;
    for (const EffectRow& row : Effects()) {
        GameVisualEffectManager::VFXParticleObject record;
        record.type = row.type;
        record.particleSystem = Databases::TemplateOf<eng::ParticleSystem>(row.path);
        record.looping = row.type == VisualEffectType::MergePowerUp;
        record.poolSizePerVFX = row.poolSize;
        record.increaseFactorPerVFX = row.increase;
        table.push_back(std::move(record));
    }
    return table;
}

}  // namespace Vornhelm::Managers

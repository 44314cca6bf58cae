#include "world/effects/effect_templates.h"

#include <memory>
#include <string>
#include <utility>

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
using eng::MinMax;
using VisualEffectType = GameVisualEffectManager::VisualEffectType;

// The power-up colours of the in-game bar, so that an effect reads as its button.
constexpr Color kMergeLilac = Color(0.647f, 0.459f, 0.863f, 1.0f);
constexpr Color kLevelGreen = Color(0.435f, 0.757f, 0.361f, 1.0f);

Color Lighter(Color c, float t) {
    return {c.r + (1.0f - c.r) * t, c.g + (1.0f - c.g) * t, c.b + (1.0f - c.b) * t, c.a};
}

// A ring of dust puffs thrown out low over the tile, slowing as they swell and fade.
ParticleLook DustRing(const EffectTextures& textures, int count, float reach, float size) {
    ParticleLook look;
    look.duration = 0.5f;
    look.lifetime = {0.55f, 0.95f};
    look.speed = {reach * 0.6f, reach};
    look.size = {size * 0.7f, size};
    look.colorA = Palette::kWall;
    look.colorB = Palette::kPath;
    look.drag = 4.5f;
    look.gravity = -0.08f;
    look.bursts = {{0.0f, count, 1, 0.01f}};
    look.shape = EmitShape::Cone;
    look.radius = 2.2f;
    look.angle = 80.0f;
    look.peakAlpha = 0.85f;
    look.fadeInAt = 0.08f;
    look.sizeFrom = 0.6f;
    look.sizeTo = 1.5f;
    look.blend = eng::BlendMode::Transparent;
    look.texture = textures.puff;
    return look;
}

// Little twinkles tossed up that fall back and shrink away. Painted over the scene rather
// than added to it, so that they stay golden over bright grass.
ParticleLook Sparkles(const EffectTextures& textures, int count, Color a, Color b, float speed) {
    ParticleLook look;
    look.duration = 0.5f;
    look.lifetime = {0.5f, 0.9f};
    look.speed = {speed * 0.55f, speed};
    look.size = {1.0f, 1.7f};
    look.rotation = {0.0f, 45.0f};
    look.colorA = a;
    look.colorB = b;
    look.gravity = 0.7f;
    look.drag = 1.2f;
    look.bursts = {{0.0f, count, 1, 0.01f}};
    look.shape = EmitShape::Cone;
    look.radius = 1.5f;
    look.angle = 35.0f;
    look.peakAlpha = 1.0f;
    look.fadeInAt = 0.0f;
    look.sizeFrom = 1.0f;
    look.sizeTo = 0.0f;
    look.blend = eng::BlendMode::Transparent;
    look.texture = textures.sparkle;
    return look;
}

ParticleLook Leaves(const EffectTextures& textures, int count, Color a, Color b) {
    ParticleLook look;
    look.duration = 0.4f;
    look.lifetime = {0.9f, 1.4f};
    look.speed = {5.0f, 10.0f};
    look.size = {0.9f, 1.5f};
    look.colorA = a;
    look.colorB = b;
    look.gravity = 1.1f;
    look.drag = 1.8f;
    look.bursts = {{0.0f, count, 1, 0.01f}};
    look.shape = EmitShape::Hemisphere;
    look.radius = 1.6f;
    look.peakAlpha = 1.0f;
    look.fadeInAt = 0.0f;
    look.fadeOutFrom = 0.7f;
    look.sizeFrom = 1.0f;
    look.sizeTo = 0.8f;
    look.blend = eng::BlendMode::Transparent;
    look.texture = textures.leaf;
    return look;
}

// Dust kicked up behind a sliding item: born where it passes and left there.
ParticleLook SlideDust(const EffectTextures& textures) {
    ParticleLook look;
    look.duration = 0.45f;
    look.lifetime = {0.35f, 0.6f};
    look.speed = {0.6f, 1.6f};
    look.size = {1.0f, 1.8f};
    look.colorA = Palette::kPath;
    look.colorB = Palette::kWallWarm;
    look.drag = 2.0f;
    look.gravity = -0.05f;
    look.rate = 24.0f;
    look.shape = EmitShape::Hemisphere;
    look.radius = 1.4f;
    look.peakAlpha = 0.7f;
    look.fadeInAt = 0.15f;
    look.sizeFrom = 0.6f;
    look.sizeTo = 1.3f;
    look.maxParticles = 40;
    look.blend = eng::BlendMode::Transparent;
    look.texture = textures.puff;
    return look;
}

void BuildSlide(eng::SceneObject& root, const EffectTextures& textures) {
    AddParticles(root, SlideDust(textures));
}

void BuildBuild(eng::SceneObject& root, const EffectTextures& textures) {
    ParticleLook dust = DustRing(textures, 16, 9.0f, 2.4f);
    dust.duration = 0.5f;
    AddParticles(root, dust);
    ParticleLook twinkles = Sparkles(textures, 8, Palette::kGold, Palette::kFlowerYellow, 8.0f);
    AddParticles(Child(root, "Sparkles", {0.0f, 0.5f, 0.0f}), twinkles);
}

void BuildMerge(eng::SceneObject& root, const EffectTextures& textures) {
    ParticleLook dust = DustRing(textures, 24, 12.0f, 3.0f);
    dust.duration = 0.6f;
    dust.lifetime = {0.6f, 1.1f};
    dust.radius = 3.0f;
    AddParticles(root, dust);
    ParticleLook twinkles =
        Sparkles(textures, 20, Palette::kGold, Lighter(Palette::kFlowerYellow, 0.6f), 13.0f);
    twinkles.bursts.push_back({0.15f, 10, 1, 0.01f});
    twinkles.lifetime = {0.6f, 1.1f};
    AddParticles(Child(root, "Sparkles", {0.0f, 1.0f, 0.0f}), twinkles);
    ParticleLook petals = Leaves(textures, 8, Palette::kLeafLight, Palette::kBlossom);
    petals.size = {0.7f, 1.1f};
    petals.lifetime = {0.8f, 1.2f};
    AddParticles(Child(root, "Petals", {0.0f, 1.5f, 0.0f}), petals);
}

void BuildMergePowerUp(eng::SceneObject& root, const EffectTextures& textures) {
    // Soft motes rising from a ring that travels with the pointer.
    ParticleLook aura;
    aura.duration = 1.0f;
    aura.looping = true;
    aura.lifetime = {0.9f, 1.4f};
    aura.speed = {1.8f, 3.2f};
    aura.size = {1.2f, 2.0f};
    aura.colorA = kMergeLilac;
    aura.colorB = Lighter(kMergeLilac, 0.55f);
    aura.gravity = -0.05f;
    aura.rate = 26.0f;
    aura.shape = EmitShape::Cone;
    aura.radius = 4.2f;
    aura.angle = 6.0f;
    aura.peakAlpha = 0.75f;
    aura.fadeInAt = 0.2f;
    aura.sizeFrom = 0.5f;
    aura.sizeTo = 1.0f;
    aura.space = eng::SimulationSpace::Local;
    aura.blend = eng::BlendMode::Transparent;
    AddParticles(root, aura);
    ParticleLook twinkles = Sparkles(textures, 0, Palette::kFlowerWhite, kMergeLilac, 3.0f);
    twinkles.duration = 1.0f;
    twinkles.looping = true;
    twinkles.bursts.clear();
    twinkles.rate = 9.0f;
    twinkles.gravity = -0.1f;
    twinkles.radius = 4.0f;
    twinkles.angle = 10.0f;
    twinkles.space = eng::SimulationSpace::Local;
    AddParticles(Child(root, "Twinkles", {0.0f, 0.5f, 0.0f}), twinkles);
}

void BuildLevelPowerUp(eng::SceneObject& root, const EffectTextures& textures) {
    // A fountain of twinkles that rises past the item, over a soft green glow.
    ParticleLook fountain =
        Sparkles(textures, 16, Palette::kGold, Lighter(kLevelGreen, 0.3f), 12.0f);
    fountain.duration = 0.6f;
    fountain.bursts.push_back({0.2f, 12, 1, 0.01f});
    fountain.lifetime = {0.7f, 1.1f};
    fountain.gravity = -0.15f;
    fountain.drag = 1.6f;
    fountain.angle = 14.0f;
    fountain.radius = 2.5f;
    AddParticles(root, fountain);
    ParticleLook glow;
    glow.duration = 0.6f;
    glow.lifetime = {0.6f, 0.9f};
    glow.speed = {2.0f, 4.0f};
    glow.size = {2.0f, 3.2f};
    glow.colorA = kLevelGreen;
    glow.colorB = Palette::kFlowerYellow;
    glow.rate = 30.0f;
    glow.shape = EmitShape::Cone;
    glow.radius = 3.0f;
    glow.angle = 5.0f;
    glow.peakAlpha = 0.45f;
    glow.fadeInAt = 0.25f;
    glow.sizeFrom = 0.6f;
    glow.sizeTo = 1.2f;
    glow.blend = eng::BlendMode::Transparent;
    AddParticles(Child(root, "Glow", {0.0f, 0.3f, 0.0f}), glow);
}

void BuildLeafExplosion(eng::SceneObject& root, const EffectTextures& textures) {
    AddParticles(root, Leaves(textures, 14, Palette::kLeaf, Palette::kLeafLight));
    ParticleLook autumn = Leaves(textures, 5, Palette::kLeafAutumn, Palette::kFlowerYellow);
    AddParticles(Child(root, "Autumn", {0.0f, 0.8f, 0.0f}), autumn);
}

using Builder = void (*)(eng::SceneObject&, const EffectTextures&);

struct EffectRow {
    VisualEffectType type;
    const char* path;
    Builder build;
    int poolSize;
    int increase;
};

// Slides come several to a merge, one per cell each item travels, so their pool is deeper;
// only one Merge preview is ever shown at a time.
constexpr EffectRow kEffects[] = {
    {VisualEffectType::Slide, kSlideEffect, BuildSlide, 16, 4},
    {VisualEffectType::Build, kBuildEffect, BuildBuild, 10, 2},
    {VisualEffectType::Merge, kMergeEffect, BuildMerge, 10, 2},
    {VisualEffectType::MergePowerUp, kMergePowerUpEffect, BuildMergePowerUp, 2, 1},
    {VisualEffectType::LevelPowerUp, kLevelPowerUpEffect, BuildLevelPowerUp, 4, 2},
    {VisualEffectType::LeafExplosion, kLeafExplosionEffect, BuildLeafExplosion, 6, 2},
};

}  // namespace

void RegisterVisualEffectTemplates(eng::Templates& templates) {
    auto textures = std::make_shared<const EffectTextures>(EffectTextures::Paint());
    for (const EffectRow& row : kEffects) {
        Builder build = row.build;
        templates.Register(row.path,
                           [textures, build](eng::SceneObject& root) { build(root, *textures); });
    }
}

std::vector<GameVisualEffectManager::VFXParticleObject> DefaultVisualEffectTable() {
    std::vector<GameVisualEffectManager::VFXParticleObject> table;
    for (const EffectRow& row : kEffects) {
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

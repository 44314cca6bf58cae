/*
 * Builds the tile marker in code: a looping particle system on a hidden object, with a flat frame
 * mesh on a child below it. The highlight receives the particle system and moves, shows and hides
 * the whole marker through that object. Mesh, motes and material stay white or untinted here,
 * because the highlight sets the colour on the materials later.
 */
#include "world/effects/grid_highlight_marker.h"

#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/art/mesh_builder.h"
#include "world/art/models.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/particle_look.h"

namespace Vornhelm::Managers {

namespace {

// Just above the tile's top, so the frame never flickers into the grass.
constexpr float kLift = 0.18f;
// The full side, not half of it: 96 percent of the tile leaves a gap of 2 percent along each edge.
constexpr float kFrameOuter = Art::kTileSize * 0.96f;
constexpr float kFrameWidth = 0.7f;

std::shared_ptr<eng::Mesh> FrameMesh() {
    Art::MeshBuilder builder;
    const float half = kFrameOuter * 0.5f;
    // Two bars span the full width and the other two fit between them, so no corner is covered
    // twice; overlapping translucent quads would show as denser squares.
    const float inner = half - kFrameWidth;
    const eng::Color edge = eng::Color::White();
    const eng::Color fill(1.0f, 1.0f, 1.0f, 0.22f);
    const eng::Vec3 up = eng::kUp;
    // Four bars make the frame; one quad inside is the faint glow.
    builder.Quad({-half, 0, -half}, {half, 0, -half}, {half, 0, -inner}, {-half, 0, -inner}, edge,
                 up);
    builder.Quad({-half, 0, inner}, {half, 0, inner}, {half, 0, half}, {-half, 0, half}, edge, up);
    builder.Quad({-half, 0, -inner}, {-inner, 0, -inner}, {-inner, 0, inner}, {-half, 0, inner},
                 edge, up);
    builder.Quad({inner, 0, -inner}, {half, 0, -inner}, {half, 0, inner}, {inner, 0, inner}, edge,
                 up);
    builder.Quad({-inner, 0, -inner}, {inner, 0, -inner}, {inner, 0, inner}, {-inner, 0, inner},
                 fill, up);
    return builder.Build("HighlightFrame");
}

ParticleLook Motes() {
    ParticleLook look;
    look.duration = 1.0f;
    look.looping = true;
    look.playOnAwake = true;
    look.lifetime = {1.0f, 1.6f};
    look.speed = {1.4f, 2.6f};
    look.size = {0.5f, 0.9f};
    // With lives of 1.0 to 1.6 seconds, 16 a second keeps about 21 motes alive, far below the
    // look's default limit of 120.
    look.rate = 16.0f;
    look.shape = eng::EmitShape::Box;
    look.box = {kFrameOuter * 0.9f, 0.1f, kFrameOuter * 0.9f};
    look.peakAlpha = 0.95f;
    // A mote that lives one second reaches its peak at 0.25, holds it until 0.55 and is gone at 1.
    look.fadeInAt = 0.25f;
    look.fadeOutFrom = 0.55f;
    look.sizeFrom = 1.0f;
    look.sizeTo = 0.4f;
    // The motes travel with the marker as it follows the card from tile to tile.
    look.space = eng::SimulationSpace::Local;
    look.blend = eng::BlendMode::Transparent;
    return look;
}

}  // namespace

void BuildGridHighlightMarker(GameGridHighlight& highlight) {
    eng::SceneObject& owner = highlight.gameObject();
    eng::SceneObject& marker = owner.scene().Create("Highlight", &owner);
    // Hidden before the motes are added, since their look asks to play on awake.
    marker.SetActive(false);
    eng::ParticleSystem& motes = AddParticles(marker, Motes());

    eng::SceneObject& frame = Child(marker, "Frame", {0.0f, kLift, 0.0f});
    auto material = eng::Material::Create(eng::Material::kUnlit);
    material->SetName("HighlightFrame");
    material->SetBlend(eng::BlendMode::Transparent);
    material->SetCastsShadows(false);
    auto& renderer = frame.AddComponent<eng::MeshRenderer>(FrameMesh(), std::move(material));
    renderer.castShadows = false;
    renderer.receiveShadows = false;

    // A plain pointer that owns nothing; the marker hangs below the highlight's own object.
    highlight.highlight = &motes;
    highlight.highlightColor = eng::Color(1.0f, 0.86f, 0.36f, 0.95f);
    highlight.occupiedColor = eng::Color(0.96f, 0.38f, 0.3f, 0.9f);
}

}  // namespace Vornhelm::Managers

#pragma once
// How one particle emitter of an effect looks and moves, as plain values, and the helpers
// that turn it into a ParticleSystem on a template's object.

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gradient.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace eng {
class SceneObject;
class Texture;
}  // namespace eng

namespace Vornhelm::Managers {

struct ParticleLook {
    float duration = 1.0f;
    bool looping = false;
    eng::MinMax lifetime{1.0f};
    eng::MinMax speed{1.0f};
    eng::MinMax size{1.0f};
    // Degrees; a random turn keeps shaped particles from all lining up.
    eng::MinMax rotation{0.0f, 360.0f};
    // Each particle starts somewhere between the two.
    eng::Color colorA = eng::Color::White();
    eng::Color colorB = eng::Color::White();
    float gravity = 0.0f;
    float drag = 0.0f;
    eng::SimulationSpace space = eng::SimulationSpace::World;
    int maxParticles = 120;
    float rate = 0.0f;
    std::vector<eng::ParticleBurst> bursts = {};
    eng::EmitShape shape = eng::EmitShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    eng::Vec3 box{1.0f};
    // Opacity over each particle's life: up from nothing to the peak by fadeInAt, held until
    // fadeOutFrom, then down to nothing.
    float peakAlpha = 1.0f;
    float fadeInAt = 0.1f;
    float fadeOutFrom = 0.1f;
    // Size over life, as multiples of the start size.
    float sizeFrom = 1.0f;
    float sizeTo = 1.0f;
    eng::BlendMode blend = eng::BlendMode::Transparent;
    // None draws the engine's soft round dot.
    std::shared_ptr<eng::Texture> texture = nullptr;
    bool playOnAwake = false;
};

// Adds a particle system with the look to the object.
eng::ParticleSystem& AddParticles(eng::SceneObject& object, const ParticleLook& look);
// A child object at a local offset, for an effect's second and third emitters.
eng::SceneObject& Child(eng::SceneObject& parent, const char* name, const eng::Vec3& offset);

}  // namespace Vornhelm::Managers

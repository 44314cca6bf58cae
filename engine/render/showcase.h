#pragma once
// A small lit village scene built from simple shapes, for looking at the renderer before
// the game has its own: ground, houses, trees, a glowing lantern, particles, a warm sun
// with soft shadows, a gradient sky and the usual post-processing. Screenshot checks and
// the frame benchmark use it too.

#include "engine/base/math.h"

namespace eng {

class Camera;
class ParticleSystem;
class PostVolume;
class SceneObject;
class Scene;

struct Showcase {
    SceneObject* root = nullptr;
    Camera* camera = nullptr;
    PostVolume* volume = nullptr;
    ParticleSystem* sparks = nullptr;
    ParticleSystem* smoke = nullptr;
    // A tall pillar at this world position casts a shadow toward +x.
    Vec3 pillarBase{0.0f};
    Vec3 lanternPosition{0.0f};
};

struct ShowcaseOptions {
    // Extra houses and trees scattered in rings around the centre (for load).
    int extraProps = 0;
    // Particle systems around the village (sparks and smoke come first).
    int particleSystems = 2;
    bool post = true;
};

Showcase BuildShowcase(Scene& scene, const ShowcaseOptions& options = {});

}  // namespace eng

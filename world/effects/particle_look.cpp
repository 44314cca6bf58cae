/*
 * Turns a plain ParticleLook into a configured particle system on a given object, with a material
 * made for it. Child supplies the extra objects that further emitters or meshes sit on. No state
 * is kept between calls.
 */
#include "world/effects/particle_look.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"

namespace Vornhelm::Managers {

eng::ParticleSystem& AddParticles(eng::SceneObject& object, const ParticleLook& look) {
    auto& system = object.AddComponent<eng::ParticleSystem>();
    eng::ParticleSystem::MainModule& main = system.main;
    main.duration = look.duration;
    main.looping = look.looping;
    main.startLifetime = look.lifetime;
    main.startSpeed = look.speed;
    main.startSize = look.size;
    main.startRotation = look.rotation;
    main.startColor = look.colorA;
    main.startColor2 = look.colorB;
    main.randomColor = true;
    main.gravityModifier = look.gravity;
    main.drag = look.drag;
    main.simulationSpace = look.space;
    main.maxParticles = look.maxParticles;
    main.playOnAwake = look.playOnAwake;

    system.emission.enabled = true;
    system.emission.rateOverTime = look.rate;
    system.emission.bursts = look.bursts;

    system.shape.enabled = true;
    system.shape.shape = look.shape;
    system.shape.radius = look.radius;
    system.shape.angle = look.angle;
    system.shape.boxSize = look.box;

    float in = std::clamp(look.fadeInAt, 0.0f, 1.0f);
    // The fade-out is raised to at least the fade-in, so the gradient's keys stay in order of
    // time. With fadeInAt 0.25 and fadeOutFrom 0.1 both become 0.25, and the opacity peaks there
    // and falls at once.
    float out = std::clamp(std::max(look.fadeOutFrom, in), 0.0f, 1.0f);
    system.colorOverLifetime.enabled = true;
    // When the fade-in is zero the first two keys share time 0, so the first takes the peak as
    // well and the particle starts fully visible.
    system.colorOverLifetime.color =
        eng::Gradient({{eng::Color::White(), 0.0f}, {eng::Color::White(), 1.0f}},
                      {{in > 0.0f ? 0.0f : look.peakAlpha, 0.0f},
                       {look.peakAlpha, in},
                       {look.peakAlpha, out},
                       {0.0f, 1.0f}});
    system.sizeOverLifetime.enabled = true;
    system.sizeOverLifetime.size = eng::Curve::Linear(look.sizeFrom, look.sizeTo);

    // Made anew on each call, so one emitter's blend mode and texture do not reach another's.
    auto material = eng::Material::Create(eng::Material::kParticle);
    material->SetName("EffectParticles");
    material->SetBlend(look.blend);
    material->SetCastsShadows(false);
    material->SetMainTexture(look.texture);
    system.SetSharedMaterial(std::move(material));
    return system;
}

eng::SceneObject& Child(eng::SceneObject& parent, const char* name, const eng::Vec3& offset) {
    // Created in the parent's scene and below it, so the offset is measured from the parent and
    // moves with it.
    eng::SceneObject& child = parent.scene().Create(name, &parent);
    child.transform().SetLocalPosition(offset);
    return child;
}

}  // namespace Vornhelm::Managers

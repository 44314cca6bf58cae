/*
 * Runs a particle effect on the CPU and turns the survivors into one batch of quads per frame.
 * Update feeds the frame time to Simulate, which cuts it into short calls to Step; Step ages,
 * moves and removes particles, then emits through RunBursts and the rate counter, both ending in
 * EmitOne. Two flags carry the state: emitting_ means the cycle clock is running, while playing_
 * also covers particles that outlive it. Positions are stored in the space chosen by
 * main.simulationSpace, so WorldBounds and Collect convert local ones on the way out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace eng {

ParticleSystem::ParticleSystem() {
    auto m = Material::Create(Material::kParticle);
    m->SetBlend(BlendMode::Additive);
    m->SetCastsShadows(false);
    SetSharedMaterial(m);
    castShadows = false;
    receiveShadows = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (main.playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    // An inactive system neither plays nor keeps particles, so a pooled effect starts
    // clean the next time it is shown.
    Stop(false, true);
    Renderer::OnDisable();
}

void ParticleSystem::Update() {
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) {
            ps->Play(false);
        }
        // This system is started only through the list above; passing false there keeps each child
        // from walking its own subtree again.
        return;
    }
    // The test is on emitting_, not playing_, so a system that is fading out after Stop can be
    // restarted, and its old particles stay alive beside the new ones.
    if (emitting_)
        return;
    std::uint32_t seed = randomSeed;
    if (useAutoRandomSeed) {
        Engine* e = Engine::Current();
        // Without a current engine the seed still moves on by one, so successive plays differ; the
        // value used is kept in randomSeed.
        seed = e ? e->random().NextUInt() : seed + 1;
        randomSeed = seed;
    }
    random_.Seed(seed);
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    rateCarry_ = 0.0f;
    // Bursts at time zero go out at once.
    RunBursts(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    // On an inactive object the call falls through and stops just this system.
    if (withChildren && gameObject().ActiveInHierarchy()) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) {
            ps->Stop(false, clear);
        }
        return;
    }
    emitting_ = false;
    if (clear)
        particles_.clear();
    // Without clear, living particles keep the system playing until Step removes the last one.
    playing_ = !particles_.empty();
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren && gameObject().ActiveInHierarchy()) {
        for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>()) {
            ps->Clear(false);
        }
        return;
    }
    particles_.clear();
    if (!emitting_)
        playing_ = false;
}

Vec3 ParticleSystem::ToWorld(Vec3 p) const {
    if (main.simulationSpace == SimulationSpace::World)
        return p;
    return transform().TransformPoint(p);
}

void ParticleSystem::EmitOne(const Mat4& emitter) {
    // Particles over the limit are dropped, not queued, and a negative limit counts as zero.
    if (int(particles_.size()) >= std::max(main.maxParticles, 0))
        return;
    Vec3 pos(0.0f), dir(0, 1, 0);
    auto unitVector = [&] {
        // Uniform on the sphere.
        float z = random_.Range(-1.0f, 1.0f);
        float a = random_.Range(0.0f, 6.2831853f);
        float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
        return Vec3(r * std::cos(a), z, r * std::sin(a));
    };
    if (shape.enabled) {
        switch (shape.shape) {
            case EmitShape::Point:
                dir = unitVector();
                break;
            case EmitShape::Sphere:
            case EmitShape::Hemisphere: {
                dir = unitVector();
                if (shape.shape == EmitShape::Hemisphere)
                    dir.y = std::fabs(dir.y);
                // The cube root spreads births evenly through the volume: a draw of 0.125 gives
                // half the radius, and the inner half of a ball holds an eighth of its volume.
                float r = shape.fromShell ? shape.radius
                                          : shape.radius * std::cbrt(random_.Range(0.0f, 1.0f));
                pos = dir * r;
                break;
            }
            case EmitShape::Cone: {
                float a = random_.Range(0.0f, 6.2831853f);
                // The square root does the same for a disc, where a draw of 0.25 gives half the
                // radius.
                float d = std::sqrt(random_.Range(0.0f, 1.0f));
                Vec3 ring(std::cos(a) * d, 0.0f, std::sin(a) * d);
                pos = ring * shape.radius;
                // The lean grows with distance from the axis: a particle at the centre goes
                // straight up, one on the rim tilts by the full angle. The clamp stops short of 90
                // degrees, where the tangent blows up.
                float spread = std::tan(glm::clamp(shape.angle, 0.0f, 89.0f) * kDeg2Rad);
                dir = glm::normalize(Vec3(0, 1, 0) + ring * spread);
                break;
            }
            case EmitShape::Box:
                pos = Vec3(random_.Range(-0.5f, 0.5f), random_.Range(-0.5f, 0.5f),
                           random_.Range(-0.5f, 0.5f)) *
                      shape.boxSize;
                dir = Vec3(0, 1, 0);
                break;
        }
    }
    Particle p;
    float speed = main.startSpeed.Pick(random_);
    if (main.simulationSpace == SimulationSpace::World) {
        p.position = Vec3(emitter * Vec4(pos, 1.0f));
        // A w of 0 leaves out the emitter's translation, and dividing by the length below removes
        // its scale, so startSpeed holds in world units.
        Vec3 worldDir = Vec3(emitter * Vec4(dir, 0.0f));
        float len = glm::length(worldDir);
        p.velocity = (len > 1e-6f ? worldDir / len : dir) * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    // The floor keeps the age / lifetime division in Collect away from zero.
    p.lifetime = std::fmax(main.startLifetime.Pick(random_), 1e-3f);
    p.size = main.startSize.Pick(random_);
    p.rotation = main.startRotation.Pick(random_) * kDeg2Rad;
    p.color = main.randomColor ? Lerp(main.startColor, main.startColor2, random_.Value())
                               : main.startColor;
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    if (count <= 0)
        return;
    Mat4 emitter = transform().LocalToWorldMatrix();
    for (int i = 0; i < count; ++i)
        EmitOne(emitter);
    playing_ = true;
}

void ParticleSystem::RunBursts(float from, float to) {
    // Bursts whose moment t (or a repeat) lies in (from, to] within the cycle.
    if (!emission.enabled)
        return;
    Mat4 emitter = transform().LocalToWorldMatrix();
    for (const ParticleBurst& b : emission.bursts) {
        for (int c = 0; c < std::max(b.cycles, 1); ++c) {
            // With time 0.2, interval 0.3 and 3 cycles the moments are 0.2, 0.5 and 0.8; a
            // duration of 0.7 drops the last.
            float t = b.time + float(c) * std::fmax(b.interval, 0.0f);
            if (t > from && t <= to && t <= main.duration) {
                for (int i = 0; i < b.count; ++i)
                    EmitOne(emitter);
            }
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    float total = seconds * std::fmax(main.simulationSpeed, 0.0f);
    // Long jumps (a frame hitch, a warm-up) go in short steps so particles are born spread
    // over the time rather than all at its end.
    constexpr float kMaxStep = 1.0f / 30.0f;
    while (total > 0.0f) {
        float dt = std::fmin(total, kMaxStep);
        total -= dt;
        Step(dt);
    }
}

void ParticleSystem::Step(float dt) {
    // Age and move the living first, so newborns start at age zero.
    Vec3 gravity(0.0f, -9.81f * main.gravityModifier, 0.0f);
    // Exponential decay gives the same loss however the time is split into steps; a drag of 1
    // keeps about 37% of the speed after one second.
    float keep = main.drag > 0.0f ? std::exp(-main.drag * dt) : 1.0f;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles for this step's
    // newborns.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        float duration = std::fmax(main.duration, 1e-3f);
        float remaining = dt;
        Mat4 emitter = transform().LocalToWorldMatrix();
        while (remaining > 0.0f && emitting_) {
            // A step is split at the end of the cycle. With duration 1, time_ at 0.98 and dt 0.03,
            // 0.02 finishes this cycle and the remaining 0.01 runs in the next.
            float step = std::fmin(remaining, duration - time_);
            float from = time_;
            time_ += step;
            remaining -= step;
            RunBursts(from, time_);
            if (emission.enabled && emission.rateOverTime > 0.0f) {
                rateCarry_ += emission.rateOverTime * step;
                // Whole particles are emitted and the fraction is carried over: at rate 10, a step
                // of 1/30 s adds a third, so roughly every third step emits one.
                int n = int(rateCarry_);
                rateCarry_ -= float(n);
                for (int i = 0; i < n; ++i)
                    EmitOne(emitter);
            }
            if (time_ >= duration) {
                if (main.looping) {
                    time_ = 0.0f;
                    // The interval in RunBursts excludes its start, so bursts at time zero need
                    // this call with a start below zero on each new cycle.
                    RunBursts(-1.0f, 0.0f);
                } else {
                    emitting_ = false;
                }
            }
        }
    }
    playing_ = emitting_ || !particles_.empty();
}

Bounds ParticleSystem::WorldBounds() const {
    if (particles_.empty())
        return {transform().Position(), Vec3(0.0f)};
    // Starting from a real particle rather than the origin keeps the box from stretching to a
    // place where nothing is.
    Bounds b{ToWorld(particles_.front().position), Vec3(0.0f)};
    float biggest = 0.0f;
    for (const Particle& p : particles_) {
        b.Encapsulate(ToWorld(p.position));
        biggest = std::fmax(biggest, p.size);
    }
    b.extents += Vec3(biggest * 0.5f);
    return b;
}

void ParticleSystem::Collect(FrameCollector& out) const {
    if (particles_.empty())
        return;
    ParticleBatch batch;
    batch.material = SharedMaterial().get();
    batch.quads.reserve(particles_.size());
    // World-space particles get the identity, as their positions are already final; the matrix
    // moves positions only, so size is not scaled by the emitter.
    Mat4 local = main.simulationSpace == SimulationSpace::Local ? transform().LocalToWorldMatrix()
                                                                : Mat4(1.0f);
    for (const Particle& p : particles_) {
        float t = p.age / p.lifetime;
        Color c = p.color;
        if (colorOverLifetime.enabled) {
            Color g = colorOverLifetime.color.Evaluate(t);
            c = {c.r * g.r, c.g * g.g, c.b * g.b, c.a * g.a};
        }
        float size = p.size * (sizeOverLifetime.enabled ? sizeOverLifetime.size.Evaluate(t) : 1.0f);
        if (size <= 0.0f || c.a <= 0.0f)
            continue;
        batch.quads.push_back({Vec3(local * Vec4(p.position, 1.0f)), size, c, p.rotation});
    }
    Vec3 centre = transform().Position() - out.Eye();
    // One depth serves the whole batch, measured from the eye to the emitter's position and not to
    // the particles.
    batch.depth = glm::length(centre);
    out.AddParticles(std::move(batch));
}

}  // namespace eng

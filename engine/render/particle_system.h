#pragma once
// Particles simulated on the CPU (so headless runs can count them) and drawn as soft,
// camera-facing quads: bursts and continuous emission from a simple shape, lifetime,
// speed, gravity and drag, colour and size over each particle's life, looping or one-shot
// with a duration. The material sets blending (additive glow by default) and an optional
// texture for the particle's shape.

#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace eng {

enum class SimulationSpace {
    World,  // particles stay where they were born when the emitter moves
    Local,  // particles travel with the emitter
};

enum class EmitShape {
    Point,
    Sphere,
    Hemisphere,  // the upper half (+y)
    Cone,        // opening along the object's up axis (+y)
    Box,
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the duration
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 1.0f;
        bool looping = true;
        MinMax startLifetime{1.0f};
        MinMax startSpeed{5.0f};
        MinMax startSize{1.0f};
        MinMax startRotation{0.0f};  // degrees
        Color startColor = Color::White();
        // With randomColor, each particle starts between startColor and startColor2.
        bool randomColor = false;
        Color startColor2 = Color::White();
        float gravityModifier = 0.0f;
        // Share of speed lost per second (0 keeps it).
        float drag = 0.0f;
        SimulationSpace simulationSpace = SimulationSpace::World;
        int maxParticles = 1000;
        bool playOnAwake = true;
        float simulationSpeed = 1.0f;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        EmitShape shape = EmitShape::Cone;
        float radius = 1.0f;
        float angle = 25.0f;  // cone half-angle, degrees
        Vec3 boxSize{1.0f};
        // Emit from the surface only (sphere and hemisphere).
        bool fromShell = false;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        Curve size;
    };

    struct Particle {
        Vec3 position{0.0f};
        Vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;  // radians
        Color color = Color::White();
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    // A fixed seed makes every play the same; otherwise each play draws a new one.
    bool useAutoRandomSeed = true;
    std::uint32_t randomSeed = 0;

    ParticleSystem();

    // Starts emitting from time 0 (does nothing while already playing). With children,
    // the particle systems below this object play too.
    void Play(bool withChildren = true);
    // Stops emitting; particles alive fade out on their own unless clearing.
    void Stop(bool withChildren = true, bool clear = false);
    void Clear(bool withChildren = true);
    // Emits this many particles now.
    void Emit(int count);
    // Advances the simulation by seconds (Update does this with the frame's delta).
    void Simulate(float seconds);

    // Emitting, or particles still alive after a stop.
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return emitting_; }
    bool IsStopped() const { return !playing_; }
    int ParticleCount() const { return int(particles_.size()); }
    // Seconds into the current cycle.
    float PlaybackTime() const { return time_; }
    const std::vector<Particle>& Particles() const { return particles_; }

    Bounds WorldBounds() const override;
    void Collect(FrameCollector& out) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Step(float dt);
    void EmitOne(const Mat4& emitter);
    void RunBursts(float from, float to);
    Vec3 ToWorld(Vec3 p) const;

    std::vector<Particle> particles_;
    Random random_{1};
    float time_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool emitting_ = false;
};

}  // namespace eng

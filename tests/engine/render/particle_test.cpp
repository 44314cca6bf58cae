// Particle systems, simulated headless: emission counts, lifetimes, looping and one-shot
// playing, stopping by deactivation, and what they hand the renderer.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "support/harness.h"

namespace {

using namespace eng;

// Make builds a quiet system that lives for one second per particle and emits nothing until a test
// adds a burst or a rate. Tests then drive it either directly with Simulate or through the
// harness's frames.
class ParticleTest : public ::testing::Test {
protected:
    ParticleSystem& Make(bool playOnAwake = true) {
        SceneObject& o = h.scene().Create("Effect");
        // The object stays inactive while the component is set up, because activation is the
        // moment playOnAwake is read. Set later, the flag would come too late to hold the system
        // back.
        o.SetActive(false);
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = playOnAwake;
        ps.main.startLifetime = 1.0f;
        ps.emission.rateOverTime = 0.0f;
        // A fixed seed makes every run emit the same particles.
        ps.useAutoRandomSeed = false;
        o.SetActive(true);
        return ps;
    }
    test::Harness h;
};

TEST_F(ParticleTest, BurstsAndRateEmitTheExpectedCounts) {
    struct Case {
        const char* name;
        std::vector<ParticleBurst> bursts;
        float rate;
        float seconds;
        int expected;
    };
    // A burst reads as time, count, repeats and the gap between repeats. Three particles at 0, 0.2
    // and 0.4 s make 9 by 0.5 s; a rate of 10 over 0.5 s adds 5 to a burst of 4. No case runs as
    // long as the one-second lifetime, so no particle dies before the count.
    const Case cases[] = {
        {"burst at start", {{0.0f, 12, 1, 0.0f}}, 0.0f, 0.1f, 12},
        {"burst later, not yet", {{0.5f, 5, 1, 0.0f}}, 0.0f, 0.4f, 0},
        {"burst later, reached", {{0.5f, 5, 1, 0.0f}}, 0.0f, 0.6f, 5},
        {"burst with repeats", {{0.0f, 3, 3, 0.2f}}, 0.0f, 0.5f, 9},
        {"rate only", {}, 20.0f, 0.5f, 10},
        {"burst and rate", {{0.0f, 4, 1, 0.0f}}, 10.0f, 0.5f, 9},
    };
    for (const Case& c : cases) {
        // A new system for each case, so no particles carry over from the one before.
        ParticleSystem& ps = Make(false);
        // Longer than the longest run of 0.6 s, so no second loop repeats a burst.
        ps.main.duration = 5.0f;
        ps.emission.bursts = c.bursts;
        ps.emission.rateOverTime = c.rate;
        ps.Play();
        ps.Simulate(c.seconds);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.name;
    }
}

TEST_F(ParticleTest, OneShotEndsAfterDurationPlusLifetime) {
    ParticleSystem& ps = Make(false);
    ps.main.looping = false;
    ps.main.duration = 1.0f;
    ps.main.startLifetime = MinMax(0.3f, 0.5f);
    ps.emission.rateOverTime = 10.0f;
    // What the game reads to know when a pooled effect can go back.
    EXPECT_FLOAT_EQ(ps.main.duration + ps.main.startLifetime.Max(), 1.5f);
    EXPECT_FALSE(ps.IsPlaying());
    ps.Play();
    EXPECT_TRUE(ps.IsPlaying());
    // Emission ends at 1.0 s, but particles born shortly before that live for at least 0.3 s more,
    // so some are left at 1.1 s.
    h.AdvanceSeconds(1.1);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying()) << "still playing while particles live";
    EXPECT_GT(ps.ParticleCount(), 0);
    // The total of 1.6 s is past the 1.5 s worked out above, so even the longest-lived particle is
    // gone.
    h.AdvanceSeconds(0.5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, LoopingRepeatsItsBursts) {
    ParticleSystem& ps = Make(false);
    ps.main.duration = 0.5f;
    // Far longer than the run, so the count is the sum of every cycle: 3 cycles of 2 particles
    // make 6.
    ps.main.startLifetime = 10.0f;
    ps.emission.bursts = {{0.0f, 2, 1, 0.0f}};
    ps.Play();
    ps.Simulate(1.2f);  // cycles start at 0, 0.5 and 1.0
    EXPECT_EQ(ps.ParticleCount(), 6);
    EXPECT_TRUE(ps.IsEmitting());
}

TEST_F(ParticleTest, MaxParticlesCapsEmission) {
    ParticleSystem& ps = Make(false);
    ps.main.maxParticles = 7;
    ps.main.startLifetime = 10.0f;
    ps.emission.bursts = {{0.0f, 50, 1, 0.0f}};
    ps.Play();
    // No time has been simulated: a burst at time 0 goes out during Play itself, already cut from
    // 50 to 7.
    EXPECT_EQ(ps.ParticleCount(), 7);
}

TEST_F(ParticleTest, PlayOnAwakeAndDeactivation) {
    ParticleSystem& ps = Make(true);
    ps.main.startLifetime = 5.0f;
    // The system has been playing since Make activated it, so this new rate takes effect while it
    // runs.
    ps.emission.rateOverTime = 30.0f;
    EXPECT_TRUE(ps.IsPlaying()) << "plays when its object becomes active";
    h.StepFrames(30);
    EXPECT_GT(ps.ParticleCount(), 10);
    ps.gameObject().SetActive(false);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0) << "a hidden effect keeps nothing for its next use";
    ps.gameObject().SetActive(true);
    EXPECT_TRUE(ps.IsPlaying());
    // Playing restarts from nothing: there is no burst, and the rate needs time to pass before it
    // emits.
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleTest, StopLetsParticlesFadeUnlessCleared) {
    ParticleSystem& ps = Make(false);
    ps.main.startLifetime = 1.0f;
    ps.emission.bursts = {{0.0f, 5, 1, 0.0f}};
    ps.emission.rateOverTime = 10.0f;
    ps.Play();
    // Play has already sent out the burst, so stopping at once still leaves its five particles.
    ps.Stop();
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_EQ(ps.ParticleCount(), 5);
    // Half of the one-second lifetime, so the five are still alive. A rate of 10 left running
    // would have added five more.
    ps.Simulate(0.5f);
    EXPECT_EQ(ps.ParticleCount(), 5) << "no new ones after a stop";
    // Unlike the plain Stop above, this call also removes the living particles, and with none left
    // the system no longer counts as playing.
    ps.Stop(true, true);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleTest, PlayingAParentPlaysItsChildren) {
    ParticleSystem& parent = Make(false);
    SceneObject& child = h.scene().Create("Child", &parent.gameObject());
    auto& inner = child.AddComponent<ParticleSystem>();
    inner.main.playOnAwake = false;
    // The child object is active when the component is added, so it could have started before
    // playOnAwake was cleared. Stopping it makes sure that the parent's Play is what starts it.
    inner.Stop();
    parent.Play();
    EXPECT_TRUE(inner.IsPlaying());
    parent.Stop(true, true);
    EXPECT_FALSE(inner.IsPlaying());
}

TEST_F(ParticleTest, SimulationSpaceDecidesWhetherParticlesFollowTheEmitter) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSystem& ps = Make(false);
        ps.main.simulationSpace = space;
        // No speed and a point shape leave the particle exactly where the emitter was, so any
        // offset comes from the move below.
        ps.main.startSpeed = 0.0f;
        ps.main.startLifetime = 10.0f;
        ps.shape.shape = EmitShape::Point;
        ps.emission.bursts = {{0.0f, 1, 1, 0.0f}};
        ps.Play();
        // Moved after Play has emitted the particle at the origin. In world space it stays at x =
        // 0; in local space it goes along to x = 10.
        ps.transform().SetPosition({10, 0, 0});
        Bounds b = ps.WorldBounds();
        float expectedX = space == SimulationSpace::Local ? 10.0f : 0.0f;
        EXPECT_NEAR(b.center.x, expectedX, 1e-4f);
    }
}

TEST_F(ParticleTest, ColourAndSizeOverLifeReachTheFrame) {
    ParticleSystem& ps = Make(false);
    ps.main.duration = 5.0f;
    ps.main.startLifetime = 2.0f;
    ps.main.startSize = 2.0f;
    ps.main.startSpeed = 0.0f;
    ps.shape.shape = EmitShape::Point;
    ps.emission.bursts = {{0.0f, 1, 1, 0.0f}};
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.color = Gradient::Between(Color(1, 0, 0, 1), Color(0, 0, 1, 0));
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.size = Curve::Linear(1.0f, 0.0f);
    ps.Play();
    // One second of a two-second life is the halfway point: size 2 x 0.5 = 1, and red fading to
    // transparent blue gives 0.5 for red, blue and alpha.
    ps.Simulate(1.0f);  // half its life
    SceneObject& camObj = h.scene().Create("Camera");
    camObj.transform().SetPosition({0, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    RenderFrame frame = RenderSystem::Get()->BuildFrame(cam, {640, 360});
    // The frame has to hold exactly one system with one quad before the first of each is read.
    ASSERT_EQ(frame.particles.size(), 1u);
    ASSERT_EQ(frame.particles[0].quads.size(), 1u);
    const ParticleQuad& q = frame.particles[0].quads[0];
    EXPECT_NEAR(q.size, 1.0f, 1e-4f);
    EXPECT_NEAR(q.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4f);
}

TEST_F(ParticleTest, AFixedSeedRepeatsTheSameEffect) {
    // Builds and runs a new system on every call, so two calls with the same seed share no state
    // and can match only by repeating the same random choices.
    auto positions = [&](std::uint32_t seed) {
        ParticleSystem& ps = Make(false);
        // Set before Play, because the burst at time 0 draws its random positions there.
        ps.randomSeed = seed;
        ps.shape.shape = EmitShape::Sphere;
        ps.emission.bursts = {{0.0f, 4, 1, 0.0f}};
        ps.Play();
        ps.Simulate(0.2f);
        std::vector<Vec3> out;
        for (const auto& p : ps.Particles())
            out.push_back(p.position);
        return out;
    };
    // Compares the floats exactly, with no tolerance: the same seed must repeat the effect bit for
    // bit in value, not just closely.
    EXPECT_EQ(positions(3), positions(3));
    EXPECT_NE(positions(3), positions(4));
}

}  // namespace

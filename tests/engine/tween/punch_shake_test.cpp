// Punch and shake: they wander about the start value and end exactly on it.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tween_fixture.h"

namespace {

using tween_test::TweenTest;

// One row per wave. snapping and fadeOut reach only the shake, so a punch row leaves them false.
struct WaveCase {
    const char* name;
    bool punch;
    bool snapping;
    bool fadeOut;
};

class WaveEnds : public TweenTest, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(WaveEnds, ExactlyOnTheValueItStartedFrom) {
    const WaveCase& c = GetParam();
    eng::Vec3 v{0.0f};
    // Reads and writes go through references to v, so v has to outlive the updates below.
    auto get = [&v] { return v; };
    auto set = [&v](eng::Vec3 x) { v = x; };
    const eng::Vec3 strength{0.2f, 3.0f, 2.0f};
    if (c.punch) {
        eng::tween::Punch<eng::Vec3>(get, set, strength, 0.3f, 10, 1.0f);
    } else {
        eng::tween::Shake<eng::Vec3>(get, set, strength, 0.3f, 14, 90.0f, c.snapping, c.fadeOut);
    }
    // Whole numbers matter here too: the snapped case could not end exactly on a fractional start.
    const eng::Vec3 start{-1.0f, 1.0f, 1.0f};  // set after building: the start is read later
    v = start;
    bool moved = false;
    // The first update plays time 0, so these 30 updates get as far as 0.29 s and the one after
    // the loop reaches the end at 0.30 s.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 10'000);
        moved = moved || v != start;
        for (int axis = 0; axis < 3; ++axis) {
            // snapping counts as 0 or 1: rounding to whole numbers may add up to half a unit to
            // the swing.
            EXPECT_LE(std::abs(v[axis] - start[axis]), strength[axis] + 0.5f * c.snapping + 1e-5f);
            if (c.snapping) {
                EXPECT_EQ(v[axis], std::round(v[axis]));
            }
        }
    }
    Frames(1, 10'000);
    // Guards against a wave that never moves, which would pass the other checks.
    EXPECT_TRUE(moved);
    EXPECT_EQ(v, start);
    // A finished wave must also leave the engine.
    EXPECT_EQ(engine.TweenCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Helpers, WaveEnds,
                         ::testing::Values(WaveCase{"Punch", true, false, false},
                                           WaveCase{"Shake", false, false, true},
                                           WaveCase{"ShakeWithoutFade", false, false, false},
                                           WaveCase{"ShakeSnapped", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenTest, ShakeMovesOnlyAlongAxesWithStrength) {
    eng::Vec2 p{100.0f, 40.0f};
    eng::tween::Shake<eng::Vec2>([&] { return p; }, [&](eng::Vec2 v) { p = v; }, {20.0f, 0.0f},
                                 0.4f, 8, 80.0f);
    float widest = 0.0f;
    // One update at time 0 and 40 steps of 10 ms cover the 0.4 s.
    for (int i = 0; i < 41; ++i) {
        Frames(1, 10'000);
        EXPECT_EQ(p.y, 40.0f);
        widest = std::max(widest, std::abs(p.x - 100.0f));
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_EQ(p, (eng::Vec2{100.0f, 40.0f}));
}

TEST_F(TweenTest, PunchWithoutElasticityNeverSwingsPastTheStart) {
    eng::Vec3 s{1.0f};
    eng::tween::Punch<eng::Vec3>([&] { return s; }, [&](eng::Vec3 v) { s = v; }, eng::Vec3{0.2f},
                                 0.2f, 10, 0.0f);
    float highest = 1.0f;
    for (int i = 0; i < 200; ++i) {
        // Small steps, so a short dip below the start can't slip between two updates.
        Frames(1, 1'000);
        EXPECT_GE(s.x, 1.0f - 1e-6f);
        highest = std::max(highest, s.x);
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_EQ(s, eng::Vec3{1.0f});
}

TEST(ShakeReplay, SameEngineStateGivesTheSamePath) {
    auto record = [] {
        // A new engine per recording puts both runs in the same initial state. It must be made
        // current before Shake is called, since the shake isn't handed an engine.
        eng::TweenEngine engine;
        eng::TweenEngine::SetCurrent(&engine);
        eng::Vec3 p{0.0f};
        eng::tween::Shake<eng::Vec3>([&] { return p; }, [&](eng::Vec3 v) { p = v; },
                                     {0.1f, 0.1f, 0.0f}, 0.12f, 14, 90.0f)
            .SetUpdate(true);
        std::vector<eng::Vec3> path;
        for (int i = 0; i < 10; ++i) {
            // Scaled time stands still here, and SetUpdate(true) makes the shake follow the
            // second, unscaled time instead. After the update at 0, nine steps give about 0.15 s,
            // past the 0.12 s duration.
            engine.Advance(0, 16'667);
            path.push_back(p);
        }
        return path;
    };
    const std::vector<eng::Vec3> first = record();
    EXPECT_EQ(first, record());
    // Two paths that never moved would be equal as well.
    EXPECT_NE(first[3], eng::Vec3{0.0f});
    EXPECT_EQ(first.back(), eng::Vec3{0.0f});
}

}  // namespace

/*
 * Checks the easing curves and the keyed curve against known values, with no state shared between
 * tests. The ends of the curves are tested exactly through Evaluate, and points in between are
 * compared with formulas through both EvaluatePrecise and Evaluate. Back and elastic curves leave
 * the 0..1 range on the way, so they are sampled densely and judged by their extremes. The keyed
 * curve is tested on, between and beyond its keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/key_curve.h"

namespace {

using eng::Ease;

constexpr double kPi = std::numbers::pi;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on InOutFlash being the last value: a curve added
    // after it would not be tested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        // The comparison is exact on purpose. The plain InExpo formula gives 2^-10 at 0, not 0, so
        // the ends need handling of their own.
        EXPECT_EQ(eng::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(eng::Evaluate(ease, 1.0f), 1.0f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(eng::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(eng::Evaluate(ease, 1.5f), 1.0f);
    }
}

struct Sample {
    Ease ease;
    double t;
    double expected;
};

class EaseFormula : public ::testing::TestWithParam<Sample> {};

TEST_P(EaseFormula, MatchesItsCurve) {
    const Sample& s = GetParam();
    // The double version is held to a much tighter tolerance than the float one, whose input is
    // already rounded.
    EXPECT_NEAR(eng::EvaluatePrecise(s.ease, s.t), s.expected, 1e-9);
    EXPECT_NEAR(eng::Evaluate(s.ease, static_cast<float>(s.t)), s.expected, 1e-6);
}

// InFlash and OutFlash are sampled where their remapped progress is 1/3, the first peak of Flash:
// sqrt(1/3) squared, and 1 - (1 - t)^2 with (1 - t)^2 = 2/3.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseFormula,
    ::testing::Values(Sample{Ease::Linear, 0.3, 0.3},
                      Sample{Ease::OutQuad, 0.5, 0.75},  // the default ease
                      Sample{Ease::InQuad, 0.5, 0.25}, Sample{Ease::InOutQuad, 0.25, 0.125},
                      Sample{Ease::InOutQuad, 0.75, 0.875}, Sample{Ease::InCubic, 0.5, 0.125},
                      Sample{Ease::OutCubic, 0.3, 1.0 + std::pow(0.3 - 1.0, 3.0)},
                      Sample{Ease::InOutCubic, 0.25, 0.0625},
                      Sample{Ease::InSine, 0.3, 1.0 - std::cos(0.3 * kPi / 2.0)},
                      Sample{Ease::OutSine, 0.3, std::sin(0.3 * kPi / 2.0)},
                      Sample{Ease::InOutSine, 0.3, -(std::cos(kPi * 0.3) - 1.0) / 2.0},
                      Sample{Ease::InExpo, 0.3, std::pow(2.0, 10.0 * (0.3 - 1.0))},
                      Sample{Ease::OutExpo, 0.3, 1.0 - std::pow(2.0, -10.0 * 0.3)},
                      Sample{Ease::InOutExpo, 0.5, 0.5}, Sample{Ease::InQuart, 0.5, 0.0625},
                      Sample{Ease::OutQuint, 0.5, 1.0 - 1.0 / 32.0}, Sample{Ease::InCirc, 0.6, 0.2},
                      Sample{Ease::OutCirc, 0.4, 0.8}, Sample{Ease::OutBounce, 0.5, 0.765625},
                      Sample{Ease::InOutBounce, 0.5, 0.5}, Sample{Ease::InOutElastic, 0.5, 0.5},
                      Sample{Ease::InOutBack, 0.5, 0.5},
                      // The flash curve blinks: end, start, end.
                      Sample{Ease::Flash, 1.0 / 3.0, 1.0}, Sample{Ease::Flash, 2.0 / 3.0, 0.0},
                      Sample{Ease::InFlash, std::sqrt(1.0 / 3.0), 1.0},
                      Sample{Ease::OutFlash, 1.0 - std::sqrt(2.0 / 3.0), 1.0}));

TEST(Ease, BackOvershootsByAboutTenPercent) {
    double lowest = 0.0, highest = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        // InBack dips below the start and OutBack rises above the end, so one needs the minimum
        // and the other the maximum.
        lowest = std::min(lowest, eng::EvaluatePrecise(Ease::InBack, i / 1000.0));
        highest = std::max(highest, eng::EvaluatePrecise(Ease::OutBack, i / 1000.0));
    }
    EXPECT_NEAR(lowest, -0.1, 1e-3);
    EXPECT_NEAR(highest, 1.1, 1e-3);
    EXPECT_DOUBLE_EQ(eng::kBackOvershoot, 1.70158);
}

TEST(Ease, ElasticRingsPastItsEnd) {
    double highest = 0.0;
    for (int i = 0; i <= 1000; ++i) {
        highest = std::max(highest, eng::EvaluatePrecise(Ease::OutElastic, i / 1000.0));
    }
    EXPECT_GT(highest, 1.05);
}

TEST(KeyCurve, FollowsItsKeysAndHoldsBeyondThem) {
    const eng::KeyCurve line = eng::KeyCurve::Linear();
    EXPECT_NEAR(line(0.25f), 0.25f, 1e-6f);
    EXPECT_NEAR(line(0.8f), 0.8f, 1e-6f);

    // Keys out of order, flat tangents: a smooth step up then down.
    const eng::KeyCurve bump({{1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 2.0f}});
    EXPECT_FLOAT_EQ(bump(0.5f), 2.0f);
    EXPECT_NEAR(bump(0.25f), 1.0f, 1e-6f);  // half-way on a flat-tangent segment
    EXPECT_FLOAT_EQ(bump(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(bump(3.0f), 0.0f);
    // A curve without keys gives 0 instead of reading a key.
    EXPECT_FLOAT_EQ(eng::KeyCurve()(0.5f), 0.0f);
}

}  // namespace

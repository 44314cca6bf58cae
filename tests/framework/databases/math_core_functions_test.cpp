// Frame-rate independent interpolation and the debug wire sphere.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/debug/debug_lines.h"
#include "framework/math/debug_utils.h"
#include "framework/math/math_core_functions.h"
#include "support/harness.h"

namespace {

// Checks the scalar and vector interpolation helpers against worked values, then the debug sphere
// from its unit points to its scaled lines and the count of lines drawn. The scalar cases carry a
// function pointer, so one test body serves both FInterpTo and FInterpConstantTo.
struct FloatCase {
    const char* name;
    float (*fn)(float, float, float, float);
    float current, target, deltaTime, speed;
    float expected;
};

class FloatInterpolation : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatInterpolation, StepsTowardTheTarget) {
    const FloatCase& c = GetParam();
    EXPECT_FLOAT_EQ(c.fn(c.current, c.target, c.deltaTime, c.speed), c.expected);
}

// FInterpTo covers deltaTime * speed of the distance, at most all of it: 0.1 * 4 is 0.4, so 0 to
// 10 gives 4, while 0.5 * 4 is 2 and lands on 10. FInterpConstantTo moves by that product in
// units: 0.1 * 20 is 2, whatever the distance.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatInterpolation,
    testing::Values(
        FloatCase{"ShareClampedToAll", MathCoreFunctions::FInterpTo, 0, 10, 0.5f, 4, 10},
        FloatCase{"ShareOfTheDistance", MathCoreFunctions::FInterpTo, 0, 10, 0.1f, 4, 4},
        FloatCase{"NoSpeedJumps", MathCoreFunctions::FInterpTo, 0, 10, 0.1f, 0, 10},
        FloatCase{"CloseEnoughSnaps", MathCoreFunctions::FInterpTo, 0, 0.003f, 0.1f, 1, 0.003f},
        FloatCase{"ConstantStep", MathCoreFunctions::FInterpConstantTo, 0, 10, 0.1f, 20, 2},
        FloatCase{"ConstantStepBackward", MathCoreFunctions::FInterpConstantTo, 10, 0, 0.1f, 20, 8},
        FloatCase{"ConstantStepPastTheTarget", MathCoreFunctions::FInterpConstantTo, 0, 1, 1, 20,
                  1},
        FloatCase{"NegativeStepStandsStill", MathCoreFunctions::FInterpConstantTo, 0, 10, 0.1f, -20,
                  0}),
    [](const testing::TestParamInfo<FloatCase>& info) { return std::string(info.param.name); });

TEST(VectorInterpolation, ConstantStepsAlongTheLineAndSnapsWithinOneStep) {
    eng::Vec3 from(0.0f), to(3.0f, 4.0f, 0.0f);
    // The line is 5 long and the step 2, so the result lies 2/5 along it: 1.2 and 1.6.
    eng::Vec3 step = MathCoreFunctions::VInterpConstantTo(from, to, 1.0f, 2.0f);
    EXPECT_NEAR(step.x, 1.2f, 1e-6f);
    EXPECT_NEAR(step.y, 1.6f, 1e-6f);
    EXPECT_EQ(MathCoreFunctions::VInterpConstantTo(from, to, 1.0f, 5.0f), to);
    // Zero speed means opposite things: the constant version stays put, the proportional one jumps
    // to the target.
    EXPECT_EQ(MathCoreFunctions::VInterpConstantTo(from, to, 1.0f, 0.0f), from);
    EXPECT_EQ(MathCoreFunctions::VInterpTo(from, to, 0.1f, 0.0f), to);
    eng::Vec3 share = MathCoreFunctions::VInterpTo(from, to, 0.1f, 5.0f);
    EXPECT_NEAR(share.x, 1.5f, 1e-6f);
    // The limit is inclusive: a distance of exactly 5 is within 5.
    EXPECT_TRUE(MathCoreFunctions::VIsWithinDistance(from, to, 5.0f));
    EXPECT_FALSE(MathCoreFunctions::VIsWithinDistance(from, to, 4.99f));
}

TEST(DebugSphere, IsThreeClosedUnitCirclesScaledAroundItsCentre) {
    auto sphere = DebugUtils::MakeUnitSphere(16);
    // Three circles of 16 points each, so they start at 0, 16 and 32.
    ASSERT_EQ(sphere.size(), 48u);
    EXPECT_EQ(sphere[0], eng::Vec4(1, 0, 0, 1));
    EXPECT_EQ(sphere[16], eng::Vec4(0, 1, 0, 1));
    EXPECT_EQ(sphere[32], eng::Vec4(0, 0, 1, 1));
    auto lines = DebugUtils::SphereLines({1, 2, 3, 99}, 2.0f);
    ASSERT_EQ(lines.size(), 48u);
    for (const auto& line : lines) {
        EXPECT_NEAR(glm::distance(line.from, eng::Vec3(1, 2, 3)), 2.0f, 1e-5f);
        EXPECT_NEAR(glm::distance(line.to, eng::Vec3(1, 2, 3)), 2.0f, 1e-5f);
    }
    // The last segment of each circle closes it.
    EXPECT_EQ(lines[45].to, lines[0].from);
    EXPECT_TRUE(DebugUtils::MakeUnitSphere(0).empty());
}

TEST(DebugSphere, IsDrawnAsDebugLinesOnlyInADebugBuild) {
    test::Harness h;
    h.StepFrames(1);
    DebugUtils::DrawSphere({1, 2, 3, 0}, 2.0f, eng::Color::White());
    // Where kLinesDrawn is false the draw call must add nothing.
    EXPECT_EQ(eng::debug::LineCount(), eng::debug::kLinesDrawn ? 48u : 0u);
}

}  // namespace

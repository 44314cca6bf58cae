/*
 * Checks the formatting and math helpers against worked values, including malformed placeholders
 * and angles that must survive a round trip.
 */
#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/base/math.h"

namespace {

TEST(Format, NumberedPlaceholdersAndEscapes) {
    EXPECT_EQ(eng::Format("{0}/{1}", 3, 10), "3/10");
    EXPECT_EQ(eng::Format("{1} {0} {1}", "a", "b"), "b a b");
    EXPECT_EQ(eng::Format("{{0}} {0}", 7), "{0} 7");
    // There is no third argument, x is no number, and the last brace never closes.
    EXPECT_EQ(eng::Format("{2} {x} {0", 1), "{2} {x} {0");  // bad placeholders stay as written
}

TEST(Math, EulerComposesYawAfterPitchAfterRoll) {
    // Forward of pitch p, yaw w is (cos p sin w, -sin p, cos p cos w).
    const float p = 30.0f, w = -45.0f;
    // Positive pitch looks down: 30 degrees gives y = -0.5.
    eng::Vec3 f = eng::EulerToQuat({p, w, 0}) * eng::kForward;
    EXPECT_NEAR(f.x, std::cos(p * eng::kDeg2Rad) * std::sin(w * eng::kDeg2Rad), 1e-5);
    EXPECT_NEAR(f.y, -std::sin(p * eng::kDeg2Rad), 1e-5);
    EXPECT_NEAR(f.z, std::cos(p * eng::kDeg2Rad) * std::cos(w * eng::kDeg2Rad), 1e-5);

    eng::Vec3 back = eng::QuatToEuler(eng::EulerToQuat({10, 350, 20}));
    EXPECT_NEAR(back.x, 10, 1e-3);
    // Angles come back as 350, not -10.
    EXPECT_NEAR(back.y, 350, 1e-3);
    EXPECT_NEAR(back.z, 20, 1e-3);

    eng::Quat id = eng::LookRotation({0, 0, 1}, {0, 1, 0});
    // In a unit quaternion w = 1 forces x, y and z to zero.
    EXPECT_NEAR(id.w, 1.0f, 1e-6);
}

TEST(Math, RoundsHalvesToEvenAndComparesApproximately) {
    // Rounding halves away from zero would give 3 and -3 for the 2.5 cases.
    EXPECT_EQ(eng::RoundToInt(2.5), 2);
    EXPECT_EQ(eng::RoundToInt(3.5), 4);
    EXPECT_EQ(eng::RoundToInt(-2.5), -2);
    EXPECT_TRUE(eng::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(eng::Approximately(1.0f, 1.001f));
}

}  // namespace

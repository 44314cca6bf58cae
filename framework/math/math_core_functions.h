#pragma once
// Frame-rate independent easing of a value toward a target: call once per frame with the
// frame's delta; the value snaps to the target once within a tiny distance of it.

#include "engine/base/math.h"

class MathCoreFunctions {
public:
    // Squared distance under which an interpolation returns the target itself.
    static constexpr float smallNumber = 0.00001f;

    // Moves a share deltaTime * interpSpeed (at most all) of the way; a speed of 0 or less
    // jumps to the target.
    static float FInterpTo(float current, float target, float deltaTime, float interpSpeed);
    static eng::Vec3 VInterpTo(const eng::Vec3& current, const eng::Vec3& target, float deltaTime,
                               float interpSpeed);
    // Moves at most deltaTime * interpSpeed toward the target.
    static float FInterpConstantTo(float current, float target, float deltaTime, float interpSpeed);
    static eng::Vec3 VInterpConstantTo(const eng::Vec3& current, const eng::Vec3& target,
                                       float deltaTime, float interpSpeed);
    static bool VIsWithinDistance(const eng::Vec3& v1, const eng::Vec3& v2, float distance);
};

/*
 * Stateless easing and distance helpers: the caller passes in the current value and keeps the
 * returned one for the next frame. The proportional versions slow down near the target, the
 * constant ones keep their speed.
 */
#include "framework/math/math_core_functions.h"

#include <algorithm>
#include <cmath>

float MathCoreFunctions::FInterpTo(float current, float target, float deltaTime,
                                   float interpSpeed) {
    float d = target - current;
    if (interpSpeed <= 0.0f || d * d < smallNumber)
        return target;
    // From 0 to 10 with delta 0.1 and speed 5 the share is 0.5, giving 5, then 7.5. The cap of 1
    // prevents overshoot.
    return current + d * std::clamp(deltaTime * interpSpeed, 0.0f, 1.0f);
}

eng::Vec3 MathCoreFunctions::VInterpTo(const eng::Vec3& current, const eng::Vec3& target,
                                       float deltaTime, float interpSpeed) {
    eng::Vec3 d = target - current;
    if (interpSpeed <= 0.0f || glm::dot(d, d) < smallNumber)
        return target;
    return current + d * std::clamp(deltaTime * interpSpeed, 0.0f, 1.0f);
}

float MathCoreFunctions::FInterpConstantTo(float current, float target, float deltaTime,
                                           float interpSpeed) {
    float d = target - current;
    if (d * d < smallNumber)
        return target;
    float step = deltaTime * interpSpeed;
    // A negative step would make the clamp's bounds cross; it then stands still.
    if (step < 0.0f)
        return current;
    // With a step of 2, a gap of 10 moves by 2 and a gap of 1 by 1, landing on the target.
    return current + std::clamp(d, -step, step);
}

eng::Vec3 MathCoreFunctions::VInterpConstantTo(const eng::Vec3& current, const eng::Vec3& target,
                                               float deltaTime, float interpSpeed) {
    eng::Vec3 d = target - current;
    float step = deltaTime * interpSpeed;
    float length = glm::length(d);
    if (length > step) {
        // A length above a positive step cannot be zero, so the division holds; a zero or negative
        // step stands still.
        if (step > 0.0f)
            return current + (d / length) * step;
        return current;
    }
    return target;
}

bool MathCoreFunctions::VIsWithinDistance(const eng::Vec3& v1, const eng::Vec3& v2,
                                          float distance) {
    eng::Vec3 d = v1 - v2;
    // Comparing squares avoids a root, and the boundary counts: a gap of (3, 4, 0) is within 5.
    return glm::dot(d, d) <= distance * distance;
}

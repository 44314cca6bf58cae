#pragma once
// Camera matrices for our left-handed, y-up world. GL's eye space looks down -z, so the
// view matrix flips z once here and nowhere else.

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/math.h"

namespace eng {

// World to GL eye space for a viewer at `position` turned by `rotation` (looking along +z).
inline Mat4 ViewMatrix(const Vec3& position, const Quat& rotation) {
    Mat4 world = glm::translate(Mat4(1.0f), position) * glm::mat4_cast(rotation);
    Mat4 flip = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
    return flip * glm::inverse(world);
}

// Perspective with a vertical field of view in degrees; depth -1..1 as GL has it, whatever
// clip convention glm was configured with.
inline Mat4 PerspectiveMatrix(float fovDegrees, float aspect, float nearClip, float farClip) {
    return glm::perspectiveNO(fovDegrees * kDeg2Rad, aspect > 0.0f ? aspect : 1.0f, nearClip,
                              farClip);
}

}  // namespace eng

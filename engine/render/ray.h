#pragma once
// A ray (origin and unit direction) and an infinite plane, for picking points on the
// ground under a pointer without any physics.

#include <cmath>

#include "engine/base/math.h"

namespace eng {

struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0, 0, 1};

    Ray() = default;
    Ray(Vec3 o, Vec3 d) : origin(o), direction(glm::length(d) > 0.0f ? glm::normalize(d) : d) {}
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vec3 normal{0, 1, 0};
    // Signed distance of the origin from the plane along the normal: dot(n, p) + distance = 0.
    float distance = 0.0f;

    Plane() = default;
    Plane(Vec3 n, Vec3 point) : normal(glm::normalize(n)), distance(-glm::dot(normal, point)) {}
    Plane(Vec3 n, float d) : normal(glm::normalize(n)), distance(d) {}

    float GetDistanceToPoint(Vec3 p) const { return glm::dot(normal, p) + distance; }

    // Distance along the ray to the plane. A ray parallel to the plane gives false with
    // enter = 0; a plane behind the ray gives false with a negative enter.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = glm::dot(ray.direction, normal);
        float from = -glm::dot(ray.origin, normal) - distance;
        if (Approximately(along, 0.0f)) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        return enter > 0.0f;
    }
};

}  // namespace eng

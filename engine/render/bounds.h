#pragma once
// An axis-aligned box given by its centre and half size (extents).

#include <algorithm>

#include "engine/base/math.h"

namespace eng {

struct Bounds {
    Vec3 center{0.0f};
    Vec3 extents{0.0f};

    static Bounds MinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }

    void Encapsulate(Vec3 p) { *this = MinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = MinMax(glm::min(Min(), b.Min()), glm::max(Max(), b.Max()));
    }
    bool Contains(Vec3 p) const {
        Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    // The box around this box after a transform (its eight corners moved).
    Bounds Transformed(const Mat4& m) const {
        Vec3 c = Vec3(m * Vec4(center, 1.0f));
        Vec3 e{0.0f};
        for (int axis = 0; axis < 3; ++axis) {
            e += glm::abs(Vec3(m[axis])) * extents[axis];
        }
        return {c, e};
    }
};

}  // namespace eng

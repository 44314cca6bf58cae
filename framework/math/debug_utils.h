#pragma once
// Development drawing: a wire sphere made of three unit circles, for marking points while
// tuning a scene. The lines go to the engine's debug lines (engine/debug/debug_lines.h),
// which only a debug build draws; in a release build DrawSphere does nothing.

#include <vector>

#include "engine/base/math.h"

class DebugUtils {
public:
    struct Line {
        eng::Vec3 from{0.0f};
        eng::Vec3 to{0.0f};
    };

    // 3 * len points: a circle in the XY plane, then YZ, then XZ, each of len points.
    static std::vector<eng::Vec4> MakeUnitSphere(int len);
    // The 16-point unit sphere, built on first use.
    static const std::vector<eng::Vec4>& UnitSphere();

    // The segments of the wire sphere of that radius around pos (pos.w is not used).
    static std::vector<Line> SphereLines(const eng::Vec4& pos, float radius);
    static void DrawSphere(const eng::Vec4& pos, float radius, const eng::Color& color);
};

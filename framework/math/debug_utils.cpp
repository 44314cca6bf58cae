/*
 * Builds a wire sphere from three circles of points held in one flat array, scales and moves them
 * to a centre, and hands the segments to the engine's debug lines. The 16-point array is made once
 * and shared by later calls.
 */
#include "framework/math/debug_utils.h"

#include <cmath>
#include <numbers>

#include "engine/debug/debug_lines.h"

std::vector<eng::Vec4> DebugUtils::MakeUnitSphere(int len) {
    if (len <= 0)
        return {};
    std::vector<eng::Vec4> v(static_cast<size_t>(len) * 3);
    for (int i = 0; i < len; ++i) {
        // The fraction stops short of 1, so a circle does not repeat its first point. With len 4
        // and i 1 the angle is 90 degrees, and slots 1, 5 and 9 get the unit points on Y, Z and X.
        float a =
            (static_cast<float>(i) / static_cast<float>(len)) * 2.0f * std::numbers::pi_v<float>;
        float c = std::cos(a);
        float s = std::sin(a);
        v[static_cast<size_t>(i)] = {c, s, 0.0f, 1.0f};
        v[static_cast<size_t>(len + i)] = {0.0f, c, s, 1.0f};
        v[static_cast<size_t>(2 * len + i)] = {s, 0.0f, c, 1.0f};
    }
    return v;
}

const std::vector<eng::Vec4>& DebugUtils::UnitSphere() {
    static const std::vector<eng::Vec4> sphere = MakeUnitSphere(16);
    return sphere;
}

std::vector<DebugUtils::Line> DebugUtils::SphereLines(const eng::Vec4& pos, float radius) {
    const auto& sphere = UnitSphere();
    std::vector<Line> lines;
    if (sphere.size() < 3)
        return lines;
    size_t n = sphere.size() / 3;
    eng::Vec3 centre(pos);
    auto point = [&](size_t index) { return centre + radius * eng::Vec3(sphere[index]); };
    lines.reserve(n * 3);
    for (size_t i = 0; i < n; ++i) {
        // The last point joins the first to close the circle: with 16 points, 15 connects to 0,
        // and the sphere has 48 segments.
        size_t j = i + 1 < n ? i + 1 : 0;
        lines.push_back({point(i), point(j)});
        lines.push_back({point(n + i), point(n + j)});
        lines.push_back({point(2 * n + i), point(2 * n + j)});
    }
    return lines;
}

void DebugUtils::DrawSphere(const eng::Vec4& pos, float radius, const eng::Color& color) {
    // A release build draws no debug lines, so it does not make them either.
    if constexpr (eng::debug::kLinesDrawn) {
        for (const Line& line : SphereLines(pos, radius))
            eng::debug::DrawLine(line.from, line.to, color);
    } else {
        (void)pos;
        (void)radius;
        (void)color;
    }
}

#pragma once
// Development drawing: straight lines in world space, shown over the main camera's picture
// (without depth test) in the frame they are drawn in, for marking points and paths while
// tuning a scene. Only a debug build draws them: in a release build DrawLine compiles to
// nothing, so a player never sees them and calls left in the code cost nothing.

#include <cstddef>

#include "engine/base/math.h"

namespace eng::debug {

#ifdef NDEBUG
inline constexpr bool kLinesDrawn = false;
inline void DrawLine(const Vec3&, const Vec3&, const Color&) {}
inline std::size_t LineCount() {
    return 0;
}
#else
inline constexpr bool kLinesDrawn = true;
void DrawLine(const Vec3& from, const Vec3& to, const Color& color);
// Lines drawn so far in the running engine's current frame.
std::size_t LineCount();
#endif

// The 2D layer the lines are drawn in: above every canvas.
inline constexpr int kDebugLineLayer = 1 << 20;

}  // namespace eng::debug

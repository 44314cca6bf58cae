#pragma once
// One finger (or the pen standing in for one) as board input sees it in one frame.

#include <cstdint>

#include "engine/base/math.h"

namespace Vornhelm::Input {

namespace Enum {
// Numbered like the engine's touch phases, so a phase converts by value.
enum class ScreenTouchState : std::int32_t {
    None = 0,
    Began = 1,
    Moved = 2,
    Ended = 3,
    Canceled = 4,
    Stationary = 5
};
}  // namespace Enum

struct ScreenTouch {
    Enum::ScreenTouchState phase = Enum::ScreenTouchState::None;
    eng::Vec2 screenPosition{0.0f};
    eng::Vec2 startScreenPosition{0.0f};
    // Movement since the previous frame.
    eng::Vec2 delta{0.0f};
    // The finger's slot among the fingers down.
    int index = 0;
    int touchID = 0;
    // Engine time in seconds when the list was built.
    float time = 0.0f;
};

}  // namespace Vornhelm::Input

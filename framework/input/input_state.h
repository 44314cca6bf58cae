#pragma once
// How a button or key is asked about: pressed this frame, held, or released this frame.

#include <cstdint>

#include "engine/input/input_snapshot.h"

namespace Vornhelm::Input::Enum {

enum class InputState : std::int32_t { Down = 0, Pressed = 1, Up = 2 };

// Any value outside the three reads as false, so a bad cast never reports a press.
inline bool Matches(const eng::ButtonState& button, InputState state) {
    switch (state) {
        case InputState::Down:
            return button.down;
        case InputState::Pressed:
            return button.held;
        case InputState::Up:
            return button.up;
    }
    return false;
}

}  // namespace Vornhelm::Input::Enum

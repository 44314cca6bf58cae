#pragma once
// Device-neutral input events, queued between frames. The SDL translation and scripted test
// input both produce these, so both reach the game through the very same snapshot.

#include <cstdint>
#include <string>

#include "engine/base/math.h"
#include "engine/input/devices.h"

namespace eng {

struct RawInput {
    enum class Type : std::uint8_t {
        TouchDown,
        TouchMove,
        TouchUp,
        TouchCancel,
        MouseMove,
        MouseButtonDown,
        MouseButtonUp,
        MouseWheel,
        KeyDown,
        KeyUp,
        GamepadAdded,
        GamepadRemoved,
        GamepadButtonDown,
        GamepadButtonUp,
        GamepadAxisMotion,
        // Window lost focus: held keys are let go and touches cancelled.
        FocusLost,
    };
    Type type = Type::MouseMove;
    // Finger key for touches (device and finger combined), gamepad id for pads.
    std::int64_t device = 0;
    Vec2 position{0.0f};  // screen pixels, y up; wheel amount for MouseWheel
    Key key = Key::Unknown;
    MouseButton mouseButton = MouseButton::Left;
    GamepadButton padButton = GamepadButton::South;
    GamepadAxis padAxis = GamepadAxis::LeftX;
    float value = 0.0f;
    // GamepadAdded only.
    std::string name{};
    std::string product{};
    GamepadFamily family = GamepadFamily::Other;
};

}  // namespace eng

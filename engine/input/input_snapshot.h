#pragma once
// Everything the devices did in one frame, built once at the start of the frame and read by
// every system that frame. Positions are screen pixels with the origin at the bottom-left.

#include <array>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/input/devices.h"
#include "engine/input/touch.h"

namespace eng {

// A button's frame: a press and release inside one frame shows both down and up.
struct ButtonState {
    bool down = false;  // went down this frame
    bool held = false;  // is down at the end of the frame
    bool up = false;    // was released this frame
};

struct GamepadState {
    int id = 0;  // device instance, stable while connected
    std::string name;
    std::string product;
    GamepadFamily family = GamepadFamily::Other;
    std::array<ButtonState, kGamepadButtonCount> buttons{};
    std::array<float, kGamepadAxisCount> axes{};
    // Last rumble asked for (0..1), so a run without a device can still be checked.
    float motorLow = 0.0f;
    float motorHigh = 0.0f;

    const ButtonState& Button(GamepadButton b) const { return buttons[static_cast<int>(b)]; }
    float Axis(GamepadAxis a) const { return axes[static_cast<int>(a)]; }
    Vec2 LeftStick() const { return {Axis(GamepadAxis::LeftX), Axis(GamepadAxis::LeftY)}; }
    Vec2 RightStick() const { return {Axis(GamepadAxis::RightX), Axis(GamepadAxis::RightY)}; }
};

struct GamepadChange {
    int id = 0;
    bool connected = false;
};

struct InputSnapshot {
    std::uint64_t frame = 0;

    // Touches in the order their fingers went down.
    std::vector<Touch> touches;

    bool hasMouse = true;
    Vec2 mousePosition{0.0f};
    Vec2 mouseDelta{0.0f};
    std::array<ButtonState, kMouseButtonCount> mouseButtons{};
    // 120 units per wheel notch; positive y scrolls away from the player.
    Vec2 wheel{0.0f};

    bool hasKeyboard = true;
    std::array<ButtonState, kKeyCount> keys{};
    // Any key at all went down this frame, keys we have no name for included.
    bool anyKeyDown = false;

    std::vector<GamepadState> gamepads;
    // The pad used or plugged in most recently; -1 without any.
    int currentGamepad = -1;
    std::vector<GamepadChange> gamepadChanges;

    // SDL2 reports no pen, so this stays false on the desktop.
    bool hasPen = false;

    const ButtonState& KeyState(Key k) const { return keys[static_cast<int>(k)]; }
    const ButtonState& Mouse(MouseButton b) const { return mouseButtons[static_cast<int>(b)]; }
    const GamepadState* CurrentGamepad() const {
        return currentGamepad >= 0 ? &gamepads[currentGamepad] : nullptr;
    }
    const GamepadState* Gamepad(int id) const {
        for (const auto& g : gamepads)
            if (g.id == id)
                return &g;
        return nullptr;
    }
};

}  // namespace eng

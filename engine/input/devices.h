#pragma once
// Names of the physical controls the input layer reports: keyboard keys (by position on the
// keyboard, so WASD stays WASD on every layout), mouse buttons, gamepad buttons and axes.

#include <cstdint>

namespace eng {

enum class Key : std::uint16_t {
    Unknown = 0,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    Up,
    Down,
    Left,
    Right,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    LeftMeta,
    RightMeta,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    Semicolon,
    Quote,
    Backquote,
    Comma,
    Period,
    Slash,
    CapsLock,
    Numpad0,
    Numpad1,
    Numpad2,
    Numpad3,
    Numpad4,
    Numpad5,
    Numpad6,
    Numpad7,
    Numpad8,
    Numpad9,
    NumpadEnter,
    NumpadPlus,
    NumpadMinus,
    NumpadMultiply,
    NumpadDivide,
    NumpadPeriod,
    // The system "back" key of phones and some remotes.
    Back,
    Count
};
inline constexpr int kKeyCount = static_cast<int>(Key::Count);

// Digit key of the main row for 0..9; Key::Unknown otherwise.
constexpr Key DigitKey(int n) {
    return n >= 0 && n <= 9 ? static_cast<Key>(static_cast<int>(Key::Digit0) + n) : Key::Unknown;
}

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };
inline constexpr int kMouseButtonCount = static_cast<int>(MouseButton::Count);

// Face buttons by position: South is A on an Xbox pad and Cross on a DualShock.
enum class GamepadButton : std::uint8_t {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
    Guide,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
inline constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// Stick axes are -1..1 with y up; triggers 0..1.
enum class GamepadAxis : std::uint8_t {
    LeftX,
    LeftY,
    RightX,
    RightY,
    LeftTrigger,
    RightTrigger,
    Count
};
inline constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);

// Which button glyphs fit a pad: Xbox-style, PlayStation-style, or anything else.
enum class GamepadFamily : std::uint8_t { XInput, DualShock, Other };

}  // namespace eng

/*
 * Answers mouse and keyboard questions from the input system's current snapshot. The queries test
 * for their device first, so a missing mouse, keyboard or input system gives a neutral answer such
 * as false or zero. Only the mouse position is remembered between calls: GetMousePosition(false)
 * and HasMouseMoved share it, so calling one changes what the next HasMouseMoved measures from.
 */
#include "framework/input/keyboard_input_manager.h"

#include <cmath>
#include <limits>

#include "engine/input/input_system.h"

namespace Vornhelm::Input {

namespace {

// Null without an input system; callers must pass HasMouse or Connected, or test the pointer,
// before reading through it.
const eng::InputSnapshot* Snapshot() {
    const eng::InputSystem* input = eng::InputSystem::Current();
    return input ? &input->Snapshot() : nullptr;
}

}  // namespace

bool KeyboardInputManager::Connected() const {
    const eng::InputSnapshot* s = Snapshot();
    return s && s->hasKeyboard;
}

bool KeyboardInputManager::HasMouse() const {
    const eng::InputSnapshot* s = Snapshot();
    return s && s->hasMouse;
}

eng::Vec3 KeyboardInputManager::GetMousePosition(bool offset) {
    if (!HasMouse())
        return eng::Vec3(-std::numeric_limits<float>::infinity());
    eng::Vec2 position = Snapshot()->mousePosition;
    // The raised position is not stored, so asking for it leaves HasMouseMoved undisturbed.
    if (offset)
        return {position.x, position.y + 10.0f, 0.0f};
    prevMousePosition_ = position;
    return {position.x, position.y, 0.0f};
}

bool KeyboardInputManager::HasMouseMoved() {
    if (!HasMouse())
        return false;
    eng::Vec2 current = Snapshot()->mousePosition;
    // With nothing stored yet, the first call compares the position with itself and reports no
    // movement.
    if (!prevMousePosition_)
        prevMousePosition_ = current;
    bool moved = glm::distance(*prevMousePosition_, current) > 0.2f;
    // Stored even after a small step, so movement is judged per call: steps of 0.1 do not add up,
    // while a single step of 0.3 counts.
    prevMousePosition_ = current;
    return moved;
}

int KeyboardInputManager::GetPointerId() const {
    return HasMouse() ? kMouseDeviceId : -1;
}

bool KeyboardInputManager::MouseButton(eng::MouseButton button, InputState state) const {
    return HasMouse() && Enum::Matches(Snapshot()->Mouse(button), state);
}

bool KeyboardInputManager::GetMouseLeftButton(InputState state) const {
    return MouseButton(eng::MouseButton::Left, state);
}

bool KeyboardInputManager::GetMouseRightButton(InputState state) const {
    return MouseButton(eng::MouseButton::Right, state);
}

bool KeyboardInputManager::GetMouseMiddleButton(InputState state) const {
    return MouseButton(eng::MouseButton::Middle, state);
}

float KeyboardInputManager::GetScrollWheel() const {
    if (!HasMouse())
        return 0.0f;
    float value = Snapshot()->wheel.y;
    // Devices report either whole notches or 120 per notch; both come out as 1 per notch.
    if (std::fabs(value) > 1.0f)
        value /= 120.0f;
    return value;
}

bool KeyboardInputManager::CheckAnyKey() const {
    const eng::InputSnapshot* s = Snapshot();
    if (!s)
        return false;
    bool key = s->hasKeyboard && s->anyKeyDown;
    bool click = s->hasMouse &&
                 (s->Mouse(eng::MouseButton::Left).up || s->Mouse(eng::MouseButton::Right).up);
    return key || click;
}

bool KeyboardInputManager::CheckInput(eng::Key key, InputState state) const {
    int index = static_cast<int>(key);
    // Codes of 0 or below and those from kKeyCount up read as not pressed and never reach
    // KeyState.
    if (!Connected() || index <= 0 || index >= eng::kKeyCount)
        return false;
    return Enum::Matches(Snapshot()->KeyState(key), state);
}

bool KeyboardInputManager::NumberKeyDown(int number) const {
    eng::Key key = eng::DigitKey(number);
    return key != eng::Key::Unknown && CheckInput(key, InputState::Down);
}

}  // namespace Vornhelm::Input

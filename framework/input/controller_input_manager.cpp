/*
 * Turns the input system's current gamepad into connection events, button and stick answers and
 * short rumble pulses. The state is static, so all instances share one connected flag and one
 * pending pulse. Update first ends a pulse that is due, then compares the pad's presence with the
 * flag. UpdateController relies on that flag, so it polls a pad only after Update has seen it,
 * while the button, stick, family and rumble calls look the pad up afresh.
 */
#include "framework/input/controller_input_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input_system.h"
#include "engine/ui/event_system.h"

namespace Vornhelm::Input {

namespace {

// Unscaled time keeps the length of a pulse independent of the game's time scale.
eng::Micros Now() {
    const eng::Engine* engine = eng::Engine::Current();
    return engine ? engine->clock().Unscaled() : 0;
}

const eng::GamepadState* CurrentGamepad() {
    const eng::InputSystem* input = eng::InputSystem::Current();
    return input ? input->Snapshot().CurrentGamepad() : nullptr;
}

bool IsVirtualDevice(const eng::GamepadState& pad) {
    return pad.name.find("uinput") != std::string::npos ||
           pad.product.find("uinput") != std::string::npos;
}

// The event starts with one handler that does nothing.
bool AddStartHandler() {
    ControllerInputManager::OnControllerConnectionUpdate.Add([](bool) {});
    return true;
}

}  // namespace

bool ControllerInputManager::connected = false;
eng::Event<bool> ControllerInputManager::OnControllerConnectionUpdate;
ControllerInputManager::Rumble ControllerInputManager::rumble_;
// Must stay below the event's definition: statics of one source file are initialised in order, so
// the handler is added to an event that already exists.
[[maybe_unused]] static const bool kStartHandlerAdded = AddStartHandler();

void ControllerInputManager::Update() {
    // Runs before the return for virtual devices, so a pulse ends whichever pad is current.
    StopRumbleWhenDue();
    const eng::GamepadState* pad = CurrentGamepad();
    if (pad && IsVirtualDevice(*pad))
        return;
    if (connected && !pad) {
        // The flag changes before the event goes out, so a handler that reads connected sees the
        // new value.
        connected = false;
        OnControllerConnectionUpdate.Raise(false);
    } else if (!connected && pad) {
        connected = true;
        OnControllerConnectionUpdate.Raise(true);
    }
}

void ControllerInputManager::UpdateController() {
    if (!connected)
        return;
    using eng::GamepadButton;
    constexpr auto kDown = Enum::InputState::Down;
    GetButton(GamepadButton::LeftShoulder, kDown, true);
    GetButton(GamepadButton::RightShoulder, kDown, true);
    if (GetButton(GamepadButton::Start, kDown, true))
        return;
    if (GetButton(GamepadButton::North, kDown, true))
        return;
    if (GetButton(GamepadButton::West, kDown, true))
        return;
    GetButton(GamepadButton::East, kDown, true);
}

bool ControllerInputManager::GetButton(eng::GamepadButton button, Enum::InputState state,
                                       bool clearEventSystem) {
    const eng::GamepadState* pad = CurrentGamepad();
    if (!pad)
        return false;
    if (clearEventSystem) {
        eng::ui::EventSystem* events = eng::ui::EventSystem::Current();
        if (events && events->CurrentSelected())
            events->SetSelected(nullptr);
    }
    // Tested after the clearing: an out-of-range button still drops the selection, but reads as
    // not pressed.
    if (button >= eng::GamepadButton::Count)
        return false;
    return Enum::Matches(pad->Button(button), state);
}

eng::Vec2 ControllerInputManager::GetStickValue(eng::GamepadButton stick) {
    const eng::GamepadState* pad = CurrentGamepad();
    if (!pad)
        return eng::Vec2(0.0f);
    if (stick == eng::GamepadButton::LeftStickPress)
        return pad->LeftStick();
    if (stick == eng::GamepadButton::RightStickPress)
        return pad->RightStick();
    return eng::Vec2(0.0f);
}

eng::GamepadFamily ControllerInputManager::Family() {
    const eng::GamepadState* pad = CurrentGamepad();
    return pad ? pad->family : eng::GamepadFamily::Other;
}

void ControllerInputManager::Vibrate() {
    const eng::GamepadState* pad = CurrentGamepad();
    eng::InputSystem* input = eng::InputSystem::Current();
    if (!pad || !input)
        return;
    // A pulse on another pad would otherwise be left running for good.
    if (rumble_.pad >= 0 && rumble_.pad != pad->id)
        input->Rumble(rumble_.pad, 0.0f, 0.0f);
    input->Rumble(pad->id, 0.1f, 0.2f);
    // A repeated call moves the end: a second one 0.1 s into a pulse makes it stop 0.35 s after
    // the first began.
    rumble_ = {pad->id, Now() + kVibrationTime};
}

void ControllerInputManager::StopRumbleWhenDue() {
    if (rumble_.pad < 0 || Now() < rumble_.endsAt)
        return;
    // An unplugged pad is ignored by the input system, so this is safe after it leaves.
    if (eng::InputSystem* input = eng::InputSystem::Current())
        input->Rumble(rumble_.pad, 0.0f, 0.0f);
    // Back to pad -1, so the stop is sent once and not again on later frames.
    rumble_ = {};
}

}  // namespace Vornhelm::Input

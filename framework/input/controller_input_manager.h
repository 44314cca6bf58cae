#pragma once
// The gamepad part of board input: watches whether a gamepad is present and tells the
// interface when one comes or goes, answers button, stick and family questions, and in the
// running game clears the interface selection while a gamepad is present.

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/time_units.h"
#include "engine/input/devices.h"
#include "framework/input/controller_input_part.h"
#include "framework/input/input_state.h"

namespace Vornhelm::Input {

class ControllerInputManager final : public ControllerInputPart {
public:
    // A gamepad is present (one whose name says it is a "uinput" device does not count).
    static bool connected;
    // Raised when connected changes, with the new value. Never empty.
    static eng::Event<bool> OnControllerConnectionUpdate;

    // The presence watch.
    void Update() override;
    // The running game's polling; the answers act on nothing.
    void UpdateController() override;

    // The current gamepad's button in that state; false without a gamepad. With
    // clearEventSystem the interface selection is cleared first, whatever the button does.
    static bool GetButton(eng::GamepadButton button, Enum::InputState state, bool clearEventSystem);
    // Only the two stick presses name a stick; anything else, or no gamepad, gives (0, 0).
    static eng::Vec2 GetStickValue(eng::GamepadButton stick);
    // The current gamepad's kind, which picks its button glyphs; Other without a gamepad,
    // so the glyphs fall back to the generic set.
    static eng::GamepadFamily Family();
    // Low and high motors at 0.1 and 0.2 on the current gamepad for kVibrationTime of
    // unscaled time; the presence watch stops them, since the pad keeps rumbling until told.
    static void Vibrate();
    static constexpr eng::Micros kVibrationTime = eng::SecondsToMicros(0.25);

private:
    // The pad left rumbling by Vibrate and when it must stop; -1 when none is.
    struct Rumble {
        int pad = -1;
        eng::Micros endsAt = 0;
    };
    static Rumble rumble_;
    static void StopRumbleWhenDue();
};

}  // namespace Vornhelm::Input

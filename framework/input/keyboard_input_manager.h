#pragma once
// Mouse, wheel and keyboard questions for board input, read from the engine's snapshot of
// this frame. Without the device every question answers false, 0 or "nowhere".

#include <optional>

#include "engine/base/math.h"
#include "engine/input/devices.h"
#include "framework/input/input_state.h"

namespace Vornhelm::Input {

class KeyboardInputManager {
public:
    using InputState = Enum::InputState;

    // The engine has one mouse; this is the identifier it goes by.
    static constexpr int kMouseDeviceId = 1;

    bool Connected() const;
    bool HasMouse() const;

    // Screen pixels, z 0; negative infinity in all three values without a mouse. With offset
    // the point sits 10 pixels higher. Without offset the reading is also remembered.
    eng::Vec3 GetMousePosition(bool offset);
    // Whether the mouse went more than 0.2 pixels from the last reading.
    bool HasMouseMoved();
    int GetPointerId() const;

    bool GetMouseLeftButton(InputState state) const;
    bool GetMouseRightButton(InputState state) const;
    bool GetMouseMiddleButton(InputState state) const;

    // This frame's vertical scroll; the engine's 120 per notch come out as 1.
    float GetScrollWheel() const;

    // A key went down this frame, or the left or right mouse button was released.
    bool CheckAnyKey() const;
    bool CheckInput(eng::Key key, InputState state) const;
    // The digit key 0..9 of the main row went down this frame; false for other numbers.
    bool NumberKeyDown(int number) const;

private:
    bool MouseButton(eng::MouseButton button, InputState state) const;

    std::optional<eng::Vec2> prevMousePosition_;
};

}  // namespace Vornhelm::Input

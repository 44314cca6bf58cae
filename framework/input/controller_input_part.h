#pragma once
// The gamepad part of the input manager: its presence watch, run every frame, and its
// polling in the running game. The gamepad code supplies the implementation.

namespace Vornhelm::Input {

class ControllerInputPart {
public:
    virtual ~ControllerInputPart() = default;

    // Watches whether a gamepad is present; every frame of the application.
    virtual void Update() = 0;
    // One frame of gamepad polling while a game runs and no card is held.
    virtual void UpdateController() = 0;
};

}  // namespace Vornhelm::Input

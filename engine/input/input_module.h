#pragma once
// The input system as an engine module: builds the frame's snapshot at the start of each
// frame, after the platform has fed it this frame's device events.

#include "engine/core/engine_module.h"
#include "engine/input/input_system.h"

namespace eng {

class InputModule : public EngineModule {
public:
    InputSystem& Input() { return input_; }
    void EarlyUpdate() override { input_.BeginFrame(); }

private:
    InputSystem input_;
};

}  // namespace eng

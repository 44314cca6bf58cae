#pragma once
// What a pen reports in one frame. The desktop has no pen, so the engine's reading is always
// "absent"; tests and other devices supply their own.

#include "engine/base/math.h"

namespace Vornhelm::Input {

struct PenReading {
    bool present = false;
    eng::Vec2 position{0.0f};
    bool tipPressed = false;
    int deviceId = 0;
};

}  // namespace Vornhelm::Input

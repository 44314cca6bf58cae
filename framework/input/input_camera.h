#pragma once
// The game camera as board input drives it: pinch and wheel zoom, finger pans.

#include "engine/base/math.h"

namespace Vornhelm::Input {

class InputBoard;

class InputCamera {
public:
    virtual ~InputCamera() = default;

    // A positive delta moves closer.
    virtual void CameraZoom(float delta) = 0;
    // Pans by a finger's movement in screen pixels (x right, y up), then keeps the view over
    // the board.
    virtual void CameraMoveScreenDelta(eng::Vec2 screenDeltaPixels, const InputBoard* grid) = 0;
};

}  // namespace Vornhelm::Input

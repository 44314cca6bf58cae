#pragma once
// The board as board input and the game camera reach it. The board lives above the
// framework, so the game hands this view of it to the input manager and the camera.

#include <vector>

#include "engine/base/math.h"

namespace eng {
class Transform;
}

namespace Vornhelm::Input {

class InputBoard {
public:
    virtual ~InputBoard() = default;

    // A power-up is armed: presses then go to the board and a finger no longer starts a pan.
    virtual bool HasArmedPowerUp() const = 0;
    // A press, or a drag step, at a ground point while a power-up is armed.
    virtual void OnGridMovePosition(const eng::Vec3& worldPoint) = 0;
    // A tap at a ground point; true when it leaves room to place the next card there.
    virtual bool OnGridPosition(const eng::Vec3& worldPoint) = 0;
    // Turns the board about its centre by this many degrees over this many seconds.
    virtual void RotateBoardTween(float degrees, float seconds) = 0;
    // The tiles' objects in the board's own order; an entry may be null.
    virtual std::vector<const eng::Transform*> TileTransforms() const = 0;
};

}  // namespace Vornhelm::Input

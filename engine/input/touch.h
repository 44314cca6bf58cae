#pragma once
// One finger on the screen as seen in one frame. Phase numbers follow the usual touch
// numbering (Began 1 ... Stationary 5) so game code may store them as integers.

#include "engine/base/math.h"

namespace eng {

enum class TouchPhase : int {
    None = 0,
    Began = 1,
    Moved = 2,
    Ended = 3,
    Canceled = 4,
    Stationary = 5
};

struct Touch {
    // Unique for the life of one touch; never reused within a run.
    int id = 0;
    // Slot of the finger among the fingers down (lowest free slot when it went down).
    int fingerIndex = 0;
    TouchPhase phase = TouchPhase::None;
    // Screen pixels, origin bottom-left, y up.
    Vec2 position{0.0f};
    Vec2 startPosition{0.0f};
    // Movement since the previous frame's snapshot.
    Vec2 delta{0.0f};
};

}  // namespace eng

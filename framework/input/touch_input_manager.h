#pragma once
// The frame's list of touches for board input, with a pen standing in for one finger while
// no finger is on the screen.

#include <functional>
#include <vector>

#include "engine/base/math.h"
#include "framework/input/pen_reading.h"
#include "framework/input/screen_touch.h"

namespace Vornhelm::Input {

class TouchInputManager {
public:
    using ScreenTouch = Input::ScreenTouch;
    using PenSource = std::function<PenReading()>;

    TouchInputManager();

    // Rebuilds the list from the engine's touches (or the pen) and returns it; the same list
    // object every time.
    const std::vector<ScreenTouch>& Update();

    // Position of the last touch of the latest list (z 0), or negative infinity in all three
    // values when the list is empty.
    eng::Vec3 LastScreenPosition() const { return lastScreenPosition_; }

    // Where pen readings come from; the default asks the engine, which reports no pen.
    void SetPenSource(PenSource source) { penSource_ = std::move(source); }

private:
    void AppendPen(float now);

    std::vector<ScreenTouch> activeTouches_;
    eng::Vec3 lastScreenPosition_;
    bool penPressed_ = false;
    eng::Vec2 penStartPosition_{0.0f};
    PenSource penSource_;
};

}  // namespace Vornhelm::Input

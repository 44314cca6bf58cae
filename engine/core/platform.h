#pragma once
// The backend under the frame loop: where time comes from, where window events are read,
// where a finished frame is shown. The headless platform (headless_platform.h) serves tests;
// the SDL platform opens a real window.

#include "engine/base/math.h"
#include "engine/core/clock.h"

namespace eng {

class Platform {
public:
    virtual ~Platform() = default;

    virtual const Clock& clock() const = 0;
    // First thing of a frame, before the clock is read (the headless clock steps here).
    virtual void BeginFrame() {}
    // Reads window and device events (feeding the input system); false once the user asked
    // to quit.
    virtual bool PollEvents() { return true; }
    // Shows the rendered frame.
    virtual void Present() {}
    // False while nobody can see the picture (the window is hidden or minimised): the
    // engine then draws nothing, and the platform may run the frames slower.
    virtual bool Visible() const { return true; }
    // Waits as long as the target frame rate asks (0 or less: as fast as possible) unless
    // vertical sync paces the frames.
    virtual void LimitFrameRate(int targetFrameRate, int vSyncCount) {
        (void)targetFrameRate;
        (void)vSyncCount;
    }

    // Drawable size in pixels.
    virtual Int2 ScreenSize() const = 0;
    virtual bool FullScreen() const { return false; }
    virtual void SetResolution(int width, int height, bool fullScreen) = 0;
    virtual bool Headless() const = 0;
};

}  // namespace eng

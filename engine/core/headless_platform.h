#pragma once
// A platform with no window, no GL context and no sound device: the clock moves by exactly
// one 1/hz step per frame, so tests are deterministic and need no display.

#include "engine/core/platform.h"

namespace eng {

class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(int hz = 60, Int2 screenSize = {1920, 1080});

    const Clock& clock() const override { return clock_; }
    void BeginFrame() override { clock_.Step(); }
    Int2 ScreenSize() const override { return screenSize_; }
    bool FullScreen() const override { return fullScreen_; }
    // Sizes below one pixel are refused with a warning.
    void SetResolution(int width, int height, bool fullScreen) override;
    bool Headless() const override { return true; }

    FixedStepClock& fixedClock() { return clock_; }
    int Hz() const { return clock_.Hz(); }

private:
    FixedStepClock clock_;
    Int2 screenSize_;
    bool fullScreen_ = false;
};

}  // namespace eng

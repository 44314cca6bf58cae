/*
 * Keeps the simulated screen at least one pixel on each side: a bad starting size is replaced by a
 * default, a bad later one is refused.
 */
#include "engine/core/headless_platform.h"

#include "engine/base/log.h"

namespace eng {

HeadlessPlatform::HeadlessPlatform(int hz, Int2 screenSize) : clock_(hz), screenSize_(screenSize) {
    if (screenSize_.x < 1 || screenSize_.y < 1) {
        log::Warning("Headless screen {0}x{1} is empty; using 1920x1080", screenSize.x,
                     screenSize.y);
        screenSize_ = {1920, 1080};
    }
}

void HeadlessPlatform::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        log::Warning("Resolution {0}x{1} refused", width, height);
        // Leaves the full-screen flag unchanged too.
        return;
    }
    screenSize_ = {width, height};
    fullScreen_ = fullScreen;
}

}  // namespace eng

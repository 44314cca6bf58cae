#include "engine/core/frame_clock.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

namespace {
// Below this a fixed step would run thousands of times per frame.
constexpr Micros kMinimumFixedDelta = 100;
constexpr float kMaximumTimeScale = 100.0f;
}  // namespace

void FrameClock::BeginFrame(Micros now) {
    ++frameCount_;
    Micros raw = now - lastReading_;
    if (raw < 0)
        raw = 0;
    lastReading_ = now;
    real_ = now;
    unscaledDelta_ = raw < maximumDelta_ ? raw : maximumDelta_;
    unscaled_ += unscaledDelta_;
    // Scaled time is rounded from an exact running sum, so a scale such as 0.5 does not pile
    // up half-microsecond roundings frame after frame.
    scaledExact_ += static_cast<double>(unscaledDelta_) * static_cast<double>(timeScale_);
    const auto scaled = static_cast<Micros>(std::llround(scaledExact_));
    scaledDelta_ = scaled - scaled_;
    scaled_ = scaled;
    inFixedStep_ = false;
}

void FrameClock::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        log::Warning("Time scale {0} refused: it must be zero or more", scale);
        return;
    }
    if (scale > kMaximumTimeScale) {
        log::Warning("Time scale {0} capped at {1}", scale, kMaximumTimeScale);
        scale = kMaximumTimeScale;
    }
    timeScale_ = scale;
}

void FrameClock::SetFixedDelta(Micros delta) {
    if (delta < kMinimumFixedDelta) {
        log::Warning("Fixed step of {0} us refused: it must be at least {1} us", delta,
                     kMinimumFixedDelta);
        return;
    }
    fixedDelta_ = delta;
}

void FrameClock::SetMaximumDelta(Micros delta) {
    if (delta <= 0) {
        log::Warning("Maximum frame delta of {0} us refused: it must be positive", delta);
        return;
    }
    maximumDelta_ = delta;
}

bool FrameClock::NextFixedStep() {
    if (fixedTime_ + fixedDelta_ <= scaled_) {
        fixedTime_ += fixedDelta_;
        inFixedStep_ = true;
        return true;
    }
    inFixedStep_ = false;
    return false;
}

}  // namespace eng

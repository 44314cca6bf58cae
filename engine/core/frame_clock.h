#pragma once
// The engine's time of the current frame: scaled and unscaled time and delta, time scale,
// frame count and the fixed-step schedule. All in integer microseconds, so that counting
// frames never drifts. The Engine advances it once per frame from its platform's clock.

#include <cstdint>

#include "engine/base/time_units.h"

namespace eng {

class FrameClock {
public:
    // Starts a new frame whose clock reading is `now`. The unscaled delta is capped at
    // MaximumDelta (a stall or a breakpoint must not become one giant step); the scaled delta
    // is the unscaled one times the time scale.
    void BeginFrame(Micros now);

    std::int64_t FrameCount() const { return frameCount_; }
    Micros Scaled() const { return inFixedStep_ ? fixedTime_ : scaled_; }
    Micros ScaledDelta() const { return inFixedStep_ ? fixedDelta_ : scaledDelta_; }
    // Scaled time of the frame, even inside a fixed step.
    Micros FrameScaled() const { return scaled_; }
    Micros FrameScaledDelta() const { return scaledDelta_; }
    Micros Unscaled() const { return unscaled_; }
    Micros UnscaledDelta() const { return unscaledDelta_; }
    // The clock reading of this frame.
    Micros Real() const { return real_; }

    float TimeScale() const { return timeScale_; }
    // Negative or not-a-number values are refused with a warning.
    void SetTimeScale(float scale);

    Micros FixedDelta() const { return fixedDelta_; }
    // Zero or negative values are refused with a warning.
    void SetFixedDelta(Micros delta);
    Micros FixedTime() const { return fixedTime_; }
    // True while a fixed step is due: moves the fixed time one step on and marks the clock
    // as inside a fixed step until the next call returns false.
    bool NextFixedStep();
    bool InFixedStep() const { return inFixedStep_; }

    Micros MaximumDelta() const { return maximumDelta_; }
    void SetMaximumDelta(Micros delta);

private:
    std::int64_t frameCount_ = 0;
    Micros lastReading_ = 0;
    Micros scaled_ = 0;
    double scaledExact_ = 0.0;
    Micros scaledDelta_ = 0;
    Micros unscaled_ = 0;
    Micros unscaledDelta_ = 0;
    Micros real_ = 0;
    float timeScale_ = 1.0f;
    Micros fixedDelta_ = 20'000;
    Micros fixedTime_ = 0;
    Micros maximumDelta_ = 333'333;
    bool inFixedStep_ = false;
};

}  // namespace eng

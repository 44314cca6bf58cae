#pragma once
// Sources of "now" for the frame loop, in integer microseconds since the clock was made.
// The real clock follows the machine; the fixed-step clock moves only when told, one step of
// 1/hz at a time, and computes each step's time from the step count so it never drifts.

#include <chrono>
#include <cstdint>

#include "engine/base/time_units.h"

namespace eng {

class Clock {
public:
    virtual ~Clock() = default;
    virtual Micros Now() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    Micros Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

class FixedStepClock final : public Clock {
public:
    // A rate of zero or less falls back to 60 Hz (with a warning).
    explicit FixedStepClock(int hz = 60);
    // time(n) = n * 1'000'000 / hz.
    Micros Now() const override;
    void Step(std::int64_t steps = 1) { steps_ += steps; }
    std::int64_t Steps() const { return steps_; }
    int Hz() const { return hz_; }
    // Steps needed to move at least this many seconds from now.
    std::int64_t StepsFor(double seconds) const;

private:
    int hz_;
    std::int64_t steps_ = 0;
};

}  // namespace eng

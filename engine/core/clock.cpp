/*
 * Tells time in microseconds from the steady clock or from a step count; StepsFor uses the same
 * integer division as Now, so the two agree on when a step falls.
 */
#include "engine/core/clock.h"

#include <cmath>

#include "engine/base/log.h"

namespace eng {

Micros RealClock::Now() const {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start_)
        .count();
}

FixedStepClock::FixedStepClock(int hz) : hz_(hz) {
    if (hz_ <= 0) {
        log::Warning("Fixed-step clock rate {0} Hz is not positive; using 60 Hz", hz);
        hz_ = 60;
    }
}

Micros FixedStepClock::Now() const {
    return steps_ * 1'000'000 / hz_;
}

std::int64_t FixedStepClock::StepsFor(double seconds) const {
    // Written as a negation so that NaN also gives 0.
    if (!(seconds > 0.0))
        return 0;
    const Micros target = Now() + SecondsToMicros(seconds);
    // Smallest n with time(steps + n) >= target.
    std::int64_t n = static_cast<std::int64_t>(std::ceil(seconds * hz_)) - 1;
    if (n < 0)
        n = 0;
    // Starts one below the estimate and corrects for truncation: 0.2 s at 60 Hz from step 0 tries
    // 11 (183333), then settles on 12 (200000).
    while ((steps_ + n) * 1'000'000 / hz_ < target)
        ++n;
    return n;
}

}  // namespace eng

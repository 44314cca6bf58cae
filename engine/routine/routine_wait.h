#pragma once
// How an awaitable tells the scheduler what a suspended routine waits for. Used by the
// awaitables of this folder; game code awaits those, never this.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/base/time_units.h"
#include "engine/routine/routine.h"

namespace eng::detail {

struct Wait {
    // Which pass of the frame may resume it: the one after the updates, or the one after
    // rendering.
    enum class Pass : std::uint8_t { Frame, EndOfFrame };
    // Which clock a timed wait measures, if any.
    enum class Clock : std::uint8_t { None, Scaled, Real };

    Pass pass = Pass::Frame;
    Clock clock = Clock::None;
    Micros duration = 0;
    // Checked once per frame pass after the timed part is over; empty means "no condition".
    std::function<bool()> until;

    static Wait EndOfFrame() {
        Wait w;
        w.pass = Pass::EndOfFrame;
        return w;
    }
    static Wait Timed(Clock clock, Micros duration) {
        Wait w;
        w.clock = clock;
        w.duration = duration;
        return w;
    }
    static Wait Until(std::function<bool()> condition) {
        Wait w;
        w.until = std::move(condition);
        return w;
    }
};

// Suspends the routine at `leaf` (the innermost nested routine) until `wait` is over.
void Park(RoutineEntry* entry, std::coroutine_handle<> leaf, Wait wait);

inline void Park(std::coroutine_handle<RoutinePromise> leaf, Wait wait) {
    Park(leaf.promise().entry, leaf, std::move(wait));
}

}  // namespace eng::detail

#pragma once
// What a routine can wait for: the next frame, scaled or real seconds, a condition, the end of
// the frame. A wait of t resumes on the first frame at which at least t has elapsed since the
// frame it began in (0.2 s at 60 Hz is exactly 12 frames later); every wait lasts at least
// until the next frame, except a condition that already holds.

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/time_units.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_wait.h"

namespace eng {

// Resumes in the next frame's routine pass.
struct NextFrame {
    static constexpr bool kRoutineAwaitable = true;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const { detail::Park(h, {}); }
    void await_resume() const noexcept {}
};

// Resumes after the rest of this frame has run, rendering included (or after the next
// frame's, when begun at the end of a frame).
struct WaitEndOfFrame {
    static constexpr bool kRoutineAwaitable = true;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::Park(h, detail::Wait::EndOfFrame());
    }
    void await_resume() const noexcept {}
};

namespace detail {
// A wait for a span of one clock. It keeps only the span, so one value can be kept in a member
// and awaited again and again, even by several routines at once.
template <Wait::Clock C>
class TimedWait {
public:
    static constexpr bool kRoutineAwaitable = true;

    explicit TimedWait(double seconds) : duration_(seconds > 0 ? SecondsToMicros(seconds) : 0) {}

    Micros Duration() const { return duration_; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        Park(h, Wait::Timed(C, duration_));
    }
    void await_resume() const noexcept {}

private:
    Micros duration_;
};
}  // namespace detail

// Seconds of scaled (game) time: stretched by the time scale, frozen while it is 0.
using WaitSeconds = detail::TimedWait<detail::Wait::Clock::Scaled>;
// Seconds of real time, whatever the time scale.
using WaitRealSeconds = detail::TimedWait<detail::Wait::Clock::Real>;

// Resumes once the condition holds: checked at the wait (no suspension when it already holds),
// then once per frame.
class WaitUntil {
public:
    static constexpr bool kRoutineAwaitable = true;

    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return !condition_ || condition_(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::Park(h, detail::Wait::Until(condition_));
    }
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

}  // namespace eng

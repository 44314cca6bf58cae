#pragma once
// Resumes a routine once a tween or sequence has ended: completed, killed, or gone with its
// target, so a killed sequence never leaves its routine hanging. Checked at the wait (an
// ended or empty tween does not suspend), then once per frame. Routines resume before the
// tween update, so a tween that completes in frame N lets its routine go on in frame N + 1,
// after its completion callback has run.

#include <coroutine>
#include <utility>

#include "engine/routine/routine.h"
#include "engine/routine/routine_wait.h"
#include "engine/tween/tween.h"

namespace eng {

class WaitTween {
public:
    static constexpr bool kRoutineAwaitable = true;

    explicit WaitTween(Tween tween) : tween_(std::move(tween)) {}

    bool await_ready() const { return !tween_.IsActive(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::Park(h, detail::Wait::Until([tween = tween_] { return !tween.IsActive(); }));
    }
    void await_resume() const noexcept {}

private:
    Tween tween_;
};

}  // namespace eng

/*
 * Passes one slot between routines through a queue of raw waiter pointers. Release hands the slot
 * straight to the front waiter and leaves taken_ true, so a newcomer cannot slip in before that
 * waiter resumes. Waiters take themselves out on destruction, which keeps the pointers valid.
 */
#include "engine/routine/async_semaphore.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/routine/routine_wait.h"

namespace eng {

AsyncSemaphore::Waiter::~Waiter() {
    if (semaphore_ == nullptr)
        return;
    if (queued_) {
        std::erase(semaphore_->queue_, this);
    } else if (holding_) {
        // Cleared before Release, which may grant the slot to the next waiter and set granted_
        // again.
        semaphore_->granted_ = nullptr;
        semaphore_->Release();
    }
}

bool AsyncSemaphore::Waiter::await_ready() {
    return semaphore_->TryAcquire();
}

void AsyncSemaphore::Waiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    queued_ = true;
    semaphore_->queue_.push_back(this);
    detail::Park(h, detail::Wait::Until([this] { return holding_; }));
}

void AsyncSemaphore::Waiter::await_resume() noexcept {
    // After an immediate acquire there was no grant to clear. Either way the routine now owns the
    // slot and must call Release.
    if (holding_ && semaphore_ != nullptr && semaphore_->granted_ == this) {
        semaphore_->granted_ = nullptr;
    }
    holding_ = false;
}

AsyncSemaphore::~AsyncSemaphore() {
    // Waiters left behind wait forever (until their routines are stopped), but never reach
    // back into a semaphore that is gone.
    for (Waiter* w : queue_)
        w->semaphore_ = nullptr;
    if (granted_ != nullptr)
        granted_->semaphore_ = nullptr;
}

bool AsyncSemaphore::TryAcquire() {
    if (taken_ || !queue_.empty())
        return false;
    taken_ = true;
    return true;
}

void AsyncSemaphore::Release() {
    if (!taken_) {
        log::Warning("An async semaphore was released while free; ignored");
        return;
    }
    if (queue_.empty()) {
        taken_ = false;
        return;
    }
    Waiter* next = queue_.front();
    queue_.pop_front();
    Grant(*next);
}

void AsyncSemaphore::Grant(Waiter& waiter) {
    waiter.queued_ = false;
    waiter.holding_ = true;
    granted_ = &waiter;
}

}  // namespace eng

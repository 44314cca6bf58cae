#pragma once
// One slot that routines take in strict arrival order (one save at a time): `co_await
// slot.Wait();` ... `slot.Release();`. Waiting never blocks the frame; a waiter that is given
// the slot resumes when the routine pass next reaches it (in the pass under way, when the
// grant came from a routine resumed before it). The semaphore should outlive its waiters;
// waiters it leaves behind wait until they are stopped.

#include <coroutine>
#include <cstddef>
#include <deque>
#include <utility>

#include "engine/routine/routine.h"

namespace eng {

class AsyncSemaphore {
public:
    // The awaitable that Wait returns; await it at once. It may be moved only before it is
    // awaited (some compilers move the awaitable into the coroutine frame).
    class Waiter {
    public:
        static constexpr bool kRoutineAwaitable = true;

        explicit Waiter(AsyncSemaphore& semaphore) : semaphore_(&semaphore) {}
        Waiter(Waiter&& other) noexcept : semaphore_(std::exchange(other.semaphore_, nullptr)) {}
        Waiter(const Waiter&) = delete;
        Waiter& operator=(const Waiter&) = delete;
        // A routine stopped while queued leaves the queue; one stopped after being given the
        // slot but before it resumed hands the slot on, so the slot is never lost.
        ~Waiter();

        bool await_ready();
        void await_suspend(std::coroutine_handle<RoutinePromise> h);
        void await_resume() noexcept;

    private:
        friend class AsyncSemaphore;
        AsyncSemaphore* semaphore_;
        bool queued_ = false;
        // Given the slot, not yet resumed.
        bool holding_ = false;
    };

    AsyncSemaphore() = default;
    AsyncSemaphore(const AsyncSemaphore&) = delete;
    AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;
    ~AsyncSemaphore();

    Waiter Wait() { return Waiter(*this); }
    // Takes the slot if it is free and no one is queued.
    bool TryAcquire();
    // Gives the slot to the first waiter, or frees it. Releasing a free slot is logged and
    // ignored.
    void Release();

    bool Taken() const { return taken_; }
    std::size_t WaitingCount() const { return queue_.size(); }

private:
    void Grant(Waiter& waiter);

    std::deque<Waiter*> queue_;
    Waiter* granted_ = nullptr;
    bool taken_ = false;
};

}  // namespace eng

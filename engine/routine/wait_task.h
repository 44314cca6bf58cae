#pragma once
// Lets a routine wait for work running elsewhere and go on with its result on the main thread:
//   bool ok = co_await eng::WaitTask(worker.Run([snapshot] { return Write(snapshot); }));
// The task is checked at the wait (a finished one does not suspend), then once per frame. The
// task's exception is rethrown in the routine; awaiting an empty task throws std::logic_error.

#include <chrono>
#include <coroutine>
#include <future>
#include <type_traits>
#include <utility>

#include "engine/routine/routine.h"
#include "engine/routine/routine_wait.h"
#include "engine/routine/task.h"

namespace eng {

template <typename T>
class TaskAwaiter {
public:
    static constexpr bool kRoutineAwaitable = true;

    explicit TaskAwaiter(Task<T> task) : task_(std::move(task)) {}

    bool await_ready() const { return !task_.Valid() || task_.IsDone(); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        detail::Park(h, detail::Wait::Until([task = task_] { return task.IsDone(); }));
    }
    T await_resume() {
        if constexpr (std::is_void_v<T>) {
            task_.Get();
        } else if constexpr (std::is_copy_constructible_v<T>) {
            return task_.Get();
        } else {
            return task_.Take();
        }
    }

private:
    Task<T> task_;
};

// A standard future: polled once per frame, never blocking the frame.
template <typename T>
class FutureAwaiter {
public:
    static constexpr bool kRoutineAwaitable = true;

    explicit FutureAwaiter(std::future<T> future) : future_(std::move(future)) {}

    bool await_ready() const { return !future_.valid() || Ready(future_); }
    void await_suspend(std::coroutine_handle<RoutinePromise> h) const {
        // The awaiter lives in the routine's frame for as long as the routine waits.
        detail::Park(h, detail::Wait::Until([f = &future_] { return Ready(*f); }));
    }
    T await_resume() { return future_.get(); }

private:
    static bool Ready(const std::future<T>& f) {
        return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    std::future<T> future_;
};

template <typename T>
TaskAwaiter<T> WaitTask(Task<T> task) {
    return TaskAwaiter<T>(std::move(task));
}

template <typename T>
FutureAwaiter<T> WaitTask(std::future<T> future) {
    return FutureAwaiter<T>(std::move(future));
}

}  // namespace eng

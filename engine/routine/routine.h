#pragma once
// A routine: a coroutine that spans frames, e.g. `eng::Routine Fade() { co_await
// eng::NextFrame{}; }`. Calling the function only builds it; the scheduler runs it (Start), or
// another routine awaits it, which starts it at once. Move-only; owns its coroutine frame.
//
// Compiler note (GCC 12): a lambda or braced aggregate that owns something (captures a string,
// a shared_ptr, a unique_ptr by value) and is made inside a co_await expression is destroyed
// twice. Make such a callable in a statement of its own and pass it in:
//     auto job = [snapshot = std::move(s)] { return Write(snapshot); };
//     co_await eng::WaitTask(worker.Run(std::move(job)));
// Lambdas that capture only references or pointers are safe inline.

#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace eng {

namespace detail {
struct RoutineEntry;
}
class Routine;

// The things a routine may co_await. Anything else would suspend without telling the
// scheduler when to resume, so it is refused at compile time.
template <typename A>
concept RoutineAwaitable =
    std::is_same_v<std::remove_cvref_t<A>, Routine> || std::remove_cvref_t<A>::kRoutineAwaitable;

class RoutinePromise {
public:
    Routine get_return_object() noexcept;
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept { return FinalAwaiter{}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    template <RoutineAwaitable A>
    A&& await_transform(A&& awaitable) noexcept {
        return std::forward<A>(awaitable);
    }

    // The scheduler's record of the started routine this frame belongs to (shared by nested
    // routines, so that the innermost one can register its wait).
    detail::RoutineEntry* entry = nullptr;
    // The routine awaiting this one; it goes on as soon as this one ends.
    std::coroutine_handle<> continuation;
    // An exception that ended this routine; rethrown in the awaiting routine.
    std::exception_ptr error;

private:
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(
            std::coroutine_handle<RoutinePromise> self) const noexcept {
            if (auto next = self.promise().continuation)
                return next;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
};

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    // True once it has run to its end (or was never a routine).
    bool Done() const { return !handle_ || handle_.done(); }

    // Awaiting a routine starts it at once; the awaiting routine goes on in the same frame if
    // it ends without waiting, and when it ends otherwise. Its exception is rethrown.
    auto operator co_await() & noexcept { return Awaiter{handle_}; }
    auto operator co_await() && noexcept { return Awaiter{handle_}; }

private:
    friend class RoutineScheduler;

    struct Awaiter {
        Handle child;

        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) const noexcept {
            child.promise().entry = parent.promise().entry;
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() const {
            if (child && child.promise().error)
                std::rethrow_exception(child.promise().error);
        }
    };

    void Reset() {
        if (handle_)
            std::exchange(handle_, {}).destroy();
    }

    Handle handle_;
};

inline Routine RoutinePromise::get_return_object() noexcept {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

}  // namespace eng

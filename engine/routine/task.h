#pragma once
// The result of work that finishes later, often on the background worker: a value (nothing for
// Task<void>) or the exception that ended the work. Copies share one result. A routine awaits
// it with WaitTask; TaskSource is the side that completes it.

#include <atomic>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

namespace eng {

namespace detail {
template <typename T>
struct TaskState {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    // Written once by whoever completes the task (any thread), then published by `done`.
    std::optional<Value> value;
    std::exception_ptr error;
    std::atomic<bool> claimed{false};
    std::atomic<bool> done{false};

    bool Claim() { return !claimed.exchange(true, std::memory_order_acq_rel); }
    void Publish() { done.store(true, std::memory_order_release); }
};
}  // namespace detail

template <typename T = void>
class TaskSource;

template <typename T = void>
class Task {
public:
    using Value = typename detail::TaskState<T>::Value;

    // An empty task: never completes by itself; awaiting it fails at once.
    Task() = default;

    static Task FromResult(Value value) requires(!std::is_void_v<T>) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->Claim();
        task.state_->value.emplace(std::move(value));
        task.state_->Publish();
        return task;
    }
    static Task Completed() requires std::is_void_v<T> {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->Claim();
        task.state_->value.emplace();
        task.state_->Publish();
        return task;
    }
    static Task FromException(std::exception_ptr error) {
        Task task(std::make_shared<detail::TaskState<T>>());
        task.state_->Claim();
        task.state_->error = std::move(error);
        task.state_->Publish();
        return task;
    }

    bool Valid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done.load(std::memory_order_acquire); }
    bool Failed() const { return IsDone() && state_->error != nullptr; }

    // The value (nothing for Task<void>), or the task's exception rethrown. Only once done.
    decltype(auto) Get() const {
        if (!state_)
            throw std::logic_error("empty task");
        if (!IsDone())
            throw std::logic_error("task not finished");
        if (state_->error)
            std::rethrow_exception(state_->error);
        if constexpr (std::is_void_v<T>) {
            return;
        } else {
            return static_cast<const T&>(*state_->value);
        }
    }

    // Moves the value out, for results that cannot be copied.
    T Take() requires(!std::is_void_v<T>) {
        Get();
        return std::move(*state_->value);
    }

private:
    friend class TaskSource<T>;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

// Completes a Task once, from any thread. Dropped without a result, it fails its task, so no
// one waits forever on work that was abandoned.
template <typename T>
class TaskSource {
public:
    TaskSource() : state_(std::make_shared<detail::TaskState<T>>()) {}
    TaskSource(TaskSource&&) noexcept = default;
    TaskSource& operator=(TaskSource&& other) noexcept {
        if (this != &other) {
            Abandon();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    TaskSource(const TaskSource&) = delete;
    TaskSource& operator=(const TaskSource&) = delete;
    ~TaskSource() { Abandon(); }

    Task<T> GetTask() const { return Task<T>(state_); }

    // Each returns false when the task was completed already (the later result is dropped).
    bool SetResult(typename Task<T>::Value value) requires(!std::is_void_v<T>) {
        if (!state_ || !state_->Claim())
            return false;
        state_->value.emplace(std::move(value));
        state_->Publish();
        return true;
    }
    bool SetResult() requires std::is_void_v<T> {
        if (!state_ || !state_->Claim())
            return false;
        state_->value.emplace();
        state_->Publish();
        return true;
    }
    bool SetException(std::exception_ptr error) {
        if (!state_ || !state_->Claim())
            return false;
        state_->error = std::move(error);
        state_->Publish();
        return true;
    }

private:
    void Abandon() {
        if (state_)
            SetException(std::make_exception_ptr(std::runtime_error("task abandoned")));
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace eng

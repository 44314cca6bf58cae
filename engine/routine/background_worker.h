#pragma once
// One worker thread that runs jobs one at a time, in the order they were posted (the save
// file's serialisation and write). Destroying it runs what is still queued, then joins.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>

#include "engine/routine/task.h"

namespace eng {

class BackgroundWorker {
public:
    BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    ~BackgroundWorker();

    // Any thread. A job that throws is logged; the worker goes on with the next one.
    void Post(std::function<void()> job);

    // Runs fn on the worker; the task ends with its result or with the exception it threw.
    // fn may be move-only.
    template <typename F>
    auto Run(F fn) -> Task<std::invoke_result_t<F&>> {
        using R = std::invoke_result_t<F&>;
        struct Work {
            F fn;
            TaskSource<R> source;
        };
        auto work = std::make_shared<Work>(Work{std::move(fn), TaskSource<R>()});
        Task<R> task = work->source.GetTask();
        Post([work] {
            try {
                if constexpr (std::is_void_v<R>) {
                    work->fn();
                    work->source.SetResult();
                } else {
                    work->source.SetResult(work->fn());
                }
            } catch (...) {
                work->source.SetException(std::current_exception());
            }
        });
        return task;
    }

    // Blocks until every job posted so far has run. For shutdown paths and tests; the frame
    // loop never waits on the worker.
    void WaitIdle();

    bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    // Last, so that it starts after the members its loop uses exist.
    std::thread thread_;
};

}  // namespace eng

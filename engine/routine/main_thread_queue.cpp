/*
 * Collects jobs under a mutex and runs them in batches on the thread that calls RunPending.
 */
#include "engine/routine/main_thread_queue.h"

#include <exception>

#include "engine/base/log.h"

namespace eng {

void MainThreadQueue::Post(std::function<void()> job) {
    if (!job)
        return;
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
}

int MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole batch lets jobs run with the mutex free, so a job may call Post without
        // deadlocking.
        batch.swap(jobs_);
    }
    for (auto& job : batch) {
        try {
            job();
        } catch (const std::exception& e) {
            log::Error("Main-thread job failed: {0}", e.what());
        } catch (...) {
            log::Error("Main-thread job failed with an unknown exception");
        }
    }
    // Jobs that threw are counted too.
    return static_cast<int>(batch.size());
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty();
}

}  // namespace eng

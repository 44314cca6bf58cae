/*
 * Runs posted jobs on one thread, with mutex_ guarding the queue and both flags. The loop takes a
 * job off under the lock but runs it unlocked, so a job can post more work.
 */
#include "engine/routine/background_worker.h"

#include "engine/base/log.h"

namespace eng {

BackgroundWorker::BackgroundWorker() : thread_([this] { Loop(); }) {}

BackgroundWorker::~BackgroundWorker() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so it cannot fall between the loop's check and its sleep; the wake-up
        // would be lost and join would hang.
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void BackgroundWorker::Post(std::function<void()> job) {
    if (!job)
        return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundWorker::WaitIdle() {
    if (OnWorkerThread())
        return;  // a job waiting for itself would never return
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the job being run has already left it.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundWorker::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return;  // stopping, and nothing left to run
        std::function<void()> job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            log::Error("Background job failed: {0}", e.what());
        } catch (...) {
            log::Error("Background job failed with an unknown exception");
        }
        job = nullptr;  // its captures go on this thread, before the worker counts as idle
        lock.lock();
        busy_ = false;
        if (queue_.empty())
            idle_.notify_all();
    }
}

}  // namespace eng

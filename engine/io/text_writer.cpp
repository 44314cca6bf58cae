/*
 * Runs queued file writes one at a time on a single worker thread. Write and WriteThen both wrap
 * their request in a Job whose finish function delivers the outcome, and Enqueue hands it to Run.
 * mutex_ guards queue_, busy_ and stopping_; the worker releases it while writing, so callers can
 * queue more work meanwhile. wake_ tells the worker about work or shutdown, and idle_ tells
 * WaitIdle that nothing is left.
 */
#include "engine/io/text_writer.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/base/log.h"
#include "engine/io/files.h"

namespace eng::fs {
namespace {

IoStatus WriteWithBom(const std::string& path, const std::string& text,
                      const AtomicWriteOptions& options) {
    try {
        // Passing the text on as it stands also avoids building a second copy of it.
        if (std::string_view(text).starts_with(kUtf8Bom)) {
            return ReplaceAtomically(path, text, options);
        }
        std::string whole;
        whole.reserve(kUtf8Bom.size() + text.size());
        whole.append(kUtf8Bom);
        whole.append(text);
        return ReplaceAtomically(path, whole, options);
    } catch (const std::exception& e) {
        // Out of memory, or a throwing failure hook: still an outcome, never a lost thread.
        return IoStatus::Failure("Cannot write " + path + ": " + e.what());
    }
}

}  // namespace

BackgroundTextWriter::BackgroundTextWriter() : thread_([this] { Run(); }) {}

BackgroundTextWriter::~BackgroundTextWriter() {
    {
        // Setting the flag under the mutex means the worker cannot miss it between testing its
        // condition and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::future<IoStatus> BackgroundTextWriter::Write(std::string path, std::string text,
                                                  AtomicWriteOptions options) {
    // std::function needs a copyable callable and a promise can only be moved, so the lambda
    // shares the promise through a pointer.
    auto promise = std::make_shared<std::promise<IoStatus>>();
    std::future<IoStatus> future = promise->get_future();
    Enqueue(Job{std::move(path), std::move(text), std::move(options),
                [promise](IoStatus status) { promise->set_value(std::move(status)); }});
    return future;
}

void BackgroundTextWriter::WriteThen(std::string path, std::string text, Done done,
                                     AtomicWriteOptions options) {
    Enqueue(Job{std::move(path), std::move(text), std::move(options),
                [done = std::move(done)](IoStatus status) {
                    if (!done) {
                        return;
                    }
                    // An exception leaving this lambda would escape the worker thread's function
                    // and terminate the process.
                    try {
                        done(status);
                    } catch (const std::exception& e) {
                        log::Error("A text write's completion threw: {0}", e.what());
                    } catch (...) {
                        log::Error("A text write's completion threw");
                    }
                }});
}

void BackgroundTextWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    // busy_ covers the job already taken off the queue. It stays true while a completion runs, so
    // a completion must not call WaitIdle: it would wait for itself.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundTextWriter::Enqueue(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundTextWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The condition is tested before sleeping, so jobs queued while the worker was writing are
        // picked up without a new signal.
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and every write asked for is done
        }
        {
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Set under the same lock as the pop, so WaitIdle never sees an empty queue while this
            // job is still unfinished.
            busy_ = true;
            lock.unlock();
            // The job, and whatever its completion holds, is gone before the lock is taken
            // again, so nothing it owns can run under the lock.
            job.finish(WriteWithBom(job.path, job.text, job.options));
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}

}  // namespace eng::fs

#pragma once
// Work handed to the main thread from anywhere (a worker, a callback of the platform). The
// frame loop runs what is queued at one fixed point of each frame, so continuations never run
// on the thread that finished the work.

#include <functional>
#include <mutex>
#include <vector>

namespace eng {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> job);

    // Main thread only. Runs, in order, the jobs posted before the call; jobs they post wait
    // for the next call. A job that throws is logged and the rest still run. Returns how many
    // ran.
    int RunPending();

    bool Empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace eng

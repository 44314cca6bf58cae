#pragma once
// Writes text files on a worker thread of its own, one after another in the order asked:
// each as UTF-8 with a byte-order mark, each by atomic replace, so a write cut short by the
// process ending leaves the previous file in place. Destroying the writer finishes every
// write already asked for, then joins the thread.

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "engine/io/atomic_write.h"
#include "engine/io/io_result.h"

namespace eng::fs {

class BackgroundTextWriter {
public:
    using Done = std::function<void(const IoStatus&)>;

    BackgroundTextWriter();
    BackgroundTextWriter(const BackgroundTextWriter&) = delete;
    BackgroundTextWriter& operator=(const BackgroundTextWriter&) = delete;
    ~BackgroundTextWriter();

    // Any thread. The future becomes ready once the file is written or the write failed;
    // it never holds an exception. A text that already starts with a byte-order mark keeps
    // that one mark, not two.
    std::future<IoStatus> Write(std::string path, std::string text,
                                AtomicWriteOptions options = {});

    // As Write, and calls done with the outcome on the worker thread (a callback that
    // touches the game must hand its work to the main thread). A throwing callback is logged.
    void WriteThen(std::string path, std::string text, Done done, AtomicWriteOptions options = {});

    // Blocks until every write asked for so far has finished. For shutdown and tests.
    void WaitIdle();

private:
    struct Job {
        std::string path;
        std::string text;
        AtomicWriteOptions options;
        std::function<void(IoStatus)> finish;
    };

    void Enqueue(Job job);
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything above exists
};

}  // namespace eng::fs

/*
 * Sends each line to two independent outputs: an optional observer, and the printed log made of
 * stderr and an attached file. Write counts warnings first, then offers the line to the observer,
 * then applies the print threshold, so a line that is not printed may still be counted and
 * observed. Both thresholds are atomics read without a lock; one mutex guards printing and the
 * file, the other the observer.
 */
#include "engine/base/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>

namespace eng::log {
namespace {

// The one log sink of the process.
struct Sink {
    std::mutex mutex;
    std::ofstream file;
    std::atomic<int> minimum{static_cast<int>(LogLevel::Info)};
    std::atomic<int> warnings{0};
    // The watcher and the lowest level it sees; above Error while nobody watches. Recursive:
    // a watcher may itself write a line.
    std::recursive_mutex observerMutex;
    Observer observer;
    std::atomic<int> observed{static_cast<int>(LogLevel::Error) + 1};

    // Runs once, at the first use of the sink, so later changes to the environment have no effect.
    // An unrecognised value leaves the minimum at Info.
    Sink() {
        if (const char* env = std::getenv("MARROWFEN_LOG_LEVEL")) {
            std::string_view v(env);
            if (v == "debug")
                minimum = static_cast<int>(LogLevel::Debug);
            if (v == "warning")
                minimum = static_cast<int>(LogLevel::Warning);
            if (v == "error")
                minimum = static_cast<int>(LogLevel::Error);
        }
    }
};

Sink& TheSink() {
    // A function-local static is built on first use, thread-safely, so logging also works from the
    // constructors of other static objects.
    static Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Sink& sink = TheSink();
    if (level >= LogLevel::Warning) {
        ++sink.warnings;
    }
    if (static_cast<int>(level) >= sink.observed.load()) {
        // Held through the call, so SetObserver on another thread waits for a running observer to
        // return. The print mutex is not taken yet, which lets the observer write a line itself.
        std::lock_guard lock(sink.observerMutex);
        if (sink.observer) {
            sink.observer(level, message);
        }
    }
    if (static_cast<int>(level) < sink.minimum.load()) {
        return;
    }
    auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%H:%M:%S", &tm);

    std::lock_guard lock(sink.mutex);
    std::cerr << stamp << " [" << LevelName(level) << "] " << message << '\n';
    if (sink.file.is_open()) {
        sink.file << stamp << " [" << LevelName(level) << "] " << message << '\n';
        // Flushed per line, so the lines before a crash are not left in the stream's buffer.
        sink.file.flush();
    }
}

void AttachFile(const std::string& path) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    // Opening a stream that is already open fails, so the old file is closed first.
    if (sink.file.is_open()) {
        sink.file.close();
    }
    if (!path.empty()) {
        sink.file.open(path, std::ios::app);
    }
}

void SetMinimumLevel(LogLevel level) {
    TheSink().minimum = static_cast<int>(level);
}

LogLevel MinimumLevel() {
    return static_cast<LogLevel>(TheSink().minimum.load());
}

int WarningCount() {
    return TheSink().warnings.load();
}

void SetObserver(LogLevel from, Observer observer) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.observerMutex);
    sink.observer = std::move(observer);
    // Tests the stored function because the parameter has been moved from. Without an observer the
    // threshold is 3 + 1 = 4, which no level reaches, so Write skips the observer lock.
    sink.observed = sink.observer ? static_cast<int>(from) : static_cast<int>(LogLevel::Error) + 1;
}

bool Wanted(LogLevel level) {
    Sink& sink = TheSink();
    return static_cast<int>(level) >= sink.minimum.load() ||
           static_cast<int>(level) >= sink.observed.load();
}

}  // namespace eng::log

#include "engine/base/log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <mutex>

namespace eng::log {
namespace {

// The one log sink of the process.
struct Sink {
    std::mutex mutex;
    std::ofstream file;
    std::atomic<int> minimum{static_cast<int>(LogLevel::Info)};
    std::atomic<int> warnings{0};

    Sink() {
        if (const char* env = std::getenv("MARROWFEN_LOG_LEVEL")) {
            std::string_view v(env);
            if (v == "debug") minimum = static_cast<int>(LogLevel::Debug);
            if (v == "warning") minimum = static_cast<int>(LogLevel::Warning);
            if (v == "error") minimum = static_cast<int>(LogLevel::Error);
        }
    }
};

Sink& TheSink() {
    static Sink sink;
    return sink;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Sink& sink = TheSink();
    if (level >= LogLevel::Warning) {
        ++sink.warnings;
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
        sink.file.flush();
    }
}

void AttachFile(const std::string& path) {
    Sink& sink = TheSink();
    std::lock_guard lock(sink.mutex);
    if (sink.file.is_open()) {
        sink.file.close();
    }
    if (!path.empty()) {
        sink.file.open(path, std::ios::app);
    }
}

void SetMinimumLevel(LogLevel level) { TheSink().minimum = static_cast<int>(level); }

LogLevel MinimumLevel() { return static_cast<LogLevel>(TheSink().minimum.load()); }

int WarningCount() { return TheSink().warnings.load(); }

}  // namespace eng::log

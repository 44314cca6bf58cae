#pragma once
// The engine log: one sink for everything the game and the engine report.
// Lines go to stderr and, once a file is attached, to a log file in the data folder.

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/format.h"

namespace eng {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

namespace log {

// Writes one line at the given level (thread-safe).
void Write(LogLevel level, std::string_view message);

// Mirrors every later line into this file (appends). An empty path detaches the file.
void AttachFile(const std::string& path);

// Lines below this level are dropped (default Info; MARROWFEN_LOG_LEVEL=debug lowers it,
// MARROWFEN_LOG_LEVEL=error quiets tests).
void SetMinimumLevel(LogLevel level);
LogLevel MinimumLevel();

// Count of lines written at Warning or above since start; tests use it to see that a bad
// input was reported.
int WarningCount();

// Watches the log: the observer is called with every line from its level up, whether or not
// the line is printed, on the thread that writes it. One at a time; an empty function stops
// watching. Tests use it to see what the game reports while it plays.
using Observer = std::function<void(LogLevel, std::string_view)>;
void SetObserver(LogLevel from, Observer observer);

// Whether a line of this level is printed or watched; below it a line is not even formatted.
bool Wanted(LogLevel level);

// Each takes a composite format ("{0} of {1}") and its arguments.
template <typename... Args>
void Debug(std::string_view fmt, const Args&... args) {
    if (Wanted(LogLevel::Debug)) {
        Write(LogLevel::Debug, Format(fmt, args...));
    }
}
template <typename... Args>
void Info(std::string_view fmt, const Args&... args) {
    if (Wanted(LogLevel::Info)) {
        Write(LogLevel::Info, Format(fmt, args...));
    }
}
template <typename... Args>
void Warning(std::string_view fmt, const Args&... args) {
    Write(LogLevel::Warning, Format(fmt, args...));
}
template <typename... Args>
void Error(std::string_view fmt, const Args&... args) {
    Write(LogLevel::Error, Format(fmt, args...));
}

}  // namespace log
}  // namespace eng

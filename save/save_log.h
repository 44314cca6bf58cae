#pragma once
// Where the profile reports. The application's own log hooks drop their messages, so progress
// notes go to the engine log at debug level only, and every failure of loading or saving goes
// to the engine log as a warning or an error, where someone can find it.

#include <string_view>

#include "engine/base/log.h"

namespace Save::SaveLog {

// Messages are written as they are: a file's text may hold braces that are no format.
inline void Info(std::string_view message) {
    if (eng::log::MinimumLevel() <= eng::LogLevel::Debug) {
        eng::log::Write(eng::LogLevel::Debug, message);
    }
}
inline void Warning(std::string_view message) {
    eng::log::Write(eng::LogLevel::Warning, message);
}
inline void Error(std::string_view message) {
    eng::log::Write(eng::LogLevel::Error, message);
}

}  // namespace Save::SaveLog

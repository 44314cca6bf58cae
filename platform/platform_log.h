#pragma once
// The information, warning and error hooks the games-service implementations report through.
// They stand for the application's own log hooks, which drop every message, so by default
// these drop them too; a test hands in hooks that listen.

#include <functional>
#include <string_view>

namespace Vornhelm::Platforms {

struct PlatformLogHooks {
    std::function<void(std::string_view)> info;
    std::function<void(std::string_view)> warning;
    std::function<void(std::string_view)> error;

    void Log(std::string_view message) const {
        if (info)
            info(message);
    }
    void LogWarning(std::string_view message) const {
        if (warning)
            warning(message);
    }
    void LogError(std::string_view message) const {
        if (error)
            error(message);
    }
};

}  // namespace Vornhelm::Platforms

/*
 * Picks the data folder from a fixed list of sources, the first usable one winning, and creates it
 * on each call. The environment is consulted first, then the user database, and the system's
 * temporary folder is the last resort. Nothing is cached, so a changed variable takes effect on
 * the next call.
 */
#include "engine/io/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/paths.h"

namespace eng::fs {
namespace {

// An unset or empty variable counts as absent. XDG asks to ignore relative paths in its
// variables, and a relative data folder would move with the working directory anyway.
std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    // The first-character test covers the empty string too, as its terminator is not a slash.
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

std::string HomeFolder() {
    std::string home = AbsoluteEnv("HOME");
    if (!home.empty()) {
        return home;
    }
    // Holds the strings that entry points into, so pw_dir is valid only while the buffer lives;
    // returning it as std::string makes the copy in time.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r returns 0 even when the user has no entry and shows that by a null result, hence
    // both tests.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

std::string ChooseFolder() {
    if (const char* overridden = std::getenv("MARROWFEN_DATA_DIR");
        overridden != nullptr && overridden[0] != '\0') {
        // Taken exactly as given: unlike the other variables it may be relative, and no subfolder
        // is added.
        return overridden;
    }
    if (std::string xdg = AbsoluteEnv("XDG_DATA_HOME"); !xdg.empty()) {
        return JoinPath(xdg, "marrowfen");
    }
    if (std::string home = HomeFolder(); !home.empty()) {
        return JoinPath(home, ".local/share/marrowfen");
    }
    std::error_code ec;
    std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    std::string fallback = JoinPath(ec ? "/tmp" : temp.string(), "marrowfen");
    log::Warning("No home folder is known; keeping data in {0}", fallback);
    return fallback;
}

}  // namespace

std::string DataFolder() {
    std::string folder = ChooseFolder();
    std::error_code ec;
    // A folder that already exists leaves ec clear, so repeated calls log nothing.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        log::Warning("Cannot make the data folder {0}: {1}", folder, ec.message());
    }
    return folder;
}

}  // namespace eng::fs

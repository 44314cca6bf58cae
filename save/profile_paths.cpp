#include "save/profile_paths.h"

#include <cstdlib>

namespace Save {

namespace {

std::string FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : std::string();
}

}  // namespace

std::string DataFolder() {
    std::string folder = FromEnvironment("MARROWFEN_DATA_DIR");
    if (!folder.empty()) {
        return folder;
    }
    std::string base = FromEnvironment("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = FromEnvironment("HOME");
        base = (home.empty() ? std::string(".") : home) + "/.local/share";
    }
    return base + "/marrowfen";
}

std::string ProfilePath() {
    return DataFolder() + "/save_profile.data";
}

std::string ThumbnailFolder() {
    return DataFolder() + "/session_thumbnails";
}

}  // namespace Save

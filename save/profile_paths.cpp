/*
 * Derives the profile and thumbnail paths from the engine's data folder, asking for it again on
 * each call.
 */
#include "save/profile_paths.h"

#include "engine/io/data_folder.h"
#include "engine/io/paths.h"

namespace Save {

std::string DataFolder() {
    return eng::fs::DataFolder();
}

std::string ProfilePath() {
    return DataFolder() + "/save_profile.data";
}

std::string ThumbnailFolder() {
    return eng::fs::JoinPath(DataFolder(), "session_thumbnails");
}

}  // namespace Save

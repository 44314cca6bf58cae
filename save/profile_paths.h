#pragma once
// Where the profile and its session pictures live, in the engine's persistent-data folder.

#include <string>

namespace Save {

std::string DataFolder();
// The folder's path with "/save_profile.data" appended as plain text.
std::string ProfilePath();
// "session_thumbnails" in the data folder.
std::string ThumbnailFolder();

}  // namespace Save

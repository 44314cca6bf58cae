#pragma once
// Where the profile and its session pictures live: the persistent-data folder
// ($MARROWFEN_DATA_DIR when set, for tests; otherwise $XDG_DATA_HOME/marrowfen or
// ~/.local/share/marrowfen).

#include <string>

namespace Save {

std::string DataFolder();
// The folder's path with "/save_profile.data" appended as plain text.
std::string ProfilePath();
// "session_thumbnails" in the data folder.
std::string ThumbnailFolder();

}  // namespace Save

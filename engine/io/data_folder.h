#pragma once
// The folder where the game keeps what it writes (save profile, thumbnails, preferences, log).

#include <string>

namespace eng::fs {

// $MARROWFEN_DATA_DIR when set (tests point it at a fresh temporary folder), else
// $XDG_DATA_HOME/marrowfen, else ~/.local/share/marrowfen. The folder is made when missing;
// a folder that cannot be made is logged and its path still returned, so the writes into it
// fail with their own clear messages. Read from the environment on every call.
std::string DataFolder();

}  // namespace eng::fs

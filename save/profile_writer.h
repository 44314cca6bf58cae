#pragma once
// What a background save puts on disk: the byte-order mark and the one-line text, replacing
// the file atomically. Runs on the save worker, from a snapshot that nothing else touches.

#include <string>

#include "save/save_file_snapshot.h"

namespace Save {

std::string ProfileFileBytes(const SaveFileSnapshot& snapshot);

// Throws std::runtime_error when the text cannot be made or the file cannot be replaced; the
// file on disk is then the one from before.
void WriteProfileFile(const std::string& path, const SaveFileSnapshot& snapshot);

}  // namespace Save

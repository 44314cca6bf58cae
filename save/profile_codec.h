#pragma once
// The profile's whole text, both ways. Writing gives the file's exact text without its
// byte-order mark; reading takes the text with or without one.

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/files.h"
#include "save/json_text_writer.h"
#include "save/save_file_snapshot.h"

namespace Save {

std::string SerializeProfile(const SaveFileSnapshot& profile,
                             JsonLayout layout = JsonLayout::Compact);

// nullopt when the text holds no profile at all (empty, white space only, or null). Throws
// SaveFormatError for anything that is not a profile this game could have written.
std::optional<SaveFileSnapshot> DeserializeProfile(std::string_view text);

}  // namespace Save

#pragma once
// Reads the save file's text into a JSON tree, with the guards the file needs: a nesting limit
// (a hostile file cannot exhaust the stack of anything that walks the tree), floats read
// straight from their text to the nearest 32-bit float, and nothing but white space after the
// top-level value.

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Save {

// Deep enough for any file this game writes (it needs five levels).
inline constexpr int kMaxJsonDepth = 64;

// nullopt when the text holds no value: empty, white space only, or the single value null.
// Throws (with a message saying what and where) for text that is not JSON or nests too deep.
std::optional<nlohmann::ordered_json> ReadJsonDocument(std::string_view text);

}  // namespace Save

#pragma once
// Writes a JSON tree as the save file's text. Every floating-point number in the tree stands
// for a 32-bit float and is written in its shortest single-precision form ("100.0", "0.7");
// a float that is not finite is written as the string "NaN", "Infinity" or "-Infinity".

#include <string>

#include <nlohmann/json.hpp>

namespace Save {

enum class JsonLayout {
    // One line, no white space between tokens, no line break at the end.
    Compact,
    // Two-space indentation, one value per line.
    Indented,
};

std::string WriteJsonText(const nlohmann::ordered_json& value, JsonLayout layout);

}  // namespace Save

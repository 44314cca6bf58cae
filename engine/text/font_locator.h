#pragma once
// Finds installed font files by family name through fontconfig.

#include <optional>
#include <string>

namespace eng {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection (.ttc)
    std::string family;
};

// The file of a family ("Andika", "Comfortaa:bold", "Noto Sans CJK SC"); nothing when
// fontconfig knows no such family (it would otherwise answer with an unrelated font).
std::optional<FontFile> LocateFont(const std::string& pattern);

}  // namespace eng

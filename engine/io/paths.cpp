#include "engine/io/paths.h"

#include <algorithm>

namespace eng::fs {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
    if (folder.empty()) {
        return std::string(name);
    }
    if (name.empty()) {
        return std::string(folder);
    }
    std::string joined(folder);
    if (joined.back() != '/') {
        joined += '/';
    }
    std::size_t skip = 0;
    while (skip < name.size() && name[skip] == '/') {
        ++skip;
    }
    joined.append(name.substr(skip));
    return joined;
}

bool IsPlainFileName(std::string_view name) {
    if (std::all_of(name.begin(), name.end(), IsBlank)) {
        return false;  // also the empty name
    }
    if (name == "." || name == "..") {
        return false;
    }
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        return false;
    }
    // A drive prefix means nothing here, but a name that would be one elsewhere is refused
    // so the same data never names a different place on another system.
    if (name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':') {
        return false;
    }
    return true;
}

}  // namespace eng::fs

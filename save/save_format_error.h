#pragma once
// Thrown while reading a profile that breaks the file's rules (a value of the wrong kind, a bad
// position text, nesting too deep). The whole file then counts as unreadable.

#include <stdexcept>
#include <string>

namespace Save {

class SaveFormatError : public std::runtime_error {
public:
    explicit SaveFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Save

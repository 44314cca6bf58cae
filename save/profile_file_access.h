#pragma once
// The file operations that loading the profile needs, behind one seam so that tests can make
// a single step fail (a rename refused, a copy refused, a read error) without a broken disk.

#include <functional>
#include <string>

namespace Save {

struct ProfileFileAccess {
    // Each returns an empty text on success, otherwise what went wrong. Neither replaces a
    // file that is already at `to`.
    std::function<std::string(const std::string& from, const std::string& to)> move;
    std::function<std::string(const std::string& from, const std::string& to)> copy;
    std::function<bool(const std::string& path)> exists;
    // The whole file as text; throws std::runtime_error naming the path and the reason.
    std::function<std::string(const std::string& path)> read;

    // The real file system.
    static ProfileFileAccess Disk();
};

}  // namespace Save

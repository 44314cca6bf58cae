#pragma once
// The file operations the profile needs, behind one seam so that tests can make a single step
// fail (a rename refused, a copy refused) without a broken disk.

#include <functional>
#include <string>
#include <string_view>

namespace Save {

struct ProfileFileAccess {
    // Each returns an empty text on success, otherwise what went wrong.
    std::function<std::string(const std::string& from, const std::string& to)> move;
    std::function<std::string(const std::string& from, const std::string& to)> copy;
    std::function<bool(const std::string& path)> exists;
    // The whole file; throws std::runtime_error naming the path and the reason.
    std::function<std::string(const std::string& path)> read;

    // The real file system.
    static ProfileFileAccess Disk();
};

// Whole file as bytes; throws std::runtime_error naming the path and the reason.
std::string ReadWholeFile(const std::string& path);

// Replaces the file's whole content so that a reader, even after a crash at any moment, finds
// either the old bytes or the new ones: the bytes go to "<path>.tmp" in the same folder, are
// flushed to the disk, and the temporary file is renamed over the path. Makes the folder when
// it is missing. Throws std::runtime_error naming the step and the reason.
void ReplaceFileAtomically(const std::string& path, std::string_view bytes);

// The temporary file that ReplaceFileAtomically writes before the rename. It is never read.
std::string TemporaryPathFor(const std::string& path);

}  // namespace Save

/*
 * Binds the seam's four operations to the engine's file functions, turning their result objects
 * into the plain texts and exceptions that callers handle.
 */
#include "save/profile_file_access.h"

#include <stdexcept>

#include "engine/io/files.h"

namespace Save {

ProfileFileAccess ProfileFileAccess::Disk() {
    ProfileFileAccess access;
    access.move = [](const std::string& from, const std::string& to) {
        return eng::fs::Move(from, to).Error();
    };
    access.copy = [](const std::string& from, const std::string& to) {
        return eng::fs::Copy(from, to).Error();
    };
    access.exists = [](const std::string& path) { return eng::fs::FileExists(path); };
    access.read = [](const std::string& path) {
        eng::fs::IoResult<std::string> text = eng::fs::ReadText(path);
        // A failed read must throw, since an empty string is also the result for an empty file.
        if (!text) {
            throw std::runtime_error(text.Error());
        }
        return std::move(text).Value();
    };
    return access;
}

}  // namespace Save

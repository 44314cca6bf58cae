/*
 * Gets an unreadable profile out of the way in steps: find a free name, try to move the file
 * there, and copy it if the move fails. The file calls report by text, where empty means success,
 * and each failure is logged before the next step.
 */
#include "save/unreadable_profile.h"

#include "save/save_log.h"

namespace Save {

namespace {

// Counts the plain name too: that one, then "_1" to "_999".
constexpr int kMaxNameAttempts = 1000;

// A free name, so that an earlier set-aside file (same second, or a clock set back) is never
// overwritten.
std::string FreeName(const std::string& path, const std::string& stamp,
                     const ProfileFileAccess& files) {
    std::string base = path + ".corrupted_" + stamp;
    if (!files.exists(base)) {
        return base;
    }
    for (int i = 1; i < kMaxNameAttempts; ++i) {
        std::string candidate = base + "_" + std::to_string(i);
        if (!files.exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

}  // namespace

SetAsideResult SetAsideUnreadableFile(const std::string& path, const std::string& stamp,
                                      const ProfileFileAccess& files) {
    std::string target = FreeName(path, stamp, files);
    if (target.empty()) {
        SaveLog::Error("Could not find a free name to set aside the unreadable save file '" + path +
                       "'");
        // The default result says KeptInPlace with an empty name.
        return {};
    }
    std::string moveError = files.move(path, target);
    if (moveError.empty()) {
        SaveLog::Warning("Unreadable save file set aside as '" + target + "'");
        return {SetAsideOutcome::Moved, target};
    }
    SaveLog::Error("Could not move the unreadable save file '" + path + "' to '" + target +
                   "': " + moveError);
    // The original stays at its path here, which is why the caller is told Copied and not Moved.
    std::string copyError = files.copy(path, target);
    if (copyError.empty()) {
        SaveLog::Warning("Unreadable save file copied to '" + target + "'");
        return {SetAsideOutcome::Copied, target};
    }
    SaveLog::Error("Could not copy the unreadable save file '" + path + "' to '" + target +
                   "': " + copyError + "; it stays in place and will not be overwritten");
    return {};
}

}  // namespace Save

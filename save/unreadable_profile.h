#pragma once
// Keeps an unreadable profile for the player instead of losing it: the file is renamed to
// "<path>.corrupted_<yyyyMMdd_HHmmss>" (with "_1", "_2", ... when that name is taken); when
// renaming is refused it is copied under that name; when neither works it stays where it is
// and the caller must not write over it.

#include <string>

#include "save/profile_file_access.h"

namespace Save {

enum class SetAsideOutcome { Moved, Copied, KeptInPlace };

struct SetAsideResult {
    SetAsideOutcome outcome = SetAsideOutcome::KeptInPlace;
    // The name the file now has (or its copy has); empty when kept in place.
    std::string keptAs;
};

SetAsideResult SetAsideUnreadableFile(const std::string& path, const std::string& stamp,
                                      const ProfileFileAccess& files);

}  // namespace Save

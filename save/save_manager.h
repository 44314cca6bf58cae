#pragma once
// Kept for the save code's layout: the profile itself (SaveFile) does all the work, and
// nothing makes one of these.

namespace Save {

class SaveManager {
public:
    SaveManager() = default;
};

}  // namespace Save

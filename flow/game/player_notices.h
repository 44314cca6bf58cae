#pragma once
// What the game tells the player on the message banner when something of theirs cannot be
// kept: a saved game that cannot be continued, and progress that cannot be saved.

#include "engine/base/event.h"

namespace Game {

// How long each notice stays on the banner, in seconds.
inline constexpr float kSessionRefusedSeconds = 4.0f;
inline constexpr float kSaveFailedSeconds = 7.0f;

// A saved game failed the session check and is not started.
void TellSessionRefused();

// Tells the player, the first time a save of the profile fails in this run, that progress
// cannot be saved and where the data folder is; later failures of the run are only logged.
// Lives as long as the application's systems.
class SaveFailureNotice {
public:
    SaveFailureNotice();
    ~SaveFailureNotice();
    SaveFailureNotice(const SaveFailureNotice&) = delete;
    SaveFailureNotice& operator=(const SaveFailureNotice&) = delete;

    bool Told() const { return told_; }

private:
    void OnSaveFailed();

    eng::HandlerId handler_ = 0;
    bool told_ = false;
};

}  // namespace Game

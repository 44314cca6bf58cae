#pragma once
// The game's sounds in the scene. The bank is synthesised on a worker thread from the moment
// the scene is switched on, while the logos play, and handed over on the main thread once it
// is made: the audio manager gets its records (and starts the music asked for meanwhile),
// and the clips that items and the reward panel keep for themselves become readable in
// Library(). The launch does not leave the logos before the hand-over (IsReady).

#include <chrono>
#include <memory>

#include "engine/core/component.h"
#include "engine/routine/background_worker.h"
#include "engine/routine/routine.h"
#include "framework/audio/sound_library.h"

namespace Vornhelm::Audio {

class GameAudioManager;

class GameSoundBank : public eng::Component {
public:
    GameSoundBank();
    ~GameSoundBank() override;

    // Scene data: who gets the records.
    GameAudioManager* audioManager = nullptr;

    // Empty until the hand-over, then filled once, on the main thread. Templates keep it and
    // read it each time they build a copy.
    std::shared_ptr<const SoundLibrary> Library() const { return library_; }
    bool IsReady() const { return ready_; }
    // Blocks until the worker has made the bank; the hand-over still comes with the next
    // frame. For runs on a fixed clock, which never waits for the worker by itself.
    void WaitUntilMade();

protected:
    void Awake() override;

private:
    eng::Routine HandOver();

    std::shared_ptr<SoundLibrary> library_;
    std::unique_ptr<eng::BackgroundWorker> worker_;
    eng::Task<std::unique_ptr<SoundLibrary>> made_;
    bool ready_ = false;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace Vornhelm::Audio

/*
 * Has the sound library made on a worker thread and puts it in place once it is done. Awake starts
 * the job and then the routine HandOver, which awaits the result, fills the library, raises the
 * ready flag and passes the records on. The job touches no member, so library_ is written only by
 * the routine.
 */
#include "framework/audio/game_sound_bank.h"

#include <chrono>
#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "engine/routine/wait_task.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/sound_bank.h"

namespace Vornhelm::Audio {

GameSoundBank::GameSoundBank() : library_(std::make_shared<SoundLibrary>()) {}

GameSoundBank::~GameSoundBank() = default;

void GameSoundBank::Awake() {
    started_ = std::chrono::steady_clock::now();
    worker_ = std::make_unique<eng::BackgroundWorker>();
    made_ = worker_->Run([] { return std::make_unique<SoundLibrary>(SoundBank::MakeLibrary()); });
    StartRoutine(HandOver());
}

void GameSoundBank::WaitUntilMade() {
    if (worker_)
        worker_->WaitIdle();
}

eng::Routine GameSoundBank::HandOver() {
    std::unique_ptr<SoundLibrary> made;
    try {
        made = co_await eng::WaitTask(made_);
    } catch (const std::exception& error) {
        eng::log::Error("The game's sounds could not be made ({0}); the game runs silent",
                        error.what());
    } catch (...) {
        eng::log::Error("The game's sounds could not be made; the game runs silent");
    }
    // Moves into the existing object instead of swapping the pointer, so holders of an earlier
    // Library() see the sounds too.
    if (made)
        *library_ = std::move(*made);
    // Set after a failure as well: whoever waits for IsReady goes on with an empty library.
    ready_ = true;
    eng::log::Debug("The game's sounds were ready {0} ms after the scene started",
                    std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - started_)
                        .count());
    // The thread has done its one job.
    worker_.reset();
    if (audioManager)
        audioManager->SetRecords(library_->music, library_->ambience, library_->effects);
}

}  // namespace Vornhelm::Audio

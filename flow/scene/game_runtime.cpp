#include "flow/scene/game_runtime.h"

#include "engine/core/engine.h"
#include "engine/io/preferences.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/localization/localization_system.h"
#include "framework/options/global_options.h"

namespace Game {

GameRuntime::GameRuntime(eng::Engine& engine, const GameSceneSettings& settings)
    : preferences_(std::make_unique<eng::Preferences>()),
      localization_(std::make_unique<Vornhelm::Localization::LocalizationSystem>(
          settings.assetFolder + "/strings")) {
    // Options loaded from an earlier store (an earlier run in this process) must not leak
    // into this one.
    Vornhelm::Options::GlobalOptions::Unload();
    eng::Preferences::SetCurrent(preferences_.get());
    objects_ = BuildGameScene(engine, settings);
    // A headless clock steps by a fixed amount whatever the real time, so it would race the
    // worker: there the sounds are made before the first frame, and every headless run takes
    // the same frames to its menu.
    if (engine.platform().Headless() && objects_.soundBank)
        objects_.soundBank->WaitUntilMade();
}

GameRuntime::~GameRuntime() {
    preferences_->Save();
    if (eng::Preferences::HasCurrent() && &eng::Preferences::Current() == preferences_.get())
        eng::Preferences::SetCurrent(nullptr);
    Vornhelm::Options::GlobalOptions::Unload();
}

}  // namespace Game

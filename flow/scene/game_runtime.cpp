#include "flow/scene/game_runtime.h"

#include "engine/io/preferences.h"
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
}

GameRuntime::~GameRuntime() {
    preferences_->Save();
    if (eng::Preferences::HasCurrent() && &eng::Preferences::Current() == preferences_.get())
        eng::Preferences::SetCurrent(nullptr);
    Vornhelm::Options::GlobalOptions::Unload();
}

}  // namespace Game

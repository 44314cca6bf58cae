#include "flow/scene/game_systems_impl.h"

#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/options/global_options.h"
#include "framework/state/state_machine.h"
#include "platform/game_achievement_manager.h"
#include "platform/game_achievements.h"
#include "platform/platform_manager.h"
#include "save/save_file.h"
#include "world/lighting/day_night_manager.h"

namespace Game {

using Vornhelm::Managers::GameApplication;

namespace {

// Asked at every step, so the tracker always works on the profile and the games service the
// application holds at that moment.
Vornhelm::Achievements::AchievementServices TrackerServices(GameApplication& app) {
    return {[&app] { return app.achievementDatabase; },
            [&app] { return app.SaveFile.get(); },
            [&app]() -> Vornhelm::Platforms::IPlatformSystem* {
                return app.platformManager ? app.platformManager->platformSystem.get() : nullptr;
            },
            {}};
}

}  // namespace

void MarrowfenSystems::AddStates(Vornhelm::State::StateMachine& states) {
    states.Add(std::make_unique<States::GameMainMenuState>());
    states.Add(std::make_unique<States::GameOptionsState>());
    states.Add(std::make_unique<States::GameCreditsGameState>());
    states.Add(std::make_unique<States::GameNewGameState>());
    states.Add(std::make_unique<States::GameLoadGameState>());
    states.Add(std::make_unique<States::GameRunningGameState>());
    states.Add(std::make_unique<States::GameEndState>());
}

std::type_index MarrowfenSystems::FirstState() const {
    return typeid(States::GameMainMenuState);
}

void MarrowfenSystems::MakeDayNightManager(GameApplication& app) {
    app.dayNightManager =
        std::make_shared<Utils::DayNightManager>(app.lightDatabase, app.directionalLight);
    // The options load before the manager exists and loading runs no change action, so a
    // night chosen in an earlier run is put back here; otherwise the world would wake up in
    // daylight with the option still on.
    if (Vornhelm::Options::GlobalOptions::GetBool(Vornhelm::Options::Enums::OptionsType::DayNight))
        app.dayNightManager->TransitionTo(Utils::Enums::DayState::Night, true);
}

void MarrowfenSystems::TransitionDayNight(GameApplication& app, bool night, bool instant) {
    if (app.dayNightManager) {
        app.dayNightManager->TransitionTo(
            night ? Utils::Enums::DayState::Night : Utils::Enums::DayState::Day, instant);
    }
}

void MarrowfenSystems::MakePlatformManager(GameApplication& app) {
    app.platformManager = std::make_shared<Vornhelm::Platforms::PlatformManager>();
    // Without the file every leaderboard and achievement goes by its own name.
    app.platformManager->Initialize(
        Vornhelm::Platforms::GamesServiceSettings::Load(gamesServiceSettingsPath_));
}

void MarrowfenSystems::LoadSaveFile(GameApplication& app) {
    // Whether a file was read does not matter here: an unreadable one has been set aside.
    auto loaded = Save::SaveFile::Load();
    app.SaveFile = std::make_shared<Save::SaveFile>(std::move(loaded.second));
    if (!saveFailureNotice_)
        saveFailureNotice_ = std::make_unique<SaveFailureNotice>();
}

void MarrowfenSystems::MakeAchievementManager(GameApplication& app) {
    if (!app.achievementDatabase) {
        if (eng::Engine* engine = eng::Engine::Current())
            app.achievementDatabase =
                Vornhelm::Achievements::LoadAchievementDatabase(engine->assets());
    }
    if (!app.achievementManager) {
        app.achievementManager =
            std::make_shared<Vornhelm::Achievements::GameAchievementManager>(TrackerServices(app));
    }
    app.achievementManager->Initialize();
}

}  // namespace Game

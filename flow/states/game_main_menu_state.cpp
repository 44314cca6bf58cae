#include "flow/states/game_main_menu_state.h"

#include <optional>
#include <string>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "flow/game/session_check.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/ui/game_button.h"
#include "save/save_file.h"
#include "world/camera/camera_manager.h"
#include "world/lighting/day_night_manager.h"

namespace States {

using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::GameAmbianceType;
using Vornhelm::Audio::Enums::GameMusicType;
using Vornhelm::Managers::GameApplication;

void GameMainMenuState::BindView(UI::Screens::GameMainMenuView& view) {
    BindButtonEvent(view.continueButton, [this] { OnContinueGame(); });
    BindButtonEventToChangeState<GameNewGameState>(view.newButton, false);
    BindButtonEventToChangeState<GameLoadGameState>(view.loadButton, false);
    BindButtonEventToChangeState<GameOptionsState>(view.optionsButton, false);
    BindButtonEventToChangeState<GameCreditsGameState>(view.creditsButton, false);
    BindButtonEvent(view.discordButton, [this] { OnDiscord(); });
}

void GameMainMenuState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameMainMenuView* view = SetupView())
            BindView(*view);
        GameAudioManager::PlayAmbience(GameAmbianceType::OceanBirds, false);
    }
    starter_.Reset();
    GameApplication* app = GameApplication::Instance();
    if (UI::Screens::GameMainMenuView* view = View()) {
        view->OnViewShow(0.0f);
        const bool hasSession = app && app->SaveFile && !app->SaveFile->levelSessions.empty();
        if (view->continueButton)
            view->continueButton->gameObject().SetActive(hasSession);
        Vornhelm::UI::GameButton* first = hasSession ? view->continueButton : view->newButton;
        if (first)
            SetDefaultControllerButton(&first->gameObject());
    }
    Utils::CameraManager::MoveCameraTo(Utils::Enums::CameraSpots::MainMenu);
    if (app && app->menuShowcase)
        app->menuShowcase->SetActive(true);
    GameAudioManager::PlayMusic(GameMusicType::Track1, false);
}

void GameMainMenuState::OnStateLeave() {
    if (UI::Screens::GameMainMenuView* view = View())
        view->OnViewHide();
}

void GameMainMenuState::FixedUpdateState() {
    GameApplication* app = GameApplication::Instance();
    if (app && app->dayNightManager)
        app->dayNightManager->Update(eng::Time::FixedDeltaTime());
}

void GameMainMenuState::OnContinueGame() {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->SaveFile || starter_.Running())
        return;
    Save::Structs::SaveSession latest;
    if (!app->SaveFile->TryGetLatestSession(latest))
        return;
    if (std::optional<std::string> problem = Game::CheckSession(latest, app->database)) {
        eng::log::Warning("Continue: the latest saved game cannot be continued: {0}", *problem);
        return;
    }
    starter_.Begin(*this, [session = std::move(latest)](GameRunningGameState& running) {
        return running.StartWithSave(session);
    });
}

void GameMainMenuState::OnDiscord() {
    ButtonEffect(false);
    GameApplication::OnOpen(Vornhelm::Managers::ExternalPage::Discord);
}

}  // namespace States

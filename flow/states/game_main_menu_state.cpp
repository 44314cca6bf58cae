#include "flow/states/game_main_menu_state.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "world/lighting/day_night_manager.h"

namespace States {

using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::GameAmbianceType;
using Vornhelm::Audio::Enums::GameMusicType;
using Vornhelm::Managers::GameApplication;

void GameMainMenuState::BindView(UI::Screens::GameMainMenuView& view) {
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
    UI::Screens::GameMainMenuView* view = View();
    if (view) {
        view->OnViewShow(0.0f);
        // Continuing a saved game comes with the saved-games screens; until then the menu
        // offers only a new one.
        if (view->continueButton)
            view->continueButton->gameObject().SetActive(false);
        if (view->newButton)
            SetDefaultControllerButton(&view->newButton->gameObject());
    }
    if (GameApplication* app = GameApplication::Instance(); app && app->menuShowcase)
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

void GameMainMenuState::OnDiscord() {
    ButtonEffect(false);
    GameApplication::OnOpen(Vornhelm::Managers::ExternalPage::Discord);
}

}  // namespace States

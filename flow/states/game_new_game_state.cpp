/*
 * Lets the player choose a mode and starts a game from its preset. OnGameMode does all the work of
 * a choice: it marks the button, sets selectedMode and config together and refreshes the
 * description and the best score. Entry goes through it too, so the texts are filled in before the
 * view shows. Between entering and leaving, the state also listens to the deselect event shared by
 * all buttons, which keeps the mark and the gamepad on the chosen mode.
 */
#include "flow/states/game_new_game_state.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/text/localizer.h"
#include "framework/ui/game_button.h"
#include "save/save_file.h"
#include "world/camera/camera_manager.h"

namespace States {

using Vornhelm::Managers::GameApplication;
using Vornhelm::UI::GameButton;

// Covers destruction without a preceding OnStateLeave: the event is static and outlives this
// object, so a handler left behind would be called on a dead state.
GameNewGameState::~GameNewGameState() {
    if (subscribed_)
        GameButton::OnDeselectingButton.Remove(this, &GameNewGameState::OnDeselectingButton);
}

void GameNewGameState::BindView(UI::Screens::GameNewGameView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
    BindButtonEvent(view.startGameButton, [this] { OnStartGame(); });
    // A button's position is its mode number, so reordering the array changes which preset each
    // button picks. The number is captured by value because the loop variable is gone when the
    // button is pressed.
    for (std::size_t i = 0; i < view.gameModesButtons.size(); ++i) {
        auto mode = static_cast<std::int32_t>(i);
        BindButtonEvent(view.gameModesButtons[i], [this, mode] { OnGameMode(mode); });
    }
}

void GameNewGameState::OnStateEnter() {
    std::int32_t mode = selectedMode;
    if (!View()) {
        if (UI::Screens::GameNewGameView* view = SetupView())
            BindView(*view);
        // A newly set up view starts at mode 0; later entries keep the last choice.
        mode = 0;
    }
    starter_.Reset();
    // Applied again even when the mode is unchanged, which refreshes the best score after a game
    // has raised it.
    OnGameMode(mode);
    if (UI::Screens::GameNewGameView* view = View())
        view->OnViewShow(0.0f);
    Utils::CameraManager::MoveCameraTo(Utils::Enums::CameraSpots::NewGame);
    // The flag pairs each Add with one Remove, so entering twice without leaving cannot register
    // the handler twice.
    if (!subscribed_) {
        GameButton::OnDeselectingButton.Add(this, &GameNewGameState::OnDeselectingButton);
        subscribed_ = true;
    }
}

void GameNewGameState::OnStateLeave() {
    if (UI::Screens::GameNewGameView* view = View())
        view->OnViewHide();
    if (subscribed_) {
        GameButton::OnDeselectingButton.Remove(this, &GameNewGameState::OnDeselectingButton);
        subscribed_ = false;
    }
}

void GameNewGameState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

void GameNewGameState::OnGameMode(std::int32_t mode) {
    UI::Screens::GameNewGameView* view = View();
    // With three buttons, modes 0 to 2 are accepted; -1 and 3 return here and leave the earlier
    // choice and its preset intact.
    if (!view || mode < 0 || mode >= static_cast<std::int32_t>(view->gameModesButtons.size()))
        return;
    GameButton* chosen = view->gameModesButtons[static_cast<std::size_t>(mode)];
    for (GameButton* button : view->gameModesButtons) {
        if (!button)
            continue;
        if (button == chosen)
            button->SelectionAnimation();
        else
            button->ForceDeselect();
    }
    // The gamepad's selection follows the mark, so a press of its submit button starts
    // the mode on screen.
    if (chosen)
        SetDefaultControllerButton(&chosen->gameObject());

    selectedMode = mode;
    // The preset replaces the whole config, so gameMode has to be written after it. The end screen
    // later files the score under that number.
    config = UI::Screens::ModePreset(mode);
    config.gameMode = mode;

    if (view->gameModeDescriptionLabel) {
        view->gameModeDescriptionLabel->SetText(
            Localizer::GetLocalizedText("Game", UI::Screens::ModeDescriptionKey(mode)));
    }
    if (view->highscoreAmountLabel) {
        GameApplication* app = GameApplication::Instance();
        // Shows 0 alike for a missing application, a missing profile and a mode without a score.
        std::int64_t best = app && app->SaveFile ? app->SaveFile->scoresData.GetOrZero(mode) : 0;
        view->highscoreAmountLabel->SetText(eng::ToText(best));
    }
}

void GameNewGameState::OnStartGame() {
    starter_.Begin(*this, [this](GameRunningGameState& running) {
        // The preset as it stands when the cover has closed.
        Save::Structs::GameConfig copy = config;
        return running.StartGameWithConfig(copy);
    });
}

void GameNewGameState::OnDeselectingButton(GameButton* button) {
    UI::Screens::GameNewGameView* view = View();
    if (!view || !button)
        return;
    auto& buttons = view->gameModesButtons;
    auto found = std::find(buttons.begin(), buttons.end(), button);
    std::int32_t index =
        found == buttons.end() ? -1 : static_cast<std::int32_t>(found - buttons.begin());
    // The chosen button keeps its mark. With mode 1 chosen, an event from button 2 gets past this
    // test: button 2 is unmarked and the gamepad's default returns to button 1. A button outside
    // the mode list gets -1 and is treated the same way.
    if (index == selectedMode)
        return;
    button->ForceDeselect();
    if (selectedMode >= 0 && selectedMode < static_cast<std::int32_t>(buttons.size()) &&
        buttons[static_cast<std::size_t>(selectedMode)]) {
        SetDefaultControllerButton(&buttons[static_cast<std::size_t>(selectedMode)]->gameObject());
    }
}

}  // namespace States

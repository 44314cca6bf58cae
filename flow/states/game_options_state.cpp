/*
 * Shows one panel of options at a time and keeps its tab button marked while the screen is
 * current. The view is set up and bound on an entry that finds none; later entries only show it
 * again, so the last tab stays as it was. Tab clicks reach OnTab, which moves selectedIndex, the
 * panels, the button marks and the gamepad's default together. OnDeselectingButton compares each
 * released button with selectedIndex, and its subscription lasts from entry to leaving.
 */
#include "flow/states/game_options_state.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "flow/states/game_main_menu_state.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_button.h"
#include "world/camera/camera_manager.h"

namespace States {

using Vornhelm::UI::GameButton;

GameOptionsState::~GameOptionsState() {
    // Covers a state destroyed while still current; after a normal leave the flag is already
    // false.
    if (subscribed_)
        GameButton::OnDeselectingButton.Remove(this, &GameOptionsState::OnDeselectingButton);
}

void GameOptionsState::BindView(UI::Screens::GameOptionsView& view) {
    for (std::size_t i = 0; i < view.tabButtons.size(); ++i) {
        auto index = static_cast<std::int32_t>(i);
        BindButtonEvent(view.tabButtons[i], [this, index] { OnTab(index); });
    }
    BindButtonEvent(view.restoreDefaultButton, [this] { OnDefaults(); });
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
}

void GameOptionsState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameOptionsView* view = SetupView()) {
            BindView(*view);
            OnTab(0);
        }
    }
    if (UI::Screens::GameOptionsView* view = View())
        view->OnViewShow(0.0f);
    if (!subscribed_) {
        GameButton::OnDeselectingButton.Add(this, &GameOptionsState::OnDeselectingButton);
        subscribed_ = true;
    }
    Utils::CameraManager::MoveCameraTo(Utils::Enums::CameraSpots::Options);
}

void GameOptionsState::OnStateLeave() {
    if (UI::Screens::GameOptionsView* view = View())
        view->OnViewHide();
    if (subscribed_) {
        GameButton::OnDeselectingButton.Remove(this, &GameOptionsState::OnDeselectingButton);
        subscribed_ = false;
    }
}

void GameOptionsState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

// The range is that of the panels, not of the buttons, so a panel without a button can still be
// shown; hence the separate checks on tabButtons.
void GameOptionsState::OnTab(std::int32_t index) {
    UI::Screens::GameOptionsView* view = View();
    if (!view || index < 0 || index >= static_cast<std::int32_t>(view->tabs.size()))
        return;
    selectedIndex = index;
    for (std::size_t i = 0; i < view->tabs.size(); ++i) {
        const bool chosen = static_cast<std::int32_t>(i) == index;
        if (view->tabs[i])
            view->tabs[i]->SetActive(chosen);
        GameButton* button = i < view->tabButtons.size() ? view->tabButtons[i] : nullptr;
        if (!button)
            continue;
        if (chosen)
            button->SelectionAnimation();
        else
            button->ForceDeselect();
    }
    // The gamepad's selection follows the mark.
    if (static_cast<std::size_t>(index) < view->tabButtons.size() &&
        view->tabButtons[static_cast<std::size_t>(index)]) {
        SetDefaultControllerButton(
            &view->tabButtons[static_cast<std::size_t>(index)]->gameObject());
    }
}

void GameOptionsState::OnDefaults() {
    ButtonEffect(false);
    Vornhelm::Options::GlobalOptions::ResetToDefaults(true);
}

void GameOptionsState::OnDeselectingButton(GameButton* button) {
    UI::Screens::GameOptionsView* view = View();
    if (!view || !button)
        return;
    auto& buttons = view->tabButtons;
    auto found = std::find(buttons.begin(), buttons.end(), button);
    // A button that is no tab gives -1 and goes on to be deselected. With tab 2 chosen, releasing
    // tab 2's button gives 2 and returns with its mark intact, while releasing tab 0's button
    // gives 0 and clears that one.
    std::int32_t index =
        found == buttons.end() ? -1 : static_cast<std::int32_t>(found - buttons.begin());
    if (index == selectedIndex)
        return;
    button->ForceDeselect();
    if (selectedIndex >= 0 && selectedIndex < static_cast<std::int32_t>(buttons.size()) &&
        buttons[static_cast<std::size_t>(selectedIndex)]) {
        SetDefaultControllerButton(&buttons[static_cast<std::size_t>(selectedIndex)]->gameObject());
    }
}

}  // namespace States

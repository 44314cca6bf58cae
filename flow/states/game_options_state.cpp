#include "flow/states/game_options_state.h"

#include "flow/states/game_main_menu_state.h"
#include "framework/options/global_options.h"

namespace States {

void GameOptionsState::BindView(UI::Screens::GameOptionsView& view) {
    BindButtonEvent(view.restoreDefaultButton, [this] {
        ButtonEffect(false);
        Vornhelm::Options::GlobalOptions::ResetToDefaults(true);
    });
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
}

void GameOptionsState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameOptionsView* view = SetupView())
            BindView(*view);
    }
    if (UI::Screens::GameOptionsView* view = View())
        view->OnViewShow(0.0f);
}

void GameOptionsState::OnStateLeave() {
    if (UI::Screens::GameOptionsView* view = View())
        view->OnViewHide();
}

void GameOptionsState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

}  // namespace States

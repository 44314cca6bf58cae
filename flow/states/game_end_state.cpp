#include "flow/states/game_end_state.h"

#include "flow/states/game_main_menu_state.h"

namespace States {

void GameEndState::BindView(UI::Screens::GameEndView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.returnToMenuButton, false);
}

void GameEndState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameEndView* view = SetupView())
            BindView(*view);
    }
    if (UI::Screens::GameEndView* view = View())
        view->OnViewShow(0.0f);
}

void GameEndState::OnStateLeave() {
    if (UI::Screens::GameEndView* view = View())
        view->OnViewHide();
}

}  // namespace States

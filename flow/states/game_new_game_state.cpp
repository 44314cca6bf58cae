#include "flow/states/game_new_game_state.h"

#include "flow/states/game_main_menu_state.h"

namespace States {

void GameNewGameState::BindView(UI::Screens::GameNewGameView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
}

void GameNewGameState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameNewGameView* view = SetupView())
            BindView(*view);
    }
    if (UI::Screens::GameNewGameView* view = View())
        view->OnViewShow(0.0f);
}

void GameNewGameState::OnStateLeave() {
    if (UI::Screens::GameNewGameView* view = View())
        view->OnViewHide();
}

void GameNewGameState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

}  // namespace States

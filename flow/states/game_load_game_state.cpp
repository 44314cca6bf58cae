#include "flow/states/game_load_game_state.h"

#include "flow/states/game_main_menu_state.h"

namespace States {

void GameLoadGameState::BindView(UI::Screens::GameLoadGameView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
}

void GameLoadGameState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameLoadGameView* view = SetupView())
            BindView(*view);
    }
    if (UI::Screens::GameLoadGameView* view = View())
        view->OnViewShow(0.0f);
}

void GameLoadGameState::OnStateLeave() {
    if (UI::Screens::GameLoadGameView* view = View())
        view->OnViewHide();
}

void GameLoadGameState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

}  // namespace States

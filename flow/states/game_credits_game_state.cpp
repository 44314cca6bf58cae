/*
 * Creates and binds the credits view only when none exists yet, then shows it on each entry and
 * hides it on leaving.
 */
#include "flow/states/game_credits_game_state.h"

#include "flow/states/game_main_menu_state.h"
#include "framework/ui/game_button.h"

namespace States {

void GameCreditsGameState::BindView(UI::Screens::GameCreditsView& view) {
    BindButtonEventToChangeState<GameMainMenuState>(view.backButton, false);
}

void GameCreditsGameState::OnStateEnter() {
    if (!View()) {
        if (UI::Screens::GameCreditsView* view = SetupView())
            BindView(*view);
    }
    // Asked for afresh, because setup may have failed and a later entry skips the block above.
    if (UI::Screens::GameCreditsView* view = View())
        view->OnViewShow(0.0f);
}

void GameCreditsGameState::OnStateLeave() {
    if (UI::Screens::GameCreditsView* view = View())
        view->OnViewHide();
}

void GameCreditsGameState::OnBack() {
    ChangeApplicationState<GameMainMenuState>();
}

}  // namespace States

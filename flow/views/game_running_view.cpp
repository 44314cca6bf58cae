/*
 * Calls the base view first on showing and hiding, then enables or disables the back button to
 * match; a missing button is skipped.
 */
#include "flow/views/game_running_view.h"

#include "framework/ui/game_button.h"

namespace UI::Screens {

void GameRunningView::OnViewShow(float delay) {
    GameBaseView::OnViewShow(delay);
    ButtonInteractable(true);
}

void GameRunningView::OnViewHide() {
    GameBaseView::OnViewHide();
    ButtonInteractable(false);
}

void GameRunningView::ButtonInteractable(bool interactable) {
    if (backButton)
        backButton->SetInteractable(interactable);
}

}  // namespace UI::Screens

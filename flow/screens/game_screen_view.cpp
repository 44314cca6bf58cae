/*
 * Extends the base view's show and hide so that each ends by switching the controls the derived
 * view lists.
 */
#include "flow/screens/game_screen_view.h"

#include "engine/ui/selectable.h"

namespace UI::Screens {

void GameScreenView::OnViewShow(float delay) {
    GameBaseView::OnViewShow(delay);
    ButtonInteractable(true);
}

void GameScreenView::OnViewHide() {
    GameBaseView::OnViewHide();
    ButtonInteractable(false);
}

void GameScreenView::ButtonInteractable(bool interactable) {
    GameBaseView::ButtonInteractable(interactable);
    // The list is asked for on every call, so widgets added or removed since the last one are
    // accounted for.
    for (eng::ui::Selectable* control : Controls()) {
        if (control)
            control->SetInteractable(interactable);
    }
}

}  // namespace UI::Screens

/*
 * Funnels left clicks and submits through Press, so both meet the same active and interactable
 * check before listeners run.
 */
#include "engine/ui/button.h"

namespace eng::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEvent& e) {
    if (e.button != PointerButton::Left)
        return;
    Press();
}

void Button::OnSubmit(BaseEvent&) {
    Press();
}

}  // namespace eng::ui

#include "flow/hud/end_game_popup.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace UI::Elements {

void EndGamePopup::Show(Enums::EndGamePopupReason reason) {
    currentReason = reason;
    if (endgameButton)
        endgameButton->gameObject().SetActive(true);
    if (canvasGroup)
        canvasGroup->alpha = 1.0f;
}

void EndGamePopup::OnDisable() {
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
}

}  // namespace UI::Elements

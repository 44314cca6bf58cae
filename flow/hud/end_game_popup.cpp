/*
 * Fills the prompt's text from the "Game" table and fades its canvas group in, keeping the running
 * fade in one handle that showing and switching off both kill first, so two fades never drive the
 * same alpha.
 */
#include "flow/hud/end_game_popup.h"

#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "flow/hud/hud_context.h"
#include "framework/ui/game_button.h"

namespace UI::Elements {

void EndGamePopup::Show(Enums::EndGamePopupReason reason) {
    currentReason = reason;
    fadeTween.Kill();
    // Alpha restarts at zero even when a fade was cut short halfway.
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    if (descriptionLabel) {
        // Through the formatter, so a doubled brace in the text shows as one.
        descriptionLabel->SetText(
            eng::FormatList(Hud::LocalizedText("Game", "EndGameDescription"), {}));
    }
    if (endgameButton)
        endgameButton->gameObject().SetActive(true);
    if (canvasGroup)
        fadeTween = eng::tween::Fade(*canvasGroup, 1.0f, FadeTime);
}

void EndGamePopup::OnDisable() {
    fadeTween.Kill();
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
}

}  // namespace UI::Elements

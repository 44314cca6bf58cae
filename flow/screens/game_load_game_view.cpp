/*
 * Lists Back alone, so the slots and the popup's buttons are not part of the shared switch.
 */
#include "flow/screens/game_load_game_view.h"

#include "framework/ui/game_button.h"

namespace UI::Screens {

std::vector<eng::ui::Selectable*> GameLoadGameView::Controls() const {
    return {backButton};
}

}  // namespace UI::Screens

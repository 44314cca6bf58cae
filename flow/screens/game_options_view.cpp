/*
 * Gathers the tab buttons, the widgets of all five panels, the restore button and Back into one
 * list, so the base view switches hidden tabs' widgets too.
 */
#include "flow/screens/game_options_view.h"

#include "flow/screens/options/options_element.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

std::vector<eng::ui::Selectable*> GameOptionsView::Controls() const {
    std::vector<eng::ui::Selectable*> controls(tabButtons.begin(), tabButtons.end());
    for (const auto* list :
         {&audioSettings, &videoSettings, &gameSettings, &uiSettings, &languageSettings}) {
        for (Vornhelm::Options::OptionsElement* widget : *list) {
            // A null widget must be skipped before Control() is called on it; null results and
            // buttons may go in, as the base view's loop passes over them.
            if (widget)
                controls.push_back(widget->Control());
        }
    }
    controls.push_back(restoreDefaultButton);
    controls.push_back(backButton);
    return controls;
}

}  // namespace UI::Screens

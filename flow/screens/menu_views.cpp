/*
 * Writes the main menu's version text at each showing and lists, for the base view, the controls
 * that belong to each screen, taken from the pointers stored in the view.
 */
#include "flow/screens/menu_views.h"

#include "engine/base/format.h"
#include "engine/ui/label.h"
#include "flow/screens/application_version.h"
#include "framework/text/localizer.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

void GameMainMenuView::OnViewShow(float delay) {
    // Runs before the base call so that the view is not shown with an old text.
    RefreshVersionLabel();
    GameScreenView::OnViewShow(delay);
}

void GameMainMenuView::RefreshVersionLabel() {
    if (!applicationVersionLabel)
        return;
    // Looked up at each refresh, so a language changed since the last showing is used.
    std::string format = Localizer::GetLocalizedText("Game", "Version");
    applicationVersionLabel->SetText(eng::Format(format, kApplicationVersion));
}

std::vector<eng::ui::Selectable*> GameMainMenuView::Controls() const {
    return {continueButton, newButton, loadButton, optionsButton, discordButton, creditsButton};
}

std::vector<eng::ui::Selectable*> GameNewGameView::Controls() const {
    // Collected anew on each call, so mode buttons added to the view later are included.
    std::vector<eng::ui::Selectable*> controls{backButton, startGameButton};
    controls.insert(controls.end(), gameModesButtons.begin(), gameModesButtons.end());
    return controls;
}

std::vector<eng::ui::Selectable*> GameCreditsView::Controls() const {
    return {backButton};
}

std::vector<eng::ui::Selectable*> GameEndView::Controls() const {
    return {restartButton, leaderboardButton, returnToMenuButton};
}

}  // namespace UI::Screens

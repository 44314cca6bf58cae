#include "flow/screens/menu_views.h"

#include "engine/ui/button.h"

namespace UI::Screens {

std::vector<eng::ui::Selectable*> GameMainMenuView::Controls() const {
    return {continueButton, newButton, loadButton, optionsButton, discordButton, creditsButton};
}

std::vector<eng::ui::Selectable*> GameOptionsView::Controls() const {
    return {restoreDefaultButton, backButton};
}

std::vector<eng::ui::Selectable*> GameCreditsView::Controls() const {
    return {backButton};
}

std::vector<eng::ui::Selectable*> GameNewGameView::Controls() const {
    std::vector<eng::ui::Selectable*> controls{backButton, startGameButton};
    controls.insert(controls.end(), gameModesButtons.begin(), gameModesButtons.end());
    return controls;
}

std::vector<eng::ui::Selectable*> GameLoadGameView::Controls() const {
    return {backButton};
}

std::vector<eng::ui::Selectable*> GameEndView::Controls() const {
    return {restartButton, leaderboardButton, returnToMenuButton};
}

}  // namespace UI::Screens

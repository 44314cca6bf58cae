#pragma once
// The views of the main menu, the new-game, credits and end-of-game screens. Each is found by
// its template "Views/" + ViewName() and switches exactly its own controls with its showing.

#include <string_view>
#include <vector>

#include "flow/screens/game_screen_view.h"

namespace eng::ui {
class Label;
}
namespace Vornhelm::UI {
class GameButton;
}

namespace UI::Screens {

using Vornhelm::UI::GameButton;

class GameMainMenuView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameMainMenuView"; }

    GameButton* continueButton = nullptr;
    GameButton* newButton = nullptr;
    GameButton* loadButton = nullptr;
    GameButton* optionsButton = nullptr;
    GameButton* discordButton = nullptr;
    GameButton* creditsButton = nullptr;
    eng::ui::Label* applicationVersionLabel = nullptr;

    // Writes the version label, then shows the view.
    void OnViewShow(float delay = 0.0f) override;
    // The label's text: the "Version" format of table "Game" with the application's version.
    void RefreshVersionLabel();

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameNewGameView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameNewGameView"; }

    GameButton* backButton = nullptr;
    GameButton* startGameButton = nullptr;
    // Endless, Classic 5, Classic 7, Custom.
    std::vector<GameButton*> gameModesButtons;
    eng::ui::Label* gameModeDescriptionLabel = nullptr;
    eng::ui::Label* highscoreAmountLabel = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameCreditsView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameCreditsView"; }

    GameButton* backButton = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameEndView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameEndView"; }

    GameButton* restartButton = nullptr;
    GameButton* leaderboardButton = nullptr;
    GameButton* returnToMenuButton = nullptr;
    // The counted score and the mode's best before this game.
    eng::ui::Label* highscoreLabel = nullptr;
    eng::ui::Label* previousHighscoreLabel = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

}  // namespace UI::Screens

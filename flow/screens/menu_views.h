#pragma once
// The views of the menu states. Each is found by its template "Views/" + ViewName().

#include <string_view>
#include <vector>

#include "flow/screens/game_screen_view.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace UI::Screens {

class GameMainMenuView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameMainMenuView"; }

    eng::ui::Button* continueButton = nullptr;
    eng::ui::Button* newButton = nullptr;
    eng::ui::Button* loadButton = nullptr;
    eng::ui::Button* optionsButton = nullptr;
    eng::ui::Button* discordButton = nullptr;
    eng::ui::Button* creditsButton = nullptr;
    eng::ui::Label* applicationVersionLabel = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameOptionsView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameOptionsView"; }

    eng::ui::Button* restoreDefaultButton = nullptr;
    eng::ui::Button* backButton = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameCreditsView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameCreditsView"; }

    eng::ui::Button* backButton = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameNewGameView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameNewGameView"; }

    eng::ui::Button* backButton = nullptr;
    eng::ui::Button* startGameButton = nullptr;
    std::vector<eng::ui::Button*> gameModesButtons;
    eng::ui::Label* gameModeDescriptionLabel = nullptr;
    eng::ui::Label* highscoreAmountLabel = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameLoadGameView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameLoadGameView"; }

    eng::ui::Button* backButton = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

class GameEndView : public GameScreenView {
public:
    static constexpr std::string_view ViewName() { return "GameEndView"; }

    eng::ui::Button* restartButton = nullptr;
    eng::ui::Button* leaderboardButton = nullptr;
    eng::ui::Button* returnToMenuButton = nullptr;
    eng::ui::Label* highscoreLabel = nullptr;
    eng::ui::Label* previousHighscoreLabel = nullptr;

protected:
    std::vector<eng::ui::Selectable*> Controls() const override;
};

}  // namespace UI::Screens

#include "flow/screens/menu_view_templates.h"

#include <string>

#include "engine/core/scene_object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/screen_widgets.h"

namespace UI::Screens {

namespace {

constexpr eng::Vec2 kTitleSize{560.0f, 90.0f};
constexpr eng::Vec2 kTextSize{560.0f, 60.0f};

template <typename View>
std::string PathOf() {
    return "Views/" + std::string(View::ViewName());
}

void BuildMainMenu(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameMainMenuView>();
    eng::SceneObject& panel = MakePanel(root, {520.0f, 780.0f});
    // Off to the left, so that the island behind the menu shows.
    eng::ui::EnsureRect(panel).SetAnchoredPosition({-560.0f, 0.0f});
    MakeLabel(panel, "Title", "Marrowfen", 64.0f, kTitleSize);
    view.continueButton = &MakeButton(panel, "Continue", "Continue");
    view.newButton = &MakeButton(panel, "New", "New game");
    view.loadButton = &MakeButton(panel, "Load", "Load game");
    view.optionsButton = &MakeButton(panel, "Options", "Options");
    view.creditsButton = &MakeButton(panel, "Credits", "Credits");
    view.discordButton = &MakeButton(panel, "Community", "Community");
    view.applicationVersionLabel = &MakeLabel(panel, "Version", "", 24.0f, kTextSize);
}

void BuildOptions(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameOptionsView>();
    eng::SceneObject& panel = MakePanel(root, {640.0f, 480.0f});
    MakeLabel(panel, "Title", "Options", 56.0f, kTitleSize);
    view.restoreDefaultButton = &MakeButton(panel, "Defaults", "Restore defaults");
    view.backButton = &MakeButton(panel, "Back", "Back");
}

void BuildCredits(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameCreditsView>();
    eng::SceneObject& panel = MakePanel(root, {640.0f, 420.0f});
    MakeLabel(panel, "Title", "Credits", 56.0f, kTitleSize);
    MakeLabel(panel, "Text", "Made with care in Marrowfen", 30.0f, kTextSize);
    view.backButton = &MakeButton(panel, "Back", "Back");
}

void BuildNewGame(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameNewGameView>();
    eng::SceneObject& panel = MakePanel(root, {640.0f, 900.0f});
    MakeLabel(panel, "Title", "New game", 56.0f, kTitleSize);
    for (const char* mode : {"Endless", "Classic5", "Classic7", "Custom"})
        view.gameModesButtons.push_back(&MakeButton(panel, mode, mode));
    view.gameModeDescriptionLabel = &MakeLabel(panel, "Description", "", 28.0f, kTextSize);
    view.highscoreAmountLabel = &MakeLabel(panel, "Highscore", "0", 28.0f, kTextSize);
    view.startGameButton = &MakeButton(panel, "Start", "Start");
    view.backButton = &MakeButton(panel, "Back", "Back");
}

void BuildLoadGame(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameLoadGameView>();
    eng::SceneObject& panel = MakePanel(root, {640.0f, 420.0f});
    MakeLabel(panel, "Title", "Load game", 56.0f, kTitleSize);
    view.backButton = &MakeButton(panel, "Back", "Back");
}

void BuildEnd(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameEndView>();
    eng::SceneObject& panel = MakePanel(root, {640.0f, 720.0f});
    MakeLabel(panel, "Title", "Game over", 56.0f, kTitleSize);
    view.previousHighscoreLabel = &MakeLabel(panel, "PreviousHighscore", "0", 30.0f, kTextSize);
    view.highscoreLabel = &MakeLabel(panel, "Highscore", "0", 44.0f, kTextSize);
    view.restartButton = &MakeButton(panel, "Restart", "Restart");
    view.leaderboardButton = &MakeButton(panel, "Leaderboard", "Leaderboard");
    view.returnToMenuButton = &MakeButton(panel, "Menu", "Main menu");
}

}  // namespace

void RegisterMenuViewTemplates(eng::Templates& templates) {
    templates.Register(PathOf<GameMainMenuView>(), BuildMainMenu);
    templates.Register(PathOf<GameOptionsView>(), BuildOptions);
    templates.Register(PathOf<GameCreditsView>(), BuildCredits);
    templates.Register(PathOf<GameNewGameView>(), BuildNewGame);
    templates.Register(PathOf<GameLoadGameView>(), BuildLoadGame);
    templates.Register(PathOf<GameEndView>(), BuildEnd);
}

}  // namespace UI::Screens

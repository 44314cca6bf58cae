// The new-game screen: the four modes as cards of a two by two grid, the chosen mode's
// description and best score, Start and Back.
#include <array>

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/view_builders.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

constexpr eng::Vec2 kCardSize{940.0f, 980.0f};
// Two buttons centred at x = -214 and 214 leave 18 units between them (428 - 410) and 51 to each
// side of the card (470 - 419).
constexpr eng::Vec2 kModeButton{410.0f, 156.0f};

// The object's name, then the large upper line and the small lower line of the mode's button.
struct ModeLook {
    const char* name;
    const char* label;
    const char* detail;
};
// The order sets both the place in the grid and the index in the view's gameModesButtons, so it
// must stay the one the view documents.
constexpr std::array<ModeLook, 4> kModes{{
    {"Endless", "Endless", "ModeEndlessDetail"},
    {"Classic5", "Classic5", "ModeClassic5Detail"},
    {"Classic7", "Classic7", "ModeClassic7Detail"},
    {"Custom", "Custom", "ModeCustomDetail"},
}};

// Puts the two captions on a face button. Only the upper one is kept in buttonLabel; the detail
// line is not reachable through the button.
GameButton& ModeButton(eng::SceneObject& parent, const Style::Art& art, const ModeLook& mode,
                       eng::Vec2 position) {
    GameButton& button =
        FaceButton(parent, art, mode.name, position, kModeButton, Style::kCreamDeep);
    // The chosen mode stays marked until another is chosen.
    button.selectionBehaviour = GameButton::SelectionBehaviour::ManualDeselect;
    eng::SceneObject& object = button.gameObject();
    button.buttonLabel =
        &Caption(Centered(object, "Label", {0.0f, 24.0f}, {380.0f, 64.0f}), mode.label,
                 Style::kButtonText + 4.0f, Style::kInk, Font::Display, "Game");
    Caption(Centered(object, "Detail", {0.0f, -34.0f}, {380.0f, 40.0f}), mode.detail,
            Style::kSmallText, Style::kInkSoft, Font::Body);
    // Comes last, when the label and the selection behaviour are already set.
    object.SetActive(true);
    return button;
}

}  // namespace

// The view is added first and its pointers are filled as the parts are made. Its Controls() passes
// on Back, Start and the mode buttons, so a Back or Start left unset here would be a null entry
// there.
void BuildNewGameView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameNewGameView>();
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {1.0f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    Caption(Centered(card, "Title", {0.0f, 410.0f}, {860.0f, 96.0f}), "NewGameTitle",
            Style::kTitleSize, Style::kInk);

    for (std::size_t i = 0; i < kModes.size(); ++i) {
        // Modes 0 and 1 fill the upper row from left to right, 2 and 3 the lower one: i = 2 lands
        // at (-214, 82).
        float x = (i % 2 == 0) ? -214.0f : 214.0f;
        float y = (i < 2) ? 256.0f : 82.0f;
        view.gameModesButtons.push_back(&ModeButton(card, art, kModes[i], {x, y}));
    }

    // As wide as the grid above, whose outer edges are at -419 and 419.
    eng::SceneObject& about = Centered(card, "About", {0.0f, -96.0f}, {838.0f, 176.0f});
    Picture(about, art.pill, Style::kCreamDeep, 28.0f);
    eng::SceneObject& description = Centered(about, "Description", {0.0f, 0.0f}, {790.0f, 160.0f});
    // Empty until the chosen mode's text is written through the view's pointer.
    view.gameModeDescriptionLabel = &Text(description, "", Style::kBodyText, Style::kInk);

    eng::SceneObject& best = Centered(card, "Best", {0.0f, -240.0f}, {460.0f, 78.0f});
    Picture(best, art.pill, Style::kGold, 39.0f);
    eng::ui::Label& caption =
        Caption(Node(best, "Caption", {0.0f, 0.5f}, {34.0f, 0.0f}, {230.0f, 78.0f}), "BestScore",
                Style::kBodyText, Style::kInk, Font::Body);
    caption.SetAlignment(eng::TextAlign::Left, eng::TextVAlign::Middle);
    view.highscoreAmountLabel =
        &Text(Node(best, "Highscore", {1.0f, 0.5f}, {-34.0f, 0.0f}, {200.0f, 78.0f}), "0",
              Style::kButtonText + 4.0f, Style::kInk, Font::Display);
    view.highscoreAmountLabel->SetAlignment(eng::TextAlign::Right, eng::TextVAlign::Middle);

    // Back ends at x = -96 and Start begins at -84, which leaves 12 units between them.
    view.backButton = &WordButton(card, art, "Back", "Back", {-246.0f, -384.0f}, {300.0f, 104.0f},
                                  Style::kCreamDeep, Style::kInk);
    view.startGameButton =
        &WordButton(card, art, "Start", "Start", {156.0f, -384.0f}, {480.0f, 104.0f}, Style::kLeaf);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    // The first placement holds the card at the middle of the right edge, 96 units in, for a wide
    // screen; the second at the middle of the bottom edge, raised by the margin, for a tall one.
    layout.blocks = {{eng::ui::RectOf(card), P{{1.0f, 0.5f}, {1.0f, 0.5f}, {-96.0f, 0.0f}},
                      P{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Style::kScreenMargin}}}};
}

}  // namespace UI::Screens

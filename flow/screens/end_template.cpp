// The end of a game: the counted score, the mode's best before this game, Restart, the
// leaderboard and the main menu, on a card over the finished board.
#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/view_builders.h"
#include "framework/text/effects/text_character_wobble.h"
#include "framework/text/effects/text_word_wobble.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

// Half the height is 450, which bounds every y offset used below.
constexpr eng::Vec2 kCardSize{760.0f, 900.0f};
constexpr eng::Vec2 kWideButton{560.0f, 100.0f};
// The lower two buttons are 12 units less high than Restart, which keeps the gaps equal: Restart
// ends at -142, Leaderboard spans -160 to -248 and Menu starts at -266, so 18 units part each
// pair.
constexpr eng::Vec2 kButton{560.0f, 88.0f};

}  // namespace

void BuildEndView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameEndView>();
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    Caption(Centered(card, "Title", {0.0f, 364.0f}, {700.0f, 96.0f}), "GameOverTitle",
            Style::kTitleSize, Style::kInk);
    Caption(Centered(card, "ScoreCaption", {0.0f, 276.0f}, {600.0f, 48.0f}), "ScoreCaption",
            Style::kBodyText, Style::kInkSoft, Font::Body);
    // Text takes the words themselves, where Caption takes a string-table key, so this "0" is
    // shown as it stands until a score is written through the view's pointer.
    view.highscoreLabel = &Text(Centered(card, "Highscore", {0.0f, 180.0f}, {700.0f, 150.0f}), "0",
                                132.0f, Style::kLeafDeep, Font::Display);
    // The counted score sways softly, each digit on its own beat.
    view.highscoreLabel->gameObject().AddComponent<Vornhelm::Text::TextCharacterWobble>();

    eng::SceneObject& best = Centered(card, "Best", {0.0f, 48.0f}, {520.0f, 80.0f});
    Picture(best, art.pill, Style::kGold, 40.0f);
    eng::ui::Label& caption =
        Caption(Node(best, "Caption", {0.0f, 0.5f}, {36.0f, 0.0f}, {280.0f, 80.0f}),
                "PreviousBestCaption", Style::kBodyText, Style::kInk, Font::Body);
    // The caption holds to the left end of the pill and the number to the right end, so a longer
    // number grows towards the caption and not out of the pill.
    caption.SetAlignment(eng::TextAlign::Left, eng::TextVAlign::Middle);
    // The best-score line's words sway, each on a beat of its own.
    caption.gameObject().AddComponent<Vornhelm::Text::TextWordWobble>();
    // The view keeps a plain pointer to the label, whose object belongs to the scene under the
    // card.
    view.previousHighscoreLabel =
        &Text(Node(best, "PreviousHighscore", {1.0f, 0.5f}, {-36.0f, 0.0f}, {200.0f, 80.0f}), "0",
              Style::kButtonText + 4.0f, Style::kInk, Font::Display);
    view.previousHighscoreLabel->SetAlignment(eng::TextAlign::Right, eng::TextVAlign::Middle);

    view.restartButton =
        &WordButton(card, art, "Restart", "Restart", {0.0f, -92.0f}, kWideButton, Style::kLeaf);
    view.leaderboardButton =
        &WordButton(card, art, "Leaderboard", "Leaderboard", {0.0f, -204.0f}, kButton, Style::kSky);
    // The first string names the scene object and the second is the key of the word on the button,
    // which is why the two can differ.
    view.returnToMenuButton = &WordButton(card, art, "Menu", "MainMenu", {0.0f, -310.0f}, kButton,
                                          Style::kCreamDeep, Style::kInk);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    // Both placements are the same default, so the card does not move when the screen's shape
    // changes.
    layout.blocks = {{eng::ui::RectOf(card), P{}, P{}}};
}

}  // namespace UI::Screens

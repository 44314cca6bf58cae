// The credits: who made the game and with what, and Back.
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

// Offsets inside the card are measured from its centre with y upwards, so its own edges lie at 470
// and -470.
constexpr eng::Vec2 kCardSize{820.0f, 940.0f};

// The key serves twice, as the scene object's name and as the string-table key of its text;
// heading picks both the ink and the font.
struct Line {
    const char* key;
    float y;
    float size;
    bool heading;
};
// Rows are placed by hand, so a new one needs a larger array count and free room. The last row, 96
// high at -200, ends at -248, clear of Back, whose top edge is at -310.
constexpr std::array<Line, 7> kLines{{
    {"CreditsMadeBy", 250.0f, 34.0f, true},
    {"CreditsTeam", 198.0f, 30.0f, false},
    {"CreditsArtHeading", 120.0f, 34.0f, true},
    {"CreditsArt", 68.0f, 30.0f, false},
    {"CreditsFontsHeading", -10.0f, 34.0f, true},
    {"CreditsFonts", -78.0f, 28.0f, false},
    {"CreditsThanks", -200.0f, 36.0f, true},
}};

}  // namespace

void BuildCreditsView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameCreditsView>();
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {1.0f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    Caption(Centered(card, "Title", {0.0f, 390.0f}, {760.0f, 96.0f}), "CreditsTitle",
            Style::kTitleSize, Style::kInk);
    for (const Line& line : kLines) {
        eng::SceneObject& object = Centered(card, line.key, {0.0f, line.y}, {740.0f, 96.0f});
        Caption(object, line.key, line.size, line.heading ? Style::kInk : Style::kInkSoft,
                line.heading ? Font::Display : Font::Body, "Screens", Lines::Wrapped);
    }
    view.backButton =
        &WordButton(card, art, "Back", "Back", {0.0f, -362.0f}, {420.0f, 104.0f}, Style::kLeaf);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    // The first placement holds the card 96 units in from the middle of the right side; the second
    // stands it centred, kScreenMargin above the bottom edge.
    layout.blocks = {{eng::ui::RectOf(card), P{{1.0f, 0.5f}, {1.0f, 0.5f}, {-96.0f, 0.0f}},
                      P{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Style::kScreenMargin}}}};
}

}  // namespace UI::Screens

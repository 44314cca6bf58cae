// The main menu: a card beside the island on a wide screen (below it on a tall one) with
// the game's emblem and name, Continue, New game, Load game, Options, Credits, the
// community page and the version.
#include <memory>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/view_builders.h"
#include "framework/application/game_application.h"
#include "framework/application/game_logos_view.h"
#include "framework/text/effects/text_pro_on_a_circle.h"
#include "framework/ui/game_button.h"
#include "world/art/icons.h"

namespace UI::Screens {

namespace {

constexpr eng::Vec2 kCardSize{640.0f, 980.0f};
constexpr eng::Vec2 kWideButton{520.0f, 104.0f};
constexpr eng::Vec2 kHalfButton{250.0f, 92.0f};
constexpr eng::Vec2 kLinkButton{520.0f, 80.0f};
constexpr eng::Vec2 kColumnSize{560.0f, 560.0f};
constexpr float kTitleArcRadius = 900.0f;

// The launch's logo when there is one (it is drawn once, in software); else a small one.
std::shared_ptr<eng::Sprite> EmblemSprite() {
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    if (app && app->logosView && app->logosView->Logo && app->logosView->Logo->GetSprite())
        return app->logosView->Logo->GetSprite();
    return Vornhelm::Art::GameLogo(128);
}

}  // namespace

void BuildMainMenuView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameMainMenuView>();
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {0.0f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    eng::SceneObject& logo = Centered(card, "Logo", {0.0f, 372.0f}, eng::Vec2(190.0f));
    Picture(logo, EmblemSprite(), Style::kWhite).preserveAspect = true;
    // The name on a gentle arc. The circle's centre is the label's own origin, so the label
    // stands one radius below the title's place, its baseline a little under the middle.
    eng::SceneObject& title = Centered(card, "Title", {0.0f, 228.0f}, {600.0f, 100.0f});
    eng::ui::Label& name =
        Text(Centered(title, "Arc", {0.0f, -kTitleArcRadius - 8.0f}, {600.0f, 100.0f}), "Marrowfen",
             88.0f, Style::kInk, Font::Display);
    auto& arc = name.gameObject().AddComponent<Vornhelm::Text::TextProOnACircle>();
    arc.radius = kTitleArcRadius;
    // As much arc as the name is wide, so its letters keep their spacing.
    arc.arcDegrees = name.PreferredSize().x / kTitleArcRadius * eng::kRad2Deg;
    Caption(Centered(card, "Tagline", {0.0f, 166.0f}, {580.0f, 44.0f}), "MenuTagline",
            Style::kSmallText + 4.0f, Style::kInkSoft, Font::Body);

    // A column that closes up when Continue is hidden, so the menu never shows a gap.
    eng::SceneObject& buttons = Centered(card, "Buttons", {0.0f, -158.0f}, kColumnSize);
    auto& column = buttons.AddComponent<eng::ui::VerticalLayoutGroup>();
    column.spacing = 14.0f;
    column.childAlignment = eng::ui::Alignment::MiddleCenter;
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    view.continueButton =
        &WordButton(buttons, art, "Continue", "Continue", {0.0f, 0.0f}, kWideButton, Style::kLeaf);
    view.newButton = &WordButton(buttons, art, "New", "NewGame", {0.0f, 0.0f}, kWideButton,
                                 Style::kCreamDeep, Style::kInk);
    view.loadButton = &WordButton(buttons, art, "Load", "LoadGame", {0.0f, 0.0f}, kWideButton,
                                  Style::kCreamDeep, Style::kInk);
    eng::SceneObject& row = Centered(buttons, "More", {0.0f, 0.0f}, {kWideButton.x, kHalfButton.y});
    view.optionsButton = &WordButton(row, art, "Options", "Options", {-135.0f, 0.0f}, kHalfButton,
                                     Style::kCreamDeep, Style::kInk);
    view.creditsButton = &WordButton(row, art, "Credits", "Credits", {135.0f, 0.0f}, kHalfButton,
                                     Style::kCreamDeep, Style::kInk);
    view.discordButton =
        &WordButton(buttons, art, "Community", "Community", {0.0f, 0.0f}, kLinkButton, Style::kSky);
    view.applicationVersionLabel =
        &Text(Centered(card, "Version", {0.0f, -458.0f}, {560.0f, 36.0f}), "", Style::kSmallText,
              Style::kInkSoft);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    layout.blocks = {{eng::ui::RectOf(card), P{{0.0f, 0.5f}, {0.0f, 0.5f}, {96.0f, 0.0f}},
                      P{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Style::kScreenMargin}}}};
}

}  // namespace UI::Screens

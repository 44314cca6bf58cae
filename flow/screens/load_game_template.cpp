// The load-game screen: a scrolling list of the saved games, a note when there is none,
// Back, and the popup that asks before a saved game is removed.
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/save_slot_template.h"
#include "flow/screens/screen_layout.h"
#include "flow/screens/screen_widgets.h"
#include "flow/screens/view_builders.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

constexpr eng::Vec2 kCardSize{940.0f, 980.0f};
// Centred at y 20, the list spans 340 down to -300, which leaves 22 units below the title's box
// and 32 above Back.
constexpr eng::Vec2 kListSize{880.0f, 640.0f};
constexpr float kSlotSpacing = 16.0f;
constexpr eng::Vec2 kPopupSize{720.0f, 440.0f};

// The list: a masked viewport that scrolls a column of slots, top first.
eng::SceneObject& MakeList(eng::SceneObject& card, const Style::Art& art) {
    eng::SceneObject& viewport = Centered(card, "List", {0.0f, 20.0f}, kListSize);
    // Drags anywhere on the list, between slots too, scroll it.
    Picture(viewport, art.pill, Style::kCreamDeep, 28.0f, true);
    // Cuts off the slots that have scrolled past the viewport's edge.
    viewport.AddComponent<eng::ui::Mask>();
    auto& scroll = viewport.AddComponent<eng::ui::ScrollView>();
    scroll.horizontal = false;
    scroll.movement = eng::ui::ScrollView::Movement::Elastic;

    eng::SceneObject& content = viewport.scene().Create("Content", &viewport);
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(content);
    // Anchored along the viewport's whole top edge with the pivot at the top, the content takes
    // the viewport's width and grows downwards, so the first slot starts at the top.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    auto& column = content.AddComponent<eng::ui::VerticalLayoutGroup>();
    // Padding and spacing count towards the scrolled height: three slots of height h need 3h + 2 *
    // 16 + 40 units.
    column.padding = {20.0f, 20.0f, 20.0f, 20.0f};
    column.spacing = kSlotSpacing;
    column.childAlignment = eng::ui::Alignment::UpperCenter;
    // With both expansions off, the slots are not stretched to fill the column.
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<eng::ui::ContentSizeFitter>();
    // Makes the content as tall as its column of slots. Without it the height would stay at the
    // zero set above and the list would have no length to scroll.
    fitter.verticalFit = eng::ui::ContentSizeFitter::Fit::PreferredSize;
    scroll.SetContent(&rect);
    return content;
}

eng::SceneObject& MakeDeletePopup(eng::SceneObject& root, const Style::Art& art,
                                  GameLoadGameView& view) {
    // The popup covers root and not the safe area, so the dim layer reaches the edges of the
    // screen.
    eng::SceneObject& popup = Stretched(root, "DeletePopup");
    // The dim layer takes every press, so nothing behind the question reacts.
    Picture(popup, nullptr, Style::kDim, 0.0f, true);
    eng::SceneObject& card = Card(popup, art, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, kPopupSize);
    Caption(Centered(card, "Title", {0.0f, 140.0f}, {640.0f, 84.0f}), "DeleteTitle",
            Style::kTitleSize - 12.0f, Style::kInk);
    Caption(Centered(card, "Question", {0.0f, 36.0f}, {620.0f, 110.0f}), "DeleteQuestion",
            Style::kBodyText, Style::kInkSoft, Font::Body, "Screens", Lines::Wrapped);
    // The two buttons are 280 wide with centres 160 either side of the middle, which leaves 40
    // units between them.
    view.cancelButton = &WordButton(card, art, "Cancel", "Cancel", {-160.0f, -128.0f},
                                    {280.0f, 100.0f}, Style::kCreamDeep, Style::kInk);
    view.deleteButton = &WordButton(card, art, "Delete", "Delete", {160.0f, -128.0f},
                                    {280.0f, 100.0f}, Style::kCoral);
    // The popup's card lies outside the safe area's tree, so it gets a layout of its own; the same
    // default placement serves both screen shapes.
    auto& layout = popup.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    layout.blocks = {{eng::ui::RectOf(card), P{}, P{}}};
    // The popup starts switched off, and whoever asks the question has to switch it on through
    // view.deletePopup.
    popup.SetActive(false);
    return popup;
}

}  // namespace

void BuildLoadGameView(eng::SceneObject& root) {
    MakeViewRoot(root);
    auto& view = root.AddComponent<GameLoadGameView>();
    // Only a reference to the slot template is stored here; no slot is made, so the list starts
    // empty.
    view.saveFileElementPrefab = eng::TemplateRef(kSaveSlotTemplate);
    const Style::Art art;
    eng::SceneObject& area = MakeSafeArea(root);

    eng::SceneObject& card = Card(area, art, "Panel", {1.0f, 0.5f}, {0.0f, 0.0f}, kCardSize);
    Caption(Centered(card, "Title", {0.0f, 410.0f}, {860.0f, 96.0f}), "LoadGameTitle",
            Style::kTitleSize, Style::kInk);
    view.content = &MakeList(card, art);
    // The notice shares the list's centre. Both are left switched on here, so the code that fills
    // the list has to choose which one shows.
    eng::SceneObject& empty = Centered(card, "Empty", {0.0f, 20.0f}, {760.0f, 200.0f});
    Caption(empty, "NoSavedGames", Style::kBodyText + 4.0f, Style::kInkSoft, Font::Body, "Screens",
            Lines::Wrapped);
    view.emptyNotice = &empty;
    view.backButton = &WordButton(card, art, "Back", "Back", {0.0f, -384.0f}, {420.0f, 104.0f},
                                  Style::kCreamDeep, Style::kInk);

    auto& layout = area.AddComponent<ScreenLayout>();
    using P = ScreenLayout::Placement;
    // The card stands 96 units in from the right side in the first placement, and centred just
    // above the bottom edge in the second.
    layout.blocks = {{eng::ui::RectOf(card), P{{1.0f, 0.5f}, {1.0f, 0.5f}, {-96.0f, 0.0f}},
                      P{{0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, Style::kScreenMargin}}}};

    // The popup hangs from root, beside the safe area, and this call also fills in the view's
    // cancelButton and deleteButton.
    view.deletePopup = &MakeDeletePopup(root, art, view);
}

}  // namespace UI::Screens

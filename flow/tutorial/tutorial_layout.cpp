/*
 * Assembles the tutorial overlay from scene objects and hands the finished pieces to GameTutorial
 * as plain pointers. BuildTutorial makes the overlay, then the highlight, then the text box;
 * siblings made later are drawn over earlier ones, which puts the box above the dim and each
 * shadow behind its face. It then copies pointers out of the running view once, so the view's
 * elements have to exist by that time. An element the view lacks is passed on as null or left
 * unset.
 */
#include "flow/tutorial/tutorial_layout.h"

#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/screens/localized_label.h"
#include "flow/screens/screen_style.h"
#include "flow/screens/screen_widgets.h"
#include "flow/tutorial/game_tutorial.h"
#include "flow/tutorial/game_tutorial_highlight.h"
#include "flow/views/game_running_view.h"
#include "framework/ui/game_button.h"
#include "framework/ui/ui_sprites.h"

namespace Tutorial {

namespace {

using eng::Color;
using eng::SceneObject;
using eng::Vec2;
namespace Sprites = Vornhelm::UI::Sprites;

// The palette is the menu screens' (Style); the shades below are this part's own.
namespace Style = UI::Screens::Style;
constexpr Color kGlow{1.0f, 0.918f, 0.604f, 0.95f};
constexpr Color kDim{0.04f, 0.05f, 0.08f, 0.62f};

// Fits a phone held upright (about 860 canvas units wide) as well as a wide screen.
constexpr Vec2 kBoxSize{780.0f, 330.0f};
constexpr Vec2 kButtonSize{340.0f, 100.0f};
// The box's face and shadow sprites repeat this 32 as a literal, so changing it here alone would
// rescale the shadow but not the face.
constexpr float kCorner = 32.0f;

using UI::Screens::Centered;
using UI::Screens::Stretched;

// Without a sprite there are no borders to slice, so the image falls back to a plain coloured
// rectangle, as the dim does. With hit false the picture lets pointers through to whatever lies
// behind it.
eng::ui::Image& Picture(SceneObject& object, const std::shared_ptr<eng::Sprite>& sprite,
                        Color color, bool hit) {
    auto& image = object.AddComponent<eng::ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.type = sprite ? eng::ui::Image::Type::Sliced : eng::ui::Image::Type::Simple;
    image.raycastTarget = hit;
    return image;
}

eng::ui::RectTransform* RectOfComponent(const eng::Component* component) {
    return component ? eng::ui::RectOf(component->gameObject()) : nullptr;
}

GameTutorialHighlight& BuildHighlight(SceneObject& overlay) {
    SceneObject& holder = Stretched(overlay, "Highlight");
    auto& highlight = holder.AddComponent<GameTutorialHighlight>();
    highlight.canvasGroup = &holder.AddComponent<eng::ui::CanvasGroup>();
    highlight.canvasGroup->alpha = 0.0f;

    // The dim spreads past any screen and takes the taps; the cut-out lets them through.
    SceneObject& dim = Stretched(holder, "Dim");
    // On a stretched rect the size delta is added to the parent's size rather than replacing it:
    // over a parent 1000 units wide the dim is 7000 wide.
    eng::ui::RectOf(dim)->SetSizeDelta({6000.0f, 6000.0f});
    Picture(dim, nullptr, kDim, true);
    auto& mask = dim.AddComponent<eng::ui::InverseMask>();

    // Zero size means the hole starts closed. The shape hangs under the holder, not the dim, so
    // the holder's alpha fades the dim and the rim together.
    SceneObject& shape = Centered(holder, "MaskingShape", {0.0f, 0.0f}, Vec2(0.0f));
    highlight.maskingShape = eng::ui::RectOf(shape);
    mask.SetHole(highlight.maskingShape);

    SceneObject& rim = Stretched(shape, "Rim");
    auto& outline = Picture(rim, Sprites::RoundedRing(40, 6), kGlow, false);
    // The 24 is half of MinOutlineSize (48), the room that two such corners take side by side;
    // keep the two in step.
    outline.pixelsPerUnitMultiplier = 40.0f / 24.0f;
    outline.SetEnabled(false);
    highlight.outline = &outline;
    return highlight;
}

void BuildBox(SceneObject& overlay, GameTutorial& tutorial) {
    SceneObject& box = Centered(overlay, "TutorialBox", {0.0f, 40.0f}, kBoxSize);
    tutorial.tutorialBoxCanvas = &box.AddComponent<eng::ui::CanvasGroup>();

    // The extra 36 leaves 18 on each side, the same 18 the shadow sprite is made with. With
    // kCorner at 32 the multiplier below comes to 50 / 50 = 1.
    SceneObject& shadow = Centered(box, "Shadow", {0.0f, -8.0f}, kBoxSize + Vec2(36.0f));
    auto& soft = Picture(shadow, Sprites::SoftShadow(32, 18), Style::kShadow, false);
    soft.pixelsPerUnitMultiplier = 50.0f / (kCorner + 18.0f);
    Picture(Stretched(box, "Face"), Sprites::RoundedRect(32), Style::kCream, true);

    // Measured from the box's centre, the text spans -23 to 147 and the button further down spans
    // -146 to -46. That leaves 23 units between them, inside a box that ends at -165 and 165.
    SceneObject& text = Centered(box, "Text", {0.0f, 62.0f}, {kBoxSize.x - 80.0f, 170.0f});
    auto& label = text.AddComponent<eng::ui::Label>();
    label.SetFontSize(38.0f);
    label.SetColor(Style::kInk);
    label.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    label.raycastTarget = false;
    tutorial.tutorialText = &label;

    SceneObject& button = Centered(box, "ContinueButton", {0.0f, -96.0f}, kButtonSize);
    // Switched off separately from the box, so showing the box does not bring the button with it.
    button.SetActive(false);
    SceneObject& buttonShadow =
        Centered(button, "Shadow", {0.0f, -6.0f}, kButtonSize + Vec2(30.0f));
    auto& buttonSoft = Picture(buttonShadow, Sprites::SoftShadow(32, 18), Style::kShadow, false);
    buttonSoft.pixelsPerUnitMultiplier = 50.0f / (kButtonSize.y * 0.5f + 18.0f);
    auto& face = Picture(Stretched(button, "Face"), Sprites::RoundedRect(24), Style::kLeaf, true);
    // Follows the button's height: 24 / (100 * 0.5 - 6) = 24 / 44, about 0.55.
    face.pixelsPerUnitMultiplier = 24.0f / (kButtonSize.y * 0.5f - 6.0f);
    auto& continueButton = button.AddComponent<Vornhelm::UI::GameButton>();
    continueButton.SetTargetGraphic(&face);
    SceneObject& caption = Stretched(button, "Label");
    auto& word = caption.AddComponent<eng::ui::Label>();
    word.SetFontSize(40.0f);
    word.SetColor(Style::kWhite);
    word.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    word.SetFont(eng::FontLibrary::Instance().Display());
    word.raycastTarget = false;
    caption.AddComponent<UI::Screens::LocalizedLabel>().key = "Continue";
    tutorial.continueButton = &continueButton;

    box.SetActive(false);
}

}  // namespace

GameTutorial& BuildTutorial(SceneObject& root, UI::Screens::GameRunningView& view) {
    SceneObject& overlay = Stretched(root, "Tutorial");
    overlay.SetActive(false);
    auto& tutorial = overlay.AddComponent<GameTutorial>();
    tutorial.highlights = &BuildHighlight(overlay);
    BuildBox(overlay, tutorial);

    // Read once, here: if the queue replaced this pointer later, the tutorial would still hold the
    // old one.
    if (view.itemsQueue)
        tutorial.firstCard = view.itemsQueue->firstNextItem;
    tutorial.itemQueue = RectOfComponent(view.itemsQueue);
    tutorial.score = RectOfComponent(view.scoreElement);
    if (view.powerUpMeter) {
        // The meter's bar with the gift at its end: the gift is what the player earns.
        SceneObject& area = Centered(view.powerUpMeter->gameObject(), "TutorialRewardsArea",
                                     {34.0f, 0.0f}, {580.0f, 96.0f});
        // The area is a child of the meter, so it moves with it. It runs from -256 to 324 around
        // the meter's centre, further right than left.
        tutorial.rewards = eng::ui::RectOf(area);
    }
    tutorial.powerUps = RectOfComponent(view.powerUps);
    return tutorial;
}

}  // namespace Tutorial

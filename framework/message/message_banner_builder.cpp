/*
 * Builds the banner's object tree in code: a root with background, fade group and horizontal row,
 * and under it an icon object and a text object. The Message component goes on the root at the
 * end, when the parts it points to exist. The root is left inactive and fully transparent; the
 * messaging system activates it for each message, and Message::Initialize then sets the icon
 * slot's size and fits the banner. The sizes chosen here are therefore the smallest the banner
 * takes.
 */
#include "framework/message/message_banner_builder.h"

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/message/message.h"

namespace Vornhelm::Message {

namespace {

// Also the minimum size, because Message reads it back from the root's rect at its first fit.
constexpr eng::Vec2 kBannerSize{620.0f, 96.0f};
// A long message widens the banner up to this, as far as the screen allows.
constexpr float kWidestBanner = 1100.0f;
// Below the top edge, clear of a notch or a status bar.
constexpr float kTopMargin = 150.0f;
constexpr float kTextSize = 30.0f;
constexpr eng::Color kBackground{0.11f, 0.15f, 0.13f, 0.88f};
constexpr eng::Color kText{0.98f, 0.95f, 0.86f, 1.0f};

}  // namespace

Message& BuildMessageBanner(eng::SceneObject& parent) {
    eng::Scene& scene = parent.scene();
    eng::SceneObject& root = scene.Create("Message", &parent);
    // Switched off before any component is added, so the half-built banner is not shown.
    root.SetActive(false);
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(root);
    // Hung from its top edge, so a banner that grows for a long message grows downward.
    rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta(kBannerSize);
    // The offset places the pivot, which is the top edge: 150 - 96 / 2 = 102 units below the
    // parent's top. At its built height the banner's centre then lies at kTopMargin, 150 units
    // down.
    rect.SetAnchoredPosition({0.0f, -(kTopMargin - kBannerSize.y * 0.5f)});

    auto& background = root.AddComponent<eng::ui::Image>();
    background.SetColor(kBackground);
    background.raycastTarget = false;
    auto& group = root.AddComponent<eng::ui::CanvasGroup>();
    group.alpha = 0.0f;
    group.interactable = false;
    group.blocksPointer = false;
    auto& row = root.AddComponent<eng::ui::HorizontalLayoutGroup>();
    // Message::FitToText reads this padding and the spacing back from the row, so changing them
    // here also changes the banner's fitted size.
    row.padding = {24.0f, 24.0f, 12.0f, 12.0f};
    row.spacing = 18.0f;
    row.childAlignment = eng::ui::Alignment::MiddleLeft;
    row.childControlWidth = true;
    row.childControlHeight = true;
    // With forced expansion off, spare width goes by the children's flexible width, and only the
    // text slot below sets one.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;

    eng::SceneObject& iconObject = scene.Create("Icon", &root);
    eng::ui::EnsureRect(iconObject);
    auto& iconSlot = iconObject.AddComponent<eng::ui::LayoutElement>();
    auto& icon = iconObject.AddComponent<eng::ui::Image>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;

    eng::SceneObject& textObject = scene.Create("Text", &root);
    eng::ui::EnsureRect(textObject);
    auto& textSlot = textObject.AddComponent<eng::ui::LayoutElement>();
    textSlot.flexibleWidth = 1.0f;
    // The built height less the two 12-unit paddings: 96 - 24 = 72, so one line of text sits
    // centred in the full height.
    textSlot.minHeight = kBannerSize.y - 24.0f;
    auto& label = textObject.AddComponent<eng::ui::Label>();
    label.SetFontSize(kTextSize);
    label.SetColor(kText);
    label.SetAlignment(eng::TextAlign::Left, eng::TextVAlign::Middle);
    label.raycastTarget = false;

    auto& banner = root.AddComponent<Message>();
    // The side margin is not set and keeps the default from Message, 40 units on each side.
    banner.maxWidth = kWidestBanner;
    banner.canvasGroup = &group;
    banner.messageLabel = &label;
    banner.layoutElementIcon = &iconSlot;
    banner.messageIcon = &icon;
    return banner;
}

}  // namespace Vornhelm::Message

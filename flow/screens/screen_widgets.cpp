/*
 * Builds the menu screens' parts, from bare rects up to finished buttons. Node, Centered and
 * Stretched place an object; Picture and Text add what is drawn on it; Card, FaceButton and
 * WordButton put these together from the caller's art. Rounded parts are sliced sprites whose
 * multiplier fits the sprite's corner pixels to the radius wanted. Buttons are wired while
 * switched off: WordButton switches its own on, whereas whoever calls FaceButton must do so after
 * adding the label.
 */
#include "flow/screens/screen_widgets.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/localized_label.h"
#include "framework/ui/game_button.h"
#include "framework/ui/game_safe_area.h"

namespace UI::Screens {

namespace {

// Pixels of the shapes' corners (see Style::Art) and of the shadow's fade.
constexpr float kCardSpriteCorner = 32.0f;
constexpr float kRingCorner = 40.0f;
// The same fade that Art passes to SoftShadow; Shadow uses it both for the extra size and for the
// corner.
constexpr float kShadowFade = 18.0f;
// Half of the 22 units that FaceButton adds to the ring's size, so the two must change together.
constexpr float kRingGap = 11.0f;
constexpr float kCaptionInset = 18.0f;

}  // namespace

void MakeViewRoot(eng::SceneObject& root) {
    eng::ui::EnsureRect(root).Stretch();
    root.AddComponent<eng::ui::CanvasGroup>();
}

eng::SceneObject& MakeSafeArea(eng::SceneObject& root) {
    eng::SceneObject& area = Stretched(root, "SafeArea");
    area.AddComponent<Vornhelm::UI::GameSafeArea>();
    return area;
}

// Anchor and pivot are the same point, so a position is the gap between matching edges or centres:
// with anchor {0, 0.5} and x 18, the left edge lies 18 units inside the parent's.
eng::SceneObject& Node(eng::SceneObject& parent, const std::string& name, eng::Vec2 anchor,
                       eng::Vec2 position, eng::Vec2 size) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::RectTransform& rect = eng::ui::EnsureRect(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    // Both anchors are one point, so the size delta is the rect's whole size.
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

eng::SceneObject& Centered(eng::SceneObject& parent, const std::string& name, eng::Vec2 position,
                           eng::Vec2 size) {
    return Node(parent, name, {0.5f, 0.5f}, position, size);
}

eng::SceneObject& Stretched(eng::SceneObject& parent, const std::string& name) {
    eng::SceneObject& object = parent.scene().Create(name, &parent);
    eng::ui::EnsureRect(object).Stretch();
    return object;
}

eng::ui::Image& Picture(eng::SceneObject& object, const std::shared_ptr<eng::Sprite>& sprite,
                        eng::Color color, float corner, bool hit) {
    auto& image = object.AddComponent<eng::ui::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.raycastTarget = hit;
    // Without a corner or a sprite the image keeps its own type; Shadow and the highlight ring
    // rely on this and set their slicing themselves.
    if (corner > 0.0f && sprite) {
        image.type = eng::ui::Image::Type::Sliced;
        // A smaller multiplier draws the border larger: a border of 24 pixels with a corner of 48
        // gives 0.5, so the 24 pixels cover 48 units.
        image.pixelsPerUnitMultiplier = sprite->Border().left / corner;
    }
    return image;
}

void Shadow(eng::SceneObject& parent, const Style::Art& art, eng::Vec2 size, float corner,
            eng::Vec2 offset) {
    eng::SceneObject& object =
        Centered(parent, "Shadow", offset, size + eng::Vec2(2.0f * kShadowFade));
    auto& image = Picture(object, art.shadow, Style::kShadow);
    // A card's corner of 40 gives (32 + 18) / (40 + 18) = 0.86, so the sprite's 50 pixels of
    // corner and fade cover 58 units.
    image.type = eng::ui::Image::Type::Sliced;
    // Keeps the fade's width and follows the shape's corner.
    image.pixelsPerUnitMultiplier = (kCardSpriteCorner + kShadowFade) / (corner + kShadowFade);
}

eng::ui::Label& Text(eng::SceneObject& object, const std::string& text, float size,
                     eng::Color color, Font font) {
    auto& label = object.AddComponent<eng::ui::Label>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(eng::TextAlign::Center, eng::TextVAlign::Middle);
    if (font == Font::Display)
        label.SetFont(eng::FontLibrary::Instance().Display());
    // Text lets pointers through, so a press on a caption goes to the face beneath it.
    label.raycastTarget = false;
    return label;
}

eng::ui::Label& Caption(eng::SceneObject& object, const std::string& key, float size,
                        eng::Color color, Font font, const std::string& table, Lines lines) {
    // The key itself is the first text; the LocalizedLabel on the same object is told which entry
    // belongs there.
    eng::ui::Label& label = Text(object, key, size, color, font);
    label.SetWrap(lines == Lines::Wrapped);
    auto& caption = object.AddComponent<LocalizedLabel>();
    caption.table = table;
    caption.key = key;
    return label;
}

eng::SceneObject& Card(eng::SceneObject& parent, const Style::Art& art, const std::string& name,
                       eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size, eng::Color color) {
    eng::SceneObject& card = Node(parent, name, anchor, position, size);
    // Made before the face, so that it is drawn beneath it, and shifted 12 units down.
    Shadow(card, art, size, Style::kCardCorner, {0.0f, -12.0f});
    // The face blocks pointers, so a press on the card never reaches the board behind it.
    Picture(Stretched(card, "Face"), art.card, color, Style::kCardCorner, true);
    return card;
}

// Returns the button still switched off, so that the caller can add a label or other parts first;
// it stays off until its object is set active.
Vornhelm::UI::GameButton& FaceButton(eng::SceneObject& parent, const Style::Art& art,
                                     const std::string& name, eng::Vec2 position, eng::Vec2 size,
                                     eng::Color face) {
    eng::SceneObject& object = Centered(parent, name, position, size);
    // Wired while switched off, so the button wakes with its parts in place.
    object.SetActive(false);
    // Half the shorter side less 4, which makes nearly round ends: a button 104 high gets a corner
    // of 48.
    float corner = std::min(size.x, size.y) * 0.5f - 4.0f;
    Shadow(object, art, size, corner, {0.0f, -6.0f});
    auto& image = Picture(Stretched(object, "Face"), art.pill, face, corner, true);
    auto& button = object.AddComponent<Vornhelm::UI::GameButton>();
    button.SetTargetGraphic(&image);
    eng::SceneObject& ring = Centered(object, "Highlight", {0.0f, 0.0f}, size + eng::Vec2(22.0f));
    auto& glow = Picture(ring, art.ring, Style::kGold);
    glow.type = eng::ui::Image::Type::Sliced;
    // The ring stands 11 units outside the face, so its corner is larger by as much: for a face
    // corner of 48 this is 40 / (48 + 11) = 0.68.
    glow.pixelsPerUnitMultiplier = kRingCorner / (corner + kRingGap);
    button.selectionImage.push_back(&glow);
    return button;
}

Vornhelm::UI::GameButton& WordButton(eng::SceneObject& parent, const Style::Art& art,
                                     const std::string& name, const std::string& key,
                                     eng::Vec2 position, eng::Vec2 size, eng::Color face,
                                     eng::Color text) {
    Vornhelm::UI::GameButton& button = FaceButton(parent, art, name, position, size, face);
    eng::SceneObject& label = Stretched(button.gameObject(), "Label");
    // Room at the rounded ends, so a long word never touches them.
    eng::ui::RectOf(label)->SetSizeDelta({-2.0f * kCaptionInset, 0.0f});
    button.buttonLabel = &Caption(label, key, Style::kButtonText, text);
    // Last, because the button should wake with buttonLabel already set.
    button.gameObject().SetActive(true);
    return button;
}

}  // namespace UI::Screens

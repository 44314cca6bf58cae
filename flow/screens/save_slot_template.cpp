/*
 * Builds the slot's objects under a root that is switched off, and hands each label, image and
 * button to the SaveFileElement as it is made. Switching the root on comes last: the element takes
 * its image's handle on waking, so the image must be in place by then. Until Initialize fills the
 * slot, it shows the default picture, empty texts and a score of 0.
 */
#include "flow/screens/save_slot_template.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/screens/save_file_element.h"
#include "flow/screens/screen_widgets.h"
#include "framework/ui/game_button.h"

namespace UI::Screens {

namespace {

constexpr float kPicture = 140.0f;
constexpr float kRemove = 92.0f;
// The picture's frame ends at 18 + 148 = 166, so the text starts 18 units after it.
constexpr float kTextLeft = 184.0f;
constexpr float kTextWidth = 420.0f;

// The pivot is at the left middle, so y is the line's centre and the text starts at kTextLeft
// whatever its length.
eng::ui::Label& LeftText(eng::SceneObject& parent, const char* name, float y, float height,
                         float size, eng::Color color, Font font) {
    eng::SceneObject& object =
        Node(parent, name, {0.0f, 0.5f}, {kTextLeft, y}, {kTextWidth, height});
    eng::ui::Label& label = Text(object, "", size, color, font);
    label.SetAlignment(eng::TextAlign::Left, eng::TextVAlign::Middle);
    label.SetWrap(false);
    return label;
}

}  // namespace

void BuildSaveSlot(eng::SceneObject& root, std::shared_ptr<eng::Sprite> defaultPicture) {
    eng::ui::EnsureRect(root).SetSizeDelta(kSaveSlotSize);
    root.SetActive(false);
    const Style::Art art;
    auto& slot = root.AddComponent<UI::Elements::SaveFileElement>();
    slot.defaultSprite = std::move(defaultPicture);

    // The whole card continues the game; the remove button sits on top of it.
    Vornhelm::UI::GameButton& open =
        FaceButton(root, art, "Slot", {0.0f, 0.0f}, kSaveSlotSize, Style::kCream);
    eng::SceneObject& face = open.gameObject();
    // The frame is 8 units larger than the picture, a border of 4 on each side; its 148 leave 12
    // above and below in the 172 high card.
    eng::SceneObject& frame =
        Node(face, "Picture", {0.0f, 0.5f}, {18.0f, 0.0f}, eng::Vec2(kPicture + 8.0f));
    Picture(frame, art.small, Style::kInkSoft, 16.0f);
    eng::SceneObject& pictureObject = Centered(frame, "Image", {0.0f, 0.0f}, eng::Vec2(kPicture));
    slot.sessionImage = &Picture(pictureObject, slot.defaultSprite, Style::kWhite);
    // A thumbnail of another shape is fitted into the square instead of being stretched.
    slot.sessionImage->preserveAspect = true;

    // The three lines stack without touching: measured from the card's middle, the mode takes 66
    // to 10, the date 8 to -32 and the identifier -35 to -65.
    slot.modeLabel =
        &LeftText(face, "Mode", 38.0f, 56.0f, Style::kButtonText, Style::kInk, Font::Display);
    slot.dateLabel =
        &LeftText(face, "Date", -12.0f, 40.0f, Style::kSmallText + 4.0f, Style::kInk, Font::Body);
    slot.titleLabel =
        &LeftText(face, "Id", -50.0f, 30.0f, Style::kSmallText - 6.0f, Style::kInkSoft, Font::Body);

    // Its right edge lies 132 units from the card's, 18 before the remove button begins.
    eng::SceneObject& score =
        Node(face, "Score", {1.0f, 0.5f}, {-(kRemove + 40.0f), 0.0f}, {150.0f, 64.0f});
    Picture(score, art.pill, Style::kGold, 32.0f);
    slot.scoreLabel = &Text(score, "0", Style::kBodyText - 2.0f, Style::kInk, Font::Display);
    open.gameObject().SetActive(true);
    slot.slotButton = &open;

    // A sibling of the face, not its child. Its centre is at 420 - 46 - 22 = 352, which leaves 22
    // units to the card's right edge.
    Vornhelm::UI::GameButton& remove =
        FaceButton(root, art, "Remove", {kSaveSlotSize.x * 0.5f - kRemove * 0.5f - 22.0f, 0.0f},
                   eng::Vec2(kRemove), Style::kCoral);
    Text(Stretched(remove.gameObject(), "Label"), "×", 64.0f, Style::kWhite, Font::Display);
    remove.gameObject().SetActive(true);
    slot.removeButton = &remove;
    root.SetActive(true);
}

}  // namespace UI::Screens

/*
 * Fills the banner with one message and sizes it to fit. Initialize resets the fade, sets the text
 * and the icon, then calls FitToText, which measures the label and writes the banner's size. The
 * order matters, because the measurement reads both the label's text and the icon slot's width.
 * Each scene reference is checked for null, so a banner without an icon still shows its text.
 */
#include "framework/message/message.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::Message {

void Message::Initialize(std::shared_ptr<eng::Sprite> icon, std::string text) {
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    if (messageLabel)
        messageLabel->SetText(std::move(text));
    if (layoutElementIcon) {
        // The slot takes the sprite's own pixel size; without a sprite both sides are
        // kEmptyIconSize, so 16 by 16.
        eng::Vec2 size = icon ? icon->PixelRect().Size() : eng::Vec2(kEmptyIconSize);
        layoutElementIcon->minWidth = size.x;
        layoutElementIcon->minHeight = size.y;
    }
    if (messageIcon) {
        // The null test has to come before the move below, which empties the pointer.
        messageIcon->gameObject().SetActive(icon != nullptr);
        messageIcon->SetSprite(std::move(icon));
    }
    FitToText();
}

void Message::FitToText() {
    eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    if (!rect || !messageLabel)
        return;
    // Taken once, at the first fit. Later SizeDelta already holds a fitted size, and using that as
    // the minimum would keep the banner from shrinking after a long message.
    if (builtSize_.x <= 0.0f)
        builtSize_ = rect->SizeDelta();
    // Everything beside the text: the row's padding and gap, and the icon's slot.
    float besideX = layoutElementIcon ? layoutElementIcon->minWidth : 0.0f;
    float besideY = 0.0f;
    if (const auto* row = gameObject().GetComponent<eng::ui::HorizontalLayoutGroup>()) {
        besideX += row->padding.left + row->padding.right + row->spacing;
        besideY += row->padding.top + row->padding.bottom;
    }
    float widest = std::max(builtSize_.x, maxWidth);
    if (const eng::ui::RectTransform* screen = rect->ParentRect()) {
        if (screen->Size().x > 0.0f)
            widest = std::min(widest, screen->Size().x - 2.0f * sideMargin);
    }
    // Keeps the upper bound at or above the lower one, as std::clamp requires. With a built width
    // of 620 and a screen 500 wide, the limit falls to 500 - 80 = 420 and is raised back to 620.
    widest = std::max(widest, builtSize_.x);
    // One line per line of the text when there is room; the longest line sets the width.
    const float natural = std::ceil(messageLabel->PreferredSize().x) + besideX;
    const float width = std::clamp(natural, builtSize_.x, widest);
    // Measured at the final width less the icon and padding, since a clamped width makes the text
    // wrap and need more height.
    const float textHeight = messageLabel->PreferredSizeForWidth(width - besideX).y;
    const float height = std::max(builtSize_.y, std::ceil(textHeight) + besideY);
    rect->SetSizeDelta({width, height});
}

}  // namespace Vornhelm::Message

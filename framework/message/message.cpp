#include "framework/message/message.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Vornhelm::Message {

void Message::Initialize(std::shared_ptr<eng::Sprite> icon, std::string text) {
    if (canvasGroup)
        canvasGroup->alpha = 0.0f;
    if (messageLabel)
        messageLabel->SetText(std::move(text));
    if (layoutElementIcon) {
        eng::Vec2 size = icon ? icon->PixelRect().Size() : eng::Vec2(kEmptyIconSize);
        layoutElementIcon->minWidth = size.x;
        layoutElementIcon->minHeight = size.y;
    }
    if (messageIcon) {
        messageIcon->gameObject().SetActive(icon != nullptr);
        messageIcon->SetSprite(std::move(icon));
    }
}

}  // namespace Vornhelm::Message

#pragma once
// The banner itself: a canvas group that fades it, a label for the text and an icon whose
// slot takes the sprite's size. The messaging system fills and animates it.

#include <memory>
#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace eng::ui {
class CanvasGroup;
class Image;
class Label;
class LayoutElement;
}  // namespace eng::ui

namespace Vornhelm::Message {

class Message : public eng::Component {
public:
    // The icon slot's size when a message has no icon.
    static constexpr float kEmptyIconSize = 16.0f;

    // Scene references.
    eng::ui::CanvasGroup* canvasGroup = nullptr;
    eng::ui::Label* messageLabel = nullptr;
    eng::ui::LayoutElement* layoutElementIcon = nullptr;
    eng::ui::Image* messageIcon = nullptr;

    // How wide the banner may grow for a long message (0: it keeps the width it was built
    // with), and the room it always leaves at the screen's sides.
    float maxWidth = 0.0f;
    float sideMargin = 40.0f;

    // Makes the banner invisible and shows the text with the icon, or no icon when null. The
    // banner takes the size its text needs, never smaller than it was built.
    void Initialize(std::shared_ptr<eng::Sprite> icon, std::string text);

private:
    void FitToText();

    eng::Vec2 builtSize_{0.0f};
};

}  // namespace Vornhelm::Message

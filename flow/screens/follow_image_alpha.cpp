/*
 * On each late update, copies the alpha of a followed image to the label on the same object, for
 * as long as that image lives.
 */
#include "flow/screens/follow_image_alpha.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace UI::Screens {

void FollowImageAlpha::Follow(eng::ui::Image* image) {
    image_ = image;
    // LateUpdate tests this handle, not the pointer; a null image leaves it empty, which stops the
    // following.
    imageAlive_ = image ? image->Handle() : eng::LifeHandle{};
}

void FollowImageAlpha::LateUpdate() {
    auto* label = gameObject().GetComponent<eng::ui::Label>();
    if (!label || !imageAlive_)
        return;
    eng::Color color = label->GetColor();
    float alpha = image_->GetColor().a;
    // The label is set only when the alpha differs, and its own red, green and blue are kept.
    if (color.a != alpha) {
        color.a = alpha;
        label->SetColor(color);
    }
}

}  // namespace UI::Screens

/*
 * Makes the slider's handle object the feedback target, or null when there is no handle rect.
 */
#include "framework/ui/game_slider.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::UI {

eng::SceneObject* GameSlider::FeedbackTarget() {
    eng::ui::RectTransform* handle = HandleRect();
    return handle ? &handle->gameObject() : nullptr;
}

}  // namespace Vornhelm::UI

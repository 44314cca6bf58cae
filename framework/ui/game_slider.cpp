#include "framework/ui/game_slider.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Vornhelm::UI {

eng::SceneObject* GameSlider::HandleObject() {
    eng::ui::RectTransform* handle = HandleRect();
    return handle ? &handle->gameObject() : nullptr;
}

void GameSlider::OnEnable() {
    Slider::OnEnable();
    feedback_.Enable();
}

void GameSlider::OnDisable() {
    feedback_.Deselect(HandleObject());
    feedback_.Disable();
    Slider::OnDisable();
}

void GameSlider::OnDestroy() {
    feedback_.Kill();
    Slider::OnDestroy();
}

void GameSlider::OnSelect(eng::ui::BaseEvent& e) {
    Slider::OnSelect(e);
    feedback_.Select(HandleObject(), handleSize);
}

void GameSlider::OnDeselect(eng::ui::BaseEvent& e) {
    Slider::OnDeselect(e);
    feedback_.Deselect(HandleObject());
}

void GameSlider::Update() {
    feedback_.Fit(handleSize);
}

}  // namespace Vornhelm::UI

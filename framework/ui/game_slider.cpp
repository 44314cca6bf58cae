#include "framework/ui/game_slider.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controller_input_manager.h"
#include "framework/ui/selection_pulse.h"

namespace Vornhelm::UI {

using Input::ControllerInputManager;

eng::SceneObject* GameSlider::SelectionOutline() const {
    return outlineAlive_ ? selectionOutline_ : nullptr;
}

void GameSlider::OnEnable() {
    Slider::OnEnable();
    if (!subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Add(
            this, &GameSlider::OnControllerConnectionUpdate);
        subscribed_ = true;
    }
}

void GameSlider::OnDisable() {
    PulseDown();
    if (subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Remove(
            this, &GameSlider::OnControllerConnectionUpdate);
        subscribed_ = false;
    }
    Slider::OnDisable();
}

void GameSlider::OnDestroy() {
    KillSequences();
    Slider::OnDestroy();
}

void GameSlider::OnSelect(eng::ui::BaseEvent& e) {
    Slider::OnSelect(e);
    PulseUp();
}

void GameSlider::OnDeselect(eng::ui::BaseEvent& e) {
    Slider::OnDeselect(e);
    PulseDown();
}

void GameSlider::Update() {
    SelectionPulse::FitOutline(SelectionOutline(), handleSize, disableSelection);
}

void GameSlider::KillSequences() {
    if (downSequence_.IsActive())
        downSequence_.Kill();
    if (upSequence_.IsActive())
        upSequence_.Kill();
}

void GameSlider::PulseUp() {
    KillSequences();
    eng::ui::RectTransform* handle = HandleRect();
    if (handle && !SelectionOutline() && !disableSelection && ControllerInputManager::connected) {
        selectionOutline_ = &SelectionPulse::CreateOutline(handle->gameObject(), handleSize);
        outlineAlive_ = selectionOutline_->Handle();
    }
    if (handle)
        upSequence_ = SelectionPulse::Up(handle->transform());
    SelectionPulse::ShowOutline(SelectionOutline(), true, disableSelection);
    selected_ = true;
}

void GameSlider::PulseDown() {
    KillSequences();
    if (eng::ui::RectTransform* handle = HandleRect())
        downSequence_ = SelectionPulse::Down(handle->transform());
    SelectionPulse::ShowOutline(SelectionOutline(), false, disableSelection);
    selected_ = false;
}

void GameSlider::OnControllerConnectionUpdate(bool connected) {
    (void)connected;
    if (selected_)
        SelectionPulse::ShowOutline(SelectionOutline(), true, disableSelection);
}

}  // namespace Vornhelm::UI

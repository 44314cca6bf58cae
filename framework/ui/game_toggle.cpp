#include "framework/ui/game_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controller_input_manager.h"
#include "framework/ui/selection_pulse.h"

namespace Vornhelm::UI {

using Input::ControllerInputManager;

eng::SceneObject* GameToggle::SelectionOutline() const {
    return outlineAlive_ ? selectionOutline_ : nullptr;
}

eng::Vec2 GameToggle::OwnSize() const {
    const eng::ui::RectTransform* rect = eng::ui::RectOf(gameObject());
    return rect ? rect->Size() : eng::Vec2(0.0f);
}

void GameToggle::OnEnable() {
    Toggle::OnEnable();
    if (!subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Add(
            this, &GameToggle::OnControllerConnectionUpdate);
        subscribed_ = true;
    }
}

void GameToggle::OnDisable() {
    PulseDown();
    if (subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Remove(
            this, &GameToggle::OnControllerConnectionUpdate);
        subscribed_ = false;
    }
    Toggle::OnDisable();
}

void GameToggle::OnDestroy() {
    KillSequences();
    Toggle::OnDestroy();
}

void GameToggle::OnSelect(eng::ui::BaseEvent& e) {
    Toggle::OnSelect(e);
    PulseUp();
}

void GameToggle::OnDeselect(eng::ui::BaseEvent& e) {
    Toggle::OnDeselect(e);
    PulseDown();
}

void GameToggle::Update() {
    SelectionPulse::FitOutline(SelectionOutline(), OwnSize(), disableSelection);
}

void GameToggle::KillSequences() {
    if (downSequence_.IsActive())
        downSequence_.Kill();
    if (upSequence_.IsActive())
        upSequence_.Kill();
}

void GameToggle::PulseUp() {
    KillSequences();
    if (!SelectionOutline() && !disableSelection && ControllerInputManager::connected) {
        selectionOutline_ = &SelectionPulse::CreateOutline(gameObject(), OwnSize());
        outlineAlive_ = selectionOutline_->Handle();
    }
    upSequence_ = SelectionPulse::Up(transform());
    SelectionPulse::ShowOutline(SelectionOutline(), true, disableSelection);
    selected_ = true;
}

void GameToggle::PulseDown() {
    KillSequences();
    downSequence_ = SelectionPulse::Down(transform());
    SelectionPulse::ShowOutline(SelectionOutline(), false, disableSelection);
    selected_ = false;
}

void GameToggle::OnControllerConnectionUpdate(bool connected) {
    (void)connected;
    if (selected_)
        SelectionPulse::ShowOutline(SelectionOutline(), true, disableSelection);
}

}  // namespace Vornhelm::UI

/*
 * Runs one control's pulse and outline. Select and Deselect both stop any running pulse before
 * starting their own, then update the outline's visibility. A gamepad arriving or leaving while
 * the control is selected has the visibility worked out again.
 */
#include "framework/ui/selection_feedback.h"

#include "engine/core/scene_object.h"
#include "framework/input/controller_input_manager.h"
#include "framework/ui/selection_pulse.h"

namespace Vornhelm::UI {

using Input::ControllerInputManager;

SelectionFeedback::~SelectionFeedback() {
    // The event holds this object's address, so the subscription must end before the object does.
    Disable();
}

eng::SceneObject* SelectionFeedback::Outline() const {
    // The outline is a child of the target and can be destroyed with it; the handle then makes
    // this null, and a later Select may create a new one.
    return outlineAlive_ ? outline_ : nullptr;
}

void SelectionFeedback::Enable() {
    // The flag keeps a repeated Enable from subscribing twice.
    if (!subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Add(
            this, &SelectionFeedback::OnControllerConnectionUpdate);
        subscribed_ = true;
    }
}

void SelectionFeedback::Disable() {
    if (subscribed_) {
        ControllerInputManager::OnControllerConnectionUpdate.Remove(
            this, &SelectionFeedback::OnControllerConnectionUpdate);
        subscribed_ = false;
    }
}

void SelectionFeedback::Kill() {
    if (downSequence_.IsActive())
        downSequence_.Kill();
    if (upSequence_.IsActive())
        upSequence_.Kill();
}

void SelectionFeedback::Select(eng::SceneObject* target, eng::Vec2 outlineSize) {
    Kill();
    if (target && !Outline() && !disableSelection_ && ControllerInputManager::connected) {
        outline_ = &SelectionPulse::CreateOutline(*target, outlineSize);
        outlineAlive_ = outline_->Handle();
    }
    if (target)
        upSequence_ = SelectionPulse::Up(target->transform());
    SelectionPulse::ShowOutline(Outline(), true, disableSelection_);
    selected_ = true;
}

void SelectionFeedback::Deselect(eng::SceneObject* target) {
    Kill();
    if (target)
        downSequence_ = SelectionPulse::Down(target->transform());
    SelectionPulse::ShowOutline(Outline(), false, disableSelection_);
    selected_ = false;
}

void SelectionFeedback::Fit(eng::Vec2 outlineSize) {
    SelectionPulse::FitOutline(Outline(), outlineSize, disableSelection_);
}

// The argument is unused because ShowOutline reads the manager's own connected flag.
void SelectionFeedback::OnControllerConnectionUpdate(bool connected) {
    (void)connected;
    if (selected_)
        SelectionPulse::ShowOutline(Outline(), true, disableSelection_);
}

}  // namespace Vornhelm::UI

#pragma once
// The selection feedback of one of the game's controls (slider, toggle): the scale pulse of
// a target while the control is selected, and the outline around it while a gamepad is
// connected, made the first time the control is selected with one present. A control gets
// it by deriving from SelectionFeedbackControl, naming what pulses and how large the outline
// is.

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/event_handlers.h"

namespace eng {
class SceneObject;
}

namespace Vornhelm::UI {

class SelectionFeedback {
public:
    // disableSelection: the control's own flag, read whenever the outline would show.
    explicit SelectionFeedback(const bool& disableSelection)
        : disableSelection_(disableSelection) {}
    ~SelectionFeedback();
    // Subscribed by its address: not copied or moved.
    SelectionFeedback(const SelectionFeedback&) = delete;
    SelectionFeedback& operator=(const SelectionFeedback&) = delete;

    // Without a target (a slider with no handle) only the selected state and outline change.
    void Select(eng::SceneObject* target, eng::Vec2 outlineSize);
    void Deselect(eng::SceneObject* target);
    // The control's enable and disable: follow gamepads arriving and leaving while enabled.
    void Enable();
    void Disable();
    // Stops both pulses where they are.
    void Kill();
    // Each frame: keeps the outline at the target's size.
    void Fit(eng::Vec2 outlineSize);

    eng::SceneObject* Outline() const;
    bool IsSelected() const { return selected_; }
    const eng::Sequence& UpSequence() const { return upSequence_; }
    const eng::Sequence& DownSequence() const { return downSequence_; }

private:
    void OnControllerConnectionUpdate(bool connected);

    const bool& disableSelection_;
    eng::SceneObject* outline_ = nullptr;
    eng::LifeHandle outlineAlive_;
    eng::Sequence upSequence_;
    eng::Sequence downSequence_;
    bool selected_ = false;
    bool subscribed_ = false;
};

// One of the engine's selectable controls (Base) with the feedback above, passed its
// selection and life-cycle calls.
template <typename Base>
class SelectionFeedbackControl : public Base {
public:
    // ---- template data
    bool disableSelection = false;

    // The outline; made the first time the control is selected with a gamepad present.
    eng::SceneObject* SelectionOutline() const { return feedback_.Outline(); }
    bool IsSelected() const { return feedback_.IsSelected(); }
    const eng::Sequence& UpSequence() const { return feedback_.UpSequence(); }
    const eng::Sequence& DownSequence() const { return feedback_.DownSequence(); }

    void OnSelect(eng::ui::BaseEvent& e) override {
        Base::OnSelect(e);
        feedback_.Select(FeedbackTarget(), OutlineSize());
    }
    void OnDeselect(eng::ui::BaseEvent& e) override {
        Base::OnDeselect(e);
        feedback_.Deselect(FeedbackTarget());
    }

protected:
    void OnEnable() override {
        Base::OnEnable();
        feedback_.Enable();
    }
    void OnDisable() override {
        feedback_.Deselect(FeedbackTarget());
        feedback_.Disable();
        Base::OnDisable();
    }
    void OnDestroy() override {
        feedback_.Kill();
        Base::OnDestroy();
    }
    void Update() override { feedback_.Fit(OutlineSize()); }

    // What pulses and wears the outline (none: nothing pulses), and the outline's size.
    virtual eng::SceneObject* FeedbackTarget() = 0;
    virtual eng::Vec2 OutlineSize() const = 0;

private:
    SelectionFeedback feedback_{disableSelection};
};

}  // namespace Vornhelm::UI

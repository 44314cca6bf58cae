#pragma once
// The game's slider: its handle pulses when the slider is selected and, while a gamepad is
// connected, wears an outline so the focus shows.

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/slider.h"

namespace Vornhelm::UI {

class GameSlider : public eng::ui::Slider {
public:
    // ---- template data
    // Size of the outline around the handle.
    eng::Vec2 handleSize{12.0f, 20.0f};
    bool disableSelection = false;

    // The outline; made the first time the slider is selected with a gamepad present.
    eng::SceneObject* SelectionOutline() const;
    bool IsSelected() const { return selected_; }
    const eng::Sequence& UpSequence() const { return upSequence_; }
    const eng::Sequence& DownSequence() const { return downSequence_; }

    void OnSelect(eng::ui::BaseEvent& e) override;
    void OnDeselect(eng::ui::BaseEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PulseUp();
    void PulseDown();
    void KillSequences();
    void OnControllerConnectionUpdate(bool connected);

    eng::SceneObject* selectionOutline_ = nullptr;
    eng::LifeHandle outlineAlive_;
    eng::Sequence upSequence_;
    eng::Sequence downSequence_;
    bool selected_ = false;
    bool subscribed_ = false;
};

}  // namespace Vornhelm::UI

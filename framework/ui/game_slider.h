#pragma once
// The game's slider: its handle pulses when the slider is selected and, while a gamepad is
// connected, wears an outline so the focus shows.

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/slider.h"
#include "framework/ui/selection_feedback.h"

namespace Vornhelm::UI {

class GameSlider : public eng::ui::Slider {
public:
    // ---- template data
    // Size of the outline around the handle.
    eng::Vec2 handleSize{12.0f, 20.0f};
    bool disableSelection = false;

    // The outline; made the first time the slider is selected with a gamepad present.
    eng::SceneObject* SelectionOutline() const { return feedback_.Outline(); }
    bool IsSelected() const { return feedback_.IsSelected(); }
    const eng::Sequence& UpSequence() const { return feedback_.UpSequence(); }
    const eng::Sequence& DownSequence() const { return feedback_.DownSequence(); }

    void OnSelect(eng::ui::BaseEvent& e) override;
    void OnDeselect(eng::ui::BaseEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    eng::SceneObject* HandleObject();

    SelectionFeedback feedback_{disableSelection};
};

}  // namespace Vornhelm::UI

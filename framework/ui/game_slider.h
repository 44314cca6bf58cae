#pragma once
// The game's slider: its handle pulses when the slider is selected and, while a gamepad is
// connected, wears an outline so the focus shows.

#include "engine/base/math.h"
#include "engine/ui/slider.h"
#include "framework/ui/selection_feedback.h"

namespace Vornhelm::UI {

class GameSlider : public SelectionFeedbackControl<eng::ui::Slider> {
public:
    // ---- template data
    // Size of the outline around the handle.
    eng::Vec2 handleSize{12.0f, 20.0f};

protected:
    eng::SceneObject* FeedbackTarget() override;
    eng::Vec2 OutlineSize() const override { return handleSize; }
};

}  // namespace Vornhelm::UI

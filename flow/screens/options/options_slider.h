#pragma once
// The options screen's slider for one number option (a volume, the interface size): shows
// the stored value and stores every change at once. A drag sounds on its first change and
// then at most once in eleven frames, and letting go always sounds, so a long drag neither
// spams the speaker nor passes without feedback.

#include <cstdint>

#include "engine/ui/event_handlers.h"
#include "flow/screens/options/options_element.h"

namespace eng::ui {
class Slider;
}

namespace Vornhelm::Options {

class OptionsSlider : public OptionsValueElement, public eng::ui::PointerUpHandler {
public:
    // Frames that must pass after a feedback before the next change sounds again.
    static constexpr std::int64_t kFeedbackGap = 10;

    // The frame of the last feedback; -1 lets the next change sound whatever the frame.
    std::int32_t frame = 0;

    void Refresh() override;
    void OnValueChanged(float value);
    void OnPointerUp(eng::ui::PointerEvent& e) override;

    eng::ui::Slider* SliderControl();

protected:
    void Awake() override;
    eng::ui::Selectable* FindOwnControl() override;
};

}  // namespace Vornhelm::Options

/*
 * Ties a slider to one stored number. Waking replaces the slider's listeners with this row's
 * handler, then loads the stored value and the title. Refresh writes to the slider without
 * notifying, so loading a value does not come back as a change to store.
 */
#include "flow/screens/options/options_slider.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "framework/options/global_options.h"

namespace Vornhelm::Options {

eng::ui::Slider* OptionsSlider::SliderControl() {
    return dynamic_cast<eng::ui::Slider*>(Control());
}

eng::ui::Selectable* OptionsSlider::FindOwnControl() {
    return gameObject().GetComponent<eng::ui::Slider>();
}

void OptionsSlider::Awake() {
    if (eng::ui::Slider* slider = SliderControl()) {
        slider->onValueChanged.RemoveAll();
        slider->onValueChanged.Add([this](float value) { OnValueChanged(value); });
    }
    Refresh();
    RefreshTitle();
}

void OptionsSlider::Refresh() {
    if (eng::ui::Slider* slider = SliderControl())
        slider->SetValueWithoutNotify(GlobalOptions::GetFloat(optionsType));
}

void OptionsSlider::OnValueChanged(float value) {
    GlobalOptions::SetFloat(optionsType, value, true);
    std::int64_t now = eng::Time::FrameCount();
    // After feedback in frame 100, changes in frames 101 to 110 are stored silently and one in
    // frame 111 sounds again.
    if (frame == -1 || now - frame > kFeedbackGap) {
        frame = static_cast<std::int32_t>(now);
        Feedback();
    }
}

void OptionsSlider::OnPointerUp(eng::ui::PointerEvent& e) {
    (void)e;
    Feedback();
}

}  // namespace Vornhelm::Options

#include "flow/screens/options/options_slider.h"

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"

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

void OptionsSlider::OnEnable() {
    OptionsElement::OnEnable();
    // The language may have changed while the widget was hidden.
    RefreshTitle();
}

void OptionsSlider::RefreshTitle() {
    if (title)
        title->SetText(Localizer::GetLocalizedText("Options", Enums::ToString(optionsType)));
}

bool OptionsSlider::IsInteractable() {
    eng::ui::Selectable* control = Control();
    return control && control->Interactable();
}

void OptionsSlider::SetInteractable(bool interactable) {
    if (eng::ui::Selectable* control = Control())
        control->SetInteractable(interactable);
}

void OptionsSlider::Refresh() {
    if (eng::ui::Slider* slider = SliderControl())
        slider->SetValueWithoutNotify(GlobalOptions::GetFloat(optionsType));
}

void OptionsSlider::OnGlobalOptionUpdated(Enums::OptionsType type) {
    if (type == Enums::OptionsType::Defaults || type == optionsType)
        Refresh();
}

void OptionsSlider::OnValueChanged(float value) {
    GlobalOptions::SetFloat(optionsType, value, true);
    std::int64_t now = eng::Time::FrameCount();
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

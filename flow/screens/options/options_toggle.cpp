#include "flow/screens/options/options_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"

namespace Vornhelm::Options {

eng::ui::Toggle* OptionsToggle::ToggleControl() {
    return dynamic_cast<eng::ui::Toggle*>(Control());
}

eng::ui::Selectable* OptionsToggle::FindOwnControl() {
    return gameObject().GetComponent<eng::ui::Toggle>();
}

void OptionsToggle::Awake() {
    if (eng::ui::Toggle* toggle = ToggleControl()) {
        toggle->onValueChanged.RemoveAll();
        toggle->onValueChanged.Add([this](bool value) { OnValueChanged(value); });
    }
    Refresh();
    RefreshTitle();
}

void OptionsToggle::OnEnable() {
    OptionsElement::OnEnable();
    // The language may have changed while the widget was hidden.
    RefreshTitle();
}

void OptionsToggle::RefreshTitle() {
    if (title)
        title->SetText(Localizer::GetLocalizedText("Options", Enums::ToString(optionsType)));
}

bool OptionsToggle::IsInteractable() {
    eng::ui::Selectable* control = Control();
    return control && control->Interactable();
}

void OptionsToggle::SetInteractable(bool interactable) {
    if (eng::ui::Selectable* control = Control())
        control->SetInteractable(interactable);
}

void OptionsToggle::Refresh() {
    if (eng::ui::Toggle* toggle = ToggleControl())
        toggle->SetIsOnWithoutNotify(GlobalOptions::GetBool(optionsType));
}

void OptionsToggle::OnGlobalOptionUpdated(Enums::OptionsType type) {
    if (type == Enums::OptionsType::Defaults || type == optionsType)
        Refresh();
}

void OptionsToggle::OnValueChanged(bool value) {
    GlobalOptions::SetBool(optionsType, value, true);
    Feedback();
}

}  // namespace Vornhelm::Options

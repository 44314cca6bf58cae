/*
 * Ties a switch to one stored on/off option: waking wires the handler and then loads the value.
 * Loading does not notify, so it neither stores the option again nor sounds.
 */
#include "flow/screens/options/options_toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/toggle.h"
#include "framework/options/global_options.h"

namespace Vornhelm::Options {

eng::ui::Toggle* OptionsToggle::ToggleControl() {
    return dynamic_cast<eng::ui::Toggle*>(Control());
}

eng::ui::Selectable* OptionsToggle::FindOwnControl() {
    return gameObject().GetComponent<eng::ui::Toggle>();
}

void OptionsToggle::Awake() {
    if (eng::ui::Toggle* toggle = ToggleControl()) {
        // Cleared first, so waking twice cannot leave two handlers that each store and sound.
        toggle->onValueChanged.RemoveAll();
        toggle->onValueChanged.Add([this](bool value) { OnValueChanged(value); });
    }
    Refresh();
    RefreshTitle();
}

void OptionsToggle::Refresh() {
    if (eng::ui::Toggle* toggle = ToggleControl())
        toggle->SetIsOnWithoutNotify(GlobalOptions::GetBool(optionsType));
}

void OptionsToggle::OnValueChanged(bool value) {
    GlobalOptions::SetBool(optionsType, value, true);
    Feedback();
}

}  // namespace Vornhelm::Options

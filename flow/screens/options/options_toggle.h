#pragma once
// The options screen's switch for one on/off option: shows the stored value, stores every
// change at once and answers it with a sound and a soft vibration.

#include "flow/screens/options/options_element.h"

namespace eng::ui {
class Toggle;
}

namespace Vornhelm::Options {

class OptionsToggle : public OptionsValueElement {
public:
    // The control shows the stored value, without reporting a change.
    void Refresh() override;
    void OnValueChanged(bool value);

    eng::ui::Toggle* ToggleControl();

protected:
    void Awake() override;
    eng::ui::Selectable* FindOwnControl() override;
};

}  // namespace Vornhelm::Options

#pragma once
// The knob of an on/off switch: it glides to the right end of the track while its toggle is
// on and to the left end while it is off, so a switch reads at a glance.

#include "engine/core/component.h"

namespace eng::ui {
class RectTransform;
class Toggle;
}  // namespace eng::ui

namespace UI::Screens {

class ToggleSwitchKnob : public eng::Component {
public:
    static constexpr float kGlideTime = 0.12f;

    eng::ui::Toggle* toggle = nullptr;
    eng::ui::RectTransform* knob = nullptr;
    // The knob's anchored x at each end.
    float offX = 0.0f;
    float onX = 0.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float Target() const;
};

}  // namespace UI::Screens

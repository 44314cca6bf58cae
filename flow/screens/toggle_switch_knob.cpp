/*
 * Moves the knob along x by a bounded step each frame until it meets the end its toggle calls for,
 * while enabling jumps there directly.
 */
#include "flow/screens/toggle_switch_knob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace UI::Screens {

float ToggleSwitchKnob::Target() const {
    return toggle && toggle->IsOn() ? onX : offX;
}

void ToggleSwitchKnob::OnEnable() {
    // A switch that appears shows its state at once rather than gliding into it.
    if (knob)
        knob->SetAnchoredPosition({Target(), knob->AnchoredPosition().y});
}

void ToggleSwitchKnob::Update() {
    if (!knob)
        return;
    eng::Vec2 at = knob->AnchoredPosition();
    float target = Target();
    if (at.x == target)
        return;
    // Speed is constant: with ends at 0 and 40, a frame of 0.03 s moves 10. Clamping lands exactly
    // on the target, so the equality test above can end the motion.
    float step = std::fabs(onX - offX) * eng::Time::UnscaledDeltaTime() / kGlideTime;
    float next = at.x < target ? std::min(at.x + step, target) : std::max(at.x - step, target);
    knob->SetAnchoredPosition({next, at.y});
}

}  // namespace UI::Screens

#pragma once
// What the game's slider and toggle share when selected: a short scale pulse up (held at
// 1.1 while selected) and back down, and the outline shown around the selected control
// while a gamepad is connected, so a player on a pad can see where the focus is.

#include "engine/base/math.h"
#include "engine/tween/sequence.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Vornhelm::UI::SelectionPulse {

inline constexpr const char* kOutlineName = "SelectionOutline";

// 1.15 over 0.15 s, 1.05 over 0.15 s, then 1.1 over 0.1 s.
eng::Sequence Up(eng::Transform& target);
// 0.95 over 0.1 s, 1.05 over 0.1 s, then 1 over 0.05 s.
eng::Sequence Down(eng::Transform& target);

// A new outline object as a child of parent (its local placement kept), sized `size`,
// ignored by layout groups.
eng::SceneObject& CreateOutline(eng::SceneObject& parent, eng::Vec2 size);

// Shown only when asked, selection is not disabled and a gamepad is connected.
void ShowOutline(eng::SceneObject* outline, bool show, bool disableSelection);

// Resizes the outline to target when it is showing and differs from it.
void FitOutline(eng::SceneObject* outline, eng::Vec2 target, bool disableSelection);

}  // namespace Vornhelm::UI::SelectionPulse

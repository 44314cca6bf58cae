#pragma once
// The game's toggle: it pulses when selected and, while a gamepad is connected, wears an
// outline so the focus shows.

#include "engine/base/math.h"
#include "engine/ui/toggle.h"
#include "framework/ui/selection_feedback.h"

namespace Vornhelm::UI {

class GameToggle : public SelectionFeedbackControl<eng::ui::Toggle> {
protected:
    eng::SceneObject* FeedbackTarget() override { return &gameObject(); }
    // Its own size.
    eng::Vec2 OutlineSize() const override;
};

}  // namespace Vornhelm::UI

#pragma once
// The game's toggle: it pulses when selected and, while a gamepad is connected, wears an
// outline so the focus shows.

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/toggle.h"
#include "framework/ui/selection_feedback.h"

namespace Vornhelm::UI {

class GameToggle : public eng::ui::Toggle {
public:
    // ---- template data
    bool disableSelection = false;

    // The outline; made the first time the toggle is selected with a gamepad present.
    eng::SceneObject* SelectionOutline() const { return feedback_.Outline(); }
    bool IsSelected() const { return feedback_.IsSelected(); }
    const eng::Sequence& UpSequence() const { return feedback_.UpSequence(); }
    const eng::Sequence& DownSequence() const { return feedback_.DownSequence(); }

    void OnSelect(eng::ui::BaseEvent& e) override;
    void OnDeselect(eng::ui::BaseEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    eng::Vec2 OwnSize() const;

    SelectionFeedback feedback_{disableSelection};
};

}  // namespace Vornhelm::UI

#pragma once
// The game's toggle: it pulses when selected and, while a gamepad is connected, wears an
// outline so the focus shows.

#include "engine/base/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/toggle.h"

namespace Vornhelm::UI {

class GameToggle : public eng::ui::Toggle {
public:
    // ---- template data
    bool disableSelection = false;

    // The outline; made the first time the toggle is selected with a gamepad present.
    eng::SceneObject* SelectionOutline() const;
    bool IsSelected() const { return selected_; }
    const eng::Sequence& UpSequence() const { return upSequence_; }
    const eng::Sequence& DownSequence() const { return downSequence_; }

    void OnSelect(eng::ui::BaseEvent& e) override;
    void OnDeselect(eng::ui::BaseEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void PulseUp();
    void PulseDown();
    void KillSequences();
    eng::Vec2 OwnSize() const;
    void OnControllerConnectionUpdate(bool connected);

    eng::SceneObject* selectionOutline_ = nullptr;
    eng::LifeHandle outlineAlive_;
    eng::Sequence upSequence_;
    eng::Sequence downSequence_;
    bool selected_ = false;
    bool subscribed_ = false;
};

}  // namespace Vornhelm::UI

#pragma once
// An on/off control. In a ToggleGroup at most one toggle is on: switching one on switches
// the previous one off, and that one reports its change too.

#include <vector>

#include "engine/base/lifetime.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    UiEvent<bool> onValueChanged;
    // Shown while on (a check mark); hidden while off.
    Graphic* graphic = nullptr;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit(BaseEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void InternalToggle();
    void UpdateGraphic();

    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
    LifeHandle groupAlive_;
};

class ToggleGroup : public Component {
public:
    // Whether clicking the one toggle that is on may switch it off.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Switches every other toggle of the group off (reporting the change when notify).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace eng::ui

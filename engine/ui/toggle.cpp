/*
 * Clicks and submits flip the state through Set, which settles it with the group before updating
 * the graphic and telling listeners. The group works back through the same Set on its other
 * members, so each of them updates its own graphic and reports its own change. Toggles are in the
 * group's list only while enabled.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace eng::ui {

ToggleGroup* Toggle::Group() const {
    return groupAlive_.Alive() ? group_ : nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = Group())
        old->Unregister(*this);
    group_ = group;
    groupAlive_ = group ? group->Handle() : LifeHandle{};
    // A disabled toggle only remembers the group; OnEnable registers it later.
    if (group && IsActiveAndEnabled()) {
        group->Register(*this);
        if (isOn_)
            group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = Group())
        g->Register(*this);
    UpdateGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = Group())
        g->Unregister(*this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = Group())
        g->Unregister(*this);
}

void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on)
        return;
    // Stored before the group is asked, because AnyTogglesOn reads it. When this toggle goes on,
    // the others are switched off by nested calls to Set, and they stay off because this one
    // already counts as on.
    isOn_ = on;
    ToggleGroup* g = Group();
    if (g && g->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // Switching off the last toggle that is on is undone here unless the group allows it.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, notify);
        }
    }
    UpdateGraphic();
    if (notify)
        onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEvent& e) {
    if (e.button != PointerButton::Left)
        return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEvent&) {
    InternalToggle();
}

void Toggle::UpdateGraphic() {
    if (graphic)
        graphic->SetEnabled(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->IsOn())
            out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Copy: a listener may move toggles in or out of the group.
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (t == &toggle)
            continue;
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this, Set would turn the last toggle straight back on. The caller's setting is
    // restored after the loop.
    allowSwitchOff = true;
    auto toggles = toggles_;
    for (Toggle* t : toggles) {
        if (notify) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Both SetGroup and OnEnable may register a toggle, so a repeat is ignored.
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles_, &toggle);
}

}  // namespace eng::ui

#pragma once
// Base of the options screen's widgets: one widget shows one option of the registry in its
// control and writes every change back. The control is the one set in the template, else the
// matching control on the widget's own object, found on first use.

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "framework/options/options_type.h"

namespace eng::ui {
class Label;
class Selectable;
}  // namespace eng::ui

namespace Vornhelm::Options {

class OptionsElement : public eng::Component {
public:
    Enums::OptionsType optionsType = Enums::OptionsType::Vibrations;
    // May be absent.
    eng::ui::Label* title = nullptr;
    eng::ui::Selectable* selectable = nullptr;

    // The control, looked up on the widget's object when the template set none.
    eng::ui::Selectable* Control();
    // Pass through to the control; false without one.
    bool IsInteractable();
    void SetInteractable(bool interactable);

    // The feedback of a change: the Button sound at level 0.5, then a soft vibration.
    static void Feedback();

protected:
    virtual eng::ui::Selectable* FindOwnControl() = 0;
    // The title's text in the current language.
    virtual void RefreshTitle() = 0;
    // While enabled: follows the registry's updates and the language, refreshed at once.
    void OnEnable() override;
    void OnDisable() override;
    void Subscribe();
    void Unsubscribe();
    virtual void Refresh() = 0;
    virtual void OnGlobalOptionUpdated(Enums::OptionsType type) = 0;

private:
    eng::LifeHandle selectableAlive_;
    bool looked_ = false;
};

// A widget for one value of the registry (a switch, a slider): titled with the option's name
// in the current language, refreshed when that option or all of them change.
class OptionsValueElement : public OptionsElement {
public:
    void OnGlobalOptionUpdated(Enums::OptionsType type) override;

protected:
    // Also retitles: the language may have changed while the widget was hidden.
    void OnEnable() override;
    void RefreshTitle() override;
};

}  // namespace Vornhelm::Options

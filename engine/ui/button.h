#pragma once
// A push button: clicked by a pointer released over it after pressing it, or by the
// gamepad's submit while selected.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng::ui {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEvent& e) override;
    void OnSubmit(BaseEvent& e) override;

protected:
    // Runs the click listeners when active and interactable.
    virtual void Press();
};

}  // namespace eng::ui

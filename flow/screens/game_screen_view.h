#pragma once
// The pattern the menu screens' views share: showing a view makes its controls interactable,
// hiding it makes them inert, so a hidden screen never reacts to a stray press.

#include <vector>

#include "framework/state/game_base_view.h"

namespace eng::ui {
class Selectable;
}

namespace UI::Screens {

class GameScreenView : public Vornhelm::UI::GameBaseView {
public:
    void OnViewShow(float delay = 0.0f) override;
    void OnViewHide() override;
    void ButtonInteractable(bool interactable) override;

protected:
    // The controls ButtonInteractable switches, in order.
    virtual std::vector<eng::ui::Selectable*> Controls() const = 0;
};

}  // namespace UI::Screens

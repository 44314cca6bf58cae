#pragma once
// The state of the choice of a new game's mode. Back returns to the main menu.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameNewGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameNewGameView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

private:
    void BindView(UI::Screens::GameNewGameView& view);
};

}  // namespace States

#pragma once
// The state of the list of saved games to continue. Back returns to the main menu.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameLoadGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameLoadGameView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

private:
    void BindView(UI::Screens::GameLoadGameView& view);
};

}  // namespace States

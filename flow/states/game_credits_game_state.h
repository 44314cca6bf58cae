#pragma once
// The state of the credits screen. Back returns to the main menu.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameCreditsGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameCreditsView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

private:
    void BindView(UI::Screens::GameCreditsView& view);
};

}  // namespace States

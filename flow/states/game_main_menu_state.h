#pragma once
// The screen the game opens on after launch and returns to from every other screen: New,
// Load, Options, Credits and the community page, with the menu music and ambience.

#include "flow/screens/menu_views.h"
#include "framework/state/base_state.h"

namespace States {

class GameMainMenuState : public Vornhelm::State::BaseViewState<UI::Screens::GameMainMenuView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override {}
    void FixedUpdateState() override;

    void OnDiscord();

private:
    void BindView(UI::Screens::GameMainMenuView& view);
};

}  // namespace States

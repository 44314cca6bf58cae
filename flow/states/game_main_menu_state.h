#pragma once
// The screen the game opens on after launch and returns to from every other screen:
// Continue (the latest saved game, shown only when there is one), New, Load, Options,
// Credits and the community page, with the menu music and ambience.

#include "flow/screens/menu_views.h"
#include "flow/states/game_start_transition.h"
#include "framework/state/base_state.h"

namespace States {

class GameMainMenuState : public Vornhelm::State::BaseViewState<UI::Screens::GameMainMenuView> {
public:
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override {}
    void FixedUpdateState() override;

    // Continues the saved game with the latest date through the screen transition. Nothing
    // happens without one, and a game that fails the session check is not started.
    void OnContinueGame();
    void OnDiscord();

    const GameStartTransition& Starter() const { return starter_; }

private:
    void BindView(UI::Screens::GameMainMenuView& view);

    GameStartTransition starter_;
};

}  // namespace States

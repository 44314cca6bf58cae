#pragma once
// The screen the game opens on after launch and returns to from every other screen:
// Continue (the latest saved game that can be continued, shown only when there is one), New,
// Load, Options, Credits and the community page (shown only when its address is set), with
// the menu music and ambience.

#include <set>
#include <string>

#include "board/save_records.h"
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

    // Continues, through the screen transition, the saved game with the latest date among
    // those that pass the session check. Without one Continue is hidden.
    void OnContinueGame();
    void OnDiscord();

    const GameStartTransition& Starter() const { return starter_; }

private:
    void BindView(UI::Screens::GameMainMenuView& view);
    // The latest saved game that passes the session check, or null. Newer ones that fail it
    // are logged and told to the player on the message banner, each once a run.
    const Save::Structs::SaveSession* LatestPlayableSession();
    void ShowContinue(bool shown);

    GameStartTransition starter_;
    std::set<std::string> toldRefused_;
};

}  // namespace States

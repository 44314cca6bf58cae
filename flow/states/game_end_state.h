#pragma once
// The end of a game: it counts the final score up beside the mode's previous best, and at
// once closes the finished game in the profile (session and picture removed, a new best
// stored, saved) and reports the score to the mode's leaderboard when signed in. Restart
// begins a game with the same settings; the other buttons go to the menu or the leaderboard.

#include <cstdint>
#include <string>

#include "engine/tween/tween.h"
#include "flow/screens/menu_views.h"
#include "flow/states/game_start_transition.h"
#include "framework/state/base_state.h"

namespace UI::Screens {
class LeaderboardService;
}

namespace States {

class GameEndState : public Vornhelm::State::BaseViewState<UI::Screens::GameEndView> {
public:
    // The games service the screen reports to; the platform's when left unset.
    UI::Screens::LeaderboardService* leaderboards = nullptr;

    void OnStateEnter() override;
    void OnStateLeave() override;

    // Called by the running game right after it changed to this state, with the final score.
    void SetScore(std::int64_t score);

    void OnRestart();
    void OnBackToMainMenu();
    void OnLeaderboard();

    // The leaderboard of a mode: "endless", "classic5", "classic7"; empty for Custom.
    static std::string GetLeaderboardId(std::int32_t gameMode);

    const eng::Tween& CountUp() const { return countUp_; }
    const GameStartTransition& Starter() const { return starter_; }

private:
    void BindView(UI::Screens::GameEndView& view);
    UI::Screens::LeaderboardService& Leaderboards() const;

    // Kept so that a count still running from the game before never writes over this one.
    eng::Tween countUp_;
    float countProgress_ = 0.0f;
    GameStartTransition starter_;
};

}  // namespace States

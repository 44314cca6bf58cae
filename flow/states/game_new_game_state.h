#pragma once
// The choice of a new game's mode: four presets with their descriptions and best scores,
// the last choice kept between visits, and Start, which begins a game of the chosen mode
// through the screen transition. Back returns to the main menu.

#include <cstdint>

#include "board/save_records.h"
#include "flow/screens/menu_views.h"
#include "flow/states/game_start_transition.h"
#include "framework/state/base_state.h"

namespace States {

class GameNewGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameNewGameView> {
public:
    // The chosen mode; 0 until the first choice.
    std::int32_t selectedMode = 0;
    // The chosen mode's preset, rebuilt by every choice.
    Save::Structs::GameConfig config;

    GameNewGameState() = default;
    // The release event is static: it must not outlive the state that listens to it.
    ~GameNewGameState() override;

    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;

    // A mode button: marks it, rebuilds the preset and shows the mode's text and best score.
    // An index outside the mode buttons is ignored.
    void OnGameMode(std::int32_t mode);
    void OnStartGame();
    // Any game button's release while the screen is current: keeps the chosen mode marked.
    void OnDeselectingButton(Vornhelm::UI::GameButton* button);

    const GameStartTransition& Starter() const { return starter_; }

private:
    void BindView(UI::Screens::GameNewGameView& view);

    GameStartTransition starter_;
    bool subscribed_ = false;
};

}  // namespace States

#include "board/game_grid.h"
#include "engine/base/log.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"

namespace Grid {

// The save goes on in the background; the run does not wait for it.
void GameGrid::SaveRunningGame() const {
    eng::log::Info("Should save");
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    if (!app)
        return;
    if (auto* running = app->GetState<States::GameRunningGameState>())
        running->SaveGame();
}

}  // namespace Grid

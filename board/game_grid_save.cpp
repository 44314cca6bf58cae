#include "board/game_grid.h"
#include "board/session_saver.h"
#include "engine/base/log.h"
#include "framework/application/game_application.h"
#include "framework/state/base_state.h"

namespace Grid {

// The save goes on in the background; the run does not wait for it.
void GameGrid::SaveRunningGame() const {
    eng::log::Info("Should save");
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    if (!app)
        return;
    for (Vornhelm::State::BaseState* state : app->States().States()) {
        if (auto* saver = dynamic_cast<SessionSaver*>(state)) {
            saver->SaveGame();
            return;
        }
    }
}

}  // namespace Grid

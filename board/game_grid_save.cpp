#include "board/game_grid.h"
#include "engine/base/log.h"
#include "framework/application/game_application.h"

namespace Grid {

void GameGrid::SaveRunningGame() const {
    eng::log::Info("Should save");
}

}  // namespace Grid

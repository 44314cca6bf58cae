/*
 * Forwards input calls to the board currently set, and answers for a missing board with false,
 * nothing or an empty list. It keeps no state but the borrowed board pointer, so whoever sets it
 * must clear it before the board goes.
 */
#include "flow/game/board_input.h"

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "engine/core/transform.h"

namespace Game {

bool BoardInput::HasArmedPowerUp() const {
    return board_ && board_->PowerUpActive();
}

void BoardInput::OnGridMovePosition(const eng::Vec3& worldPoint) {
    if (board_)
        board_->OnGridMovePosition(worldPoint);
}

bool BoardInput::OnGridPosition(const eng::Vec3& worldPoint) {
    return board_ && board_->OnGridPosition(worldPoint);
}

void BoardInput::RotateBoardTween(float degrees, float seconds) {
    if (board_)
        board_->RotateBoardTween(degrees, seconds);
}

std::vector<const eng::Transform*> BoardInput::TileTransforms() const {
    std::vector<const eng::Transform*> transforms;
    if (!board_)
        return transforms;
    transforms.reserve(board_->Tiles().size());
    for (const Grid::TileTable::Entry& entry : board_->Tiles()) {
        // An entry without a tile still adds a null, so index i here matches entry i of the
        // board's table; callers must check each pointer.
        Grid::GameGridTile* tile = entry.Present();
        transforms.push_back(tile ? &tile->transform() : nullptr);
    }
    return transforms;
}

}  // namespace Game

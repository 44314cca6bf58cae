#pragma once
// The board as board input sees it while a game runs: the running game hands this view of
// the application's board to the input manager, which lives below the board's layer.

#include <vector>

#include "framework/input/input_board.h"

namespace Grid {
class GameGrid;
}

namespace Game {

class BoardInput : public Vornhelm::Input::InputBoard {
public:
    // The board to act on; null makes every call a no-op.
    void SetBoard(Grid::GameGrid* board) { board_ = board; }
    Grid::GameGrid* Board() const { return board_; }

    bool HasArmedPowerUp() const override;
    void OnGridMovePosition(const eng::Vec3& worldPoint) override;
    bool OnGridPosition(const eng::Vec3& worldPoint) override;
    void RotateBoardTween(float degrees, float seconds) override;
    std::vector<const eng::Transform*> TileTransforms() const override;

private:
    Grid::GameGrid* board_ = nullptr;
};

}  // namespace Game

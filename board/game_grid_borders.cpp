#include "board/cell_math.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"

namespace Grid {

using Enums::BorderDirections;

void GameGrid::GridGenerateBorders() {
    struct Probe {
        int dx;
        int dy;
        BorderDirections bit;
    };
    static constexpr Probe kAround[] = {
        {0, 1, BorderDirections::North},       {1, 0, BorderDirections::East},
        {0, -1, BorderDirections::South},      {-1, 0, BorderDirections::West},
        {1, 1, BorderDirections::NorthEast},   {1, -1, BorderDirections::SouthEast},
        {-1, -1, BorderDirections::SouthWest}, {-1, 1, BorderDirections::NorthWest},
    };
    std::vector<GameGridTile*> adjust;
    for (const auto& entry : tiles_) {
        GameGridTile* tile = entry.Present();
        if (!tile)
            continue;
        BorderDirections open = BorderDirections::None;
        for (const Probe& p : kAround) {
            if (!tiles_.Contains(OffsetCell(entry.key, p.dx, p.dy)))
                open |= p.bit;
        }
        if (tile->ConstructTile(open))
            adjust.push_back(tile);
    }
    // Pairs at corner-only contacts read the diagonal tile's concave count, which the later
    // tile of the table must see first: hence from the end of the list.
    for (auto it = adjust.rbegin(); it != adjust.rend(); ++it)
        (*it)->CheckCornerOuterAdjustment(*this);
    for (const auto& entry : tiles_) {
        if (GameGridTile* tile = entry.Present())
            tile->CheckSides(*this);
    }
}

}  // namespace Grid

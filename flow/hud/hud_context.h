#pragma once
// What the in-game interface asks of the rest of the game, in one place: the board (the
// application's unless an element was given its own), arming it with a power-up, whether it
// is busy changing (a merge run or a Merge pull), a localized text and clearing the
// interface selection.

#include <string>
#include <string_view>

#include "board/grid_enums.h"

namespace Grid {
class GameGrid;
}

namespace UI::Elements::Hud {

// The preferred board when set, else the application's; null when there is neither.
Grid::GameGrid* Board(Grid::GameGrid* preferred);

// Arms the power-up on the board, or disarms it with None.
void ArmBoard(Grid::GameGrid* board, Grid::Enums::PowerUp powerUp);

bool BoardBusy(const Grid::GameGrid* board);

// The text of a key of a string table in the selected language (or the fallback one), through
// the game's one lookup; a missing entry shows as such rather than vanishing.
std::string LocalizedText(std::string_view table, std::string_view key);

// Drops the gamepad focus (the event system's selection).
void ClearInterfaceSelection();

}  // namespace UI::Elements::Hud

#pragma once
// What a game is, as the robot compares it: the board's cells in table order with their
// items and quests, the two queued items, the four power-up stocks, the meter, the score and
// the board generator's state. Read from the live game (its components, not its save code)
// or from a saved session, so the two can be held side by side.

#include <cstdint>
#include <string>
#include <vector>

#include "board/save_records.h"

namespace Grid {
class GameGrid;
}
namespace UI::Screens {
class GameRunningView;
}

namespace robot {

struct GamePicture {
    // "x,y", then " V3" / " O1" with "+" for a bonus mark, then " ?V2" for a quest.
    std::vector<std::string> cells;
    // "V0" per queued item, the first slot's first.
    std::vector<std::string> queue;
    // Move, Delete, LevelUp, Merge.
    std::vector<std::int32_t> stocks;
    float meterCurrent = 0.0f;
    float meterGoal = 0.0f;
    std::int64_t score = 0;
    std::vector<std::int32_t> randomState;

    friend bool operator==(const GamePicture&, const GamePicture&) = default;

    // The parts that differ, in words, or empty.
    std::string DifferenceFrom(const GamePicture& other) const;
    // Only the cells: what a board looks like once its interface has been emptied.
    bool SameBoard(const GamePicture& other) const { return cells == other.cells; }
};

// "V3" for a village item of tier 3, "O1" for an obstacle of tier 1.
std::string ItemName(Grid::Enums::GameItemType type, Grid::Enums::GameTier tier);
// "x,y".
std::string CellName(int x, int y);

GamePicture PictureOfGame(const Grid::GameGrid& board, const UI::Screens::GameRunningView& view);
GamePicture PictureOfSession(const Save::Structs::SaveSession& session);

}  // namespace robot

#pragma once
// The open quests of a board with quests: their markers in the order they were added, and
// the board and generator they are drawn with. Made by the first board with quests and kept
// for later boards.

#include <vector>

#include "engine/base/lifetime.h"

namespace Grid {
class GameGrid;
class GameQuestItem;
class GameRandom;
}  // namespace Grid
namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Game {

class GameQuestManager {
public:
    GameQuestManager(Grid::GameGrid& grid,
                     const Vornhelm::Databases::GameResourceDatabase* database,
                     Grid::GameRandom* random);

    // Tiles per quest.
    int questMod = 10;

    // Rebinds the manager to a new board and its generator.
    void Reset(Grid::GameGrid& grid, Grid::GameRandom* random);

    const std::vector<Grid::GameQuestItem*>& Quests() const { return quests_; }
    // A marker that a tile now shows, at the end of the list.
    void AddQuest(Grid::GameQuestItem* quest);
    // Drops the first entry of the marker and destroys it; its tile shows no quest from now.
    void RemoveQuest(Grid::GameQuestItem* quest);
    // Tops the open quests up after a board change. Draws nothing yet: the quest draw
    // (candidate tiles, kinds and tiers) comes with the rules of board growth.
    void GenerateQuests(bool newGame);

private:
    Grid::GameGrid* grid_;
    const Vornhelm::Databases::GameResourceDatabase* database_;
    Grid::GameRandom* random_;
    std::vector<Grid::GameQuestItem*> quests_;
};

}  // namespace Game

#pragma once
// The open quests of a board with quests: their markers in the order they were added, and
// the board and generator they are drawn with. Made by the first board with quests and kept
// for later boards.

#include <optional>
#include <utility>
#include <vector>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/base/lifetime.h"

namespace Grid {
class GameGrid;
class GameGridTile;
class GameQuestItem;
class GameRandom;
}  // namespace Grid
namespace Vornhelm::Databases {
class GameResourceDatabase;
}

namespace Game {

class GameQuestManager {
public:
    using GameTier = Grid::Enums::GameTier;
    using GameItemType = Grid::Enums::GameItemType;
    using QuestDraw = std::pair<GameTier, GameItemType>;

    GameQuestManager(Grid::GameGrid& grid,
                     const Vornhelm::Databases::GameResourceDatabase* database,
                     Grid::GameRandom* random);

    // Tiles per quest.
    int questMod = 10;

    // Rebinds the manager to a new board and its generator.
    void Reset(Grid::GameGrid& grid, Grid::GameRandom* random);

    const std::vector<Grid::GameQuestItem*>& Quests() const { return quests_; }
    // Empties the list, then takes the saved quests over, or draws new ones when there are
    // none (null or empty).
    void SetupQuests(const std::vector<Save::Structs::SaveQuest>* savedQuests);
    // Destroys the markers still standing and empties the list.
    void ResetQuests();
    // Lists the markers the restored tiles show, in saved order.
    void RestoreQuests(const std::vector<Save::Structs::SaveQuest>& saveQuests);
    // Tops the open quests up to one per questMod tiles (at least one), on edge tiles; a new
    // game draws at least one.
    void GenerateQuests(bool newGame);
    // The tiles, in table order, with fewer than maxNeighbours tiles among the eight cells
    // around them.
    std::vector<Grid::GameGridTile*> GetAvailableTiles(int maxNeighbours) const;
    // The mean tier of the placed items, rounded up; 0 without items.
    int GetAverageTier() const;
    // Draws the kind (unless forced) and the tier of one quest.
    QuestDraw GetQuests(int averageTier, std::optional<GameItemType> forcedType);
    // A marker that a tile now shows, at the end of the list (once only).
    void AddQuest(Grid::GameQuestItem* quest);
    // Drops the first entry of the marker and destroys it; its tile shows no quest from now.
    void RemoveQuest(Grid::GameQuestItem* quest);
    // Kept for callers of older builds; quests come back through RestoreQuests.
    void LoadQuests() {}

private:
    struct Listed {
        Grid::GameQuestItem* quest = nullptr;
        eng::LifeHandle alive;
    };
    bool IsListed(const Grid::GameQuestItem* quest) const;
    void Rebuild();

    Grid::GameGrid* grid_;
    const Vornhelm::Databases::GameResourceDatabase* database_;
    Grid::GameRandom* random_;
    std::vector<Listed> listed_;
    // The plain view of listed_ that Quests() hands out.
    std::vector<Grid::GameQuestItem*> quests_;
};

}  // namespace Game

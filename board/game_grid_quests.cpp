/*
 * Ends a quest on a tile and rewards it by growing the board: free cells around the tile become
 * new tiles, the borders are rebuilt, and the quest makes way for new ones. The listeners hear of
 * it last, when the tile count is final.
 */
#include <algorithm>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_manager.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "world/effects/game_visual_effect_manager.h"

namespace Grid {

using Vornhelm::Managers::GameVisualEffectManager;

void GameGrid::FinishQuest(GameGridTile* tile) {
    if (!tile)
        return;
    std::vector<eng::Int3> free;
    for (const eng::Int3& cell : GetNeighbourTiles(tile->key)) {
        if (!tiles_.Contains(cell))
            free.push_back(cell);
    }
    for (const eng::Int3& cell : GetDiagonalTiles(tile->key)) {
        if (!tiles_.Contains(cell))
            free.push_back(cell);
    }
    // Drawn even when no cell is free, so the generator's sequence does not depend on it.
    int grow = 2;
    if (random_)
        grow = random_->NextRange(2, 4);
    else
        eng::log::Warning("FinishQuest: the board has no generator; growing by {0}", grow);
    auto* effects = GameVisualEffectManager::Instance();
    // Side cells come before diagonal ones in the list, so they are filled first. With grow at 3
    // and one free cell, one tile is added; with none, the quest still ends.
    int count = std::min(grow, static_cast<int>(free.size()));
    for (int i = 0; i < count; ++i) {
        GameGridTile* added = CreateTile(free[static_cast<std::size_t>(i)]);
        if (added && effects) {
            effects->PlayVFX(GameVisualEffectManager::VisualEffectType::Build,
                             added->transform().Position(), false, nullptr);
        }
    }
    // Done once after all tiles exist, because each new tile closes sides of its neighbours.
    GridGenerateBorders();
    if (questManager_ && tile->HasQuest())
        questManager_->RemoveQuest(tile->SpawnedQuest());
    else
        tile->ClearQuest();
    if (questManager_)
        questManager_->GenerateQuests(false);
    OnQuest.Raise();
    OnBoardSize.Raise(static_cast<std::int32_t>(tiles_.size()));
}

}  // namespace Grid

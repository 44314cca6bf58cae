#include "board/game_quest_manager.h"

#include <algorithm>

#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace Game {

GameQuestManager::GameQuestManager(Grid::GameGrid& grid,
                                   const Vornhelm::Databases::GameResourceDatabase* database,
                                   Grid::GameRandom* random)
    : grid_(&grid), database_(database), random_(random) {}

void GameQuestManager::Reset(Grid::GameGrid& grid, Grid::GameRandom* random) {
    grid_ = &grid;
    random_ = random;
}

void GameQuestManager::AddQuest(Grid::GameQuestItem* quest) {
    if (quest)
        quests_.push_back(quest);
}

void GameQuestManager::RemoveQuest(Grid::GameQuestItem* quest) {
    auto it = std::find(quests_.begin(), quests_.end(), quest);
    if (it != quests_.end())
        quests_.erase(it);
    if (!quest || !quest->Handle().Alive())
        return;
    eng::SceneObject* parent = quest->gameObject().Parent();
    auto* tile = parent ? parent->GetComponent<Grid::GameGridTile>() : nullptr;
    if (tile && tile->SpawnedQuest() == quest)
        tile->ClearQuest();
    else
        eng::Destroy(&quest->gameObject());
}

void GameQuestManager::GenerateQuests(bool newGame) {
    (void)newGame;
}

}  // namespace Game

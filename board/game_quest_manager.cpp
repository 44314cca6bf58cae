/*
 * Keeps a board's open quest markers, draws new ones and ends them. SetupQuests empties the list,
 * then either lists the markers that restored tiles already show or draws fresh ones; both ways
 * end in AddQuest. Each entry pairs a raw marker pointer with a lifetime handle, because a marker
 * can be destroyed along with its tile while it is still listed. A plain copy of the pointers is
 * rebuilt after each change of the list. Random choices come from the board's generator, so the
 * order of the draws is part of the result.
 */
#include "board/game_quest_manager.h"

#include <algorithm>
#include <cmath>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_random.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace Game {

using Grid::GameGridTile;
using Grid::GameQuestItem;

namespace {

// Tier caps of a drawn quest, and after the raise on a same-kind item.
constexpr int kVillageDrawCap = 7;
constexpr int kObstacleDrawCap = 2;
constexpr int kVillageCap = 9;
constexpr int kObstacleCap = 4;
constexpr int kCandidateNeighbours = 6;

// Ends a marker's quest at once: through its tile when the tile still shows it, so the tile
// is free for a new quest in the same step.
void DropMarker(GameQuestItem* quest) {
    // The marker must still be alive here, since its parent is reached through it.
    eng::SceneObject* parent = quest->gameObject().Parent();
    auto* tile = parent ? parent->GetComponent<GameGridTile>() : nullptr;
    // If the tile has moved on to another quest, clearing it would end the wrong one, so just this
    // marker is destroyed.
    if (tile && tile->SpawnedQuest() == quest)
        tile->ClearQuest();
    else
        eng::Destroy(&quest->gameObject());
}

}  // namespace

GameQuestManager::GameQuestManager(Grid::GameGrid& grid,
                                   const Vornhelm::Databases::GameResourceDatabase* database,
                                   Grid::GameRandom* random)
    : grid_(&grid), database_(database), random_(random) {}

// The list is left alone here: entries of the previous board stay until ResetQuests, which
// SetupQuests runs first, drops them.
void GameQuestManager::Reset(Grid::GameGrid& grid, Grid::GameRandom* random) {
    grid_ = &grid;
    random_ = random;
}

// Has to follow every change of listed_, or Quests() would hand out stale pointers. Iterators into
// Quests() do not survive it.
void GameQuestManager::Rebuild() {
    quests_.clear();
    for (const Listed& entry : listed_)
        quests_.push_back(entry.quest);
}

bool GameQuestManager::IsListed(const GameQuestItem* quest) const {
    return std::any_of(listed_.begin(), listed_.end(),
                       [quest](const Listed& entry) { return entry.quest == quest; });
}

void GameQuestManager::SetupQuests(const std::vector<Save::Structs::SaveQuest>* savedQuests) {
    ResetQuests();
    if (savedQuests && !savedQuests->empty())
        RestoreQuests(*savedQuests);
    else
        GenerateQuests(true);
}

void GameQuestManager::ResetQuests() {
    if (listed_.empty())
        return;
    // Markers of an earlier board may have gone with its tiles already.
    for (const Listed& entry : listed_) {
        if (entry.alive.Alive())
            DropMarker(entry.quest);
    }
    listed_.clear();
    Rebuild();
}

void GameQuestManager::RestoreQuests(const std::vector<Save::Structs::SaveQuest>& saveQuests) {
    for (const Save::Structs::SaveQuest& saved : saveQuests) {
        // Of the saved record just the position is used. The tile must already show its marker; a
        // position without a tile or without a quest is skipped.
        GameGridTile* tile = grid_->GetTileFromPosition(saved.position.ToCell());
        if (tile && tile->HasQuest())
            AddQuest(tile->SpawnedQuest());
    }
}

void GameQuestManager::GenerateQuests(bool newGame) {
    std::vector<GameGridTile*> candidates = GetAvailableTiles(kCandidateNeighbours);
    // A tile shows one quest: drawing onto one that shows a quest would silently change that
    // open quest and leave the board short of the quests it wants.
    std::erase_if(candidates, [](const GameGridTile* tile) { return tile->HasQuest(); });
    if (candidates.empty())
        return;
    if (!random_) {
        eng::log::Warning("GenerateQuests: no generator; no quest drawn");
        return;
    }
    const int tileCount = static_cast<int>(grid_->Tiles().size());
    const int average = GetAverageTier();

    // Integer division: 45 tiles with a questMod of 10 want 4 quests, so with 1 listed 3 are
    // drawn. A board already holding more than it wants gives a negative number, which becomes 0
    // below.
    const int wanted = std::max(1, tileCount / questMod) - static_cast<int>(listed_.size());
    const int toDraw = (newGame && wanted < 1) ? 1 : std::max(wanted, 0);
    // All quests are drawn before the first is placed, so that the kinds can be judged as a set.
    std::vector<QuestDraw> draws;
    for (int i = 0; i < toDraw; ++i)
        draws.push_back(GetQuests(average, std::nullopt));

    // A board never asks only for obstacles: a village quest joins them.
    auto isObstacle = [](const QuestDraw& d) { return d.second == GameItemType::Obstacle; };
    const bool listedAllObstacle =
        std::all_of(listed_.begin(), listed_.end(), [](const Listed& entry) {
            // A dead marker counts as an obstacle, which leaves it out of the decision and keeps
            // its pointer from being followed. An empty list gives true as well.
            return !entry.alive.Alive() || entry.quest->questType == GameItemType::Obstacle;
        });
    // The village quest comes on top of the wanted number: a single obstacle drawn for an empty
    // list ends up as two quests.
    if (!draws.empty() && std::all_of(draws.begin(), draws.end(), isObstacle) && listedAllObstacle)
        draws.push_back(GetQuests(average, GameItemType::Village));

    for (QuestDraw draw : draws) {
        // More quests than edge tiles does not arise on boards grown from 4 by 4; the rest
        // would only be lost, so the draw stops.
        if (candidates.empty())
            break;
        // The upper bound is exclusive, so the index always lies within the candidates.
        const int i = random_->NextRange(0, static_cast<int>(candidates.size()));
        GameGridTile* tile = candidates[static_cast<std::size_t>(i)];
        // Taking the tile out keeps a later draw of this round from landing on it again.
        candidates.erase(candidates.begin() + i);
        auto [tier, kind] = draw;
        // A quest on an item of its own kind should ask for more than that item. The raise is 1 or
        // 2, as 3 is excluded: a village draw of tier 5 on a tier 6 item with a raise of 2 becomes
        // max(5, 8) = 8. At the cap the quest can only equal the item.
        if (tile->HasItem() && tile->SpawnedItem()->type == kind) {
            const int raise = random_->NextRange(1, 3);
            const int cap = kind == GameItemType::Village ? kVillageCap : kObstacleCap;
            int raised = std::max(static_cast<int>(tier),
                                  static_cast<int>(tile->SpawnedItem()->tier) + raise);
            tier = static_cast<GameTier>(std::clamp(raised, 1, cap));
        }
        GameQuestItem* marker = tile->SpawnQuest(tier, kind, database_);
        AddQuest(marker);
    }
}

std::vector<GameGridTile*> GameQuestManager::GetAvailableTiles(int maxNeighbours) const {
    std::vector<GameGridTile*> tiles;
    for (const auto& entry : grid_->Tiles()) {
        GameGridTile* tile = entry.Present();
        if (tile && grid_->CountOccupiedAround(entry.key, maxNeighbours) < maxNeighbours)
            tiles.push_back(tile);
    }
    return tiles;
}

int GameQuestManager::GetAverageTier() const {
    int count = 0;
    int sum = 0;
    for (const auto& entry : grid_->Tiles()) {
        GameGridTile* tile = entry.Present();
        if (tile && tile->HasItem()) {
            ++count;
            sum += static_cast<int>(tile->SpawnedItem()->tier);
        }
    }
    if (count == 0)
        return 0;
    // Tiers 1, 2 and 2 give 5 / 3 = 1.67, which rounds up to 2.
    const float mean = static_cast<float>(sum) / static_cast<float>(count);
    return static_cast<int>(std::ceil(mean));
}

GameQuestManager::QuestDraw GameQuestManager::GetQuests(int averageTier,
                                                        std::optional<GameItemType> forcedType) {
    // About four in five unforced quests are for villages. A forced kind skips this draw, so the
    // generator advances one step less.
    GameItemType kind = GameItemType::Village;
    if (forcedType)
        kind = *forcedType;
    else if (random_->NextFloat(0.0f, 1.0f) >= 0.8f)
        kind = GameItemType::Obstacle;
    const int cap = kind == GameItemType::Village ? kVillageDrawCap : kObstacleDrawCap;

    int average = averageTier;
    if (kind == GameItemType::Obstacle) {
        // Obstacles top out at a lower tier: the village average is scaled to their range.
        const float scaled = static_cast<float>(average) * 4.0f / 9.0f;
        // Scales by the ratio of the two raised caps, 4 to 9: an average of 5 becomes 2.22 and
        // rounds to 2.
        average = static_cast<int>(std::nearbyint(static_cast<double>(scaled)));
    }

    // Roughly 3% of quests fall one tier below the average, 5% match it, 62% lie one above and 30%
    // two above.
    const float e = random_->NextFloat(0.0f, 1.0f);
    int offset = 2;
    if (e < 0.03f)
        offset = -1;
    else if (e < 0.08f)
        offset = 0;
    else if (e < 0.7f)
        offset = 1;
    // The lower limit matters on a board without items: average 0 with offset -1 still asks for
    // tier 1.
    return {static_cast<GameTier>(std::clamp(average + offset, 1, cap)), kind};
}

void GameQuestManager::AddQuest(GameQuestItem* quest) {
    if (!quest || IsListed(quest))
        return;
    // The handle is taken while the marker is known to be alive; later checks rely on it.
    listed_.push_back({quest, quest->gameObject().Handle()});
    Rebuild();
}

void GameQuestManager::RemoveQuest(GameQuestItem* quest) {
    auto it = std::find_if(listed_.begin(), listed_.end(),
                           [quest](const Listed& entry) { return entry.quest == quest; });
    bool alive = quest != nullptr;
    if (it != listed_.end()) {
        // Read before the erase, which destroys the entry and its handle. The entry leaves the
        // list before the marker is dropped, so the list never holds a marker that this method has
        // destroyed.
        alive = it->alive.Alive();
        listed_.erase(it);
        Rebuild();
    } else if (quest) {
        alive = quest->Handle().Alive();
    }
    if (quest && alive)
        DropMarker(quest);
}

}  // namespace Game

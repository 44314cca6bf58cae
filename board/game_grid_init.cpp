// Building a board: a new one from a seed with its starting items, or a saved one exactly as
// it was left, and the quest manager both of them set up.

#include <cmath>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_manager.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"

namespace Grid {

using Enums::GameItemType;
using Enums::GameTier;
using Vornhelm::Databases::GameResourceDatabase;
using Vornhelm::Managers::GameApplication;

namespace {

constexpr eng::Quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

const GameResourceDatabase* AppDatabase() {
    auto* app = GameApplication::Instance();
    return app ? app->database : nullptr;
}

// A fresh item of the template on the tile, at full size at once.
bool PutItem(GameGridTile& tile, const GameGrid::ItemTemplate& prefab, bool bonus) {
    Tier::GameTierItem* item = prefab.Instantiate(&tile.gameObject());
    if (!item)
        return false;
    item->transform().SetLocalRotation(kIdentity);
    item->SetBonus(bonus);
    tile.SetItem(item, false);
    return true;
}

// The template a saved item names: its tier is its position in its kind's list. A kind
// without a list, or a tier past its end, names none, so a damaged save cannot reach
// beyond the editor's data.
const GameGrid::ItemTemplate* SavedItemTemplate(const GameResourceDatabase& database,
                                                const Save::Structs::SaveItem& saved) {
    const std::vector<GameGrid::ItemTemplate>* list = nullptr;
    if (saved.type == GameItemType::Village)
        list = &database.tierItems;
    else if (saved.type == GameItemType::Obstacle)
        list = &database.obstacleItems;
    else
        return nullptr;
    const int index = static_cast<int>(saved.tier);
    if (index < 0 || index >= static_cast<int>(list->size()))
        return nullptr;
    const GameGrid::ItemTemplate& entry = (*list)[static_cast<std::size_t>(index)];
    return entry.Peek() ? &entry : nullptr;
}

}  // namespace

void GameGrid::InitializeGrid(eng::Vec2 gridSize, bool hasQuest, std::int32_t seed) {
    if (seed == -1) {
        // Only the seed comes from the engine's source; every rule's draw after this one is
        // the board generator's, so the seed alone replays the game.
        if (eng::Engine* engine = eng::Engine::Current())
            seed = engine->random().Range(100000, 999999);
        else
            seed = eng::Random().Range(100000, 999999);
    }
    random_ = GameRandom(seed);
    for (std::int32_t x = 0; static_cast<float>(x) < gridSize.x; ++x) {
        for (std::int32_t y = 0; static_cast<float>(y) < gridSize.y; ++y)
            CreateTile({x, y, 0});
    }
    GridGenerateBorders();
    SpawnStartingItems();
    InitializeQuestManager(hasQuest, nullptr);
}

void GameGrid::SpawnStartingItems() {
    std::vector<GameGridTile*> listed;
    for (const auto& entry : tiles_) {
        if (GameGridTile* tile = entry.Present())
            listed.push_back(tile);
    }
    if (listed.empty())
        return;
    // Multiplied in single precision and rounded half to even: 16 tiles give 6, 25 give 9,
    // 49 give 17 and 30 give 10.
    const float product = startingFillPercent * static_cast<float>(listed.size());
    int count = static_cast<int>(std::nearbyint(static_cast<double>(product)));
    if (count <= 0)
        return;

    const GameResourceDatabase* database = AppDatabase();
    if (!database || database->tierItems.empty()) {
        eng::log::Warning("SpawnStartingItems: No GameResourceDatabase or tierItems found.");
        return;
    }
    std::vector<const ItemTemplate*> villages;
    for (const ItemTemplate& entry : database->tierItems) {
        const Tier::GameTierItem* item = entry.Peek();
        if (item && item->tier >= GameTier::Tier0 && item->tier <= GameTier::Tier2)
            villages.push_back(&entry);
    }
    std::vector<const ItemTemplate*> obstacles;
    for (const ItemTemplate& entry : database->obstacleItems) {
        const Tier::GameTierItem* item = entry.Peek();
        if (item && item->tier < GameTier::Tier2)
            obstacles.push_back(&entry);
    }
    if (villages.empty()) {
        eng::log::Warning("SpawnStartingItems: No tierItems in tier range [{0}..{1}].", 0, 2);
        return;
    }

    std::vector<GameGridTile*> free;
    for (GameGridTile* tile : listed) {
        if (!tile->HasItem())
            free.push_back(tile);
    }
    if (free.empty())
        return;
    count = std::min(count, static_cast<int>(free.size()));

    // A tile draw, then a template draw, item by item.
    auto place = [&](const std::vector<const ItemTemplate*>& pool) {
        if (free.empty() || pool.empty())
            return;
        const int i = random_->NextRange(0, static_cast<int>(free.size()));
        GameGridTile* tile = free[static_cast<std::size_t>(i)];
        free.erase(free.begin() + i);
        const int t = random_->NextRange(0, static_cast<int>(pool.size()));
        PutItem(*tile, *pool[static_cast<std::size_t>(t)], false);
    };
    if (!random_)
        random_ = GameRandom();
    for (int n = 0; n < count; ++n)
        place(villages);
    if (obstacles.empty())
        eng::log::Warning("SpawnStartingItems: No obstacleItems below tier 2.");
    for (int n = 0; n < 2; ++n)
        place(obstacles);
}

void GameGrid::InitializeFromSave(Save::Structs::SaveSession session) {
    // Refuses a corrupted state before anything on the board changes.
    random_ = GameRandom(session.randomState);
    for (const Save::Structs::SaveTile& saved : session.tiles)
        CreateTile({saved.position.x, saved.position.y, 0});
    GridGenerateBorders();

    const GameResourceDatabase* database = AppDatabase();
    if (database) {
        for (const Save::Structs::SaveItem& saved : session.items) {
            GameGridTile* tile = GetTileFromPosition({saved.position.x, saved.position.y, 0});
            if (!tile)
                continue;
            const ItemTemplate* prefab = SavedItemTemplate(*database, saved);
            if (!prefab) {
                eng::log::Warning("InitializeFromSave: no template for item tier {0} kind {1}",
                                  static_cast<int>(saved.tier), static_cast<int>(saved.type));
                continue;
            }
            PutItem(*tile, *prefab, saved.bonus);
        }
    } else if (!session.items.empty()) {
        eng::log::Warning("InitializeFromSave: no resource database; items left out");
    }

    for (const Save::Structs::SaveQuest& saved : session.quests) {
        GameGridTile* tile = GetTileFromPosition(saved.position.ToCell());
        if (!tile)
            continue;
        // A quest no item could ever finish (a tier or kind the editor data lacks) is left
        // out, as RestoreQuests then leaves it out of the open quests.
        if (!GetPrefabForTier(saved.tier, saved.type)) {
            eng::log::Warning("InitializeFromSave: no template for quest tier {0} kind {1}",
                              static_cast<int>(saved.tier), static_cast<int>(saved.type));
            continue;
        }
        tile->SpawnQuest(saved.tier, saved.type, database);
    }
    InitializeQuestManager(session.config.hasQuests, &session.quests);
}

void GameGrid::InitializeQuestManager(bool hasQuest,
                                      const std::vector<Save::Structs::SaveQuest>* savedQuests) {
    if (!hasQuest)
        return;
    if (questManager_)
        questManager_->Reset(*this, Random());
    else
        questManager_ = std::make_unique<Game::GameQuestManager>(*this, AppDatabase(), Random());
    questManager_->SetupQuests(savedQuests);
}

}  // namespace Grid

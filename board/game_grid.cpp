#include "board/game_grid.h"

#include <algorithm>
#include <limits>

#include "board/cell_layout.h"
#include "board/cell_math.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_quest_manager.h"
#include "board/game_tier_item.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/factories.h"
#include "framework/application/game_application.h"

namespace Grid {

using Enums::GameItemType;
using Enums::GameTier;
using Enums::PowerUp;

eng::Event<std::int64_t> GameGrid::OnScore;
eng::Event<PowerUp> GameGrid::OnUsedPowerUp;
eng::Event<> GameGrid::CheckSpace;
eng::Event<GameTier, GameItemType> GameGrid::OnMerge;
eng::Event<GameTier, GameItemType> GameGrid::OnBonus;
eng::Event<std::int32_t> GameGrid::OnBoardSize;
eng::Event<std::int32_t> GameGrid::OnPullMerge;
eng::Event<std::int32_t> GameGrid::OnCascadeMerge;
eng::Event<> GameGrid::OnMove;
eng::Event<> GameGrid::OnQuest;
eng::Event<> GameGrid::OnRemove;
eng::Event<> GameGrid::OnLevelUp;

namespace {
// Nine of the events start with one handler that does nothing, so they are never empty; the
// score, used-power-up and space events start with none.
[[maybe_unused]] const bool kEmptyHandlersAdded = [] {
    GameGrid::OnMerge.Add([](GameTier, GameItemType) {});
    GameGrid::OnBonus.Add([](GameTier, GameItemType) {});
    GameGrid::OnBoardSize.Add([](std::int32_t) {});
    GameGrid::OnPullMerge.Add([](std::int32_t) {});
    GameGrid::OnCascadeMerge.Add([](std::int32_t) {});
    GameGrid::OnMove.Add([] {});
    GameGrid::OnQuest.Add([] {});
    GameGrid::OnRemove.Add([] {});
    GameGrid::OnLevelUp.Add([] {});
    return true;
}();
}  // namespace

GameGrid::GameGrid() : scorePerTier_{1, 5, 15, 25, 50, 100, 500, 1000, 5000, 10000} {}

GameGrid::~GameGrid() = default;

// ---- cells and tiles

eng::Int3 GameGrid::GetTilePositionFromWorld(const eng::Vec3& worldPosition) const {
    return grid ? grid->WorldToCell(worldPosition) : eng::Int3(0);
}

eng::Vec3 GameGrid::GetWorldPositionFromTile(const eng::Int3& cell) const {
    return grid ? grid->CellToWorld(cell) : eng::Vec3(0.0f);
}

eng::Vec3 GameGrid::CellCenter(const eng::Int3& cell) const {
    return grid ? grid->GetCellCenterWorld(cell) : eng::Vec3(0.0f);
}

std::array<eng::Int3, 4> GameGrid::GetNeighbourTiles(const eng::Int3& cell) {
    return {OffsetCell(cell, 0, 1), OffsetCell(cell, 1, 0), OffsetCell(cell, 0, -1),
            OffsetCell(cell, -1, 0)};
}

std::array<eng::Int3, 4> GameGrid::GetDiagonalTiles(const eng::Int3& cell) {
    return {OffsetCell(cell, 1, 1), OffsetCell(cell, 1, -1), OffsetCell(cell, -1, -1),
            OffsetCell(cell, -1, 1)};
}

bool GameGrid::HasSpace() const {
    for (const auto& entry : tiles_) {
        GameGridTile* tile = entry.Present();
        if (tile && !tile->HasItem())
            return true;
    }
    return false;
}

bool GameGrid::TryGetWorldCenterOfTiles(eng::Vec3& worldCenter) const {
    worldCenter = eng::Vec3(0.0f);
    if (tiles_.empty() || !grid)
        return false;
    std::int32_t minX = std::numeric_limits<std::int32_t>::max();
    std::int32_t minY = minX;
    std::int32_t maxX = std::numeric_limits<std::int32_t>::min();
    std::int32_t maxY = maxX;
    for (const auto& entry : tiles_) {
        minX = std::min(minX, entry.key.x);
        minY = std::min(minY, entry.key.y);
        maxX = std::max(maxX, entry.key.x);
        maxY = std::max(maxY, entry.key.y);
    }
    // The far corner of the last cell, named in wide numbers so a cell at the 32-bit limit
    // does not wrap to the other end of the range.
    eng::Vec3 a = grid->CornerToWorld(minX, minY);
    eng::Vec3 b =
        grid->CornerToWorld(static_cast<double>(maxX) + 1.0, static_cast<double>(maxY) + 1.0);
    worldCenter = (a + b) * 0.5f;
    return true;
}

void GameGrid::ClearGrid() {
    for (const auto& entry : tiles_) {
        GameGridTile* tile = entry.Present();
        if (!tile)
            continue;
        // Effects riding on an item (a slide cut short) go back to their pool first.
        if (tile->HasItem())
            tile->SpawnedItem()->ReleaseAttachedEffects();
        eng::Destroy(&tile->gameObject());
    }
    tiles_.Clear();
}

const GameGrid::ItemTemplate* GameGrid::GetPrefabForTier(GameTier tier, GameItemType type) const {
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    if (!app || !app->database)
        return nullptr;
    const std::vector<ItemTemplate>* list = nullptr;
    if (type == GameItemType::Obstacle)
        list = &app->database->obstacleItems;
    else if (type == GameItemType::Village)
        list = &app->database->tierItems;
    else
        return nullptr;
    for (const ItemTemplate& entry : *list) {
        const Tier::GameTierItem* item = entry.Peek();
        if (item && item->tier == tier)
            return &entry;
    }
    return nullptr;
}

GameGridTile* GameGrid::CreateTile(const eng::Int3& cell) {
    eng::Int3 key(cell.x, cell.y, 0);
    if (GameGridTile* existing = tiles_.Find(key))
        return existing;
    eng::Vec3 position = CellCenter(key);
    // Turned with the board, so a tile added after a turn lines up with the others.
    eng::Quat rotation = grid ? grid->transform().Rotation() : eng::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    eng::SceneObject* object = eng::Instantiate(tilePrefab, position, rotation);
    if (!object)
        return nullptr;
    auto* tile = object->GetComponent<GameGridTile>();
    if (!tile) {
        eng::log::Error("Tile template \"{0}\" has no GameGridTile", tilePrefab.path);
        eng::Destroy(object);
        return nullptr;
    }
    tile->key = key;
    if (grid)
        object->SetParent(&grid->gameObject(), true);
    object->SetName(eng::Format("Tile_{0}_{1}", key.x, key.y));
    tiles_.TryAdd(key, tile, tile->Handle());
    return tile;
}

// ---- turning

void GameGrid::RotateBoard(float angle) {
    RotateBoardTween(angle, 0.5f);
}

eng::Tween GameGrid::RotateBoardTween(float delta, float duration) {
    eng::Vec3 centre;
    if (!TryGetWorldCenterOfTiles(centre))
        return {};
    auto applied = std::make_shared<float>(0.0f);
    eng::Transform* board = &transform();
    eng::LifeHandle alive = gameObject().Handle();
    auto get = [] { return 0.0f; };
    auto set = [applied, board, alive, centre](float angle) {
        if (!alive.Alive())
            return;
        float step = angle - *applied;
        board->RotateAround(centre, eng::kUp, step);
        *applied = angle;
    };
    return eng::tween::To<float>(get, set, delta, duration).SetTarget(board, alive);
}

// ---- quests

bool GameGrid::IsQuestComplete(const GameGridTile* tile, GameTier nextTier,
                               GameItemType type) const {
    if (!tile || !tile->HasQuest())
        return false;
    const GameQuestItem* quest = tile->SpawnedQuest();
    return quest->questTier == nextTier && quest->questType == type;
}

int GameGrid::CountOccupiedAround(eng::Int3 center, int maxCount) const {
    int count = 0;
    auto visit = [&](const std::array<eng::Int3, 4>& offsets) {
        for (const eng::Int3& offset : offsets) {
            if (count >= maxCount)
                return;
            if (tiles_.Contains(OffsetCell(center, offset.x, offset.y)))
                ++count;
        }
    };
    visit(NeighbourCrossOffsets);
    visit(NeighbourDiagonalOffsets);
    return count;
}

}  // namespace Grid

#pragma once
// The board: one component for the whole run that holds the current game's tiles keyed by
// cell, converts between cells and world points, turns, builds tile borders, runs the merge
// runs that join groups of three or more like items, finishes quests, and reports through
// its twelve static events.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/game_random.h"
#include "board/grid_enums.h"
#include "board/save_records.h"
#include "board/tile_table.h"
#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/templates.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "framework/databases/game_resource_database.h"

class GameGridHighlight;
namespace eng {
class ParticleSystem;
}
namespace Game {
class GameQuestManager;
}

namespace Grid {

class CellLayout;
class GameGridTile;

class GameGrid : public eng::Component {
public:
    using GameTier = Enums::GameTier;
    using GameItemType = Enums::GameItemType;
    using PowerUp = Enums::PowerUp;
    using ItemTemplate = Vornhelm::Databases::GameResourceDatabase::ItemTemplate;
    using TileGroup = std::vector<GameGridTile*>;

    GameGrid();
    ~GameGrid() override;

    // ---- scene data
    eng::TemplateRef tilePrefab;
    CellLayout* grid = nullptr;
    GameGridHighlight* gridHighlight = nullptr;
    float startingFillPercent = 0.35f;

    // ---- properties
    const TileTable& Tiles() const { return tiles_; }
    bool CheckingMerges() const { return checkingMerges_; }
    // The board's generator; none until a board has been built.
    GameRandom* Random() { return random_ ? &*random_ : nullptr; }
    const GameRandom* Random() const { return random_ ? &*random_ : nullptr; }
    // Replaced by every new or restored board.
    void SetRandom(GameRandom generator) { random_ = std::move(generator); }
    Game::GameQuestManager* QuestManager() const { return questManager_.get(); }
    bool PowerUpActive() const { return powerUp != PowerUp::None; }
    // Picks the merge sound; runs 0, 1, 2, 0, ... over every merge ever tried on the board.
    int MergeCount() const { return mergeCount_; }

    // ---- the twelve board events
    static eng::Event<std::int64_t> OnScore;
    static eng::Event<PowerUp> OnUsedPowerUp;
    static eng::Event<> CheckSpace;
    static eng::Event<GameTier, GameItemType> OnMerge;
    static eng::Event<GameTier, GameItemType> OnBonus;
    static eng::Event<std::int32_t> OnBoardSize;
    static eng::Event<std::int32_t> OnPullMerge;
    static eng::Event<std::int32_t> OnCascadeMerge;
    static eng::Event<> OnMove;
    static eng::Event<> OnQuest;
    static eng::Event<> OnRemove;
    static eng::Event<> OnLevelUp;

    static constexpr std::array<eng::Int3, 4> NeighbourCrossOffsets{
        eng::Int3(0, 1, 0), eng::Int3(1, 0, 0), eng::Int3(0, -1, 0), eng::Int3(-1, 0, 0)};
    static constexpr std::array<eng::Int3, 4> NeighbourDiagonalOffsets{
        eng::Int3(1, 1, 0), eng::Int3(1, -1, 0), eng::Int3(-1, -1, 0), eng::Int3(-1, 1, 0)};

    // ---- cells and tiles
    eng::Int3 GetTilePositionFromWorld(const eng::Vec3& worldPosition) const;
    // The cell's origin corner.
    eng::Vec3 GetWorldPositionFromTile(const eng::Int3& cell) const;
    GameGridTile* GetTileFromPosition(const eng::Int3& cell) const { return tiles_.Find(cell); }
    // North, east, south, west.
    static std::array<eng::Int3, 4> GetNeighbourTiles(const eng::Int3& cell);
    // North-east, south-east, south-west, north-west.
    static std::array<eng::Int3, 4> GetDiagonalTiles(const eng::Int3& cell);
    // Some tile holds no item.
    bool HasSpace() const;
    // The centre of the bounding rectangle of every cell; false (and the origin) for no
    // tiles or no cell layout.
    bool TryGetWorldCenterOfTiles(eng::Vec3& worldCenter) const;
    // Destroys every tile with what it holds and empties the table; nothing else changes.
    void ClearGrid();
    // The first template of that tier in the kind's list, or none.
    const ItemTemplate* GetPrefabForTier(GameTier tier, GameItemType type) const;
    // Makes the tile of a cell at its centre, turned with the board, under the cell layout,
    // named "Tile_x_y" and added to the table; a cell that has a tile keeps it and nothing is
    // made.
    GameGridTile* CreateTile(const eng::Int3& cell);

    // ---- building a board (the caller has cleared the previous one)
    // Columns by rows (compared as floats, so 4.5 gives five columns); seed -1 takes a fresh
    // seed from the engine's random source.
    void InitializeGrid(eng::Vec2 gridSize, bool hasQuest, std::int32_t seed);
    // 35 % of the tiles get village items of tiers 0 to 2, then two obstacles below tier 2.
    void SpawnStartingItems();
    // Tiles, items and quests as saved, with the generator where the saved game left it;
    // throws as GameRandom does for a corrupted state.
    void InitializeFromSave(Save::Structs::SaveSession session);
    // Null savedQuests (or an empty list) draws new quests. Without quests the manager of an
    // earlier game is left as it is.
    void InitializeQuestManager(bool hasQuest,
                                const std::vector<Save::Structs::SaveQuest>* savedQuests);

    // ---- turning
    void RotateBoard(float angle);
    // Turns the board about the centre of its tiles (taken now) by delta degrees; each step
    // applies only its own increment, so overlapping turns add up. None without tiles.
    eng::Tween RotateBoardTween(float delta, float duration);

    // ---- borders
    void GridGenerateBorders();

    // ---- merges
    // The merge run from a cell, not yet started: the caller starts it on the application
    // object. The tier of the item at the cell is taken now, for the closing payment in case
    // that item is gone when the run gets going.
    eng::Routine CheckForMerges(eng::Int3 anchorPos, std::function<void()> onComplete);
    // The whole-board check of a new board, anchored on its first tile that holds an item;
    // raises CheckSpace when done. Nothing at all happens on a board without items.
    void CheckForMerges();
    // The side-connected tiles holding items of that tier and kind, from startPos, in
    // breadth-first order (north, east, south, west).
    TileGroup CollectConnectedSameTier(eng::Int3 startPos, GameTier tier, GameItemType type) const;
    // The groups one pass merges, in merge order: the group holding anchorPos first, the rest
    // as found walking the table.
    std::vector<TileGroup> FindMergeGroups(eng::Int3 anchorPos) const;
    // The fewest-step path through the tiles' cells from startPos to the target's cell, from
    // the cell next to the target back to startPos (target excluded); empty when there is none.
    static std::vector<eng::Int3> GetConnectionPositions(eng::Int3 startPos,
                                                         const GameGridTile* targetTile,
                                                         const TileGroup& tiles);
    // Starts one group's merge animation; its completion puts the next tier on the result
    // cell. None when the group cannot merge.
    std::optional<eng::Sequence> TryApplyMerge(const TileGroup& group, eng::Int3 anchorPos,
                                               eng::Int3& mergedIntoPos, std::int64_t& score);
    // Points of one group merge producing that tier.
    std::int64_t ScoreForTier(GameTier tier) const;
    // The factor on a pass's points for that many groups, in single precision as the score
    // table was tuned.
    static double PassMultiplier(int groupCount);
    // The tier one step up from tier, held at the kind's highest tier.
    static GameTier NextTier(GameTier tier, GameItemType type);

    // ---- quests
    bool IsQuestComplete(const GameGridTile* tile, GameTier nextTier, GameItemType type) const;
    // Grows the board around the tile (sides first, then corners), rebuilds the borders,
    // ends the tile's quest, tops the open quests up and reports the new size.
    void FinishQuest(GameGridTile* tile);
    int CountOccupiedAround(eng::Int3 center, int maxCount) const;

    // ---- taps and power-ups (armed by the power-up bar)
    PowerUp powerUp = PowerUp::None;
    GameGridTile* moveTile = nullptr;
    eng::ParticleSystem* powerUpDisplayParticle = nullptr;

    // The board is changing under the player: a merge run, or a Merge pull from its start
    // until its completion has run. Drops, tap placements, armed taps, reward choices, Back
    // and the end-of-game button all wait on this one answer.
    bool BoardBusy() const { return checkingMerges_ || mergePullBusy_; }
    // A tap on the ground; true when it found no tile, or an empty tile with nothing armed,
    // so the caller may place the next card there.
    bool OnGridPosition(const eng::Vec3& position);
    // A press or drag with a power-up armed: the Merge preview follows it over the tiles.
    void OnGridMovePosition(const eng::Vec3& position);
    // Arms a power-up (None disarms), forgetting any Move source and Merge preview.
    void SetPowerUp(PowerUp p);
    // The tap with nothing armed; true when the tile holds no item.
    bool OnClicky(GameGridTile* tile);
    void OnRemovePowerUp(GameGridTile* tile);
    void OnMovePowerUp(GameGridTile* tile);
    void OnLevelUpPowerUp(GameGridTile* tile);
    void OnMergePowerUp(GameGridTile* tile);

private:
    struct MergeRunState;
    struct PendingMerge;

    // The matching tiles around the table entry start, breadth first, as table indices.
    void CollectIndices(int start, GameTier tier, GameItemType type, std::vector<int>& out) const;
    eng::Routine RunMerges(eng::Int3 anchorPos, std::function<void()> onComplete,
                           std::optional<GameTier> startTier);
    void CompleteMerge(const PendingMerge& merge);
    void SaveRunningGame() const;
    eng::Component& RoutineHost();
    eng::Vec3 CellCenter(const eng::Int3& cell) const;
    // The chosen Move source while its tile still stands.
    GameGridTile* MoveSource() const;
    void ForgetMoveSource();
    void StopMergePreview();

    TileTable tiles_;
    bool checkingMerges_ = false;
    std::optional<GameRandom> random_;
    eng::WaitSeconds waitFor02_{0.2};
    int mergeCount_ = 0;
    std::array<std::int64_t, 10> scorePerTier_{};
    std::unique_ptr<Game::GameQuestManager> questManager_;
    eng::LifeHandle moveTileAlive_;
    eng::LifeHandle previewAlive_;
    bool mergePullBusy_ = false;

    // Scratch of the group search: a visit stamp per table entry.
    mutable std::vector<std::uint32_t> visitStamp_;
    mutable std::uint32_t stamp_ = 0;
    mutable std::vector<int> collected_;
};

}  // namespace Grid

#pragma once
// Turns board events into achievement progress. Made by the launch once the profile is loaded
// and initialised once; from then on every event it follows advances each matching
// achievement that is not complete yet, stores the step in the profile, reports it to the
// games service as a percentage and starts a save. It stops following the events when it goes.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/grid_enums.h"
#include "platform/achievement_action.h"
#include "platform/game_achievement_database.h"
#include "save/game_achievement_data.h"

namespace Save {
class SaveFile;
}
namespace Vornhelm::Platforms {
class IPlatformSystem;
}

namespace Vornhelm::Achievements {

// Where the tracker finds what it works on. The profile and the games service are asked for
// at every step, so it always uses the ones the game holds at that moment.
struct AchievementServices {
    std::function<const GameAchievementDatabase*()> database;
    std::function<Save::SaveFile*()> profile;
    std::function<Platforms::IPlatformSystem*()> platform;
    // Starts a background save without waiting; empty: the profile's own SaveAsync.
    std::function<void(Save::SaveFile&)> save;
};

class GameAchievementManager {
public:
    using GameTier = Grid::Enums::GameTier;
    using GameItemType = Grid::Enums::GameItemType;
    using AchievementAction = Enums::AchievementAction;
    // A stored record and the entry that advances it.
    using AchievementPair = std::pair<GameAchievementData*, const GameAchievementEntry*>;

    // Without services it follows the events and has nothing to advance.
    GameAchievementManager() = default;
    explicit GameAchievementManager(AchievementServices services);
    ~GameAchievementManager();
    GameAchievementManager(const GameAchievementManager&) = delete;
    GameAchievementManager& operator=(const GameAchievementManager&) = delete;

    // Taken from the services by Initialize.
    const GameAchievementDatabase* database = nullptr;

    // Takes the database and follows the board's and the items' events; a second call
    // changes nothing.
    void Initialize();
    bool Initialized() const { return initialized_; }

    // A new game: changes no record, so every achievement's progress carries over.
    void ResetMapAchievements();
    // Nothing to do: the games service keeps its own copy.
    void SyncAchievements() {}

    // The pairs an event of this action advances, in the profile's record order; records of
    // its entries that the profile lacks are made first (value 0, nothing seen). Complete
    // achievements are left out.
    std::vector<AchievementPair> GetAchievementsByAction(AchievementAction action);
    // Stores, reports and saves one step that a rule has made.
    void SaveData(const AchievementPair& pair);
    // The amount rule (a value to reach; 0 counts one more), then SaveData.
    void DealWithEntry(const AchievementPair& pair, std::int32_t amount);
    // The tile rule (a collection notes the item, a count counts one more), then SaveData.
    void DealWithEntry(const AchievementPair& pair, GameTier tier, GameItemType kind);

    // ---- the handlers, one per event
    void Move();
    void Merge(GameTier tier, GameItemType kind);
    void Build(GameTier tier, GameItemType kind);
    void Bonus(GameTier tier, GameItemType kind);
    void FinishQuest();
    void Delete();
    void LevelUp();
    void PullMerge(std::int32_t pulled);
    void BoardSize(std::int32_t tiles);
    void CascadeMerge(std::int32_t merges);
    void Loot(GameTier tier, GameItemType kind);
    void Interact(GameTier tier, GameItemType kind);

    // The reported percentage of a record as it stands: 100 when complete, else its share of
    // the total (0 for a total of 0).
    static float Percentage(const GameAchievementData& record, const GameAchievementEntry& entry);

private:
    void Count(AchievementAction action);
    void Amount(AchievementAction action, std::int32_t amount);
    void Tile(AchievementAction action, GameTier tier, GameItemType kind);
    void StartSave(Save::SaveFile& profile);

    AchievementServices services_;
    bool initialized_ = false;
};

}  // namespace Vornhelm::Achievements

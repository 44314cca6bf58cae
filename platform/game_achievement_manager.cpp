/*
 * Carries each board event from its handler to the stored progress. A handler picks one of three
 * rules, Count for a plain event, Amount for one with a number and Tile for one with an item, and
 * the rule asks GetAchievementsByAction for the open pairs. It changes each pair's record and
 * hands it to SaveData, which stores, reports and saves. The pairs hold bare pointers into the
 * profile's records and the database's entries, so they are used at once and not kept.
 */
#include "platform/game_achievement_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "board/clicky/clicky_reward.h"
#include "board/game_grid.h"
#include "board/game_tier_item.h"
#include "platform/i_platform_system.h"
#include "save/save_file.h"

namespace Vornhelm::Achievements {

namespace {

using Grid::GameGrid;
using Grid::Clicky::ClickyReward;
using Grid::Tier::GameTierItem;

}  // namespace

// Only keeps the services; no event is followed and no database is set until Initialize.
GameAchievementManager::GameAchievementManager(AchievementServices services)
    : services_(std::move(services)) {}

GameAchievementManager::~GameAchievementManager() {
    // The events are the board's and outlive any tracker: none of them may call a gone one.
    GameGrid::OnMove.RemoveAllOf(this);
    // One call for two handlers: Merge and Build both follow this event.
    GameGrid::OnMerge.RemoveAllOf(this);
    GameGrid::OnBonus.RemoveAllOf(this);
    GameGrid::OnQuest.RemoveAllOf(this);
    GameGrid::OnRemove.RemoveAllOf(this);
    GameGrid::OnLevelUp.RemoveAllOf(this);
    GameGrid::OnPullMerge.RemoveAllOf(this);
    GameGrid::OnBoardSize.RemoveAllOf(this);
    GameGrid::OnCascadeMerge.RemoveAllOf(this);
    ClickyReward::OnLoot.RemoveAllOf(this);
    GameTierItem::OnInteract.RemoveAllOf(this);
}

void GameAchievementManager::Initialize() {
    if (services_.database)
        database = services_.database();
    // The database is fetched before this check, so a later call asks for it again. The handlers
    // must not be added twice, or one move would count as two.
    if (initialized_)
        return;
    initialized_ = true;
    GameGrid::OnMove.Add(this, &GameAchievementManager::Move);
    GameGrid::OnMerge.Add(this, &GameAchievementManager::Merge);
    GameGrid::OnMerge.Add(this, &GameAchievementManager::Build);
    GameGrid::OnBonus.Add(this, &GameAchievementManager::Bonus);
    GameGrid::OnQuest.Add(this, &GameAchievementManager::FinishQuest);
    GameGrid::OnRemove.Add(this, &GameAchievementManager::Delete);
    GameGrid::OnLevelUp.Add(this, &GameAchievementManager::LevelUp);
    GameGrid::OnPullMerge.Add(this, &GameAchievementManager::PullMerge);
    GameGrid::OnBoardSize.Add(this, &GameAchievementManager::BoardSize);
    GameGrid::OnCascadeMerge.Add(this, &GameAchievementManager::CascadeMerge);
    ClickyReward::OnLoot.Add(this, &GameAchievementManager::Loot);
    GameTierItem::OnInteract.Add(this, &GameAchievementManager::Interact);
}

void GameAchievementManager::ResetMapAchievements() {
    // A new game changes no record: progress carries over from game to game, per-game marks
    // or not, so nothing stored is ever lost to a new game or a restart.
}

// Works in two passes: first every entry of the action gets a record, then the records are walked
// to pair the open ones. Without a database or a profile the result is empty and nothing is
// created.
std::vector<GameAchievementManager::AchievementPair>
GameAchievementManager::GetAchievementsByAction(AchievementAction action) {
    std::vector<AchievementPair> pairs;
    Save::SaveFile* profile = services_.profile ? services_.profile() : nullptr;
    if (!database || !profile)
        return pairs;
    std::vector<const GameAchievementEntry*> entries;
    for (const GameAchievementEntry& entry : database->achievements) {
        if (entry.action == action)
            entries.push_back(&entry);
    }
    auto& records = profile->achievementProgressionData;
    for (const GameAchievementEntry* entry : entries) {
        // Looked up afresh for each entry, so two entries of one type share a single record.
        // Completed entries get a record here too; they drop out only in the second pass.
        bool present = std::any_of(records.begin(), records.end(),
                                   [&](const auto& record) { return record.type == entry->type; });
        if (!present)
            records.emplace_back(entry->type, 0, false);
    }
    // Taken only now: the records above may have moved the list.
    for (GameAchievementData& record : records) {
        // Gives at most one pair for each record. Records of other actions find no entry here and
        // are passed over.
        auto open = std::find_if(entries.begin(), entries.end(), [&](const auto* entry) {
            return entry->type == record.type && !entry->GetUnlocked(record);
        });
        if (open != entries.end())
            pairs.emplace_back(&record, *open);
    }
    return pairs;
}

float GameAchievementManager::Percentage(const GameAchievementData& record,
                                         const GameAchievementEntry& entry) {
    // Asked first so that the result can't pass 100: a count at 32 of 30 gives 100, not 106.7. A
    // record stored as unlocked also stays at 100 if its total is raised later.
    if (entry.GetUnlocked(record))
        return 100.0f;
    // A count with a total of 0 has normally returned above, so this mainly keeps a collection
    // without a total from dividing by zero.
    if (entry.totalValue == 0)
        return 0.0f;
    // Both sides become floats before the division; as integers, 3 of 25 would give 0 instead of
    // 12.
    return static_cast<float>(record.currentValue) / static_cast<float>(entry.totalValue) * 100.0f;
}

// The step must already be in the record, since completion and percentage are both worked out from
// it here. The first merge, for example, comes through three times: 1 of 1 reports 100, 1 of 30
// about 3.3 and 1 of 250 reports 0.4.
void GameAchievementManager::SaveData(const AchievementPair& pair) {
    auto [record, entry] = pair;
    Save::SaveFile* profile = services_.profile ? services_.profile() : nullptr;
    if (!record || !entry || !profile)
        return;
    bool complete = entry->GetUnlocked(*record);
    profile->UpdateAchievementData(entry->type, record->currentValue, entry->totalValue, complete);
    float percent = Percentage(*record, *entry);
    // Without a games service only the report is skipped; the progress is still saved.
    if (Platforms::IPlatformSystem* platform = services_.platform ? services_.platform() : nullptr)
        platform->ReportAchievementProgress(platform->GetAchievementId(entry->type), percent);
    StartSave(*profile);
}

void GameAchievementManager::DealWithEntry(const AchievementPair& pair, std::int32_t amount) {
    if (!pair.first)
        return;
    pair.first->IncreaseCount(amount);
    SaveData(pair);
}

void GameAchievementManager::DealWithEntry(const AchievementPair& pair, GameTier tier,
                                           GameItemType kind) {
    auto [record, entry] = pair;
    if (!record || !entry)
        return;
    // A collection depends on which items were seen, not on how many events came, so its counter
    // is left alone here.
    if (entry->IsCollection())
        record->SetItem(tier, kind);
    else
        ++record->currentValue;
    SaveData(pair);
}

// Runs once for each advanced pair, so one event can start several saves in a row.
void GameAchievementManager::StartSave(Save::SaveFile& profile) {
    if (services_.save)
        services_.save(profile);
    else
        (void)profile.SaveAsync();
}

// Later pairs are still waiting while SaveData handles the earlier ones, so nothing it calls may
// move the profile's records. The same holds for Amount and Tile.
void GameAchievementManager::Count(AchievementAction action) {
    for (const AchievementPair& pair : GetAchievementsByAction(action)) {
        ++pair.first->currentValue;
        SaveData(pair);
    }
}

void GameAchievementManager::Amount(AchievementAction action, std::int32_t amount) {
    for (const AchievementPair& pair : GetAchievementsByAction(action))
        DealWithEntry(pair, amount);
}

void GameAchievementManager::Tile(AchievementAction action, GameTier tier, GameItemType kind) {
    for (const AchievementPair& pair : GetAchievementsByAction(action))
        DealWithEntry(pair, tier, kind);
}

void GameAchievementManager::Move() {
    Count(AchievementAction::Move);
}
// Tier and kind are ignored: any merge counts. Build takes the same event and looks at the item.
void GameAchievementManager::Merge(GameTier, GameItemType) {
    Count(AchievementAction::Merge);
}
void GameAchievementManager::Build(GameTier tier, GameItemType kind) {
    Tile(AchievementAction::Build, tier, kind);
}
void GameAchievementManager::Bonus(GameTier tier, GameItemType kind) {
    Tile(AchievementAction::Bonus, tier, kind);
}
void GameAchievementManager::FinishQuest() {
    Count(AchievementAction::FinishQuest);
}
void GameAchievementManager::Delete() {
    Count(AchievementAction::Delete);
}
void GameAchievementManager::LevelUp() {
    Count(AchievementAction::LevelUp);
}
void GameAchievementManager::PullMerge(std::int32_t pulled) {
    Amount(AchievementAction::PullMerge, pulled);
}
void GameAchievementManager::BoardSize(std::int32_t tiles) {
    Amount(AchievementAction::BoardSize, tiles);
}
void GameAchievementManager::CascadeMerge(std::int32_t merges) {
    Amount(AchievementAction::CascadeMerge, merges);
}
void GameAchievementManager::Loot(GameTier tier, GameItemType kind) {
    Tile(AchievementAction::Loot, tier, kind);
}
void GameAchievementManager::Interact(GameTier tier, GameItemType kind) {
    Tile(AchievementAction::Interact, tier, kind);
}

}  // namespace Vornhelm::Achievements

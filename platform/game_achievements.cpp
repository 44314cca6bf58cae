/*
 * Builds the list of achievements from small helpers and offers it as a database asset. Count
 * makes entries that complete at a number, and Collect makes entries that complete once a set of
 * items has been seen, with Villages, Obstacles and Join putting the sets together. The list is
 * plain data, while LoadAchievementDatabase ties it to the asset path.
 */
#include "platform/game_achievements.h"

#include <memory>

#include "engine/core/data_assets.h"

namespace Vornhelm::Achievements {

namespace {

using Enums::AchievementAction;
using Enums::AchievementType;
using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

// Leaves tileTypes empty, which is what marks the entry as a count. The total must be above 0, or
// the entry is complete from the start.
GameAchievementEntry Count(AchievementType type, AchievementAction action, std::int32_t total,
                           bool perMap = false) {
    GameAchievementEntry entry;
    entry.type = type;
    entry.action = action;
    entry.totalValue = total;
    entry.perMap = perMap;
    return entry;
}

// Both ends are included, so Villages(3, 3) gives one item and Villages(1, 5) gives five. With
// last below first the list is empty, and Collect would then make a count with a total of 0
// instead of a collection.
std::vector<TileEntry> Villages(int first, int last) {
    std::vector<TileEntry> items;
    for (int tier = first; tier <= last; ++tier)
        items.push_back({GameItemType::Village, static_cast<GameTier>(tier)});
    return items;
}

std::vector<TileEntry> Obstacles(int first, int last) {
    std::vector<TileEntry> items;
    for (int tier = first; tier <= last; ++tier)
        items.push_back({GameItemType::Obstacle, static_cast<GameTier>(tier)});
    return items;
}

// Takes the first list by value and extends that copy. Villages(1, 9) with Obstacles(1, 4) gives 9
// + 4 = 13 items.
std::vector<TileEntry> Join(std::vector<TileEntry> a, const std::vector<TileEntry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The collection's size is its total, so a completed one stores how many it needed.
GameAchievementEntry Collect(AchievementType type, AchievementAction action,
                             std::vector<TileEntry> items) {
    GameAchievementEntry entry;
    entry.type = type;
    entry.action = action;
    // Read before the move on the next line, after which the size of items can't be relied on.
    entry.totalValue = static_cast<std::int32_t>(items.size());
    entry.tileTypes = std::move(items);
    return entry;
}

}  // namespace

// Several entries may share an action with different totals, such as 1, 3 and 20 for Delete; each
// has its own type and so its own record.
std::vector<GameAchievementEntry> GameAchievements() {
    using A = AchievementAction;
    using T = AchievementType;
    // Merges make village tiers 1 to 9 and obstacle tiers 1 to 4; taps reach every tier that
    // can stand on the board, 0 included.
    return {
        Count(T::DrawnTogether, A::Merge, 1),
        Count(T::NowThatsAPull, A::PullMerge, 5),
        Collect(T::LayerByLayer, A::Build, Villages(1, 5)),
        Collect(T::APlaceToCallHome, A::Build, Villages(3, 3)),
        Collect(T::VillageInTheMaking, A::Build, Villages(5, 5)),
        Collect(T::ASettlementEstablished, A::Build, Villages(7, 7)),
        Collect(T::ATollimereGrows, A::Build, Villages(9, 9)),
        Collect(T::AllTheCombinations, A::Build, Join(Villages(1, 9), Obstacles(1, 4))),
        Count(T::LootGoblin, A::Loot, 10),
        Count(T::AModestPrize, A::Loot, 1),
        Count(T::AProductiveDay, A::Merge, 30, true),
        Count(T::TheQuestingSpirit, A::FinishQuest, 1),
        Count(T::TheTirelessOne, A::FinishQuest, 25),
        Count(T::Order66, A::Delete, 66),
        Count(T::ATrustedHand, A::Move, 10),
        Count(T::AQuarterThousandDeeds, A::Merge, 250),
        Count(T::TheHeartofZozivovede, A::Bonus, 10),
        Count(T::ASmallOops, A::Delete, 1),
        Count(T::NoAttachments, A::Delete, 3, true),
        Count(T::ACleanSweep, A::Delete, 20),
        Count(T::OhTooLazy, A::LevelUp, 1),
        Count(T::TheFastTrack, A::LevelUp, 3, true),
        Count(T::AllergicToWaiting, A::LevelUp, 20),
        Count(T::ShiftItOver, A::Move, 1),
        Count(T::ThePerfectSpot, A::Move, 3, true),
        Count(T::GiveItATap, A::Interact, 1),
        Collect(T::NothingLeftUnpoked, A::Interact, Join(Villages(0, 9), Obstacles(0, 4))),
        Count(T::AGrowingSettlement, A::BoardSize, 30, true),
        Count(T::AChainReaction, A::CascadeMerge, 2),
        Count(T::ATripleThreat, A::CascadeMerge, 3),
    };
}

GameAchievementDatabase* LoadAchievementDatabase(eng::DataAssets& assets) {
    // Registers only when the path is free, so a database put there earlier is kept and repeated
    // calls don't register again.
    if (!assets.Contains(kAchievementDatabasePath)) {
        assets.Register(kAchievementDatabasePath, [] {
            auto database = std::make_unique<GameAchievementDatabase>();
            database->achievements = GameAchievements();
            return database;
        });
    }
    return assets.Load<GameAchievementDatabase>(kAchievementDatabasePath);
}

}  // namespace Vornhelm::Achievements

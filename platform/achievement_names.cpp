/*
 * Maps achievement types to their names and back through one table indexed by the type's number.
 * Both directions stay within the bounds set in the header, so a change there must go together
 * with a change to the table.
 */
#include "platform/achievement_names.h"

#include <array>

namespace Vornhelm::Achievements {

namespace {

// Position is meaning: DrawnTogether stands at 1 and ATripleThreat at 30. A name left out would
// still compile and shift every later one.
constexpr std::array<std::string_view, kLastAchievement + 1> kNames{
    "",
    "DrawnTogether",
    "NowThatsAPull",
    "LayerByLayer",
    "APlaceToCallHome",
    "VillageInTheMaking",
    "ASettlementEstablished",
    "ATollimereGrows",
    "AllTheCombinations",
    "LootGoblin",
    "AModestPrize",
    "AProductiveDay",
    "TheQuestingSpirit",
    "TheTirelessOne",
    "Order66",
    "ATrustedHand",
    "AQuarterThousandDeeds",
    "TheHeartofZozivovede",
    "ASmallOops",
    "NoAttachments",
    "ACleanSweep",
    "OhTooLazy",
    "TheFastTrack",
    "AllergicToWaiting",
    "ShiftItOver",
    "ThePerfectSpot",
    "GiveItATap",
    "NothingLeftUnpoked",
    "AGrowingSettlement",
    "AChainReaction",
    "ATripleThreat",
};

}  // namespace

std::string_view AchievementName(Enums::AchievementType type) {
    auto value = static_cast<int>(type);
    if (value < kFirstAchievement || value > kLastAchievement)
        return {};
    return kNames[static_cast<std::size_t>(value)];
}

std::optional<Enums::AchievementType> AchievementFromName(std::string_view name) {
    for (int value = kFirstAchievement; value <= kLastAchievement; ++value) {
        // An empty name is refused first, so it can't match a blank slot.
        if (!name.empty() && kNames[static_cast<std::size_t>(value)] == name)
            return static_cast<Enums::AchievementType>(value);
    }
    return std::nullopt;
}

}  // namespace Vornhelm::Achievements

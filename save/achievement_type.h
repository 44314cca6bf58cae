#pragma once
// The thirty achievements, by the number that keys their progress records in the save file
// and their games-service identifiers. The numbers never change.

#include <cstdint>

namespace Vornhelm::Achievements::Enums {

enum class AchievementType : std::int32_t {
    None = 0,
    DrawnTogether = 1,
    NowThatsAPull = 2,
    LayerByLayer = 3,
    APlaceToCallHome = 4,
    VillageInTheMaking = 5,
    ASettlementEstablished = 6,
    ATollimereGrows = 7,
    AllTheCombinations = 8,
    LootGoblin = 9,
    AModestPrize = 10,
    AProductiveDay = 11,
    TheQuestingSpirit = 12,
    TheTirelessOne = 13,
    Order66 = 14,
    ATrustedHand = 15,
    AQuarterThousandDeeds = 16,
    TheHeartofZozivovede = 17,
    ASmallOops = 18,
    NoAttachments = 19,
    ACleanSweep = 20,
    OhTooLazy = 21,
    TheFastTrack = 22,
    AllergicToWaiting = 23,
    ShiftItOver = 24,
    ThePerfectSpot = 25,
    GiveItATap = 26,
    NothingLeftUnpoked = 27,
    AGrowingSettlement = 28,
    AChainReaction = 29,
    ATripleThreat = 30,
};

}  // namespace Vornhelm::Achievements::Enums

#pragma once
// The board events that count toward achievements. Stored with the achievement definitions by
// number, so the numbers never change.

#include <cstdint>

namespace Vornhelm::Achievements::Enums {

enum class AchievementAction : std::int32_t {
    Merge = 0,          // a group merged
    PullMerge = 1,      // the Merge power-up pulled items in, with how many
    Build = 2,          // a group merged, by the tier and kind it made
    Bonus = 3,          // four or more merged, by the tier and kind it made
    Loot = 4,           // a reward item was tapped for its reward, by its tier and kind
    FinishQuest = 5,    // a quest was finished
    Delete = 6,         // the Delete power-up removed an item
    LevelUp = 7,        // the LevelUp power-up raised an item
    Move = 8,           // the Move power-up moved an item
    Interact = 9,       // a placed item was tapped, by its tier and kind
    BoardSize = 10,     // the board grew, with its number of tiles
    CascadeMerge = 11,  // a further merge in the same run, with the merges so far
};

inline constexpr int kAchievementActionCount = 12;

}  // namespace Vornhelm::Achievements::Enums

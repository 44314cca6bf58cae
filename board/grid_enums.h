#pragma once
// Kinds and tiers of board items and the power-up kinds. Stored as their integer values, so
// the numbers never change.

#include <cstdint>

namespace Grid::Enums {

enum class GameTier : std::int32_t {
    Tier0 = 0,
    Tier1 = 1,
    Tier2 = 2,
    Tier3 = 3,
    Tier4 = 4,
    Tier5 = 5,
    Tier6 = 6,
    Tier7 = 7,
    Tier8 = 8,
    Tier9 = 9,
};

enum class GameItemType : std::int32_t {
    Village = 0,
    Obstacle = 1,
};

enum class PowerUp : std::int32_t {
    None = 0,
    Move = 1,
    Delete = 2,
    LevelUp = 3,
    Merge = 4,
};

}  // namespace Grid::Enums

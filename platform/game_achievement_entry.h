#pragma once
// One achievement as the game defines it: the event that advances it, and either the count
// at which it is complete or the items it must see (a collection). Plain data, set where the
// database is made.

#include <cstdint>
#include <memory>
#include <vector>

#include "board/grid_enums.h"
#include "platform/achievement_action.h"
#include "save/achievement_type.h"
#include "save/game_achievement_data.h"

namespace eng {
class Sprite;
}

namespace Vornhelm::Achievements {

// One item a collection needs.
struct TileEntry {
    Grid::Enums::GameItemType type = Grid::Enums::GameItemType::Village;
    Grid::Enums::GameTier tier = Grid::Enums::GameTier::Tier0;

    friend bool operator==(const TileEntry&, const TileEntry&) = default;
};

struct GameAchievementEntry {
    Enums::AchievementType type = Enums::AchievementType::None;
    Enums::AchievementAction action = Enums::AchievementAction::Merge;
    // Not empty: a collection, complete once every listed item has been seen.
    std::vector<TileEntry> tileTypes;
    // A count is complete at this value; also the divisor of the reported percentage.
    std::int32_t totalValue = 0;
    // Marked as counted within one game; progress carries over all the same.
    bool perMap = false;
    // Not shown by the game; the games service has its own pictures.
    std::shared_ptr<eng::Sprite> icon;

    bool IsCollection() const { return !tileTypes.empty(); }
    // Complete for this record: unlocked once, or the count reached, or every listed item seen.
    bool GetUnlocked(const GameAchievementData& record) const;

    // The entry's own counter, apart from the saved record; nothing reads it.
    std::int32_t CurrentValue() const { return currentValue_; }
    void IncreaseCount() { ++currentValue_; }
    void SetCount(std::int32_t value) { currentValue_ = value; }
    void ResetCount() { currentValue_ = 0; }

private:
    std::int32_t currentValue_ = 0;
};

}  // namespace Vornhelm::Achievements

#pragma once
// Progress of one achievement as the save file keeps it: the count so far, whether it was
// completed, and for collections every (tier, kind) seen, each once, in the order seen.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "board/grid_enums.h"
#include "save/achievement_type.h"

namespace Vornhelm::Achievements {

struct GameAchievementData {
    using Item = std::pair<Grid::Enums::GameTier, Grid::Enums::GameItemType>;

    Enums::AchievementType type = Enums::AchievementType::None;
    std::int32_t currentValue = 0;
    bool unlocked = false;
    std::vector<Item> items;

    GameAchievementData() = default;
    GameAchievementData(Enums::AchievementType type_, std::int32_t currentValue_, bool unlocked_)
        : type(type_), currentValue(currentValue_), unlocked(unlocked_) {}

    // Adds the pair unless it was seen already.
    void SetItem(Grid::Enums::GameTier tier, Grid::Enums::GameItemType kind) {
        Item item{tier, kind};
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }

    // A non-zero amount sets the count; zero counts one more.
    void IncreaseCount(std::int32_t amount) {
        currentValue = amount != 0 ? amount : currentValue + 1;
    }

    friend bool operator==(const GameAchievementData&, const GameAchievementData&) = default;
};

}  // namespace Vornhelm::Achievements

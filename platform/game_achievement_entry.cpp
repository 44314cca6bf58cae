#include "platform/game_achievement_entry.h"

#include <algorithm>

namespace Vornhelm::Achievements {

bool GameAchievementEntry::GetUnlocked(const GameAchievementData& record) const {
    // Once stored as unlocked it stays so, even when the definition asks for more later.
    if (record.unlocked)
        return true;
    if (tileTypes.empty())
        return record.currentValue >= totalValue;
    return std::all_of(tileTypes.begin(), tileTypes.end(), [&](const TileEntry& needed) {
        GameAchievementData::Item item{needed.tier, needed.type};
        return std::find(record.items.begin(), record.items.end(), item) != record.items.end();
    });
}

}  // namespace Vornhelm::Achievements

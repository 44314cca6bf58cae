#pragma once
// The achievements' own names ("DrawnTogether" ... "ATripleThreat"), by which the settings
// file and the placeholder platform know them.

#include <optional>
#include <string_view>

#include "save/achievement_type.h"

namespace Vornhelm::Achievements {

inline constexpr int kFirstAchievement = 1;
inline constexpr int kLastAchievement = 30;

// Empty for None and for values outside 1 to 30.
std::string_view AchievementName(Enums::AchievementType type);
// Nothing for a name no achievement has (None included).
std::optional<Enums::AchievementType> AchievementFromName(std::string_view name);

}  // namespace Vornhelm::Achievements

#pragma once
// The game's thirty achievements and the database asset that holds them, registered under
// "Databases/GameAchievementDatabase".

#include <vector>

#include "platform/game_achievement_database.h"

namespace eng {
class DataAssets;
}

namespace Vornhelm::Achievements {

inline constexpr const char* kAchievementDatabasePath = "Databases/GameAchievementDatabase";

// One entry for each achievement, 1 to 30 in order.
std::vector<GameAchievementEntry> GameAchievements();

// The database under its path; registered with GameAchievements() first when nothing is
// registered there (a test may register its own).
GameAchievementDatabase* LoadAchievementDatabase(eng::DataAssets& assets);

}  // namespace Vornhelm::Achievements

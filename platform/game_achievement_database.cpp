/*
 * Checks the achievement definitions on load and logs what it finds as warnings. Nothing is
 * removed or corrected, so the tracker works with the list as it was given.
 */
#include "platform/game_achievement_database.h"

#include <set>

#include "engine/base/log.h"
#include "platform/achievement_names.h"

namespace Vornhelm::Databases {

std::vector<std::string> GameAchievementDatabase::Problems() const {
    std::vector<std::string> problems;
    std::set<Achievements::Enums::AchievementType> seen;
    for (const Achievements::GameAchievementEntry& entry : achievements) {
        auto value = static_cast<int>(entry.type);
        std::string name = "achievement " + std::to_string(value);
        if (value < Achievements::kFirstAchievement || value > Achievements::kLastAchievement) {
            problems.push_back(name + " is not one of the game's");
            // Outside the range there is no name to report, so the later checks are skipped.
            continue;
        }
        name = std::string(Achievements::AchievementName(entry.type));
        if (!seen.insert(entry.type).second)
            problems.push_back(name + " is defined twice; the second is never counted");
        // A new record starts at 0, and 0 >= 0 would already count as complete.
        if (!entry.IsCollection() && entry.totalValue <= 0)
            problems.push_back(name + " is complete before anything counts");
    }
    return problems;
}

void GameAchievementDatabase::OnLoad() {
    for (const std::string& problem : Problems())
        eng::log::Warning("Achievement database: {0}", problem);
}

}  // namespace Vornhelm::Databases

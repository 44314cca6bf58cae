#pragma once
// What the desktop's games service remembers between runs (achievement progress and the best
// scores of each leaderboard) and its JSON form in a file of the data folder. A file that
// cannot be read is logged, kept aside for a look, and read as an empty record: losing a
// local leaderboard is better than not starting.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/games_service.h"

namespace eng::services {

struct LocalScore {
    std::int64_t value = 0;
    std::string date;

    friend bool operator==(const LocalScore&, const LocalScore&) = default;
};

struct LocalServiceRecord {
    // Scores kept per leaderboard; more than a panel can show is of no use.
    static constexpr std::size_t kKeptScores = 10;

    std::map<std::string, AchievementProgress> achievements;
    // Best first.
    std::map<std::string, std::vector<LocalScore>> leaderboards;

    // Keeps the score among the best, ties after the earlier ones; false when it did not
    // make the list.
    bool AddScore(const std::string& leaderboardId, LocalScore score);
    // Progress only ever rises (as on the phones' services); false when nothing changed.
    bool RaiseProgress(const std::string& achievementId, double percent);
};

// "local_games_service.json" in the data folder.
std::string LocalServiceFilePath();

// A missing file gives an empty record quietly; an unreadable one gives an empty record with
// a warning, after a copy of it is kept beside it as "<path>.unreadable".
LocalServiceRecord ReadLocalServiceFile(const std::string& path);
std::string LocalServiceText(const LocalServiceRecord& record);

}  // namespace eng::services

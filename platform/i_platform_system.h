#pragma once
// The games service as the game reaches it, whatever stands behind it: sign-in, the service's
// identifier of an achievement, progress reports, leaderboard scores and the service's
// screens. No caller waits for or acts on an answer of the service.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/routine/task.h"
#include "save/achievement_type.h"

namespace Vornhelm::Platforms {

// One row of a leaderboard as the service gives it.
struct HighScoreEntry {
    std::int64_t rank = 0;
    std::int64_t score = 0;
    std::string displayName;
    std::string userID;

    friend bool operator==(const HighScoreEntry&, const HighScoreEntry&) = default;
};

class IPlatformSystem {
public:
    virtual ~IPlatformSystem() = default;

    // The service's identifier of the achievement; nothing for None or one it does not know.
    virtual std::optional<std::string> GetAchievementId(
        Achievements::Enums::AchievementType type) = 0;
    // progress in percent, 0 to 100. An achievement without an identifier is still passed on.
    virtual void ReportAchievementProgress(const std::optional<std::string>& achievementId,
                                           float progress) = 0;
    virtual void OpenAchievements() = 0;
    // leaderboardId is a leaderboard key ("endless", "classic5", "classic7"; empty for none).
    virtual void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void OpenLeaderboards(const std::string& id) = 0;
    // Starts the sign-in; what the task gives says nothing about how the sign-in ends.
    virtual eng::Task<bool> Authenticate() = 0;
    virtual bool IsAuthenticated() = 0;
};

}  // namespace Vornhelm::Platforms

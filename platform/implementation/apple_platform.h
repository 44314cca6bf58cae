#pragma once
// A placeholder for the games service of the other mobile platform: it knows every
// leaderboard and achievement by its own name and reports nothing anywhere. Never made by the
// game; kept so that the interface has its second home ready.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/routine/task.h"
#include "engine/services/games_service.h"
#include "platform/i_platform_system.h"
#include "platform/platform_log.h"

namespace Vornhelm::Platforms::Implementation {

class ApplePlatform final : public IPlatformSystem {
public:
    using AchievementType = Achievements::Enums::AchievementType;

    explicit ApplePlatform(PlatformLogHooks hooks = {}) : hooks_(std::move(hooks)) {}

    // Nothing reads it.
    bool shouldHandleConflict = false;

    std::optional<std::string> GetAchievementId(AchievementType type) override;
    void ReportAchievementProgress(const std::optional<std::string>&, float) override {}
    void OpenAchievements() override {}
    void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score) override;
    void OpenLeaderboards(const std::string&) override {}
    // Builds both maps and completes with false.
    eng::Task<bool> Authenticate() override;
    bool IsAuthenticated() override { return true; }

    eng::Task<std::optional<eng::services::PlayerProfile>> FetchGameData();
    eng::Task<bool> GetAchievementProgress(AchievementType type);
    eng::Task<std::optional<HighScoreEntry>> GetUserHighScore(const std::string& key);
    void SetLeaderboardScore(const std::string&, std::int64_t) {}
    void ShowGameCenterAccessPoint() {}
    void HideGameCenterAccessPoint() {}

    const std::optional<std::map<std::string, std::string>>& LeaderboardIds() const {
        return leaderboardIDs_;
    }

private:
    void BuildLeaderboards();
    void BuildAchievements();

    PlatformLogHooks hooks_;
    std::optional<std::map<std::string, std::string>> leaderboardIDs_;
    std::optional<std::map<AchievementType, std::string>> achievementsIDs_;
};

}  // namespace Vornhelm::Platforms::Implementation

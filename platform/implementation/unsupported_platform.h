#pragma once
// The games service of a platform that has none: every report and screen does nothing, and
// the player counts as signed in so that nothing waits for a sign-in that cannot come.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "platform/i_platform_system.h"

namespace Vornhelm::Platforms::Implementation {

class UnsupportedPlatform final : public IPlatformSystem {
public:
    // Empty, and stays so.
    std::map<std::string, std::string> achievementsIDs;

    std::optional<std::string> GetAchievementId(Achievements::Enums::AchievementType) override {
        return std::nullopt;
    }
    void ReportAchievementProgress(const std::optional<std::string>&, float) override {}
    void OpenAchievements() override {}
    void ReportLeaderboardScore(const std::string&, std::int64_t) override {}
    void OpenLeaderboards(const std::string&) override {}
    eng::Task<bool> Authenticate() override { return eng::Task<bool>::FromResult(true); }
    bool IsAuthenticated() override { return true; }

    void CancelNotificationWithID(std::int32_t) {}
    // No routine: an empty one, which nothing runs.
    eng::Routine RequestNotificationPermission() { return eng::Routine(); }
};

}  // namespace Vornhelm::Platforms::Implementation

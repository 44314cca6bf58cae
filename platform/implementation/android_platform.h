#pragma once
// The games-service implementation the game makes and uses: it sits on the engine's
// games-service client (on the desktop, the local one that keeps its records in the data
// folder), keeps the result of the last sign-in, turns leaderboard keys and achievement types
// into the service's identifiers, and drops every report while nobody is signed in. No failure
// of the service reaches a caller.

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/services/games_service.h"
#include "engine/services/local_notifications.h"
#include "platform/games_service_settings.h"
#include "platform/i_platform_system.h"
#include "platform/platform_log.h"

namespace Vornhelm::Platforms::Implementation {

class AndroidPlatform final : public IPlatformSystem {
public:
    using SignInStatus = eng::services::SignInStatus;
    using AchievementType = Achievements::Enums::AchievementType;

    static constexpr const char* notificationChannelId = "marrowfen_notifications";
    // After each sign-in result: true for a success.
    static eng::Event<bool> OnSignedIn;

    // Without notifications, the desktop's (which shows none).
    AndroidPlatform(std::shared_ptr<eng::services::GamesService> service,
                    GamesServiceSettings settings, PlatformLogHooks hooks = {},
                    std::shared_ptr<eng::services::LocalNotifications> notifications = nullptr);

    // Success until the first sign-in result arrives.
    SignInStatus signInStatus = SignInStatus::Success;
    // Built on first use from the settings, then kept.
    std::optional<std::map<std::string, std::string>> leaderboardIDs;
    std::optional<std::map<AchievementType, std::string>> achievementsIDs;

    std::optional<std::string> GetAchievementId(AchievementType type) override;
    void ReportAchievementProgress(const std::optional<std::string>& achievementId,
                                   float progress) override;
    void OpenAchievements() override;
    void ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score) override;
    void OpenLeaderboards(const std::string& id) override;
    // Asks for the sign-in and completes with true at once, however the sign-in ends.
    eng::Task<bool> Authenticate() override;
    bool IsAuthenticated() override { return signInStatus == SignInStatus::Success; }

    // The sign-in's answer.
    void ProcessAuthentication(SignInStatus status);

    // ---- kept for the screens a later version may add; nothing in the game calls them
    void ManuallyAuthenticate();
    void OpenLeaderboards();
    // The week's top ten; an empty list when they cannot be had; no call when not signed in
    // or the key is unknown.
    void GetLeaderboard(const std::string& key,
                        std::function<void(const std::vector<HighScoreEntry>&)> callback);
    // The player's own best; nothing when there is none or it cannot be had.
    void GetUserHighScore(const std::string& key,
                          std::function<void(const std::optional<HighScoreEntry>&)> callback);
    // Fills displayName of every entry whose userID is one of the players found.
    void GetUserDisplayNames(const std::vector<std::string>& userIds,
                             std::vector<HighScoreEntry> entries,
                             std::function<void(const std::vector<HighScoreEntry>&)> callback);
    // A positive score to a known leaderboard, answer ignored.
    void SetLeaderboardScore(const std::string& key, std::int64_t score);
    void LoadAchievements(
        std::function<void(const std::vector<eng::services::AchievementProgress>&)> callback);
    void CancelNotificationWithID(std::int32_t id);
    // Step it once per frame: asks for permission, waits for the answer, and when allowed
    // replaces notification id with one that fires at notificationTime.
    eng::Routine RequestNotificationPermission(
        std::chrono::system_clock::time_point notificationTime, std::string description,
        std::int32_t id);

    eng::services::GamesService& Service() const { return *service_; }

private:
    void BuildLeaderboards();
    void BuildAchievements();
    // Signed in by our own record and by the service's.
    bool SignedIn() const;
    // The key's identifier; nothing for an empty or unknown key.
    std::optional<std::string> LeaderboardId(const std::string& key);

    std::shared_ptr<eng::services::GamesService> service_;
    std::shared_ptr<eng::services::LocalNotifications> notifications_;
    GamesServiceSettings settings_;
    PlatformLogHooks hooks_;
    // Answers that arrive after this platform is gone are dropped.
    eng::Lifetime lifetime_{this};
};

}  // namespace Vornhelm::Platforms::Implementation

/*
 * Answers the games-service interface from memory alone: no method sends a request, and the tasks
 * it returns are already complete. Two maps, built on first need and then kept, give each
 * leaderboard key and achievement its own name as identifier, so the calls may come in any order.
 */
#include "platform/implementation/apple_platform.h"

#include "platform/achievement_names.h"
#include "platform/games_service_settings.h"

namespace Vornhelm::Platforms::Implementation {

void ApplePlatform::BuildLeaderboards() {
    if (leaderboardIDs_)
        return;
    // The map must exist before the loop can add to it, and its presence marks the work as done
    // for later calls.
    leaderboardIDs_.emplace();
    for (const char* key : {kEndlessLeaderboard, kClassic5Leaderboard, kClassic7Leaderboard})
        leaderboardIDs_->emplace(key, key);
}

void ApplePlatform::BuildAchievements() {
    if (achievementsIDs_)
        return;
    achievementsIDs_.emplace();
    // Both ends are included and each number is cast unchecked, so the achievements' numbers must
    // run without gaps.
    for (int value = Achievements::kFirstAchievement; value <= Achievements::kLastAchievement;
         ++value) {
        auto type = static_cast<AchievementType>(value);
        achievementsIDs_->emplace(type, std::string(Achievements::AchievementName(type)));
    }
}

std::optional<std::string> ApplePlatform::GetAchievementId(AchievementType type) {
    BuildAchievements();
    auto found = achievementsIDs_->find(type);
    // There is no separate test for None; a type outside the range built above simply has no
    // entry.
    if (found == achievementsIDs_->end())
        return std::nullopt;
    return found->second;
}

void ApplePlatform::ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score) {
    // Logged before the score is tested, so a score of 0 still leaves a line.
    hooks_.Log("ReportLeaderboardScore: " + std::to_string(score) + " " + leaderboardId);
    if (score > 0) {
        BuildLeaderboards();
        // Looked up, and there it ends: this platform has no service to report to.
        (void)leaderboardIDs_->count(leaderboardId);
    }
}

eng::Task<bool> ApplePlatform::Authenticate() {
    BuildLeaderboards();
    BuildAchievements();
    // False even though IsAuthenticated says true; the two do not depend on each other.
    return eng::Task<bool>::FromResult(false);
}

eng::Task<std::optional<eng::services::PlayerProfile>> ApplePlatform::FetchGameData() {
    return eng::Task<std::optional<eng::services::PlayerProfile>>::FromResult(std::nullopt);
}

eng::Task<bool> ApplePlatform::GetAchievementProgress(AchievementType type) {
    (void)type;
    return eng::Task<bool>::FromResult(false);
}

eng::Task<std::optional<HighScoreEntry>> ApplePlatform::GetUserHighScore(const std::string& key) {
    (void)key;
    return eng::Task<std::optional<HighScoreEntry>>::FromResult(std::nullopt);
}

}  // namespace Vornhelm::Platforms::Implementation

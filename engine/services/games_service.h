#pragma once
// The games service as the engine offers it: sign-in, achievement progress, leaderboards and
// the service's own screens, behind one interface so that a phone's service or the desktop's
// local one can stand behind the same calls. Calls return at once; answers come through the
// callbacks, on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng::services {

enum class SignInStatus { Success, InternalError, Canceled };

// How a screen of the service ended.
enum class UiStatus { Closed, NotSignedIn, Unavailable };
const char* UiStatusName(UiStatus status);

enum class LeaderboardTimeSpan { Daily, Weekly, AllTime };
enum class LeaderboardCollection { Public, Social };

struct PlayerProfile {
    std::string id;
    std::string name;
};

struct LeaderboardScore {
    std::int64_t rank = 0;  // 1 for the best
    std::int64_t value = 0;
    std::string playerId;
    // When the score was reported, "yyyy/MM/dd HH:mm:ss" local time; may be empty.
    std::string date;
};

struct LeaderboardScores {
    // False when the scores could not be loaded at all.
    bool valid = false;
    std::string leaderboardId;
    std::vector<LeaderboardScore> scores;
    // The signed-in player's own best, when there is one.
    std::optional<LeaderboardScore> playerScore;
};

struct AchievementProgress {
    std::string id;
    double percent = 0.0;
    bool completed = false;
};

class GamesService {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using AnswerCallback = std::function<void(bool)>;
    using UiCallback = std::function<void(UiStatus)>;

    virtual ~GamesService() = default;

    // The quiet sign-in at start-up, and the one the player asks for.
    virtual void Authenticate(SignInCallback done) = 0;
    virtual void ManuallyAuthenticate(SignInCallback done) = 0;
    // The service's own view of whether a player is signed in.
    virtual bool IsSignedIn() const = 0;
    // The signed-in player; an empty profile when nobody is.
    virtual PlayerProfile LocalPlayer() const = 0;

    // Progress of 0 to 100 percent. Throws std::invalid_argument for an empty identifier:
    // the service cannot take the call at all. done answers whether it was recorded.
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                AnswerCallback done) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& leaderboardId,
                             AnswerCallback done) = 0;

    // The service's screens. done hears how the screen ended.
    virtual void ShowLeaderboardUI(const std::string& leaderboardId, LeaderboardTimeSpan span,
                                   UiCallback done) = 0;
    virtual void ShowAllLeaderboardsUI() = 0;
    virtual void ShowAchievementsUI() = 0;

    // Reads: the best rowCount scores of a leaderboard, player profiles, and the player's
    // achievement progress.
    virtual void LoadScores(const std::string& leaderboardId, LeaderboardCollection collection,
                            LeaderboardTimeSpan span, int rowCount,
                            std::function<void(const LeaderboardScores&)> done) = 0;
    virtual void LoadUsers(const std::vector<std::string>& playerIds,
                           std::function<void(const std::vector<PlayerProfile>&)> done) = 0;
    virtual void LoadAchievements(
        std::function<void(const std::vector<AchievementProgress>&)> done) = 0;
};

}  // namespace eng::services

#pragma once
// The games service of the desktop, which has no real one: the player is signed in as the
// local user, and achievement progress and the best scores of each leaderboard are kept in a
// file of the data folder, written in the background after every change. Its screens are
// panels over the game. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/games_service.h"
#include "engine/services/local_service_file.h"

namespace eng::fs {
class BackgroundTextWriter;
}

namespace eng::services {

struct LocalGamesServiceOptions {
    // Empty: LocalServiceFilePath(), read when the service is made.
    std::string path;
    // What a sign-in answers; the desktop has nobody to refuse it, tests do.
    SignInStatus signInAnswer = SignInStatus::Success;
    // Display names of leaderboards by identifier, in the order the list of all of them shows
    // them; a leaderboard without one is shown by its identifier.
    std::vector<std::pair<std::string, std::string>> leaderboardTitles;
    // Of achievements by identifier, for the achievements screen.
    std::vector<std::pair<std::string, std::string>> achievementTitles;
};

class LocalGamesService final : public GamesService {
public:
    explicit LocalGamesService(LocalGamesServiceOptions options = {});
    ~LocalGamesService() override;
    LocalGamesService(const LocalGamesService&) = delete;
    LocalGamesService& operator=(const LocalGamesService&) = delete;

    void Authenticate(SignInCallback done) override;
    void ManuallyAuthenticate(SignInCallback done) override;
    bool IsSignedIn() const override { return signedIn_; }
    PlayerProfile LocalPlayer() const override;

    void ReportProgress(const std::string& achievementId, double percent,
                        AnswerCallback done) override;
    void ReportScore(std::int64_t score, const std::string& leaderboardId,
                     AnswerCallback done) override;

    void ShowLeaderboardUI(const std::string& leaderboardId, LeaderboardTimeSpan span,
                           UiCallback done) override;
    void ShowAllLeaderboardsUI() override;
    void ShowAchievementsUI() override;

    void LoadScores(const std::string& leaderboardId, LeaderboardCollection collection,
                    LeaderboardTimeSpan span, int rowCount,
                    std::function<void(const LeaderboardScores&)> done) override;
    void LoadUsers(const std::vector<std::string>& playerIds,
                   std::function<void(const std::vector<PlayerProfile>&)> done) override;
    void LoadAchievements(
        std::function<void(const std::vector<AchievementProgress>&)> done) override;

    const LocalServiceRecord& Record() const { return record_; }
    const std::string& Path() const { return options_.path; }
    // Blocks until every write asked for so far is on disk. For shutdown and tests.
    void Flush();

private:
    void SignIn(const SignInCallback& done);
    void Store();
    std::string LeaderboardTitle(const std::string& id) const;

    LocalGamesServiceOptions options_;
    LocalServiceRecord record_;
    PlayerProfile player_;
    bool signedIn_ = false;
    std::unique_ptr<fs::BackgroundTextWriter> writer_;
};

}  // namespace eng::services

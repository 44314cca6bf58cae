#pragma once
// What the end-of-game screen needs of the games service: whether the player is signed in,
// the report of a finished game's score to its mode's leaderboard, and the leaderboard's
// own screen. The platform's service stands behind PlatformLeaderboards.

#include <cstdint>
#include <string>

namespace UI::Screens {

class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual bool IsAuthenticated() const = 0;
    // An empty key (a Custom game) reports nothing.
    virtual void ReportLeaderboardScore(const std::string& leaderboardKey, std::int64_t score) = 0;
    // An empty key opens the list of every leaderboard.
    virtual void OpenLeaderboards(const std::string& leaderboardKey) = 0;
};

// The application's games service, through its platform manager.
LeaderboardService& PlatformLeaderboards();

}  // namespace UI::Screens

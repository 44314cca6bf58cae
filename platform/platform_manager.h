#pragma once
// Holds the one games-service implementation the game uses for the whole run. The launch
// calls Initialize once, before the logo wait: it makes the implementation and starts the
// sign-in without waiting for it.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/games_service_settings.h"
#include "platform/i_platform_system.h"

namespace Vornhelm::Platforms {

class PlatformManager {
public:
    std::shared_ptr<IPlatformSystem> platformSystem;

    // There is no choice of platform: the implementation over the engine's games-service
    // client is always the one made; on the desktop that client is the local, file-backed one.
    // Without settings every leaderboard and achievement is known by its own name.
    void Initialize();
    void Initialize(const GamesServiceSettings& settings);
    bool Initialized() const { return platformSystem != nullptr; }

    // Shorthands for callers that may run before the launch has made the service: without one
    // the player counts as signed out and nothing is reported or opened.
    bool IsAuthenticated() const { return platformSystem && platformSystem->IsAuthenticated(); }
    void ReportLeaderboardScore(const std::string& leaderboardKey, std::int64_t score) const {
        if (platformSystem)
            platformSystem->ReportLeaderboardScore(leaderboardKey, score);
    }
    void OpenLeaderboards(const std::string& leaderboardKey) const {
        if (platformSystem)
            platformSystem->OpenLeaderboards(leaderboardKey);
    }
};

}  // namespace Vornhelm::Platforms

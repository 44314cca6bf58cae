/*
 * Builds the service and the implementation over it from one set of settings, then starts the
 * sign-in once platformSystem is set.
 */
#include "platform/platform_manager.h"

#include "engine/services/local_games_service.h"
#include "platform/implementation/android_platform.h"

namespace Vornhelm::Platforms {

void PlatformManager::Initialize() {
    Initialize(GamesServiceSettings::OwnNames());
}

void PlatformManager::Initialize(const GamesServiceSettings& settings) {
    eng::services::LocalGamesServiceOptions options;
    for (const LeaderboardSetting& leaderboard : settings.leaderboards)
        options.leaderboardTitles.emplace_back(leaderboard.id, leaderboard.title);
    auto service = std::make_shared<eng::services::LocalGamesService>(std::move(options));
    platformSystem = std::make_shared<Implementation::AndroidPlatform>(service, settings);
    // The task is complete at once; the sign-in's result arrives on its own.
    (void)platformSystem->Authenticate();
}

}  // namespace Vornhelm::Platforms

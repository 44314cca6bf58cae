#pragma once
// Holds the one games-service implementation the game uses for the whole run. The launch
// calls Initialize once, before the logo wait: it makes the implementation and starts the
// sign-in without waiting for it.

#include <memory>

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
};

}  // namespace Vornhelm::Platforms

#include "flow/screens/leaderboard_service.h"

#include <memory>

#include "framework/application/game_application.h"
#include "platform/platform_manager.h"

namespace UI::Screens {

namespace {

using Vornhelm::Managers::GameApplication;
using Vornhelm::Platforms::PlatformManager;

PlatformManager* Manager() {
    GameApplication* app = GameApplication::Instance();
    return app ? app->platformManager.get() : nullptr;
}

// Forwards to the platform manager once it offers the service's calls; until then every
// call finds the player signed out.
class PlatformLeaderboardService final : public LeaderboardService {
public:
    bool IsAuthenticated() const override {
        if constexpr (requires(PlatformManager & m) { bool(m.IsAuthenticated()); }) {
            PlatformManager* manager = Manager();
            return manager && manager->IsAuthenticated();
        } else {
            return false;
        }
    }

    void ReportLeaderboardScore(const std::string& key, std::int64_t score) override {
        if constexpr (requires(PlatformManager & m) { m.ReportLeaderboardScore(key, score); }) {
            if (PlatformManager* manager = Manager())
                manager->ReportLeaderboardScore(key, score);
        } else {
            (void)key;
            (void)score;
        }
    }

    void OpenLeaderboards(const std::string& key) override {
        if constexpr (requires(PlatformManager & m) { m.OpenLeaderboards(key); }) {
            if (PlatformManager* manager = Manager())
                manager->OpenLeaderboards(key);
        } else {
            (void)key;
        }
    }
};

}  // namespace

LeaderboardService& PlatformLeaderboards() {
    // Stateless: one shared forwarder serves every caller.
    static PlatformLeaderboardService service;
    return service;
}

}  // namespace UI::Screens

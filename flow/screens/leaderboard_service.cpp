#include "flow/screens/leaderboard_service.h"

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

// Without a platform manager (before the launch made it) the player counts as signed out.
class PlatformLeaderboardService final : public LeaderboardService {
public:
    bool IsAuthenticated() const override {
        PlatformManager* manager = Manager();
        return manager && manager->IsAuthenticated();
    }
    void ReportLeaderboardScore(const std::string& key, std::int64_t score) override {
        if (PlatformManager* manager = Manager())
            manager->ReportLeaderboardScore(key, score);
    }
    void OpenLeaderboards(const std::string& key) override {
        if (PlatformManager* manager = Manager())
            manager->OpenLeaderboards(key);
    }
};

}  // namespace

LeaderboardService& PlatformLeaderboards() {
    // Stateless: one shared forwarder serves every caller.
    static PlatformLeaderboardService service;
    return service;
}

}  // namespace UI::Screens

#pragma once
// The game's answers to what the application object asks of the layers above the framework:
// the state table, the day and night lighting, the games service, the profile and the
// achievement tracker.

#include <memory>
#include <string>
#include <utility>

#include "flow/game/player_notices.h"
#include "framework/application/game_systems.h"

namespace Game {

class MarrowfenSystems final : public Vornhelm::Managers::GameSystems {
public:
    // The games service's identifiers come from the settings file at that path.
    explicit MarrowfenSystems(std::string gamesServiceSettingsPath)
        : gamesServiceSettingsPath_(std::move(gamesServiceSettingsPath)) {}

    void AddStates(Vornhelm::State::StateMachine& states) override;
    std::type_index FirstState() const override;
    void MakeDayNightManager(Vornhelm::Managers::GameApplication& app) override;
    void TransitionDayNight(Vornhelm::Managers::GameApplication& app, bool night,
                            bool instant) override;
    void MakePlatformManager(Vornhelm::Managers::GameApplication& app) override;
    void LoadSaveFile(Vornhelm::Managers::GameApplication& app) override;
    void MakeAchievementManager(Vornhelm::Managers::GameApplication& app) override;

private:
    std::string gamesServiceSettingsPath_;
    // Made with the profile: tells the player once when its saves start failing.
    std::unique_ptr<SaveFailureNotice> saveFailureNotice_;
};

}  // namespace Game

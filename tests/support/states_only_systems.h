#pragma once
// The application's hooks into the layers above the framework with nothing behind the day
// and night, the games service, the profile and the achievements: for suites that build the
// board or the running game by hand. A suite says which states there are and which one the
// launch enters.

#include "framework/application/game_systems.h"

namespace test {

class StatesOnlySystems : public Vornhelm::Managers::GameSystems {
public:
    void MakeDayNightManager(Vornhelm::Managers::GameApplication&) override {}
    void TransitionDayNight(Vornhelm::Managers::GameApplication&, bool, bool) override {}
    void MakePlatformManager(Vornhelm::Managers::GameApplication&) override {}
    void LoadSaveFile(Vornhelm::Managers::GameApplication&) override {}
    void MakeAchievementManager(Vornhelm::Managers::GameApplication&) override {}
};

}  // namespace test

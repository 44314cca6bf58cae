#pragma once
// What the application object needs from the game's layers above the framework (the board,
// the save profile, the games service, the lighting, the states): the game scene hands one
// of these to GameApplication, which calls it at the fixed points of its creation and launch.

#include <typeindex>

namespace Vornhelm::State {
class StateMachine;
}

namespace Vornhelm::Managers {

class GameApplication;

class GameSystems {
public:
    virtual ~GameSystems() = default;

    // Construction: one instance of each state, in the table's order.
    virtual void AddStates(State::StateMachine& states) = 0;
    // The state the launch enters once the cover is up (the main menu).
    virtual std::type_index FirstState() const = 0;
    // Creation, when the application has no day and night manager yet.
    virtual void MakeDayNightManager(GameApplication& app) = 0;
    // The DayNight option's change: night or day, at once when instant.
    virtual void TransitionDayNight(GameApplication& app, bool night, bool instant) = 0;
    // Launch: the games service (made, signed in without waiting).
    virtual void MakePlatformManager(GameApplication& app) = 0;
    // Launch: the player's profile.
    virtual void LoadSaveFile(GameApplication& app) = 0;
    // Launch: the achievement tracker, made when missing, then initialised.
    virtual void MakeAchievementManager(GameApplication& app) = 0;
};

}  // namespace Vornhelm::Managers

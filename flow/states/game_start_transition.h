#pragma once
// The way a menu screen leaves for the running game: the screen transition covers it (1 s),
// then the running game is entered and a game started on it. While that runs the screen's
// controls are inert and a second start is refused, so a double tap never starts two games.
// The game starts only when the screen was still current when the cover closed; a start
// that the running game refuses brings the player back to the screen that asked.

#include <functional>

namespace Vornhelm::State {
class BaseState;
}

namespace States {

class GameRunningGameState;

class GameStartTransition {
public:
    static constexpr float kCoverTime = 1.0f;

    // Starts leaving `from`; start runs on the running state once it is current and tells
    // whether a game began. False, with nothing changed, while a start is under way or
    // without an application object.
    bool Begin(Vornhelm::State::BaseState& from, std::function<bool(GameRunningGameState&)> start);
    bool Running() const { return running_; }
    // Forgets a start whose completion will never come (the screen is entered again).
    void Reset() { running_ = false; }

private:
    void Complete(Vornhelm::State::BaseState& from,
                  std::function<bool(GameRunningGameState&)> start);

    bool running_ = false;
};

}  // namespace States

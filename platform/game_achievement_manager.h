#pragma once
// Turns board events into achievement progress. Made and initialised once by the launch;
// until the achievements are defined it follows no event.

namespace Vornhelm::Achievements {

class GameAchievementManager {
public:
    void Initialize() { initialized_ = true; }
    bool Initialized() const { return initialized_; }

private:
    bool initialized_ = false;
};

}  // namespace Vornhelm::Achievements

#pragma once
// One run of the game on an engine: the player's preferences store and the localization
// system for as long as the run lasts, and the game scene built on the engine. Destroy it
// before the engine; the options registry forgets the store with it.

#include <memory>

#include "flow/scene/game_scene.h"

namespace eng {
class Engine;
class Preferences;
}  // namespace eng

namespace Vornhelm::Localization {
class LocalizationSystem;
}

namespace Game {

class GameRuntime {
public:
    GameRuntime(eng::Engine& engine, const GameSceneSettings& settings);
    ~GameRuntime();
    GameRuntime(const GameRuntime&) = delete;
    GameRuntime& operator=(const GameRuntime&) = delete;

    const GameSceneObjects& Objects() const { return objects_; }
    eng::Preferences& Preferences() { return *preferences_; }

private:
    std::unique_ptr<eng::Preferences> preferences_;
    std::unique_ptr<Vornhelm::Localization::LocalizationSystem> localization_;
    GameSceneObjects objects_;
};

}  // namespace Game

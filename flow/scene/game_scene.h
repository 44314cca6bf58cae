#pragma once
// Builds the game's one scene in code, with every field an editor would have set: the
// application object, the board, the cameras, the sun, the post-processing volume, the
// audio manager, the two interface canvases with the logos, the black cover, the white
// flash and the screen transition, the menu showcase and the water; and registers the
// templates the game instantiates. The interface and input modules are added to the engine
// when missing.

#include <string>

namespace eng {
class Camera;
class Engine;
}  // namespace eng

namespace Vornhelm::Audio {
class GameSoundBank;
}
namespace Vornhelm::Managers {
class GameApplication;
}

namespace Game {

struct GameSceneSettings {
    // The game's asset folder (string tables, link and games-service settings).
    std::string assetFolder;
};

struct GameSceneObjects {
    Vornhelm::Managers::GameApplication* application = nullptr;
    eng::Camera* mainCamera = nullptr;
    Vornhelm::Audio::GameSoundBank* soundBank = nullptr;
};

GameSceneObjects BuildGameScene(eng::Engine& engine, const GameSceneSettings& settings);

}  // namespace Game

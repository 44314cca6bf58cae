#pragma once
// The whole game on a headless engine: a fresh data folder, the game's runtime on the
// harness, and a few helpers to press interface buttons found by their path.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "board/game_grid.h"
#include "board/save_records.h"
#include "engine/input/input_system.h"
#include "engine/io/preferences.h"
#include "engine/ui/rect_transform.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"

namespace test {

// Every tile of the session holds an obstacle that cannot merge with its neighbours (tiers
// alternate like a chessboard): a full board.
inline void FillWithObstacles(Save::Structs::SaveSession& session) {
    session.items.clear();
    for (const auto& tile : session.tiles) {
        Save::Structs::SaveItem item;
        item.position = tile.position;
        item.type = Grid::Enums::GameItemType::Obstacle;
        item.tier = static_cast<Grid::Enums::GameTier>((tile.position.x + tile.position.y) % 2);
        session.items.push_back(item);
    }
}

// Preferences an earlier run left in the data folder: written when made, before an engine
// made after it loads them.
class EarlierRunPreferences {
public:
    using Writer = std::function<void(eng::Preferences&)>;

    explicit EarlierRunPreferences(const Writer& write) {
        if (!write)
            return;
        eng::Preferences stored;
        write(stored);
        stored.Save();
    }
};

class GameWorld {
public:
    // Frames the launch takes to the main menu without input: 5 s of logos, then the cover's
    // one-second hold.
    static constexpr int kLaunchFrames = 362;

    GameWorld() { Start(); }
    // The game on a data folder where an earlier run stored what `earlierRun` sets.
    explicit GameWorld(const EarlierRunPreferences::Writer& earlierRun) : stored(earlierRun) {
        Start();
    }

    void Start() { game = std::make_unique<Game::GameRuntime>(h.engine(), Settings()); }

    static Game::GameSceneSettings Settings() { return {MARROWFEN_ASSET_DIR}; }

    Vornhelm::Managers::GameApplication& app() { return *game->Objects().application; }
    eng::InputSystem& input() { return *eng::InputSystem::Current(); }

    template <typename T>
    bool In() {
        return app().CurrentState() && app().CurrentState() == app().GetState<T>();
    }

    void Launch() { h.StepFrames(kLaunchFrames); }

    // From the main menu through the new-game screen: the mode chosen (0 Endless, 1 Classic 5,
    // ...) and Start pressed. True once the running game is entered.
    bool StartFromTheNewGameScreen(int mode) {
        auto* newGame = app().ChangeApplicationState<States::GameNewGameState>();
        if (!newGame)
            return false;
        newGame->OnGameMode(mode);
        newGame->OnStartGame();
        return h.StepUntil([this] { return In<States::GameRunningGameState>(); }, 1200);
    }

    // Leaves for the running game, starts a new game of the config there and steps until
    // its opening merge run is over; nullptr when the game does not start.
    States::GameRunningGameState* StartGame(const Save::Structs::GameConfig& config) {
        auto* running = app().ChangeApplicationState<States::GameRunningGameState>();
        if (!running || !running->StartGameWithConfig(config))
            return nullptr;
        h.StepUntil([this] { return !app().gridManager->CheckingMerges(); }, 1200);
        return running;
    }

    // A left click at the middle of the object's rect.
    void Click(std::string_view path) {
        eng::SceneObject& object = h.Object(path);
        eng::ui::RectTransform* rect = eng::ui::RectOf(object);
        ASSERT_NE(rect, nullptr) << path;
        eng::Vec3 center = rect->WorldCenter();
        input().InjectMouseMove({center.x, center.y});
        h.StepFrames(1);
        input().InjectMouseButton(eng::MouseButton::Left, true);
        h.StepFrames(1);
        input().InjectMouseButton(eng::MouseButton::Left, false);
        h.StepFrames(1);
    }

    TempDataDir data;
    EarlierRunPreferences stored{nullptr};
    Harness h;
    std::unique_ptr<Game::GameRuntime> game;
};

}  // namespace test

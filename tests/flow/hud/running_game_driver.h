#pragma once
// The real game scene on an engine (headless or in a window), taken through its launch into
// a running game whose board holds a small village, as a player would find it a few turns
// in. Tests then look at, or take pictures of, the in-game interface.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "world/camera/game_camera.h"

namespace hud_test {

class RunningGameDriver {
public:
    explicit RunningGameDriver(eng::Engine& engine)
        : engine_(engine),
          runtime_(std::make_unique<Game::GameRuntime>(
              engine, Game::GameSceneSettings{MARROWFEN_ASSET_DIR})) {}
    ~RunningGameDriver() { runtime_.reset(); }

    Vornhelm::Managers::GameApplication* App() const { return runtime_->Objects().application; }
    eng::Camera* MainCamera() const { return runtime_->Objects().mainCamera; }
    States::GameRunningGameState* State() const {
        return App() ? App()->GetState<States::GameRunningGameState>() : nullptr;
    }
    UI::Screens::GameRunningView* View() const { return State() ? State()->View() : nullptr; }

    // Steps until the launch has reached the main menu (false when it never does).
    // The limit is wall time and only ends a launch that hangs: a window drawn by a software
    // rasteriser beside a dozen other picture tests can take a minute to get through the logos.
    bool Launch(double maxSeconds = 240.0) {
        double until = eng::Time::RealtimeSinceStartup() + maxSeconds;
        while (App() && !App()->Launched() && eng::Time::RealtimeSinceStartup() < until)
            engine_.Step();
        // The menu's camera move and fade settle before a game takes the camera over.
        Seconds(1.0);
        return App() && App()->Launched();
    }

    // Enters the running game on a w x h board with a few buildings on it, the usual
    // power-ups, a score and a meter close to its goal.
    bool EnterGame(int w = 5, int h = 5) {
        auto* app = App();
        if (!app || !app->gridManager)
            return false;
        app->ChangeApplicationState<States::GameRunningGameState>();
        UI::Screens::GameRunningView* view = View();
        if (!view)
            return false;
        Grid::GameGrid& board = *app->gridManager;
        board.ClearGrid();
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                board.CreateTile({x, y, 0});
        }
        board.GridGenerateBorders();
        board.SetRandom(Grid::GameRandom(424242));
        struct Piece {
            int x, y, tier;
            Grid::Enums::GameItemType type;
        };
        using K = Grid::Enums::GameItemType;
        for (Piece p :
             {Piece{1, 1, 2, K::Village}, Piece{2, 1, 0, K::Village}, Piece{3, 2, 3, K::Village},
              Piece{1, 3, 1, K::Village}, Piece{0, 4, 0, K::Obstacle}, Piece{4, 0, 1, K::Obstacle},
              Piece{2, 3, 4, K::Village}}) {
            if (p.x >= w || p.y >= h)
                continue;
            const auto& list =
                p.type == K::Village ? app->database->tierItems : app->database->obstacleItems;
            if (p.tier >= static_cast<int>(list.size()))
                continue;
            if (Grid::Tier::GameTierItem* item =
                    list[static_cast<std::size_t>(p.tier)].Instantiate())
                board.GetTileFromPosition({p.x, p.y, 0})->SetItem(item, false);
        }
        view->itemsQueue->RollItems(*board.Random());
        view->powerUps->Initialize(1, 2, 1, 0);
        view->scoreElement->Initialize(1234);
        view->powerUpMeter->Initialize(100.0f, 70.0f);
        eng::Vec3 center(0.0f);
        if (GameCamera* camera = GameCamera::Instance();
            camera && board.TryGetWorldCenterOfTiles(center))
            camera->CenterOnWorldPointKeepRotation(center, 0.0f);
        return true;
    }

    void Seconds(double s) {
        double until = eng::Time::Elapsed() + s;
        while (eng::Time::Elapsed() < until)
            engine_.Step();
    }

private:
    eng::Engine& engine_;
    std::unique_ptr<Game::GameRuntime> runtime_;
};

}  // namespace hud_test

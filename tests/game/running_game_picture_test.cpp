// A running game as the renderer draws it: a new Endless game after one card was dragged
// onto the board, with the in-game interface over it. Needs a real GL context; skips without
// a display. The picture goes to $MARROWFEN_TEST_OUTPUT_DIR (else test-output/ here) as
// running_game.png.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/options/global_options.h"
#include "support/gl_picture.h"
#include "support/temp_data_dir.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using States::GameRunningGameState;

class RunningGamePicture : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string whyNot = window_.Open({kWidth, kHeight}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        game_ = std::make_unique<Game::GameRuntime>(window_.engine(),
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        // The tutorial's overlay would cover the picture of the board.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
    }

    Vornhelm::Managers::GameApplication& App() { return *game_->Objects().application; }
    GameRunningGameState& Running() { return *App().GetState<GameRunningGameState>(); }
    eng::InputSystem& Input() { return *eng::InputSystem::Current(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            window_.engine().Step();
    }
    void StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            window_.engine().Step();
    }

    test::TempDataDir data_;
    test::GlWindow window_;
    std::unique_ptr<Game::GameRuntime> game_;
};

TEST_F(RunningGamePicture, BoardQueueAndPlacedItemAfterOneTurn) {
    // Launch, then the new-game screen starts an Endless game.
    StepUntil([this] { return App().Launched(); }, 900);
    ASSERT_TRUE(App().Launched());
    Step(90);
    auto* newGame = App().ChangeApplicationState<States::GameNewGameState>();
    ASSERT_NE(newGame, nullptr);
    newGame->OnGameMode(0);
    newGame->OnStartGame();
    StepUntil([this] { return App().CurrentState() == &Running(); }, 300);
    ASSERT_EQ(App().CurrentState(), &Running());
    Grid::GameGrid& board = *App().gridManager;
    StepUntil([&] { return !board.BoardBusy(); }, 900);
    Step(150);

    // Drag the first card onto a free tile.
    Grid::GameGridTile* free = nullptr;
    for (const auto& entry : board.Tiles()) {
        if (entry.Present() && !entry.tile->HasItem()) {
            free = entry.tile;
            break;
        }
    }
    ASSERT_NE(free, nullptr);
    eng::Camera* camera = App().LastMainCamera();
    ASSERT_NE(camera, nullptr);
    eng::Vec3 target3 = camera->WorldToScreenPoint(free->transform().Position());
    auto* slot = Running().View()->itemsQueue->firstNextItem;
    eng::Vec3 card3 = eng::ui::RectOf(slot->moveTransform->gameObject())->WorldCenter();
    eng::Vec2 start(card3.x, card3.y);
    eng::Vec2 target(target3.x, target3.y);
    Input().InjectMouseMove(start);
    Step(1);
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    Step(1);
    for (int i = 1; i <= 10; ++i) {
        Input().InjectMouseMove(start + (target - start) * (float(i) / 10.0f));
        Step(1);
    }
    Input().InjectMouseButton(eng::MouseButton::Left, false);
    Step(1);
    ASSERT_TRUE(free->HasItem());
    StepUntil([&] { return !board.BoardBusy(); }, 900);
    Step(60);

    test::Picture picture = window_.CaptureScreen(*camera, {kWidth, kHeight});
    ASSERT_EQ(picture.pixels.size(), static_cast<std::size_t>(kWidth * kHeight));

    // Something is drawn where the board is, and the queue's first card shows over it.
    eng::Vec3 center(0.0f);
    ASSERT_TRUE(board.TryGetWorldCenterOfTiles(center));
    eng::Vec3 boardOnScreen = camera->WorldToScreenPoint(center);
    eng::Vec3 card = eng::ui::RectOf(slot->moveTransform->gameObject())->WorldCenter();
    EXPECT_GT(picture.Luma(eng::Vec2(boardOnScreen.x, boardOnScreen.y), 0), 0.05f);
    EXPECT_GT(picture.Luma(eng::Vec2(card.x, card.y), 0), 0.3f);

    // Saved for a look.
    std::string path = picture.Save("", "running_game");
    ASSERT_FALSE(path.empty());
    RecordProperty("picture", path);
}

}  // namespace

// A running game as the renderer draws it: a new Endless game after one card was dragged
// onto the board, with the in-game interface over it. Needs a real GL context; skips without
// a display. The picture goes to $MARROWFEN_TEST_OUTPUT_DIR (else test-output/ here) as
// running_game.png.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/io/files.h"
#include "engine/io/image_codec.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/options/global_options.h"
#include "support/temp_data_dir.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

using States::GameRunningGameState;

class RunningGamePicture : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The display and GL driver libraries keep allocations of their own for the whole
        // process; the headless suites check the game's own code for leaks.
        __lsan_disable();
#endif
        eng::SdlPlatform::Options options;
        options.size = {kWidth, kHeight};
        options.hidden = true;
        auto platform = eng::SdlPlatform::Create(options);
        if (!platform)
            GTEST_SKIP() << "no display to render on";
        auto backend = platform->MakeRenderer();
        if (!backend)
            GTEST_SKIP() << "no OpenGL 3.3 context";
        engine_ = std::make_unique<eng::Engine>(std::move(platform));
        render_ = &engine_->AddModule<eng::RenderSystem>(std::move(backend));
        game_ = std::make_unique<Game::GameRuntime>(*engine_,
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        // The tutorial's overlay would cover the picture of the board.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
    }

    void TearDown() override {
        game_.reset();
        engine_.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    Vornhelm::Managers::GameApplication& App() {
        return *game_->Objects().application;
    }
    GameRunningGameState& Running() {
        return *App().GetState<GameRunningGameState>();
    }
    eng::InputSystem& Input() {
        return *eng::InputSystem::Current();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            engine_->Step();
    }
    void StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            engine_->Step();
    }

    // The main camera's picture with every interface layer over it, rows bottom-up.
    std::vector<eng::Color32> Capture(eng::Camera& camera) {
        auto target = eng::RenderTexture::Create(kWidth, kHeight);
        eng::RenderFrame frame = render_->BuildFrame(camera, {kWidth, kHeight});
        frame.layers2D = eng::Overlay2DRegistry::CollectAll({kWidth, kHeight});
        render_->backend()->Render(frame, target.get());
        std::vector<eng::Color32> pixels;
        EXPECT_TRUE(render_->backend()->ReadPixels(*target, {0, 0, kWidth, kHeight}, pixels));
        return pixels;
    }

    test::TempDataDir data_;
    std::unique_ptr<eng::Engine> engine_;
    eng::RenderSystem* render_ = nullptr;
    std::unique_ptr<Game::GameRuntime> game_;
};

float Luma(const std::vector<eng::Color32>& pixels, eng::Vec2 at) {
    int x = std::clamp(static_cast<int>(at.x), 0, kWidth - 1);
    int y = std::clamp(static_cast<int>(at.y), 0, kHeight - 1);
    const eng::Color32& c = pixels[static_cast<std::size_t>(y * kWidth + x)];
    return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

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

    std::vector<eng::Color32> pixels = Capture(*camera);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kWidth * kHeight));

    // Something is drawn where the board is, and the queue's first card shows over it.
    eng::Vec3 center(0.0f);
    ASSERT_TRUE(board.TryGetWorldCenterOfTiles(center));
    eng::Vec3 boardOnScreen = camera->WorldToScreenPoint(center);
    eng::Vec3 card = eng::ui::RectOf(slot->moveTransform->gameObject())->WorldCenter();
    EXPECT_GT(Luma(pixels, {boardOnScreen.x, boardOnScreen.y}), 0.05f);
    EXPECT_GT(Luma(pixels, {card.x, card.y}), 0.3f);

    // Saved for a look: the file is the picture, rows top-down.
    const char* dir = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    std::filesystem::path folder = dir ? dir : "test-output";
    std::filesystem::create_directories(folder);
    eng::PixelView view;
    view.pixels = std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size() * 4);
    view.width = kWidth;
    view.height = kHeight;
    view.channels = 4;
    view.origin = eng::ImageOrigin::BottomLeft;
    auto png = eng::EncodePng(view);
    ASSERT_TRUE(png);
    std::string path = (folder / "running_game.png").string();
    ASSERT_TRUE(eng::fs::WriteBytes(path, *png));
    RecordProperty("picture", path);
}

}  // namespace

// The board as the player sees it, drawn by the real renderer: a grown Endless board by day
// and after the night option is switched on, and the effects of a placement and a merge over
// it. Checks structure, not pixels: the night picture is darker and bluer than the day's,
// and an effect adds something where it plays. Needs a display (Xvfb will do); skips
// without one. With MARROWFEN_SCREENSHOT_DIR set, the pictures are kept there as PNG files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/image_codec.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/sdl/sdl_platform.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "support/temp_data_dir.h"
#include "world/camera/camera_manager.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using Vornhelm::Managers::GameApplication;
using Vornhelm::Managers::GameVisualEffectManager;

constexpr int kW = 960;
constexpr int kH = 540;

struct Average {
    float r = 0, g = 0, b = 0;
    float Brightness() const { return (r + g + b) / 3.0f; }
};

class WorldLookScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan_disable();
#endif
        eng::SdlPlatform::Options options;
        options.size = {kW, kH};
        options.hidden = true;
        auto platform = eng::SdlPlatform::Create(options);
        if (!platform)
            GTEST_SKIP() << "no display to render on";
        auto backend = platform->MakeRenderer();
        if (!backend)
            GTEST_SKIP() << "no OpenGL 3.3 context";
        engine_ = std::make_unique<eng::Engine>(std::move(platform));
        engine_->AddModule<eng::RenderSystem>(std::move(backend));
        game_ = std::make_unique<Game::GameRuntime>(*engine_,
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        // The tutorial's dimming overlay would darken the daytime picture.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
    }

    void TearDown() override {
        game_.reset();
        engine_.reset();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    GameApplication& App() {
        return *game_->Objects().application;
    }

    // Real time passes on this platform: frames until the condition holds or the frames are
    // used up.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            engine_->Step();
        return done();
    }
    // By the game's own clock, which caps a long frame, so a slow frame counts as short.
    void StepSeconds(double seconds) {
        double until = eng::Time::UnscaledElapsed() + seconds;
        while (eng::Time::UnscaledElapsed() < until)
            engine_->Step();
    }

    // A new Endless game with a few more tiles around it, as finished quests leave it, and
    // items of many tiers and both kinds on it.
    void StartGrownBoard() {
        ASSERT_TRUE(StepUntil(
            [this] { return App().CurrentState() == App().GetState<States::GameMainMenuState>(); },
            2000));
        auto* running = App().ChangeApplicationState<States::GameRunningGameState>();
        ASSERT_NE(running, nullptr);
        Save::Structs::GameConfig config;
        config.gridX = 4;
        config.gridY = 4;
        config.movePowerUps = 1;
        config.deletePowerUps = 2;
        config.levelUpPowerUps = 1;
        config.hasQuests = true;
        config.gameMode = 0;
        ASSERT_TRUE(running->StartGameWithConfig(config));
        StepSeconds(3.0);

        Grid::GameGrid& grid = *App().gridManager;
        for (eng::Int3 cell :
             {eng::Int3(4, 1, 0), eng::Int3(4, 2, 0), eng::Int3(-1, 2, 0), eng::Int3(1, 4, 0),
              eng::Int3(2, 4, 0), eng::Int3(2, -1, 0), eng::Int3(5, 2, 0)})
            grid.CreateTile(cell);
        grid.GridGenerateBorders();
        const auto& db = *App().database;
        int tier = 0;
        for (const auto& entry : grid.Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || tile->HasItem() || tile->HasQuest())
                continue;
            if (tier >= 10)
                break;
            const auto& list = tier % 4 == 3 ? db.obstacleItems : db.tierItems;
            int index = tier % 4 == 3 ? (tier / 4) % int(list.size()) : tier;
            if (auto* item = list[static_cast<std::size_t>(index)].Instantiate(&tile->gameObject()))
                tile->SetItem(item, false);
            ++tier;
        }
        eng::Vec3 centre;
        if (grid.TryGetWorldCenterOfTiles(centre) && GameCamera::Instance())
            GameCamera::Instance()->CenterOnWorldPointKeepRotation(centre, 0.0f);
        StepSeconds(0.5);
    }

    eng::Camera& Camera() {
        return *game_->Objects().mainCamera;
    }

    std::shared_ptr<eng::Texture> Capture(const std::string& name) {
        auto target = eng::RenderTexture::Create(kW, kH);
        Camera().SetTargetTexture(target);
        Camera().Render();
        Camera().SetTargetTexture(nullptr);
        auto picture = std::make_shared<eng::Texture>(kW, kH);
        EXPECT_TRUE(eng::ReadPixels(*target, {0, 0, kW, kH}, *picture));
        if (const char* folder = std::getenv("MARROWFEN_SCREENSHOT_DIR"))
            Save(*picture, std::filesystem::path(folder) / (name + ".png"));
        return picture;
    }

    static void Save(const eng::Texture& picture, const std::filesystem::path& path) {
        std::vector<std::uint8_t> bytes;
        for (eng::Color32 c : picture.Pixels()) {
            bytes.push_back(c.r);
            bytes.push_back(c.g);
            bytes.push_back(c.b);
        }
        eng::PixelView view{bytes, kW, kH, 3, eng::ImageOrigin::BottomLeft};
        auto png = eng::EncodePng(view);
        ASSERT_TRUE(png.Ok());
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.Value().data()),
                  static_cast<std::streamsize>(png.Value().size()));
    }

    // The mean colour of a block of the picture (pixels, origin bottom-left).
    static Average Mean(const eng::Texture& picture, int x0, int y0, int w, int h) {
        Average a;
        int n = 0;
        for (int y = y0; y < y0 + h; y += 2) {
            for (int x = x0; x < x0 + w; x += 2) {
                eng::Color32 c = picture.GetPixel(x, y);
                a.r += c.r;
                a.g += c.g;
                a.b += c.b;
                ++n;
            }
        }
        a.r /= float(n);
        a.g /= float(n);
        a.b /= float(n);
        return a;
    }
    // How many of the block's pixels differ clearly between two pictures.
    static int Changed(const eng::Texture& a, const eng::Texture& b, int x0, int y0, int w, int h) {
        int changed = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                eng::Color32 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                    ++changed;
            }
        }
        return changed;
    }

    std::unique_ptr<eng::Engine> engine_;
    test::TempDataDir data_;
    std::unique_ptr<Game::GameRuntime> game_;
};

TEST_F(WorldLookScreenshotTest, TheGrownBoardByDayAndByNight) {
    StartGrownBoard();
    if (HasFatalFailure())
        return;
    auto day = Capture("board_day");
    Vornhelm::Options::GlobalOptions::SetBool(Vornhelm::Options::Enums::OptionsType::DayNight, true,
                                              false);
    StepSeconds(2.5);
    auto night = Capture("board_night");

    // The middle of the picture is the board.
    Average dayBoard = Mean(*day, kW / 4, kH / 4, kW / 2, kH / 2);
    Average nightBoard = Mean(*night, kW / 4, kH / 4, kW / 2, kH / 2);
    EXPECT_GT(dayBoard.Brightness(), 60.0f);
    EXPECT_LT(nightBoard.Brightness(), dayBoard.Brightness() * 0.75f);
    EXPECT_GT(nightBoard.b / (nightBoard.r + 1.0f), dayBoard.b / (dayBoard.r + 1.0f));
    // By day the grass reads green over the middle of the board.
    EXPECT_GT(dayBoard.g, dayBoard.b);

    Vornhelm::Options::GlobalOptions::SetBool(Vornhelm::Options::Enums::OptionsType::DayNight,
                                              false, false);
    StepSeconds(2.5);
    auto again = Capture("board_day_again");
    Average back = Mean(*again, kW / 4, kH / 4, kW / 2, kH / 2);
    EXPECT_NEAR(back.Brightness(), dayBoard.Brightness(), 6.0f);
}

TEST_F(WorldLookScreenshotTest, EffectsAndTheHighlightShowOverTheBoard) {
    StartGrownBoard();
    if (HasFatalFailure())
        return;
    Grid::GameGrid& grid = *App().gridManager;
    Grid::GameGridTile* free = nullptr;
    Grid::GameGridTile* taken = nullptr;
    for (const auto& entry : grid.Tiles()) {
        Grid::GameGridTile* tile = entry.Present();
        if (!tile)
            continue;
        if (!tile->HasItem() && !tile->HasQuest() && !free)
            free = tile;
        if (tile->HasItem() && !taken)
            taken = tile;
    }
    ASSERT_NE(free, nullptr);
    ASSERT_NE(taken, nullptr);
    auto before = Capture("effects_before");

    grid.gridHighlight->SetHighlightPosition(free, true);
    auto* effects = GameVisualEffectManager::Instance();
    ASSERT_NE(effects, nullptr);
    using Type = GameVisualEffectManager::VisualEffectType;
    effects->PlayVFX(Type::Merge, taken->transform().Position(), false, nullptr);
    effects->PlayVFX(Type::LeafExplosion, taken->transform().Position(), false, nullptr);
    StepSeconds(0.2);
    auto during = Capture("effects_merge_and_highlight");

    eng::Vec3 at = Camera().WorldToScreenPoint(taken->transform().Position());
    int x0 = std::clamp(int(at.x) - 60, 0, kW - 120), y0 = std::clamp(int(at.y) - 40, 0, kH - 120);
    EXPECT_GT(Changed(*before, *during, x0, y0, 120, 120), 300);

    grid.gridHighlight->SetHighlightPosition(taken, true);
    effects->PlayVFX(Type::LevelPowerUp, free->transform().Position(), false, nullptr);
    effects->PlayVFX(Type::Build, free->transform().Position(), false, nullptr);
    StepSeconds(0.25);
    Capture("effects_level_up_and_occupied_highlight");
    grid.gridHighlight->TurnOffHighLight();
}

// Back on the main menu after a long Endless game, grown by many quests and turned: the
// island stands alone beside the menu, with none of the board left behind in the picture.
TEST_F(WorldLookScreenshotTest, TheMainMenuAfterAGrownGameShowsTheIslandAlone) {
    StartGrownBoard();
    if (HasFatalFailure())
        return;
    Grid::GameGrid& grid = *App().gridManager;
    for (int quest = 0; quest < 30; ++quest) {
        Grid::GameGridTile* tile = nullptr;
        for (const auto& entry : grid.Tiles()) {
            if (Grid::GameGridTile* t = entry.Present(); t && t->HasQuest())
                tile = t;
        }
        ASSERT_NE(tile, nullptr);
        grid.FinishQuest(tile);
    }
    grid.RotateBoard(90.0f);
    StepSeconds(1.0);
    auto* running = App().GetState<States::GameRunningGameState>();
    ASSERT_NE(running, nullptr);
    running->OnBack();
    ASSERT_TRUE(StepUntil(
        [this] { return App().CurrentState() == App().GetState<States::GameMainMenuState>(); },
        2000));
    StepSeconds(1.5);
    auto picture = Capture("menu_after_grown_game");

    // The island shows right of the menu's card and stands out from the sea.
    eng::Bounds island;
    bool first = true;
    for (eng::Renderer* r : App().menuShowcase->GetComponentsInChildren<eng::Renderer>(false)) {
        if (first)
            island = r->WorldBounds();
        else
            island.Encapsulate(r->WorldBounds());
        first = false;
    }
    eng::Vec3 at = Camera().WorldToScreenPoint(island.center);
    EXPECT_GT(at.z, 0.0f);
    EXPECT_GT(at.x, kW * 0.4f);
    EXPECT_LT(at.x, kW * 0.95f);
    Average middle = Mean(*picture, int(at.x) - 20, int(at.y) - 20, 40, 40);
    Average corner = Mean(*picture, 0, 0, 60, 60);
    EXPECT_GT(std::fabs(middle.g - corner.g) + std::fabs(middle.b - corner.b), 30.0f);
    // Nothing of the board is in the picture.
    int shown = 0;
    for (eng::Renderer* r : grid.gameObject().GetComponentsInChildren<eng::Renderer>(false)) {
        eng::Vec3 p = Camera().WorldToViewportPoint(r->WorldBounds().center);
        if (p.z > 0.0f && p.x > 0.0f && p.x < 1.0f && p.y > 0.0f && p.y < 1.0f)
            ++shown;
    }
    EXPECT_EQ(shown, 0);
}

// Each menu screen's pose keeps the island behind the menus in view.
TEST_F(WorldLookScreenshotTest, TheMenuSpotsFrameTheIsland) {
    ASSERT_TRUE(StepUntil(
        [this] { return App().CurrentState() == App().GetState<States::GameMainMenuState>(); },
        2000));
    using Utils::Enums::CameraSpots;
    const std::pair<CameraSpots, const char*> spots[] = {{CameraSpots::MainMenu, "MainMenu"},
                                                         {CameraSpots::LoadGame, "LoadGame"},
                                                         {CameraSpots::Options, "Options"},
                                                         {CameraSpots::NewGame, "NewGame"}};
    for (const auto& [spot, name] : spots) {
        SCOPED_TRACE(name);
        Utils::CameraManager::MoveCameraTo(spot);
        StepSeconds(0.8);
        auto picture = Capture(std::string("menu_") + name);
        eng::Vec3 island = Camera().WorldToScreenPoint(eng::Vec3(0.0f));
        EXPECT_GT(island.z, 0.0f);
        EXPECT_GT(island.x, kW * 0.2f);
        EXPECT_LT(island.x, kW * 0.9f);
        EXPECT_GT(island.y, kH * 0.2f);
        EXPECT_LT(island.y, kH * 0.8f);
        // The island stands out from the sea around it.
        Average middle = Mean(*picture, int(island.x) - 20, int(island.y) - 20, 40, 40);
        Average corner = Mean(*picture, 0, 0, 60, 60);
        EXPECT_GT(std::fabs(middle.g - corner.g) + std::fabs(middle.b - corner.b), 30.0f);
    }
}

}  // namespace

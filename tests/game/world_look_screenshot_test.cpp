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
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "flow/scene/game_runtime.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "support/gl_picture.h"
#include "support/temp_data_dir.h"
#include "world/camera/camera_manager.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"

namespace {

using test::Picture;
using Vornhelm::Managers::GameApplication;
using Vornhelm::Managers::GameVisualEffectManager;

constexpr int kW = 960;
constexpr int kH = 540;

// The mean of the three channels, 0..255.
float Brightness(eng::Color c) {
    return (c.r + c.g + c.b) / 3.0f * 255.0f;
}

// The middle block of the picture, where the board is.
eng::Color BoardMean(const Picture& picture) {
    return picture.Mean(eng::RectInt{kW / 4, kH / 4, kW / 2, kH / 2}, 2);
}

// How far the green and blue around the point stand from the sea in the corner, 0..510.
float StandsOutFromTheSea(const Picture& picture, eng::Vec3 at) {
    eng::Color middle = picture.Mean(eng::RectInt{int(at.x) - 20, int(at.y) - 20, 40, 40}, 2);
    eng::Color corner = picture.Mean(eng::RectInt{0, 0, 60, 60}, 2);
    return (std::fabs(middle.g - corner.g) + std::fabs(middle.b - corner.b)) * 255.0f;
}

class WorldLookScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string whyNot = window_.Open({kW, kH}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        game_ = std::make_unique<Game::GameRuntime>(window_.engine(),
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        // The tutorial's dimming overlay would darken the daytime picture.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
    }

    GameApplication& App() { return *game_->Objects().application; }

    // Real time passes on this platform: frames until the condition holds or the frames are
    // used up.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            window_.engine().Step();
        return done();
    }
    // By the game's own clock, which caps a long frame, so a slow frame counts as short.
    void StepSeconds(double seconds) {
        double until = eng::Time::UnscaledElapsed() + seconds;
        while (eng::Time::UnscaledElapsed() < until)
            window_.engine().Step();
    }

    // A new Endless game with a few more tiles around it, as finished quests leave it, and
    // items of many tiers and both kinds on it.
    void StartGrownBoard() {
        ASSERT_TRUE(StepUntil(
            [this] { return App().CurrentState() == App().GetState<States::GameMainMenuState>(); },
            2000));
        auto* running = App().ChangeApplicationState<States::GameRunningGameState>();
        ASSERT_NE(running, nullptr);
        ASSERT_TRUE(running->StartGameWithConfig(UI::Screens::ModePreset(0)));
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

    eng::Camera& Camera() { return *game_->Objects().mainCamera; }

    // The main camera's picture, kept as NAME.png in $MARROWFEN_SCREENSHOT_DIR when set.
    Picture Capture(const std::string& name) {
        Picture picture = window_.CaptureCamera(Camera(), {kW, kH});
        EXPECT_FALSE(picture.Empty());
        if (const char* folder = std::getenv("MARROWFEN_SCREENSHOT_DIR")) {
            EXPECT_TRUE(picture.WritePng(std::filesystem::path(folder) / (name + ".png")));
        }
        return picture;
    }

    // How many of the block's pixels differ clearly between two pictures.
    static int Changed(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
        int changed = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                eng::Color32 p = a.At(x, y), q = b.At(x, y);
                if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60)
                    ++changed;
            }
        }
        return changed;
    }

    test::TempDataDir data_;
    test::GlWindow window_;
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

    eng::Color dayBoard = BoardMean(day);
    eng::Color nightBoard = BoardMean(night);
    EXPECT_GT(Brightness(dayBoard), 60.0f);
    EXPECT_LT(Brightness(nightBoard), Brightness(dayBoard) * 0.75f);
    // Bluer: more blue for its red (the small offset keeps a black red from dividing by 0).
    EXPECT_GT(nightBoard.b / (nightBoard.r + 1.0f / 255), dayBoard.b / (dayBoard.r + 1.0f / 255));
    // By day the grass reads green over the middle of the board.
    EXPECT_GT(dayBoard.g, dayBoard.b);

    Vornhelm::Options::GlobalOptions::SetBool(Vornhelm::Options::Enums::OptionsType::DayNight,
                                              false, false);
    StepSeconds(2.5);
    auto again = Capture("board_day_again");
    EXPECT_NEAR(Brightness(BoardMean(again)), Brightness(dayBoard), 6.0f);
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
    EXPECT_GT(Changed(before, during, x0, y0, 120, 120), 300);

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
    EXPECT_GT(StandsOutFromTheSea(picture, at), 30.0f);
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
        EXPECT_GT(StandsOutFromTheSea(picture, island), 30.0f);
    }
}

}  // namespace

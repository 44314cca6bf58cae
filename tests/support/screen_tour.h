#pragma once
// A scripted visit of the game's screens in a window, for the frame benchmark and the
// picture check: the main menu with its depth of field, the new-game screen, a running 4x4
// Endless game, and a grown 7x7 game at night with a merge effect playing and the reward
// cards offered. Each stop can be seen with the default rendering options or with the
// post-processing the options can switch off (bloom, film grain, the CRT look) switched off.
//
// The window's clock must be a fixed-step one (SdlPlatform::Options::fixedStepHz) and the
// engine's random source seeded before the game is built: then every run, of any build,
// draws exactly the same frames at each stop.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "flow/scene/game_runtime.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_visual_effect_manager.h"

namespace test {

enum class TourScreen { MainMenu, NewGame, Endless, NightGrown };

struct TourStop {
    TourScreen screen = TourScreen::MainMenu;
    // The post-processing effects that the options can switch off are off.
    bool postOff = false;
};

inline std::string_view ScreenName(TourScreen screen) {
    switch (screen) {
        case TourScreen::MainMenu:
            return "main_menu";
        case TourScreen::NewGame:
            return "new_game";
        case TourScreen::Endless:
            return "endless_4x4";
        case TourScreen::NightGrown:
            return "night_7x7";
    }
    return "?";
}

inline std::string StopName(const TourStop& stop) {
    return std::string(ScreenName(stop.screen)) + (stop.postOff ? "_post_off" : "");
}

class ScreenTour {
public:
    // The merge effect of the night screen starts again this often, so one always plays.
    static constexpr int kMergeEvery = 40;

    ScreenTour(eng::Engine& engine, Game::GameRuntime& game) : engine_(engine), game_(game) {}

    Vornhelm::Managers::GameApplication& App() { return *game_.Objects().application; }
    eng::Camera& Camera() { return *game_.Objects().mainCamera; }

    // One frame of the game, with the stop's own scripted events.
    void Frame() {
        // The launch asks for 60 frames a second; the tour draws as fast as it can.
        engine_.SetTargetFrameRate(0);
        engine_.SetVSyncCount(0);
        engine_.Step();
        ++frame_;
        if (mergeAt_ && (frame_ - mergeStart_) % kMergeEvery == 0)
            PlayMerge();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    bool FramesUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frame();
        return done();
    }

    // Through the logos and the launch to the main menu, the cover faded out. Empty on
    // success, else what went wrong.
    std::string Launch() {
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        // The fixed clock would race the worker that makes the sounds, and the launch waits
        // for them: made before the first frame, every run takes the same frames to its menu.
        if (game_.Objects().soundBank)
            game_.Objects().soundBank->WaitUntilMade();
        if (!FramesUntil([this] { return In<States::GameMainMenuState>(); }, 1200))
            return "the main menu never came";
        Frames(150);
        at_ = TourStop{TourScreen::MainMenu, false};
        return {};
    }

    // Drives the game to the stop and lets it settle. Empty on success.
    std::string GoTo(const TourStop& stop) {
        if (at_ && at_->screen == stop.screen) {
            if (at_->postOff != stop.postOff) {
                SetPostOff(stop.postOff);
                Frames(10);
            }
            at_ = stop;
            return {};
        }
        StopMerge();
        SetPostOff(stop.postOff);
        SetNight(false);
        std::string error;
        switch (stop.screen) {
            case TourScreen::MainMenu:
                App().ChangeApplicationState<States::GameMainMenuState>();
                Frames(90);
                break;
            case TourScreen::NewGame:
                App().ChangeApplicationState<States::GameNewGameState>();
                Frames(90);
                break;
            case TourScreen::Endless:
                error = StartGame(0);
                Frames(210);
                break;
            case TourScreen::NightGrown:
                error = StartNightGrown();
                break;
        }
        if (!error.empty())
            return error;
        at_ = stop;
        return {};
    }

    // The main camera's picture with the interface over it, as the window shows it, rows
    // bottom-up.
    std::vector<eng::Color32> Capture(eng::Int2 size) {
        eng::RenderSystem& render = *eng::RenderSystem::Get();
        auto target = eng::RenderTexture::Create(size.x, size.y);
        eng::RenderFrame frame = render.BuildFrame(Camera(), size);
        frame.layers2D = eng::Overlay2DRegistry::CollectAll(size);
        std::vector<eng::Color32> pixels;
        if (render.backend()) {
            render.backend()->Render(frame, target.get());
            render.backend()->ReadPixels(*target, {0, 0, size.x, size.y}, pixels);
        }
        return pixels;
    }

private:
    template <typename T>
    bool In() {
        return App().CurrentState() == App().GetState<T>();
    }

    static void SetPostOff(bool off) {
        using Vornhelm::Options::GlobalOptions;
        using Type = Vornhelm::Options::Enums::OptionsType;
        GlobalOptions::SetBool(Type::Bloom, !off, false);
        GlobalOptions::SetBool(Type::FilmGrain, false, false);
        GlobalOptions::SetBool(Type::CrtEffect, false, false);
    }
    void SetNight(bool night) {
        using Vornhelm::Options::GlobalOptions;
        using Type = Vornhelm::Options::Enums::OptionsType;
        if (GlobalOptions::GetBool(Type::DayNight) == night)
            return;
        GlobalOptions::SetBool(Type::DayNight, night, false);
        Frames(150);
    }

    // A new game of the mode through the new-game screen, as the player starts one.
    std::string StartGame(std::int32_t mode) {
        if (!In<States::GameNewGameState>())
            App().ChangeApplicationState<States::GameNewGameState>();
        auto* newGame = App().GetState<States::GameNewGameState>();
        if (!In<States::GameNewGameState>() || !newGame)
            return "no new-game screen";
        Frames(60);
        newGame->OnGameMode(mode);
        Frames(20);
        newGame->OnStartGame();
        if (!FramesUntil([this] { return In<States::GameRunningGameState>(); }, 600))
            return "the game never started";
        return {};
    }

    // A Classic 7x7 game whose village has grown: items of every tier on most tiles, at
    // night, the reward cards offered and a merge effect playing in the middle.
    std::string StartNightGrown() {
        if (std::string error = StartGame(2); !error.empty())
            return error;
        Frames(150);
        Grid::GameGrid& grid = *App().gridManager;
        const auto& db = *App().database;
        int n = 0;
        for (const auto& entry : grid.Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || tile->HasItem() || tile->HasQuest())
                continue;
            ++n;
            // Every fourth tile stays free, as in a game under way.
            if (n % 4 == 0)
                continue;
            bool obstacle = n % 7 == 3;
            const auto& list = obstacle ? db.obstacleItems : db.tierItems;
            if (list.empty())
                continue;
            // Neighbours differ in tier, so nothing stands ready to merge.
            std::size_t index = std::size_t(obstacle ? n / 7 : (n * 3) % 10) % list.size();
            if (auto* item = list[index].Instantiate(&tile->gameObject()))
                tile->SetItem(item, false);
        }
        eng::Vec3 centre;
        if (grid.TryGetWorldCenterOfTiles(centre) && GameCamera::Instance())
            GameCamera::Instance()->CenterOnWorldPointKeepRotation(centre, 0.0f);
        mergeAt_ = MiddleTile(grid, centre);
        SetNight(true);
        // A filled meter offers the reward cards; they flip in.
        Grid::GameGrid::OnScore.Raise(400);
        Frames(90);
        mergeStart_ = frame_;
        PlayMerge();
        Frames(20);
        return {};
    }

    static Grid::GameGridTile* MiddleTile(Grid::GameGrid& grid, eng::Vec3 centre) {
        Grid::GameGridTile* best = nullptr;
        float bestDistance = 0.0f;
        for (const auto& entry : grid.Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile)
                continue;
            eng::Vec3 d = tile->transform().Position() - centre;
            float distance = d.x * d.x + d.z * d.z;
            if (!best || distance < bestDistance) {
                best = tile;
                bestDistance = distance;
            }
        }
        return best;
    }

    void PlayMerge() {
        auto* effects = Vornhelm::Managers::GameVisualEffectManager::Instance();
        if (effects && mergeAt_) {
            effects->PlayVFX(Vornhelm::Managers::GameVisualEffectManager::VisualEffectType::Merge,
                             mergeAt_->transform().Position(), false, nullptr);
        }
    }
    void StopMerge() { mergeAt_ = nullptr; }

    eng::Engine& engine_;
    Game::GameRuntime& game_;
    std::optional<TourStop> at_;
    Grid::GameGridTile* mergeAt_ = nullptr;
    std::int64_t frame_ = 0;
    std::int64_t mergeStart_ = 0;
};

}  // namespace test

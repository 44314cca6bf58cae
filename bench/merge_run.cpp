// The board's merge run on large boards full of items: one whole run (group search, merge
// animations and their completions, scoring, the closing pass) with every wait ended at
// once by the clock, and the group search of one pass alone. Layouts:
//   Pairs    - dominoes of equal items and nothing else: every tile is searched, none merges
//   Triples  - the board tiled with groups of three: a third of the tiles merge in one pass
//   OneGroup - every item alike: one merge pulls the whole board into its corner
// Items and tiles are bare templates (no models) and the frame's own passes over every
// component are left out, so what is measured is the board's work.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>

#include "board/cell_layout.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/tween/tween_engine.h"
#include "framework/application/game_application.h"
#include "framework/application/game_systems.h"
#include "framework/databases/game_resource_database.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

enum class Layout { Pairs, Triples, OneGroup };

class NoGameSystems : public Vornhelm::Managers::GameSystems {
public:
    void AddStates(Vornhelm::State::StateMachine&) override {}
    std::type_index FirstState() const override { return typeid(void); }
    void MakeDayNightManager(Vornhelm::Managers::GameApplication&) override {}
    void TransitionDayNight(Vornhelm::Managers::GameApplication&, bool, bool) override {}
    void MakePlatformManager(Vornhelm::Managers::GameApplication&) override {}
    void LoadSaveFile(Vornhelm::Managers::GameApplication&) override {}
    void MakeAchievementManager(Vornhelm::Managers::GameApplication&) override {}
};

std::string ItemPath(GameItemType type, int tier) {
    return (type == GameItemType::Village ? "Bench/Village" : "Bench/Obstacle") +
           std::to_string(tier);
}

// A headless engine with a square board of bare tiles and the application object that hosts
// the runs. The clock is driven here: each step moves it on by half a second, longer than
// any wait or slide of the run.
class Board {
public:
    explicit Board(int side) : side_(side) {
        static const bool quiet = [] {
            eng::log::SetMinimumLevel(eng::LogLevel::Warning);
            // Options are read from a throw-away data folder, never the real one.
            auto dir = std::filesystem::temp_directory_path() / "marrowfen-bench-merge-run";
            std::filesystem::create_directories(dir);
            setenv("MARROWFEN_DATA_DIR", dir.c_str(), 1);
            return true;
        }();
        (void)quiet;
        engine_ = eng::Engine::CreateHeadless(60);
        auto& templates = engine_->templates();
        templates.Register("Bench/Tile",
                           [](eng::SceneObject& root) { root.AddComponent<Grid::GameGridTile>(); });
        for (int type = 0; type < 2; ++type) {
            auto kind = static_cast<GameItemType>(type);
            int tiers = kind == GameItemType::Village ? 10 : 5;
            auto& list =
                kind == GameItemType::Village ? database_.tierItems : database_.obstacleItems;
            for (int t = 0; t < tiers; ++t) {
                templates.Register(ItemPath(kind, t), [kind, t](eng::SceneObject& root) {
                    auto& item = root.AddComponent<Grid::Tier::GameTierItem>();
                    item.type = kind;
                    item.tier = static_cast<GameTier>(t);
                });
                list.emplace_back(ItemPath(kind, t));
            }
        }
        auto& scene = engine_->scene();
        auto& appObject = scene.Create("Application");
        app_ = &appObject.AddComponent<Vornhelm::Managers::GameApplication>(
            std::make_unique<NoGameSystems>());
        app_->SetEnabled(false);
        app_->database = &database_;
        auto& boardObject = scene.Create("Board");
        auto& layout = boardObject.AddComponent<Grid::CellLayout>();
        board_ = &boardObject.AddComponent<Grid::GameGrid>();
        board_->grid = &layout;
        board_->tilePrefab = "Bench/Tile";
        for (int x = 0; x < side; ++x) {
            for (int y = 0; y < side; ++y)
                board_->CreateTile({x, y, 0});
        }
    }

    Grid::GameGrid& grid() { return *board_; }

    // Empties the board and lays the items out afresh.
    void Fill(Layout layout) {
        for (const auto& entry : board_->Tiles())
            entry.tile->ClearItem(true);
        engine_->scene().FlushDestroyed();
        for (int x = 0; x < side_; ++x) {
            for (int y = 0; y < side_; ++y) {
                auto [type, tier] = ItemFor(layout, x, y);
                Put(x, y, type, tier);
            }
        }
    }

    // One whole run from the corner, waits ended by the clock; returns its seconds.
    double Run() {
        auto start = std::chrono::steady_clock::now();
        app_->StartRoutine(board_->CheckForMerges({0, 0, 0}, nullptr));
        auto& routines = engine_->routines();
        auto& tweens = engine_->tweens();
        while (board_->CheckingMerges()) {
            now_ += kStep;
            routines.AdvanceClock(now_, now_);
            routines.ResumeFrame(now_, now_);
            tweens.Advance(kStep, kStep);
        }
        // What the run took off the board goes at the end, as in one long frame.
        engine_->scene().FlushDestroyed();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    static constexpr eng::Micros kStep = 500'000;

    // Neighbouring groups differ in tier, so results never chain; a leftover cell that fits
    // no pair or triple holds an obstacle unlike its neighbours.
    std::pair<GameItemType, int> ItemFor(Layout layout, int x, int y) const {
        switch (layout) {
            case Layout::OneGroup:
                return {GameItemType::Village, 0};
            case Layout::Pairs:
                if (x / 2 * 2 + 1 >= side_)
                    return {GameItemType::Obstacle, y % 2};
                return {GameItemType::Village, (x / 2 + 2 * y) % 3};
            case Layout::Triples:
                if (y / 3 * 3 + 2 >= side_)
                    return {GameItemType::Obstacle, x % 2};
                return {GameItemType::Village, (x + 2 * (y / 3)) % 3};
        }
        return {GameItemType::Village, 0};
    }

    void Put(int x, int y, GameItemType type, int tier) {
        Grid::GameGridTile* tile = board_->GetTileFromPosition({x, y, 0});
        const auto& list =
            type == GameItemType::Village ? database_.tierItems : database_.obstacleItems;
        tile->SetItem(list[static_cast<std::size_t>(tier)].Instantiate(&tile->gameObject()), false);
    }

    int side_;
    std::unique_ptr<eng::Engine> engine_;
    Vornhelm::Databases::GameResourceDatabase database_;
    Vornhelm::Managers::GameApplication* app_ = nullptr;
    Grid::GameGrid* board_ = nullptr;
    eng::Micros now_ = 0;
};

void MergeRun(benchmark::State& state, Layout layout) {
    const int side = static_cast<int>(state.range(0));
    Board board(side);
    for (auto _ : state) {
        board.Fill(layout);
        state.SetIterationTime(board.Run());
    }
    state.SetComplexityN(side * side);
    state.counters["tiles"] = side * side;
}

void GroupSearch(benchmark::State& state, Layout layout) {
    const int side = static_cast<int>(state.range(0));
    Board board(side);
    board.Fill(layout);
    for (auto _ : state) {
        auto groups = board.grid().FindMergeGroups({0, 0, 0});
        benchmark::DoNotOptimize(groups);
    }
    state.SetComplexityN(side * side);
    state.counters["tiles"] = side * side;
}

#define BOARD_SIZES ->Arg(7)->Arg(30)->Arg(100)->Complexity(benchmark::oN)

BENCHMARK_CAPTURE(MergeRun, Pairs, Layout::Pairs) BOARD_SIZES->UseManualTime();
BENCHMARK_CAPTURE(MergeRun, Triples, Layout::Triples) BOARD_SIZES->UseManualTime();
BENCHMARK_CAPTURE(MergeRun, OneGroup, Layout::OneGroup) BOARD_SIZES->UseManualTime();
BENCHMARK_CAPTURE(GroupSearch, Pairs, Layout::Pairs) BOARD_SIZES;
BENCHMARK_CAPTURE(GroupSearch, Triples, Layout::Triples) BOARD_SIZES;
BENCHMARK_CAPTURE(GroupSearch, OneGroup, Layout::OneGroup) BOARD_SIZES;

}  // namespace

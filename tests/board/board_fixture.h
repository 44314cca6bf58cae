#pragma once
// A headless engine with the game's application object (its launch held back), the board's
// templates and resource database, and a board object: what the board suites drive by direct
// calls. Also a recorder of the board's events in the order they are raised.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "board/cell_layout.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "board/session_saver.h"
#include "board/templates/board_templates.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "framework/application/game_application.h"
#include "framework/databases/game_resource_database.h"
#include "framework/state/base_state.h"
#include "framework/state/state_machine.h"
#include "support/harness.h"
#include "support/states_only_systems.h"
#include "support/temp_data_dir.h"

namespace board_test {

using Grid::GameGrid;
using Grid::GameGridTile;
using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Tier::GameTierItem;

inline constexpr GameItemType V = GameItemType::Village;
inline constexpr GameItemType O = GameItemType::Obstacle;

inline GameTier T(int tier) {
    return static_cast<GameTier>(tier);
}

class EventLog;

// Stands in for the running game's state: notes every session save in the event log.
class SavingState : public Vornhelm::State::BaseState, public Grid::SessionSaver {
public:
    explicit SavingState(EventLog& log) : log_(log) {}
    eng::Task<void> SaveGame() override;

private:
    EventLog& log_;
};

// The application's hooks into the layers above the framework: only the saving state.
class NoGameSystems : public test::StatesOnlySystems {
public:
    explicit NoGameSystems(EventLog& log) : log_(log) {}
    void AddStates(Vornhelm::State::StateMachine& states) override {
        states.Add(std::make_unique<SavingState>(log_));
    }
    std::type_index FirstState() const override { return typeid(void); }

private:
    EventLog& log_;
};

// Hands every raise of the events it listens to on as a line: the event's name, then each
// argument as a whole number ("Merge 1 0"). Stops listening when destroyed.
class EventLines {
public:
    explicit EventLines(std::function<void(std::string)> onLine) : onLine_(std::move(onLine)) {}
    ~EventLines() {
        for (auto& remove : removers_)
            remove();
    }
    EventLines(const EventLines&) = delete;
    EventLines& operator=(const EventLines&) = delete;

    template <typename... Args>
    void Listen(eng::Event<Args...>& event, std::string name) {
        eng::HandlerId id = event.Add([this, name](Args... args) {
            std::string line = name;
            ((line += " " + eng::ToText(static_cast<long long>(args))), ...);
            onLine_(std::move(line));
        });
        removers_.push_back([&event, id] { event.Remove(id); });
    }

private:
    std::function<void(std::string)> onLine_;
    std::vector<std::function<void()>> removers_;
};

// Every board event as a line, "Merge 1 0" and so on, with the frame it came in.
class EventLog {
public:
    EventLog() {
        listener_.Listen(GameGrid::OnScore, "Score");
        listener_.Listen(GameGrid::OnMerge, "Merge");
        listener_.Listen(GameGrid::OnBonus, "Bonus");
        listener_.Listen(GameGrid::OnCascadeMerge, "Cascade");
        listener_.Listen(GameGrid::OnQuest, "Quest");
        listener_.Listen(GameGrid::OnBoardSize, "BoardSize");
        listener_.Listen(GameGrid::CheckSpace, "CheckSpace");
    }

    void Add(std::string line);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The frame of the first line that starts with the text; -1 when none does.
    std::int64_t FrameOf(const std::string& line) const;
    std::function<std::int64_t()> frameSource;

private:
    std::vector<std::string> lines_;
    std::vector<std::int64_t> frames_;
    EventLines listener_{[this](std::string line) { Add(std::move(line)); }};
};

inline void EventLog::Add(std::string line) {
    lines_.push_back(std::move(line));
    frames_.push_back(frameSource ? frameSource() : 0);
}

inline std::int64_t EventLog::FrameOf(const std::string& line) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].rfind(line, 0) == 0)
            return frames_[i];
    }
    return -1;
}

inline eng::Task<void> SavingState::SaveGame() {
    log_.Add("Save");
    return eng::Task<void>::Completed();
}

struct Placement {
    int x;
    int y;
    GameItemType type;
    int tier;
};

class BoardFixture : public testing::Test {
protected:
    BoardFixture() {
        Grid::Templates::RegisterBoardTemplates(harness.engine().templates());
        Grid::Templates::FillResourceDatabase(database);

        eng::SceneObject& appObject = harness.scene().Create("Application");
        app = &appObject.AddComponent<Vornhelm::Managers::GameApplication>(
            std::make_unique<NoGameSystems>(events));
        // The launch (logos, menus) has no part in these tests.
        app->SetEnabled(false);
        app->database = &database;

        eng::SceneObject& boardObject = harness.scene().Create("Board");
        layout = &boardObject.AddComponent<Grid::CellLayout>();
        board = &boardObject.AddComponent<GameGrid>();
        board->grid = layout;
        board->tilePrefab = Grid::Templates::kTile;
        board->SetRandom(Grid::GameRandom(1234));
        app->gridManager = board;
        events.frameSource = [this] { return harness.FrameCount(); };
    }

    // Tiles of a w x h board, column by column, with their borders.
    void BuildRect(int w, int h) {
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                board->CreateTile({x, y, 0});
        }
        board->GridGenerateBorders();
    }

    GameGridTile* Tile(int x, int y) { return board->GetTileFromPosition({x, y, 0}); }

    GameTierItem* MakeItem(GameItemType type, int tier, eng::SceneObject* parent = nullptr) {
        const auto& list = type == V ? database.tierItems : database.obstacleItems;
        return list.at(static_cast<std::size_t>(tier)).Instantiate(parent);
    }

    // An item on the tile, at full size, as a saved board puts it.
    GameTierItem* Put(int x, int y, GameItemType type, int tier) {
        GameGridTile* tile = Tile(x, y);
        if (!tile) {
            ADD_FAILURE() << "no tile at " << x << "," << y;
            return nullptr;
        }
        GameTierItem* item = MakeItem(type, tier, &tile->gameObject());
        tile->SetItem(item, false);
        return item;
    }

    void PutAll(const std::vector<Placement>& items) {
        for (const Placement& p : items)
            Put(p.x, p.y, p.type, p.tier);
    }

    // Starts a merge run from the cell on the application object, as placement does.
    void StartRun(int x, int y) {
        app->StartRoutine(board->CheckForMerges({x, y, 0}, [this] { events.Add("Complete"); }));
    }

    // Steps until the board has no run going (at most the given seconds).
    void Settle(double maxSeconds = 30.0) {
        int limit = static_cast<int>(maxSeconds * 60.0);
        for (int i = 0; i < limit && board->CheckingMerges(); ++i)
            harness.StepFrames(1);
        // One more frame so destroyed items are really gone.
        harness.StepFrames(1);
    }

    // "V1", "O4", "V2+" (bonus) or "" for an empty or missing tile.
    std::string ItemAt(int x, int y) {
        GameGridTile* tile = Tile(x, y);
        if (!tile || !tile->HasItem())
            return "";
        const GameTierItem* item = tile->SpawnedItem();
        std::string text = (item->type == V ? "V" : "O") + std::to_string(int(item->tier));
        if (item->GetItemData().bonus)
            text += "+";
        return text;
    }

    test::TempDataDir dataDir;
    test::Harness harness;
    Vornhelm::Databases::GameResourceDatabase database;
    Vornhelm::Managers::GameApplication* app = nullptr;
    Grid::CellLayout* layout = nullptr;
    GameGrid* board = nullptr;
    EventLog events;
};

}  // namespace board_test

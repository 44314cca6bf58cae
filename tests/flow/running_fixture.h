#pragma once
// A running game on a headless engine with the interface modules: the application object
// (its launch held back) with a profile, both canvases, the transition, the audio manager,
// a camera looking straight down on a board of tiles, and the real running state entered
// through the state machine with its real view. Input is scripted mouse input, so drags
// and drops go through the interface's own events.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "board/cell_layout.h"
#include "board/clicky/clicky_reward.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "board/templates/board_templates.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_module.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/screens/menu_view_templates.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "flow/views/game_running_view_template.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/sound_bank.h"
#include "framework/databases/game_resource_database.h"
#include "framework/input/input_manager.h"
#include "framework/state/state_machine.h"
#include "framework/transitions/game_transition_animation.h"
#include "save/save_file.h"
#include "support/harness.h"
#include "support/states_only_systems.h"
#include "support/temp_data_dir.h"

namespace flow_test {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using States::GameRunningGameState;

// The three states a running game moves between.
class RunningGameSystems : public test::StatesOnlySystems {
public:
    void AddStates(Vornhelm::State::StateMachine& states) override {
        states.Add(std::make_unique<States::GameMainMenuState>());
        states.Add(std::make_unique<GameRunningGameState>());
        states.Add(std::make_unique<States::GameEndState>());
    }
    // The launch ends on no state: the tests enter the running game themselves.
    std::type_index FirstState() const override { return typeid(void); }
};

struct Cell {
    int x;
    int y;
};

class RunningGameFixture : public testing::Test {
protected:
    RunningGameFixture() {
        eng::Engine& engine = harness.engine();
        eng::ui::AddInterfaceModules(engine);
        Grid::Templates::RegisterBoardTemplates(engine.templates());
        UI::Screens::RegisterGameRunningViewTemplates(engine.templates());
        UI::Screens::RegisterMenuViewTemplates(engine.templates());
        Grid::Templates::FillResourceDatabase(database);

        eng::SceneObject& appObject = harness.scene().Create("Application");
        app = &appObject.AddComponent<Vornhelm::Managers::GameApplication>(
            std::make_unique<RunningGameSystems>());
        app->database = &database;
        app->SaveFile = std::make_shared<Save::SaveFile>();

        eng::SceneObject& cameraObject = harness.scene().Create("Camera");
        camera = &cameraObject.AddComponent<eng::Camera>();
        camera->SetMain(true);

        MakeCanvases();
        MakeTransition();
        eng::SceneObject& audioObject = harness.scene().Create("Audio");
        audio = &audioObject.AddComponent<Vornhelm::Audio::GameAudioManager>();
        audio->sfxAudioSources = Vornhelm::Audio::SoundBank::EffectRecords();

        eng::SceneObject& boardObject = harness.scene().Create("Board");
        layout = &boardObject.AddComponent<Grid::CellLayout>();
        board = &boardObject.AddComponent<Grid::GameGrid>();
        board->grid = layout;
        board->tilePrefab = Grid::Templates::kTile;
        app->gridManager = board;

        state = app->ChangeApplicationState<GameRunningGameState>();
        view = state ? state->View() : nullptr;
        queue = view ? view->itemsQueue : nullptr;
    }

    // A board of w x h tiles seen from straight above, a queue drawn from the seed, and the
    // interface set up as a new game sets it (without the board's own starting items).
    void BeginGame(int w, int h, std::int32_t seed, int deletes = 2) {
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                board->CreateTile({x, y, 0});
        }
        board->GridGenerateBorders();
        board->SetRandom(Grid::GameRandom(seed));
        eng::Vec3 center(0.0f);
        board->TryGetWorldCenterOfTiles(center);
        camera->transform().SetPosition(center + eng::Vec3(0.0f, 80.0f, 0.0f));
        camera->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        state->SaveId = "6f1c2a9e-3b4d-4e5f-8a7b-0c1d2e3f4a5b";
        state->configFile.gridX = w;
        state->configFile.gridY = h;
        queue->RollItems(*board->Random());
        view->powerUps->Initialize(1, deletes, 0, 0);
        view->scoreElement->Initialize(0);
        view->powerUpMeter->Initialize(100.0f, 0.0f);
        // Let the view's fade and the cards' pop-in finish.
        harness.AdvanceSeconds(1.1);
    }

    Grid::GameGridTile* Tile(int x, int y) { return board->GetTileFromPosition({x, y, 0}); }

    Grid::Tier::GameTierItem* Put(int x, int y, GameItemType type, int tier) {
        const auto& list =
            type == GameItemType::Village ? database.tierItems : database.obstacleItems;
        Grid::GameGridTile* tile = Tile(x, y);
        Grid::Tier::GameTierItem* item =
            list.at(static_cast<std::size_t>(tier)).Instantiate(&tile->gameObject());
        tile->SetItem(item, false);
        return item;
    }

    // Every tile but the listed ones holds an obstacle of a tier that cannot merge with its
    // neighbours (tiers alternate in a checkerboard).
    void FillBoardExcept(const std::vector<Cell>& free) {
        for (const auto& entry : board->Tiles()) {
            bool keep = false;
            for (const Cell& c : free)
                keep = keep || (entry.key.x == c.x && entry.key.y == c.y);
            if (!keep && !entry.tile->HasItem())
                Put(entry.key.x, entry.key.y, GameItemType::Obstacle,
                    (entry.key.x + entry.key.y) % 2);
        }
    }

    // Where a tile's centre is on screen, in pixels.
    eng::Vec2 ScreenOf(int x, int y) {
        eng::Vec3 p = camera->WorldToScreenPoint(Tile(x, y)->transform().Position());
        return {p.x, p.y};
    }
    // A point on the ground well beside the board, on screen.
    eng::Vec2 ScreenBesideBoard() {
        eng::Vec3 p = camera->WorldToScreenPoint(Tile(0, 0)->transform().Position() +
                                                 eng::Vec3(-15.0f, 0.0f, 0.0f));
        return {p.x, p.y};
    }
    eng::Vec2 FirstCardOnScreen() {
        eng::Vec3 p =
            eng::ui::RectOf(queue->firstNextItem->moveTransform->gameObject())->WorldCenter();
        return {p.x, p.y};
    }

    eng::InputSystem& Input() { return harness.engine().GetModule<eng::InputModule>()->Input(); }

    // Presses the first card, drags it in steps to the point and lets go there.
    void DragFirstCardTo(eng::Vec2 target, int steps = 6) {
        eng::Vec2 start = FirstCardOnScreen();
        Input().InjectMouseMove(start);
        harness.StepFrames(1);
        Input().InjectMouseButton(eng::MouseButton::Left, true);
        harness.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            Input().InjectMouseMove(start + (target - start) * (float(i) / float(steps)));
            harness.StepFrames(1);
        }
        Input().InjectMouseButton(eng::MouseButton::Left, false);
        harness.StepFrames(1);
    }

    // Steps until no merge run is going (at most the given seconds), then one frame more so
    // destroyed objects are gone and the background save has come back.
    void Settle(double maxSeconds = 20.0) {
        int limit = static_cast<int>(maxSeconds * 60.0);
        for (int i = 0; i < limit && board->CheckingMerges(); ++i)
            harness.StepFrames(1);
        harness.StepFrames(3);
    }

    // Effect channels sounding the place-fail sound now.
    int PlaceFailSounding() const {
        const Vornhelm::Audio::AudioSFX* record = nullptr;
        for (const auto& sfx : audio->sfxAudioSources) {
            if (sfx.type == Vornhelm::Audio::Enums::AudioClipType::PlaceFail)
                record = &sfx;
        }
        int count = 0;
        for (eng::AudioSource* channel : audio->AudioSources()) {
            if (record && channel->IsPlaying() && record->Contains(channel->Clip()))
                ++count;
        }
        return count;
    }

    Vornhelm::State::BaseState* Current() const { return app->CurrentState(); }

    test::TempDataDir dataDir;
    test::Harness harness;
    Vornhelm::Databases::GameResourceDatabase database;
    Vornhelm::Managers::GameApplication* app = nullptr;
    eng::Camera* camera = nullptr;
    Vornhelm::Audio::GameAudioManager* audio = nullptr;
    Vornhelm::UI::GameTransitionAnimation* transition = nullptr;
    Grid::CellLayout* layout = nullptr;
    Grid::GameGrid* board = nullptr;
    GameRunningGameState* state = nullptr;
    UI::Screens::GameRunningView* view = nullptr;
    UI::Elements::ItemsQueue* queue = nullptr;

private:
    void MakeCanvases() {
        eng::SceneObject& overlay = harness.scene().Create("CanvasOverlay");
        app->canvasOverlay = &overlay.AddComponent<eng::ui::Canvas>();
        eng::SceneObject& screen = harness.scene().Create("CanvasScreenSpace");
        auto& canvas = screen.AddComponent<eng::ui::Canvas>();
        canvas.renderMode = eng::ui::Canvas::RenderMode::ScreenSpaceCamera;
        canvas.camera = camera;
        app->canvasScreenSpace = &canvas;
        // Views go in as the canvases' second children.
        harness.scene().Create("First", &overlay);
        harness.scene().Create("First", &screen);
    }

    void MakeTransition() {
        eng::SceneObject& object =
            harness.scene().Create("Transition", &app->canvasOverlay->gameObject());
        eng::ui::EnsureRect(object).Stretch();
        auto& image = object.AddComponent<eng::ui::Image>();
        image.raycastTarget = false;
        transition = &object.AddComponent<Vornhelm::UI::GameTransitionAnimation>();
        transition->image = &image;
        object.SetActive(false);
        app->transition = transition;
    }
};

}  // namespace flow_test

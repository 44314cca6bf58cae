#pragma once
// A headless game with an application object, a current state that runs board input every
// frame (as the running game does), a main camera looking at the ground, and recording
// stand-ins for the board, the game camera and the card placement. Input is scripted through
// the engine's input system.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/application/base_application.h"
#include "framework/input/card_placer.h"
#include "framework/input/input_board.h"
#include "framework/input/input_camera.h"
#include "framework/input/input_manager.h"
#include "framework/options/global_options.h"
#include "framework/state/base_state.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"

namespace input_test {

using Vornhelm::Input::InputManager;

struct RecordingBoard : Vornhelm::Input::InputBoard {
    bool armed = false;
    bool tapLeavesRoom = true;
    std::vector<eng::Vec3> movePositions;
    std::vector<eng::Vec3> tapPositions;
    std::vector<float> turns;
    std::vector<const eng::Transform*> tiles;

    bool HasArmedPowerUp() const override { return armed; }
    void OnGridMovePosition(const eng::Vec3& p) override { movePositions.push_back(p); }
    bool OnGridPosition(const eng::Vec3& p) override {
        tapPositions.push_back(p);
        return tapLeavesRoom;
    }
    void RotateBoardTween(float degrees, float seconds) override {
        EXPECT_FLOAT_EQ(seconds, 0.5f);
        turns.push_back(degrees);
    }
    std::vector<const eng::Transform*> TileTransforms() const override { return tiles; }
};

struct RecordingCamera : Vornhelm::Input::InputCamera {
    std::vector<float> zooms;
    std::vector<eng::Vec2> pans;
    const Vornhelm::Input::InputBoard* panBoard = nullptr;

    void CameraZoom(float delta) override { zooms.push_back(delta); }
    void CameraMoveScreenDelta(eng::Vec2 delta, const Vornhelm::Input::InputBoard* grid) override {
        pans.push_back(delta);
        panBoard = grid;
    }
};

struct RecordingPlacer : Vornhelm::Input::CardPlacer {
    std::vector<eng::Vec3> placed;
    void PlaceNextCard(const eng::Vec3& p) override { placed.push_back(p); }
};

// The running game's part: board input every frame, and a count of Back.
class BoardState : public Vornhelm::State::BaseState {
public:
    InputManager* input = nullptr;
    int backs = 0;
    void UpdateState() override {
        if (input)
            input->Update();
    }
    void OnBack() override { ++backs; }
};

class TestApplication : public BaseApplication {
public:
    Vornhelm::State::BaseState* ChangeApplicationState(std::type_index type,
                                                       bool hidePrevious) override {
        return states_.Change(type, hidePrevious);
    }
    BoardState& EnterBoardState() {
        BoardState& state = states_.Add(std::make_unique<BoardState>());
        states_.Change(typeid(BoardState), true);
        return state;
    }

protected:
    void Awake() override { BecomeCurrent(); }
    void OnDestroy() override { StopBeingCurrent(); }
};

class BoardInputTest : public ::testing::Test {
protected:
    BoardInputTest() {
        eng::ui::AddInterfaceModules(harness.engine());
        input = eng::InputSystem::Current();

        eng::SceneObject& cameraObject = harness.scene().Create("Main Camera");
        camera = &cameraObject.AddComponent<eng::Camera>();
        camera->SetMain(true);
        // Straight down from 50 units up: the screen's middle looks at the origin.
        cameraObject.transform().SetPositionAndRotation(eng::Vec3(0, 50, 0),
                                                        eng::EulerToQuat({90, 0, 0}));

        app = &harness.scene().Create("Application").AddComponent<TestApplication>();
        app->SetInputManager(std::make_unique<InputManager>());
        manager = app->InputManager();
        manager->Initialize();
        manager->SetBoard(&board);
        manager->SetCamera(&gameCamera);
        manager->SetCardPlacer(&placer);
        state = &app->EnterBoardState();
        // The application takes up the main camera at the end of a frame.
        Frame();
        state->input = manager;
    }
    ~BoardInputTest() override { Vornhelm::Options::GlobalOptions::Unload(); }

    void Frame() { harness.StepFrames(1); }
    void Frames(int n) { harness.StepFrames(n); }

    // A finger: down, through the moves one frame each, and up where the last move ended.
    void FingerStroke(eng::Vec2 from, const std::vector<eng::Vec2>& moves, int finger = 0) {
        input->InjectTouchDown(finger, from);
        Frame();
        eng::Vec2 at = from;
        for (eng::Vec2 m : moves) {
            input->InjectTouchMove(finger, m);
            Frame();
            at = m;
        }
        input->InjectTouchUp(finger, at);
        Frame();
        Frame();  // a frame with the screen free again
    }

    void MouseClick(eng::Vec2 at) {
        input->InjectMouseMove(at);
        Frame();
        input->InjectMouseButton(eng::MouseButton::Left, true);
        Frame();
        input->InjectMouseButton(eng::MouseButton::Left, false);
        Frame();
    }

    void SetClickCards(bool on) {
        Vornhelm::Options::GlobalOptions::SetBool(Vornhelm::Options::Enums::OptionsType::ClickCards,
                                                  on, false);
    }

    // An interface image covering a screen rectangle (origin bottom-left).
    void AddInterfaceBlock(eng::Vec2 center, eng::Vec2 size) {
        if (!canvasObject) {
            canvasObject = &harness.scene().Create("Canvas");
            auto& canvas = canvasObject->AddComponent<eng::ui::Canvas>();
            canvas.UpdateLayout(harness.platform().ScreenSize());
        }
        eng::SceneObject& block = harness.scene().Create("Block", canvasObject);
        auto& rect = block.AddComponent<eng::ui::RectTransform>();
        rect.SetAnchors(eng::Vec2(0.0f), eng::Vec2(0.0f));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(center);
        block.AddComponent<eng::ui::Image>();
    }

    // The ground point under a screen point, as the camera sees it.
    eng::Vec3 GroundUnder(eng::Vec2 screen) const {
        auto [hit, point] = manager->TraceGround(eng::Vec3(screen, 0.0f));
        EXPECT_TRUE(hit);
        return point;
    }

    test::TempDataDir dataDir;
    test::Harness harness;
    eng::InputSystem* input = nullptr;
    eng::Camera* camera = nullptr;
    TestApplication* app = nullptr;
    InputManager* manager = nullptr;
    BoardState* state = nullptr;
    RecordingBoard board;
    RecordingCamera gameCamera;
    RecordingPlacer placer;
    eng::SceneObject* canvasObject = nullptr;
};

}  // namespace input_test

// Fingers and the wheel reach the game camera through board input: a drag pans it and the
// view stays over the board, a wheel notch zooms one step.

#include <cmath>

#include "engine/input/input_system.h"
#include "engine/ui/ui_system.h"
#include "framework/input/input_manager.h"
#include "game_camera_fixture.h"

namespace camera_test {
namespace {

using eng::Vec3;

// Runs board input every frame, as the running game does.
class BoardInputDriver : public eng::Component {
public:
    Vornhelm::Input::InputManager* input = nullptr;

protected:
    void Update() override {
        if (input)
            input->Update();
    }
};

class BoardInputCameraTest : public GameCameraTest {
protected:
    BoardInputCameraTest() {
        eng::ui::AddInterfaceModules(harness.engine());
        input = eng::InputSystem::Current();
        manager.Initialize();
        manager.SetCamera(GameCamera::Instance());
        manager.SetBoard(&board);
        harness.scene().Create("Driver").AddComponent<BoardInputDriver>().input = &manager;
        AddSquareBoard(4);
        gameCamera->CenterOnWorldPointKeepRotation({20, 0, 20}, 0.0f);
    }

    eng::InputSystem* input = nullptr;
    Vornhelm::Input::InputManager manager;
};

TEST_F(BoardInputCameraTest, FingerDragPansAndStopsAtTheBoardsEdge) {
    Vec3 start = Position();
    input->InjectTouchDown(0, {960, 540});
    harness.StepFrames(1);
    input->InjectTouchMove(0, {1060, 540});
    harness.StepFrames(1);
    EXPECT_NE(Position(), start);
    EXPECT_FLOAT_EQ(Position().y, start.y);

    // Far past the board: the middle of the view stops on the tile centres' rectangle.
    for (float x = 1500; x <= 6000; x += 500) {
        input->InjectTouchMove(0, {x, 540});
        harness.StepFrames(1);
    }
    input->InjectTouchUp(0, {6000, 540});
    harness.StepFrames(2);
    eng::Vec3 centre = ViewCentreOnGround();
    EXPECT_GE(centre.x, 5.0f - 0.01f);
    EXPECT_LE(centre.x, 35.0f + 0.01f);
    EXPECT_GE(centre.z, 5.0f - 0.01f);
    EXPECT_LE(centre.z, 35.0f + 0.01f);
    EXPECT_TRUE(std::abs(centre.x - 5.0f) < 0.01f || std::abs(centre.x - 35.0f) < 0.01f ||
                std::abs(centre.z - 5.0f) < 0.01f || std::abs(centre.z - 35.0f) < 0.01f)
        << "on an edge";
}

TEST_F(BoardInputCameraTest, WheelNotchZoomsOneStep) {
    input->InjectWheel(1.0f);
    harness.StepFrames(1);
    EXPECT_NEAR(glm::distance(Position(), Vec3(20, 0, 20)), 51.0f, 1e-3f);
    input->InjectWheel(-2.0f);
    harness.StepFrames(1);
    EXPECT_NEAR(glm::distance(Position(), Vec3(20, 0, 20)), 63.0f, 1e-3f);
}

TEST_F(BoardInputCameraTest, PinchApartMovesCloser) {
    input->InjectTouchDown(0, {800, 540});
    input->InjectTouchDown(1, {1100, 540});
    harness.StepFrames(1);
    input->InjectTouchMove(1, {1150, 540});
    harness.StepFrames(1);
    // Half a step: 3 units closer.
    EXPECT_NEAR(glm::distance(Position(), Vec3(20, 0, 20)), 54.0f, 1e-3f);
}

}  // namespace
}  // namespace camera_test

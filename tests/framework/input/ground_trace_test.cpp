// The ground ray: screen points land on the plane y = 0 under them, whatever the board's
// own turn, so a tap on a turned board still finds the tile drawn under the finger.

#include <cmath>

#include "board_input_fixture.h"

namespace input_test {
namespace {

// Cells 10 units wide in the board object's own space, as the board lays them out.
eng::Int2 CellOf(const eng::Transform& board, eng::Vec3 world) {
    eng::Vec3 local = board.InverseTransformPoint(world);
    return {static_cast<int>(std::floor(local.x / 10.0f)),
            static_cast<int>(std::floor(local.z / 10.0f))};
}

TEST_F(BoardInputTest, TapOnATurnedBoardFindsTheTileUnderTheFinger) {
    // The game's view: tilted 56.33 degrees, heading -45, 57 units from the board's middle.
    eng::Quat view = eng::EulerToQuat({56.333f, -45.0f, 0.0f});
    eng::Vec3 pivot(20, 0, 20);
    camera->transform().SetPositionAndRotation(pivot - (view * eng::kForward) * 57.0f, view);

    eng::SceneObject& boardObject = harness.scene().Create("Board");
    boardObject.transform().RotateAround(pivot, eng::kUp, 45.0f + 45.0f + 45.0f);
    Frame();

    for (eng::Int2 cell : {eng::Int2(0, 0), eng::Int2(3, 0), eng::Int2(1, 2), eng::Int2(3, 3)}) {
        SCOPED_TRACE(::testing::Message() << "cell " << cell.x << "," << cell.y);
        eng::Vec3 centre = boardObject.transform().TransformPoint(
            {cell.x * 10.0f + 5.0f, 0.0f, cell.y * 10.0f + 5.0f});
        eng::Vec3 screen = camera->WorldToScreenPoint(centre);
        board.tapPositions.clear();

        FingerStroke(eng::Vec2(screen), {});

        ASSERT_EQ(board.tapPositions.size(), 1u);
        eng::Vec3 hit = board.tapPositions[0];
        EXPECT_FLOAT_EQ(hit.y, 0.0f);
        EXPECT_NEAR(hit.x, centre.x, 0.01f);
        EXPECT_NEAR(hit.z, centre.z, 0.01f);
        EXPECT_EQ(CellOf(boardObject.transform(), hit), cell);
    }
}

TEST_F(BoardInputTest, GroundIsThePlaneThroughTheOrigin) {
    camera->transform().SetPositionAndRotation(eng::Vec3(3, 20, -4), eng::EulerToQuat({90, 0, 0}));
    auto [hit, point] = manager->TraceGround({960, 540, 0});
    EXPECT_TRUE(hit);
    EXPECT_NEAR(point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(point.z, -4.0f, 1e-3f);

    // From above, looking up: the plane lies behind the ray.
    camera->transform().SetPositionAndRotation(eng::Vec3(0, 5, 0), eng::EulerToQuat({-90, 0, 0}));
    EXPECT_EQ(manager->TraceGround({960, 540, 0}), std::make_pair(false, eng::Vec3(0.0f)));
    // From below, looking up, the ground is ahead: there is no other ground height.
    camera->transform().SetPositionAndRotation(eng::Vec3(2, -5, 0), eng::EulerToQuat({-90, 0, 0}));
    auto [below, underside] = manager->TraceGround({960, 540, 0});
    EXPECT_TRUE(below);
    EXPECT_NEAR(underside.x, 2.0f, 1e-3f);
    EXPECT_NEAR(underside.y, 0.0f, 1e-4f);
}

TEST_F(BoardInputTest, NoCameraNoGround) {
    harness.scene().Destroy(camera->gameObject());
    Frames(2);
    EXPECT_EQ(manager->TraceGround({960, 540, 0}), std::make_pair(false, eng::Vec3(0.0f)));
    FingerStroke({500, 500}, {});
    EXPECT_TRUE(board.tapPositions.empty());
}

}  // namespace
}  // namespace input_test

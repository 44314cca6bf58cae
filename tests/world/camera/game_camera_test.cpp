// The game camera: centring on the board, zoom with the tilt that follows the distance, pans
// that keep the middle of the view over the board, and what it does without a camera.

#include <algorithm>

#include "game_camera_fixture.h"

namespace camera_test {
namespace {

using eng::Vec2;
using eng::Vec3;

// The view's middle ray comes through the inverse projection in single precision: a few
// thousandths of a unit on the ground.
constexpr float kRayTolerance = 0.01f;

// The centre is given at height 7 while the ground is 0, so a pivot that kept the point's own
// height would show up in the distance and offset checks below.
TEST_F(GameCameraTest, CentringFramesTheBoardFromTheMiddleOfTheZoomRange) {
    EXPECT_EQ(GameCamera::Instance(), gameCamera);
    EXPECT_EQ(gameCamera->GetCamera(), camera);

    // The centre's own height is ignored: the pivot sits on the ground height passed.
    gameCamera->CenterOnWorldPointKeepRotation({20, 7, 20}, 0.0f);

    // Measured from the pivot on the ground, (20, 0, 20), not from the point that was passed in.
    Vec3 offset = Position() - Vec3(20, 0, 20);
    // Centring puts the camera 57 units out. The tilt runs linearly from 35 degrees at 25 units to
    // 65 at 70, so 57 gives 35 + 32 / 45 * 30 = 56.33. The height is then 57 * sin 56.33 = 47.4
    // and the level part 57 * cos 56.33 = 31.6, which a yaw of -45 splits into 22.3 on each axis:
    // toward +x and -z, since the camera looks toward -x and +z.
    EXPECT_NEAR(glm::length(offset), 57.0f, 1e-3f);
    EXPECT_NEAR(offset.x, 22.3f, 0.05f);
    EXPECT_NEAR(offset.y, 47.4f, 0.05f);
    EXPECT_NEAR(offset.z, -22.3f, 0.05f);
    EXPECT_NEAR(Pitch(), 35.0f + 32.0f / 45.0f * 30.0f, 1e-3f);
    EXPECT_NEAR(Yaw(), -45.0f, 1e-3f);
    EXPECT_NEAR(cameraObject->transform().EulerAngles().z, 0.0f, 1e-3f);
    // Casting the middle ray back to the ground checks position and rotation together: it returns
    // to the pivot only if the two agree.
    Vec3 centre = ViewCentreOnGround();
    EXPECT_NEAR(centre.x, 20.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 20.0f, 1e-3f);
}

// The ground height passed to centring outlives the call: the cast through the middle of the view
// lands on height 2, so zooms and pans that follow work on that plane as well.
TEST_F(GameCameraTest, CentringOnARaisedGroundKeepsThatHeightForLaterCasts) {
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 2.0f);
    EXPECT_FLOAT_EQ(gameCamera->GroundY(), 2.0f);
    EXPECT_NEAR(glm::distance(Position(), Vec3(0, 2, 0)), 57.0f, 1e-3f);
    EXPECT_NEAR(ViewCentreOnGround().y, 2.0f, 1e-4f);
}

// One zoom step from the centred camera, with the distance to the pivot and the tilt it should end
// at.
struct ZoomCase {
    float delta;
    float distance;
    float pitch;
};

TEST_F(GameCameraTest, ZoomSetsDistanceAndTheTiltOfThatDistance) {
    // One unit of delta is 6 units of distance, and positive goes closer: 2.5 gives 57 - 15 = 42
    // and a tilt of 35 + 17 / 45 * 30 = 46.33. A delta of 10 would give -3 and is held at 25,
    // while -10 would give 117 and is held at 70, so the last two rows check the tilts at the ends
    // of the range.
    const ZoomCase cases[] = {
        {1.0f, 51.0f, 35.0f + 26.0f / 45.0f * 30.0f},
        {-1.0f, 63.0f, 35.0f + 38.0f / 45.0f * 30.0f},
        {0.0f, 57.0f, 35.0f + 32.0f / 45.0f * 30.0f},
        {2.5f, 42.0f, 35.0f + 17.0f / 45.0f * 30.0f},
        {10.0f, 25.0f, 35.0f},
        {-10.0f, 70.0f, 65.0f},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "delta " << c.delta);
        // Zoom builds on the current distance, so each case centres again to start from 57.
        gameCamera->CenterOnWorldPointKeepRotation({15, 0, -5}, 0.0f);
        gameCamera->CameraZoom(c.delta);
        EXPECT_NEAR(glm::distance(Position(), Vec3(15, 0, -5)), c.distance, 1e-3f);
        EXPECT_NEAR(Pitch(), c.pitch, 1e-3f);
        EXPECT_NEAR(Yaw(), -45.0f, 1e-3f);
        // Zooming keeps the same ground point in the middle of the view.
        Vec3 centre = ViewCentreOnGround();
        EXPECT_NEAR(centre.x, 15.0f, 1e-3f);
        EXPECT_NEAR(centre.z, -5.0f, 1e-3f);
    }
}

// Five steps in reach 27 and the sixth is held at 25; from there, eight steps out reach 70. The
// remaining steps press against each end and must leave the camera there.
TEST_F(GameCameraTest, RepeatedZoomStopsAtTheRangeEnds) {
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
    for (int i = 0; i < 10; ++i)
        gameCamera->CameraZoom(1.0f);
    EXPECT_NEAR(glm::length(Position()), 25.0f, 1e-3f);
    for (int i = 0; i < 20; ++i)
        gameCamera->CameraZoom(-1.0f);
    EXPECT_NEAR(glm::length(Position()), 70.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 65.0f, 1e-3f);
}

// With both ends at 40 the range has no width, so the share of the range that sets the tilt would
// be zero divided by zero. The near tilt of 35 has to come out instead of a NaN.
TEST_F(GameCameraTest, SingleDistanceRangeAlwaysUsesTheNearTilt) {
    gameCamera->minZoomDistance = 40.0f;
    gameCamera->maxZoomDistance = 40.0f;
    // The 90 asked for is brought to 40 before the camera is placed.
    gameCamera->ApplyOrbit({0, 0, 0}, 90.0f);
    EXPECT_NEAR(glm::length(Position()), 40.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 35.0f, 1e-3f);

    // An inverted range: the lower bound wins.
    gameCamera->minZoomDistance = 50.0f;
    gameCamera->maxZoomDistance = 30.0f;
    gameCamera->ApplyOrbit({0, 0, 0}, 40.0f);
    EXPECT_NEAR(glm::length(Position()), 50.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 35.0f, 1e-3f);
}

TEST_F(GameCameraTest, ZoomWithoutGroundAheadPivotsAboutThePointBelow) {
    // A pitch of -10 looks above the horizon, so the middle ray never meets the ground and there
    // is no point ahead to orbit. The pivot falls back to (3, 0, 4), straight under the camera.
    cameraObject->transform().SetPositionAndRotation({3, 10, 4}, eng::EulerToQuat({-10, 0, 0}));
    gameCamera->CameraZoom(1.0f);
    // 10 units up, minus 6, held at the nearest distance.
    EXPECT_NEAR(glm::distance(Position(), Vec3(3, 0, 4)), 25.0f, 1e-3f);
    EXPECT_NEAR(Pitch(), 35.0f, 1e-3f);
    // After the zoom the camera looks down at 35 degrees, so the cast that had no ground to hit
    // now succeeds and lands on the fallback pivot.
    Vec3 centre = ViewCentreOnGround();
    EXPECT_NEAR(centre.x, 3.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 4.0f, 1e-3f);
}

// Where the middle of the view would land without the board, clamped to the tile centres.
TEST_F(GameCameraTest, PanKeepsTheViewCentreOverTheTileCentres) {
    AddSquareBoard(4);  // centres 5..35 in x and z
    const Vec2 deltas[] = {{30, 20},   {-4000, 0},  {4000, 0},    {0, 3000},
                           {0, -3000}, {2500, 900}, {-900, 2500}, {-3000, -3000}};
    // Each drag runs twice from the same start: first without a board, to learn where the view
    // would land, then with it. The expected result is the first landing clamped, so the test
    // needs no pan formula of its own.
    for (Vec2 d : deltas) {
        SCOPED_TRACE(::testing::Message() << "delta " << d.x << ", " << d.y);
        gameCamera->CenterOnWorldPointKeepRotation({20, 0, 20}, 0.0f);
        gameCamera->CameraMoveScreenDelta(d, nullptr);
        Vec3 free = ViewCentreOnGround();
        // Kept to show that the clamp slides the camera level. Correcting the view by moving along
        // the ray would also land on the board but would change the height and so the zoom.
        float freeHeight = Position().y;

        gameCamera->CenterOnWorldPointKeepRotation({20, 0, 20}, 0.0f);
        eng::Quat rotation = cameraObject->transform().Rotation();
        gameCamera->CameraMoveScreenDelta(d, &board);
        Vec3 clamped = ViewCentreOnGround();

        // x and z are clamped separately: a free landing at (60, 20) would end at (35, 20), so a
        // drag past one edge can still slide along it.
        EXPECT_NEAR(clamped.x, std::clamp(free.x, 5.0f, 35.0f), kRayTolerance);
        EXPECT_NEAR(clamped.z, std::clamp(free.z, 5.0f, 35.0f), kRayTolerance);
        EXPECT_FLOAT_EQ(Position().y, freeHeight);
        EXPECT_EQ(cameraObject->transform().Rotation(), rotation);
    }
}

// Tile (2, -1) is centred at (25, -5), so the allowed area shrinks to one point and the clamp has
// to work with equal lower and upper bounds. The drags follow one another without centring again,
// so an error would add up.
TEST_F(GameCameraTest, PanOnASingleTileStaysOnIt) {
    AddTile(2, -1);
    gameCamera->CenterOnWorldPointKeepRotation({25, 0, -5}, 0.0f);
    for (Vec2 d : {Vec2(300, 0), Vec2(-50, 700), Vec2(1, 1)}) {
        gameCamera->CameraMoveScreenDelta(d, &board);
        Vec3 centre = ViewCentreOnGround();
        EXPECT_NEAR(centre.x, 25.0f, kRayTolerance);
        EXPECT_NEAR(centre.z, -5.0f, kRayTolerance);
    }
}

TEST_F(GameCameraTest, ZoomDoesNotPullTheViewBackButTheNextPanDoes) {
    AddSquareBoard(4);
    // The view starts far outside the tile centres, which end at 35. Neither centring nor zooming
    // is given a board, so neither has bounds to apply.
    gameCamera->CenterOnWorldPointKeepRotation({100, 0, 100}, 0.0f);
    gameCamera->CameraZoom(1.0f);
    EXPECT_NEAR(ViewCentreOnGround().x, 100.0f, 1e-3f);

    // A single pixel of drag is enough for the clamp to act on the whole distance, bringing the
    // view from about 100 to the nearest corner, (35, 35).
    gameCamera->CameraMoveScreenDelta({1, 0}, &board);
    Vec3 centre = ViewCentreOnGround();
    EXPECT_NEAR(centre.x, 35.0f, kRayTolerance);
    EXPECT_NEAR(centre.z, 35.0f, kRayTolerance);
}

TEST_F(GameCameraTest, PanWithoutTilesOrBoardIsNotBounded) {
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
    // This board has no tiles, so no bounds can be found and the pan has to behave as it does with
    // a null board, to the exact position.
    gameCamera->CameraMoveScreenDelta({-5000, 0}, &board);
    Vec3 emptyBoard = Position();
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
    gameCamera->CameraMoveScreenDelta({-5000, 0}, nullptr);
    EXPECT_EQ(Position(), emptyBoard);
    EXPECT_GT(glm::length(ViewCentreOnGround()), 100.0f);
}

TEST_F(GameCameraTest, GroundFollowsTheFinger) {
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
    // The centre of a 1920 by 1080 view, where the pivot is drawn right after centring.
    Vec2 middle(960, 540);
    // Sideways the ground point in the middle stays exactly under the finger.
    gameCamera->CameraMoveScreenDelta({100, 0}, nullptr);
    Vec3 onScreen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(onScreen.x, middle.x + 100.0f, 0.05f);
    EXPECT_NEAR(onScreen.y, middle.y, 0.05f);

    // Up the screen the ground moves up with it (foreshortened, so only roughly).
    gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
    // Screen height maps to ground depth through the tilt, so the point does not keep to the
    // finger exactly; anything from half to one and a half times the 100 pixels passes.
    gameCamera->CameraMoveScreenDelta({0, 100}, nullptr);
    onScreen = camera->WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(onScreen.x, middle.x, 0.05f);
    EXPECT_GT(onScreen.y, middle.y + 50.0f);
    EXPECT_LT(onScreen.y, middle.y + 150.0f);
}

TEST_F(GameCameraTest, PanDistanceGrowsWithHeightFieldOfViewAndSpeed) {
    // Returns how far the camera travels for the same 120-pixel drag. Centring resets the distance
    // to 57 before the zoom is applied, so the calls do not affect one another.
    auto panLength = [&](float zoom, float fov, float speed) {
        camera->fieldOfView = fov;
        gameCamera->panSpeedMultiplier = speed;
        gameCamera->CenterOnWorldPointKeepRotation({0, 0, 0}, 0.0f);
        gameCamera->CameraZoom(zoom);
        Vec3 before = Position();
        gameCamera->CameraMoveScreenDelta({120, 0}, nullptr);
        return glm::distance(before, Position());
    };
    float base = panLength(0.0f, 60.0f, 1.0f);
    EXPECT_GT(base, 0.0f);
    // Two steps out put the camera at 69 units, two steps in at 45. The tilt changes too, so the
    // heights go from about 47 to 62 and 34, well beyond the 10 percent margins.
    EXPECT_GT(panLength(-2.0f, 60.0f, 1.0f), base * 1.1f) << "zoomed out and higher";
    EXPECT_LT(panLength(2.0f, 60.0f, 1.0f), base * 0.9f) << "zoomed in and lower";
    // The width of ground in view goes with the tangent of half the field of view, so 30 degrees
    // against 60 gives 0.268 / 0.577 = 0.464, not one half.
    EXPECT_NEAR(panLength(0.0f, 30.0f, 1.0f) / base,
                std::tan(15.0f * eng::kDeg2Rad) / std::tan(30.0f * eng::kDeg2Rad), 1e-4f);
    EXPECT_NEAR(panLength(0.0f, 60.0f, 2.0f) / base, 2.0f, 1e-4f);
}

// At pitch 0 the middle ray runs level with the ground and at -20 it rises away from it. With no
// ground point to drag, the position must stay exactly the same.
TEST_F(GameCameraTest, PanLookingLevelOrUpDoesNothing) {
    for (float pitch : {0.0f, -20.0f}) {
        cameraObject->transform().SetPositionAndRotation({1, 10, 2},
                                                         eng::EulerToQuat({pitch, -45, 0}));
        gameCamera->CameraMoveScreenDelta({300, 300}, &board);
        EXPECT_EQ(Position(), Vec3(1, 10, 2));
    }
}

TEST_F(GameCameraTest, TileBoundsTakeTheFirstTileOfATie) {
    GameCamera::CameraRelativeTileBounds bounds;
    EXPECT_FALSE(gameCamera->TryGetCameraRelativeTileBounds(&board, bounds));
    EXPECT_FALSE(gameCamera->TryGetCameraRelativeTileBounds(nullptr, bounds));
    // A failed search must not leave a tile pointer behind for the caller to use.
    EXPECT_EQ(bounds.closestYTile, nullptr);

    // The null takes index 0, so the real tiles start at index 1, in the order (5, 5), (5, 15),
    // (15, 5), (15, 15).
    board.tiles.push_back(nullptr);  // empty entries are skipped
    AddTile(0, 0);
    AddTile(0, 1);
    AddTile(1, 0);
    AddTile(1, 1);
    ASSERT_TRUE(gameCamera->TryGetCameraRelativeTileBounds(&board, bounds));
    // The two Y fields are chosen by world x, and the two Z fields by world z. Of tiles that share
    // an extreme, the one earlier in the list is kept.
    EXPECT_EQ(bounds.closestYTile, board.tiles[1]);       // x 5, first of two
    EXPECT_EQ(bounds.furthestYTile, board.tiles[3]);      // x 15, first of two
    EXPECT_EQ(bounds.mostNegativeZTile, board.tiles[1]);  // z 5, first of two
    EXPECT_EQ(bounds.mostPositiveZTile, board.tiles[2]);  // z 15, first of two
}

// The object has GameCamera but no camera component. Its pose, 20 units up and looking down at 60
// degrees, would meet the ground, so the failed cast below comes from the absent camera alone.
TEST(GameCameraWithoutCamera, EveryOperationDoesNothing) {
    test::Harness harness;
    eng::SceneObject& object = harness.scene().Create("Rig");
    auto& gameCamera = object.AddComponent<GameCamera>();
    TileBoard board;
    object.transform().SetPositionAndRotation({1, 20, 3}, eng::EulerToQuat({60, 0, 0}));

    gameCamera.CenterOnWorldPointKeepRotation({50, 0, 50}, 4.0f);
    gameCamera.CameraZoom(1.0f);
    gameCamera.CameraMoveScreenDelta({100, 100}, &board);
    gameCamera.ApplyOrbit({0, 0, 0}, 30.0f);
    eng::Vec3 ground;
    EXPECT_FALSE(gameCamera.TryGetScreenCenterGroundPoint(ground));
    EXPECT_EQ(object.transform().Position(), eng::Vec3(1, 20, 3));
    // The ground height of 4 passed to centring is not kept either.
    EXPECT_FLOAT_EQ(gameCamera.GroundY(), 0.0f);
}

// Instance is shared by the whole program, so a pointer left behind would reach into a scene that
// is gone. The frame stepped after Destroy lets the removal finish before the check.
TEST(GameCameraInstance, IsClearedWhenTheComponentGoes) {
    test::Harness harness;
    eng::SceneObject& object = harness.scene().Create("Main Camera");
    object.AddComponent<eng::Camera>();
    object.AddComponent<GameCamera>();
    ASSERT_NE(GameCamera::Instance(), nullptr);
    harness.scene().Destroy(object);
    harness.StepFrames(1);
    EXPECT_EQ(GameCamera::Instance(), nullptr);
}

}  // namespace
}  // namespace camera_test

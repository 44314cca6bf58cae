// Fingers on the board: the 20-pixel pan threshold, taps, pinch zoom and what a pinch, the
// interface or a cancelled touch leave behind.

#include <cmath>

#include "board_input_fixture.h"

namespace input_test {
namespace {

using eng::Vec2;

struct StrokeCase {
    const char* name;
    std::vector<Vec2> moves;  // from a press at (500, 500)
    std::vector<Vec2> pans;   // screen deltas the camera is asked to pan by
    // Whether the release must reach the board as a tap. In the cases below this is true exactly
    // when no pan is expected.
    bool tap;
};

void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.name;
}

class TapOrPan : public BoardInputTest, public ::testing::WithParamInterface<StrokeCase> {};

TEST_P(TapOrPan, ThresholdDecidesBetweenTapAndPan) {
    const StrokeCase& c = GetParam();
    FingerStroke({500, 500}, c.moves);

    // This has to be an ASSERT: the loop indexes both lists by the expected size, and a shorter
    // list of actual pans would be read past its end.
    ASSERT_EQ(gameCamera.pans.size(), c.pans.size());
    for (size_t i = 0; i < c.pans.size(); ++i) {
        EXPECT_FLOAT_EQ(gameCamera.pans[i].x, c.pans[i].x) << "pan " << i;
        EXPECT_FLOAT_EQ(gameCamera.pans[i].y, c.pans[i].y) << "pan " << i;
    }
    if (c.tap) {
        ASSERT_EQ(board.tapPositions.size(), 1u);
        // A tap lands where the finger lifts, not where it pressed: in ExactlyTwentyAlongX that is
        // (520, 500). With no moves the press point is also the release point.
        Vec2 release = c.moves.empty() ? Vec2(500, 500) : c.moves.back();
        eng::Vec3 expected = GroundUnder(release);
        EXPECT_NEAR(board.tapPositions[0].x, expected.x, 1e-3f);
        EXPECT_NEAR(board.tapPositions[0].z, expected.z, 1e-3f);
        // The ground is the plane at height 0.
        EXPECT_FLOAT_EQ(board.tapPositions[0].y, 0.0f);
    } else {
        EXPECT_TRUE(board.tapPositions.empty());
    }
    // Tap or pan, the release must clear both values, or the next stroke would start with the
    // state of this one.
    EXPECT_FALSE(manager->Dragging());
    EXPECT_EQ(manager->FingerDragIndex(), -1);
}

// The threshold is a straight-line distance and must be exceeded: (12, 16) is exactly 20 long and
// still a tap, 21 pans. Each pan is the movement of one frame, not the distance from the press:
// 510, 520, 530 gives a single pan of 10, while a jump to 530 gives 30. Once a pan has begun,
// returning to the start does not turn the release back into a tap.
INSTANTIATE_TEST_SUITE_P(
    Strokes, TapOrPan,
    ::testing::Values(
        StrokeCase{"StillFinger", {}, {}, true},
        StrokeCase{"HeldWithoutMoving", {{500, 500}, {500, 500}}, {}, true},
        StrokeCase{"ExactlyTwentyAlongX", {{520, 500}}, {}, true},
        StrokeCase{"ExactlyTwentyDiagonal", {{512, 516}}, {}, true},
        StrokeCase{"TwentyThenBackToStart", {{520, 500}, {500, 500}}, {}, true},
        StrokeCase{"JustPastTwenty", {{521, 500}}, {{21, 0}}, false},
        // Crossing in steps: only the step that crosses moves the camera, not the way there.
        StrokeCase{"CrossingInSteps", {{510, 500}, {520, 500}, {530, 500}}, {{10, 0}}, false},
        StrokeCase{"KeepsPanningOnceStarted", {{530, 500}, {530, 540}}, {{30, 0}, {0, 40}}, false},
        StrokeCase{
            "BackToStartAfterPanIsNoTap", {{530, 500}, {500, 500}}, {{30, 0}, {-30, 0}}, false},
        StrokeCase{"Downward", {{500, 470}}, {{0, -30}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardInputTest, TapPlacesTheNextCardOnlyWithClickCardsAndRoom) {
    struct Case {
        bool clickCards;
        bool room;
        bool placed;
    };
    // The board hears of the tap in all three cases. Only the card depends on both conditions:
    // click cards switched on, and the board reporting room after the tap.
    for (Case c : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "clickCards " << c.clickCards << " room " << c.room);
        SetClickCards(c.clickCards);
        board.tapLeavesRoom = c.room;
        // All cases share one fixture, so the records of the previous round must go before the
        // sizes are checked.
        board.tapPositions.clear();
        placer.placed.clear();

        FingerStroke({700, 300}, {});

        ASSERT_EQ(board.tapPositions.size(), 1u);
        ASSERT_EQ(placer.placed.size(), c.placed ? 1u : 0u);
        if (c.placed) {
            // Compared exactly: the card goes to the very position the board was given.
            EXPECT_EQ(placer.placed[0], board.tapPositions[0]);
        }
    }
}

TEST_F(BoardInputTest, ArmedPowerUpTakesPressAndDragInsteadOfPanning) {
    board.armed = true;
    // The first step is 60 pixels, which would start a pan if nothing were armed.
    FingerStroke({500, 500}, {{560, 500}, {620, 500}});

    EXPECT_TRUE(gameCamera.pans.empty());
    // The press, then every drag step.
    ASSERT_EQ(board.movePositions.size(), 3u);
    EXPECT_NEAR(board.movePositions[0].x, GroundUnder({500, 500}).x, 1e-3f);
    EXPECT_NEAR(board.movePositions[2].x, GroundUnder({620, 500}).x, 1e-3f);
    // Not a pan, so the release is a tap.
    EXPECT_EQ(board.tapPositions.size(), 1u);
}

TEST_F(BoardInputTest, PanInProgressGoesOnWhenAPowerUpIsArmedMeanwhile) {
    input->InjectTouchDown(0, {500, 500});
    Frame();
    input->InjectTouchMove(0, {540, 500});
    Frame();
    // Arming is meant to matter only when a stroke has not become a pan yet. The 40-pixel move
    // above has already started one, so the next 20 pixels go to the camera as well.
    board.armed = true;
    input->InjectTouchMove(0, {560, 500});
    Frame();

    ASSERT_EQ(gameCamera.pans.size(), 2u);
    EXPECT_FLOAT_EQ(gameCamera.pans[1].x, 20.0f);
    // The camera is also handed the board along with the movement.
    EXPECT_EQ(gameCamera.panBoard, &board);
}

// The expected step is the growth divided by 100 and limited to -1 to 1.
struct PinchCase {
    const char* name;
    float growth;  // change of the fingers' distance in one frame, pixels
    bool zooms;
    float step;
};

void PrintTo(const PinchCase& c, std::ostream* os) {
    *os << c.name;
}

class PinchZoom : public BoardInputTest, public ::testing::WithParamInterface<PinchCase> {};

TEST_P(PinchZoom, StepFollowsTheChangeOfDistance) {
    const PinchCase& c = GetParam();
    // Both fingers land before the same frame, so no frame sees one finger alone. They start 200
    // pixels apart.
    input->InjectTouchDown(0, {400, 500});
    input->InjectTouchDown(1, {600, 500});
    Frame();
    EXPECT_TRUE(gameCamera.zooms.empty()) << "the first frame only measures";

    // Only the second finger moves, and along the line between them, so the distance changes by
    // exactly the growth: 50 takes it from 200 to 250 and the step is 0.5.
    input->InjectTouchMove(1, {600 + c.growth, 500});
    Frame();

    if (c.zooms) {
        ASSERT_EQ(gameCamera.zooms.size(), 1u);
        EXPECT_NEAR(gameCamera.zooms[0], c.step, 1e-5f);
    } else {
        EXPECT_TRUE(gameCamera.zooms.empty());
    }
    // Holds for HalfPixel too: two fingers on the board count as zooming even when the step is too
    // small to reach the camera.
    EXPECT_TRUE(manager->Zooming());
    EXPECT_TRUE(gameCamera.pans.empty());
}

// 150 pixels would give 1.5 and are cut to 1. One pixel gives 0.01 and still passes, half a pixel
// gives 0.005 and is dropped.
INSTANTIATE_TEST_SUITE_P(Pinches, PinchZoom,
                         ::testing::Values(PinchCase{"Apart50", 50, true, 0.5f},
                                           PinchCase{"Apart150Clamped", 150, true, 1.0f},
                                           PinchCase{"Together50", -50, true, -0.5f},
                                           PinchCase{"Together150Clamped", -150, true, -1.0f},
                                           PinchCase{"OnePixel", 1, true, 0.01f},
                                           PinchCase{"HalfPixel", 0.5f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardInputTest, PinchDistanceIsFollowedEvenWithoutAZoom) {
    input->InjectTouchDown(0, {400, 500});
    input->InjectTouchDown(1, {600, 500});
    Frame();
    // Two half-pixel steps: each too small, and the second measured from the first.
    input->InjectTouchMove(1, {600.5f, 500});
    Frame();
    // If the dropped step had left the stored distance at 200, this frame would see a change of a
    // whole pixel and zoom by 0.01, as in the OnePixel case. So the distance must be stored even
    // when no zoom follows.
    input->InjectTouchMove(1, {601, 500});
    Frame();
    EXPECT_TRUE(gameCamera.zooms.empty());
}

TEST_F(BoardInputTest, AfterAPinchOneFingerDoesNothingUntilTheScreenIsFree) {
    input->InjectTouchDown(0, {400, 500});
    input->InjectTouchDown(1, {600, 500});
    Frame();
    // One finger lifts and the other stays, but the gesture still counts as a pinch. Otherwise the
    // remaining finger would pan or tap as the hand leaves the screen.
    input->InjectTouchUp(1, {600, 500});
    Frame();
    // The finger left behind moves far and lifts: no pan, no tap.
    input->InjectTouchMove(0, {100, 100});
    Frame();
    input->InjectTouchMove(0, {300, 300});
    Frame();
    input->InjectTouchUp(0, {300, 300});
    Frame();
    EXPECT_TRUE(gameCamera.pans.empty());
    EXPECT_TRUE(board.tapPositions.empty());

    Frame();  // screen free
    EXPECT_FALSE(manager->Zooming());
    // With the screen free for a frame, an ordinary tap works again.
    FingerStroke({500, 500}, {});
    EXPECT_EQ(board.tapPositions.size(), 1u);
}

TEST_F(BoardInputTest, TouchesOverTheInterfaceAreNotBoardInput) {
    AddInterfaceBlock({200, 200}, {200, 200});
    Frame();
    // These two checks guard the setup: if the block did not cover the first point, or covered the
    // second as well, the empty results below would mean nothing.
    ASSERT_TRUE(InputManager::IsPointerOverUIObject({200, 200}));
    ASSERT_FALSE(InputManager::IsPointerOverUIObject({500, 500}));

    // About 71 pixels, enough for a pan had the stroke been on the board.
    FingerStroke({200, 200}, {{150, 150}});
    EXPECT_TRUE(board.tapPositions.empty());
    EXPECT_TRUE(gameCamera.pans.empty());

    // A pinch with one finger on the interface is ignored.
    input->InjectTouchDown(0, {200, 200});
    input->InjectTouchDown(1, {600, 500});
    Frame();
    // The distance grows from 500 to about 583 pixels, which would be a zoom of 0.83 if both
    // fingers were on the board.
    input->InjectTouchMove(1, {700, 500});
    Frame();
    EXPECT_TRUE(gameCamera.zooms.empty());
}

TEST_F(BoardInputTest, APinchThatStartsOnTheInterfaceMeasuresAfreshOnTheBoard) {
    AddInterfaceBlock({200, 200}, {200, 200});
    input->InjectTouchDown(0, {200, 200});
    input->InjectTouchDown(1, {600, 500});
    Frame();
    // The fingers spread while one is still over the interface: nothing to measure.
    input->InjectTouchMove(1, {900, 500});
    Frame();
    // The first frame with both on the board only measures, however far they went.
    input->InjectTouchMove(0, {400, 500});
    Frame();
    EXPECT_TRUE(gameCamera.zooms.empty());
    // From 500 to 550 pixels: the first change measured with both fingers on the board, and a step
    // of 0.5.
    input->InjectTouchMove(1, {950, 500});
    Frame();
    ASSERT_EQ(gameCamera.zooms.size(), 1u);
    EXPECT_NEAR(gameCamera.zooms[0], 0.5f, 1e-5f);

    // Back over the interface and off it again: measured afresh once more.
    input->InjectTouchMove(0, {200, 200});
    Frame();
    // The distance is 500 again, while the last one measured on the board was 550. A value kept
    // across the visit to the interface would zoom by -0.5 here, so the count must stay at 1.
    input->InjectTouchMove(0, {450, 500});
    Frame();
    EXPECT_EQ(gameCamera.zooms.size(), 1u);
}

TEST_F(BoardInputTest, ReleaseOverTheInterfaceLeavesThePanForTheNextPress) {
    AddInterfaceBlock({200, 200}, {200, 200});
    input->InjectTouchDown(0, {500, 500});
    Frame();
    // About 283 pixels across the board, so the pan is under way before the finger reaches the
    // interface.
    input->InjectTouchMove(0, {300, 300});
    Frame();
    input->InjectTouchMove(0, {200, 200});
    Frame();
    input->InjectTouchUp(0, {200, 200});
    Frame();
    // A frame with no touch at all: even that does not end the pan, because only a release that
    // counts as board input does.
    Frame();
    EXPECT_TRUE(manager->Dragging());
    // Only the difference matters below, so the test does not fix how many pans the first stroke
    // made.
    size_t pansBefore = gameCamera.pans.size();

    // The next press pans from its first movement, even below the threshold ...
    input->InjectTouchDown(0, {800, 500});
    Frame();
    // 5 pixels, far below the threshold. It pans only because the pan of the earlier press is
    // still open.
    input->InjectTouchMove(0, {805, 500});
    Frame();
    ASSERT_EQ(gameCamera.pans.size(), pansBefore + 1);
    EXPECT_FLOAT_EQ(gameCamera.pans.back().x, 5.0f);
    // ... and its release is no tap, but ends the pan.
    input->InjectTouchUp(0, {805, 500});
    Frame();
    EXPECT_TRUE(board.tapPositions.empty());
    EXPECT_FALSE(manager->Dragging());
}

TEST_F(BoardInputTest, CancelledTouchLeavesThePanForTheNextPress) {
    input->InjectTouchDown(0, {500, 500});
    Frame();
    input->InjectTouchMove(0, {600, 500});
    Frame();
    // A cancelled touch is not a release, so it does not end the pan begun by the 100-pixel move.
    input->InjectTouchCancel(0);
    Frame();
    Frame();
    EXPECT_TRUE(manager->Dragging());

    // Two pixels would normally be a tap. Here the leftover pan swallows it, and the release
    // finally clears the state.
    FingerStroke({500, 500}, {{502, 500}});
    EXPECT_TRUE(board.tapPositions.empty());
    EXPECT_FALSE(manager->Dragging());
}

TEST_F(BoardInputTest, ReleaseThatMissesTheGroundStillEndsThePan) {
    // Looking just below the horizon: the top of the screen sees only sky.
    camera->transform().SetPositionAndRotation(eng::Vec3(0, 10, 0), eng::EulerToQuat({5, 0, 0}));
    Frame();
    // Checks that the camera really sees sky at the top of the screen and ground at the bottom;
    // the strokes below depend on both.
    ASSERT_FALSE(manager->TraceGround({960, 1000, 0}).first);
    ASSERT_TRUE(manager->TraceGround({960, 50, 0}).first);

    // The press is on the ground and the release in the sky. The pan must end although the release
    // finds no board position, otherwise the next press would inherit it.
    FingerStroke({960, 50}, {{960, 1000}});
    EXPECT_EQ(gameCamera.pans.size(), 1u);
    EXPECT_TRUE(board.tapPositions.empty());
    EXPECT_FALSE(manager->Dragging());

    // A tap in the sky reaches nothing on the board.
    FingerStroke({960, 1000}, {});
    EXPECT_TRUE(board.tapPositions.empty());
}

TEST_F(BoardInputTest, PenStandsInForOneFinger) {
    Vornhelm::Input::PenReading pen{true, {500, 500}, false, 7};
    // The source captures `pen` by reference, so each change to it below is what the next frame
    // reads.
    manager->TouchInputManager()->SetPenSource([&pen] { return pen; });

    using State = Vornhelm::Input::Enum::ScreenTouchState;
    // Returns None for an empty list, so a missing touch shows as failed expectations instead of
    // an access outside the list.
    auto phase = [&] {
        EXPECT_EQ(manager->Touches().size(), 1u);
        return manager->Touches().empty() ? State::None : manager->Touches()[0].phase;
    };
    Frame();
    EXPECT_TRUE(manager->Touches().empty()) << "a pen hovering is no touch";

    pen.tipPressed = true;
    Frame();
    EXPECT_EQ(phase(), State::Began);
    // The pen's own id becomes the touch id.
    EXPECT_EQ(manager->Touches()[0].touchID, 7);
    Frame();
    EXPECT_EQ(phase(), State::Moved) << "held still, it still moves";
    pen.position = {560, 500};
    Frame();
    EXPECT_EQ(phase(), State::Moved);
    // The start stays at the point where the tip came down, whatever the pen does afterwards.
    EXPECT_EQ(manager->Touches()[0].startScreenPosition, Vec2(500, 500));
    // Lifting the tip gives one frame with Ended; in the frame after that the touch is gone.
    pen.tipPressed = false;
    Frame();
    EXPECT_EQ(phase(), State::Ended);
    Frame();
    EXPECT_TRUE(manager->Touches().empty());

    // The pen goes through the same rules as a finger: 60 pixels exceed the threshold, so there is
    // one pan and the release is no tap.
    ASSERT_EQ(gameCamera.pans.size(), 1u);
    EXPECT_FLOAT_EQ(gameCamera.pans[0].x, 60.0f);
    EXPECT_TRUE(board.tapPositions.empty());
}

TEST_F(BoardInputTest, PenWaitsWhileAFingerIsDown) {
    // This pen already has its tip down, so it would be a touch of its own if no finger were
    // there.
    Vornhelm::Input::PenReading pen{true, {100, 100}, true, 7};
    manager->TouchInputManager()->SetPenSource([&pen] { return pen; });
    input->InjectTouchDown(0, {500, 500});
    Frame();
    ASSERT_EQ(manager->Touches().size(), 1u);
    // The one touch reported is the finger's, not the pen's with id 7, and the current position
    // follows the finger as well.
    EXPECT_NE(manager->Touches()[0].touchID, 7);
    EXPECT_EQ(manager->CurrentTouchPosition(), eng::Vec3(500, 500, 0));
}

}  // namespace
}  // namespace input_test

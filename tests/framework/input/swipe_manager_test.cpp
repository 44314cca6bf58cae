// Swipes: direction sectors with four and eight directions, the minimum length in
// centimetres, detection switched on by the first listener, and swipes while still pressing.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/input/input_module.h"
#include "framework/input/swipe_manager.h"
#include "support/harness.h"

namespace {

using eng::Vec2;
using Swipe = SwipeManager::Swipe;

// Drives a SwipeManager through injected input and records what its handler is told. The engine
// and the scene own the input system and the manager; the fixture only keeps pointers to them.
class SwipeTest : public ::testing::Test {
protected:
    SwipeTest() {
        input = &harness.engine().AddModule<eng::InputModule>().Input();
        swipes = &harness.scene().Create("Swipes").AddComponent<SwipeManager>();
    }

    // Kept out of the constructor because adding the first handler switches detection on, and one
    // test needs it off. Both vectors grow together, so velocities[i] belongs to seen[i].
    void Listen() {
        swipes->AddSwipeDetectedHandler([this](Swipe s, Vec2 v) {
            seen.push_back(s);
            velocities.push_back(v);
        });
    }
    void Frame() { harness.StepFrames(1); }

    test::Harness harness;
    eng::InputSystem* input = nullptr;
    SwipeManager* swipes = nullptr;
    std::vector<Swipe> seen;
    std::vector<Vec2> velocities;
};

TEST_F(SwipeTest, DirectionSectors) {
    struct Case {
        Vec2 movement;
        Swipe four;
        Swipe eight;
    };
    // The four-way sectors are uneven: (100, 57) lies at 29.7 degrees and is Right, (100, 58) at
    // 30.1 degrees is already Up. With eight directions (100, 40) at 21.8 degrees stays Right,
    // while (100, 57) becomes UpRight. A zero or nearly zero movement has no direction and gives
    // None.
    const Case cases[] = {
        {{0, 100}, Swipe::Up, Swipe::Up},
        {{0, -100}, Swipe::Down, Swipe::Down},
        {{100, 0}, Swipe::Right, Swipe::Right},
        {{-100, 0}, Swipe::Left, Swipe::Left},
        // Four directions: more than 30 degrees off the horizontal is already vertical.
        {{100, 57}, Swipe::Right, Swipe::UpRight},
        {{100, 58}, Swipe::Up, Swipe::UpRight},
        {{100, 100}, Swipe::Up, Swipe::UpRight},
        {{-100, 100}, Swipe::Up, Swipe::UpLeft},
        {{100, -100}, Swipe::Down, Swipe::DownRight},
        {{-100, -100}, Swipe::Down, Swipe::DownLeft},
        // Eight directions: within about 25 degrees of an axis stays on the axis.
        {{100, 40}, Swipe::Right, Swipe::Right},
        {{-30, 100}, Swipe::Up, Swipe::Up},
        {{0, 0}, Swipe::None, Swipe::None},
        {{0.000001f, 0}, Swipe::None, Swipe::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.movement.x << ", " << c.movement.y);
        // The flag is read on each call, so one manager can answer both ways for the same
        // movement.
        swipes->useEightDirections = false;
        EXPECT_EQ(swipes->GetSwipeDirByTouch(c.movement), c.four);
        swipes->useEightDirections = true;
        EXPECT_EQ(swipes->GetSwipeDirByTouch(c.movement), c.eight);
    }
}

TEST_F(SwipeTest, NothingIsDetectedUntilSomeoneListens) {
    EXPECT_FALSE(swipes->AutoDetectSwipes());
    input->InjectTouchDown(0, {100, 100});
    Frame();
    // 300 pixels to the right, long enough to be a swipe if detection were on.
    input->InjectTouchUp(0, {400, 100});
    Frame();
    EXPECT_FALSE(swipes->IsSwiping());

    auto id = swipes->AddSwipeDetectedHandler([](Swipe, Vec2) {});
    EXPECT_TRUE(swipes->AutoDetectSwipes());
    swipes->RemoveSwipeDetectedHandler(id);
    EXPECT_TRUE(swipes->AutoDetectSwipes()) << "removing a listener leaves detection on";
}

TEST_F(SwipeTest, FingerSwipeIsReportedOnceOnReleaseWithItsSpeed) {
    Listen();
    input->InjectTouchDown(0, {100, 100});
    Frame();
    // The move in between reports nothing, as triggerSwipeAtMinLength is not set here. The swipe
    // is measured from the press at (100, 100) to the release at (300, 110).
    input->InjectTouchMove(0, {200, 105});
    Frame();
    input->InjectTouchUp(0, {300, 110});
    Frame();

    ASSERT_EQ(seen, std::vector<Swipe>{Swipe::Right});
    // 200 by 10 pixels in two frames at 60 Hz.
    EXPECT_NEAR(velocities[0].x, 6000.0f, 1.0f);
    // Time runs from the press frame to the release frame, 2/60 of a second: 200 pixels give 6000
    // per second and 10 pixels give 300.
    EXPECT_NEAR(velocities[0].y, 300.0f, 0.1f);
    EXPECT_EQ(swipes->SwipeDirection(), Swipe::Right);

    Frame();
    EXPECT_FALSE(swipes->IsSwiping()) << "the next frame has nothing to evaluate";
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(SwipeTest, ShortSwipeIsNoSwipe) {
    Listen();
    // Without a reported density the screen counts as 72 dots per inch: half a centimetre
    // is about 14.2 pixels.
    ASSERT_NEAR(swipes->Dpcm(), 72.0f / 2.54f, 1e-4f);
    input->InjectTouchDown(0, {100, 100});
    Frame();
    // 14 pixels at about 28.35 per centimetre are 0.494 cm, just under the minimum.
    input->InjectTouchUp(0, {114, 100});
    Frame();
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(swipes->IsSwiping());

    input->InjectTouchDown(0, {100, 100});
    Frame();
    // 15 pixels are 0.529 cm, just enough. Screen y grows upwards, so going from 100 to 85 is
    // Down.
    input->InjectTouchUp(0, {100, 85});
    Frame();
    EXPECT_EQ(seen, std::vector<Swipe>{Swipe::Down});
}

TEST_F(SwipeTest, MouseSwipesWhenNoFingerIsDown) {
    Listen();
    input->InjectMouseMove({500, 500});
    Frame();
    input->InjectMouseButton(eng::MouseButton::Left, true);
    Frame();
    // From the press the pointer moves by (20, -200), about 6 degrees off the vertical, hence
    // Down.
    input->InjectMouseMove({520, 300});
    Frame();
    input->InjectMouseButton(eng::MouseButton::Left, false);
    Frame();
    EXPECT_EQ(seen, std::vector<Swipe>{Swipe::Down});
}

TEST_F(SwipeTest, SwipeWhilePressingIsMeasuredToWhereTheFingerIsNow) {
    Listen();
    // With this flag the swipe is reported during the press, in the first frame where the distance
    // from the press point is long enough, instead of at the release.
    swipes->triggerSwipeAtMinLength = true;
    input->InjectTouchDown(0, {300, 300});
    Frame();
    // 5 pixels, below the minimum of about 14.2.
    input->InjectTouchMove(0, {305, 300});
    Frame();
    EXPECT_TRUE(seen.empty()) << "still too short";
    input->InjectTouchMove(0, {300, 400});
    Frame();
    ASSERT_EQ(seen, std::vector<Swipe>{Swipe::Up});
    // Another 300 pixels to the right and then the release. Either could pass for a second swipe
    // if the press were not marked as already used.
    input->InjectTouchMove(0, {600, 400});
    Frame();
    input->InjectTouchUp(0, {600, 400});
    Frame();
    EXPECT_EQ(seen.size(), 1u) << "one swipe per press";
}

TEST_F(SwipeTest, HoveringMouseIsNoSwipeInProgress) {
    Listen();
    swipes->triggerSwipeAtMinLength = true;
    input->InjectMouseMove({100, 100});
    input->InjectMouseButton(eng::MouseButton::Left, true);
    Frame();
    // Press and release at the same point: a length of zero, so no swipe so far.
    input->InjectMouseButton(eng::MouseButton::Left, false);
    Frame();
    ASSERT_TRUE(seen.empty());
    // The button is up: moving far from where it was pressed starts nothing.
    input->InjectMouseMove({600, 100});
    Frame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(SwipeTest, InstanceIsTheLatestManagerWhileItLives) {
    EXPECT_EQ(SwipeManager::Instance(), swipes);
    // Treat `swipes` as dead from here on. Instance is read after a step and must be null rather
    // than point at the destroyed component.
    harness.scene().Destroy(swipes->gameObject());
    harness.StepFrames(1);
    EXPECT_EQ(SwipeManager::Instance(), nullptr);
}

}  // namespace

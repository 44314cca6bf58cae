// Mouse, wheel and keys on the board: clicks are taps, drags never pan, Escape acts on its
// release, A and D start a turn in every held frame, the wheel zooms by notches.

#include <cmath>

#include "board_input_fixture.h"

namespace input_test {
namespace {

using eng::Key;
using eng::MouseButton;
using eng::Vec2;

// The tap is checked in ground coordinates: GroundUnder turns the screen point (700, 400) into the
// board point expected under it. With click cards on, the same click also places one card.
TEST_F(BoardInputTest, MouseClickWithoutMovementIsATap) {
    SetClickCards(true);
    MouseClick({700, 400});
    ASSERT_EQ(board.tapPositions.size(), 1u);
    EXPECT_NEAR(board.tapPositions[0].x, GroundUnder({700, 400}).x, 1e-3f);
    EXPECT_EQ(placer.placed.size(), 1u);
}

// The pointer travels 400 pixels with the button down, far beyond the 20 pixels at which a finger
// starts to pan. The camera must still get no pan, so the distance rule of touches does not apply
// to the mouse.
TEST_F(BoardInputTest, MouseDragNeverPans) {
    input->InjectMouseMove({500, 500});
    Frame();
    input->InjectMouseButton(MouseButton::Left, true);
    Frame();
    for (float x : {550.0f, 650.0f, 900.0f}) {
        input->InjectMouseMove({x, 500});
        Frame();
    }
    input->InjectMouseButton(MouseButton::Left, false);
    Frame();
    EXPECT_TRUE(gameCamera.pans.empty());
    // Without a pan the release is a tap, where the button came up.
    ASSERT_EQ(board.tapPositions.size(), 1u);
    EXPECT_NEAR(board.tapPositions[0].x, GroundUnder({900, 500}).x, 1e-3f);
}

TEST_F(BoardInputTest, MouseDragWithPowerUpArmedFollowsTheGround) {
    board.armed = true;
    input->InjectMouseMove({500, 500});
    input->InjectMouseButton(MouseButton::Left, true);
    Frame();
    input->InjectMouseMove({600, 500});
    Frame();
    // The release frame adds no move position. Of the three frames the first reports the press at
    // 500 and the second the held pointer at 600, which makes two.
    input->InjectMouseButton(MouseButton::Left, false);
    Frame();
    // The press, then one per held frame (the press frame is not also a drag).
    ASSERT_EQ(board.movePositions.size(), 2u);
    EXPECT_NEAR(board.movePositions[0].x, GroundUnder({500, 500}).x, 1e-3f);
    EXPECT_NEAR(board.movePositions[1].x, GroundUnder({600, 500}).x, 1e-3f);
}

TEST_F(BoardInputTest, MouseOverTheInterfaceIsNotBoardInput) {
    AddInterfaceBlock({200, 200}, {200, 200});
    MouseClick({200, 200});
    EXPECT_TRUE(board.tapPositions.empty());
}

TEST_F(BoardInputTest, EscapeCallsBackOnRelease) {
    input->InjectKey(Key::Escape, true);
    Frame();
    // Escape stays down for three more frames. A callback driven by the held state, or by the
    // press, would already show up in the count here.
    Frames(3);
    EXPECT_EQ(state->backs, 0) << "pressing and holding is not yet Back";
    input->InjectKey(Key::Escape, false);
    Frame();
    EXPECT_EQ(state->backs, 1);
    // The release belongs to the one frame in which the key came up, so idle frames after it must
    // not call back again.
    Frames(2);
    EXPECT_EQ(state->backs, 1);
}

TEST_F(BoardInputTest, HeldTurnKeysStartATurnEveryFrame) {
    input->InjectKey(Key::D, true);
    // Ten held frames give ten turns. The frame in which the key comes up adds none, which is why
    // the size below is exactly 10.
    Frames(10);
    input->InjectKey(Key::D, false);
    Frame();
    ASSERT_EQ(board.turns.size(), 10u);
    for (float t : board.turns)
        EXPECT_FLOAT_EQ(t, 45.0f);

    board.turns.clear();
    input->InjectKey(Key::A, true);
    Frames(3);
    // A is still held here, so this one frame yields two turns, 45 for D and then -45 for A.
    // Together with the three A frames before it that makes five entries, and the release frame
    // adds nothing.
    input->InjectKey(Key::D, true);
    Frame();
    input->InjectKey(Key::A, false);
    input->InjectKey(Key::D, false);
    Frame();
    // Both held in the last frame: D's turn first.
    EXPECT_EQ(board.turns, (std::vector<float>{-45, -45, -45, 45, -45}));
}

TEST_F(BoardInputTest, WithoutAKeyboardKeysDoNothingButTheMouseWorks) {
    // The first argument is the mouse, the second the keyboard.
    input->SetDevicesPresent(true, false);
    input->InjectKey(Key::D, true);
    input->InjectKey(Key::Escape, true);
    Frame();
    // Escape is pressed and released, because Back is called on the release; a press alone would
    // prove nothing about the missing keyboard.
    input->InjectKey(Key::Escape, false);
    input->InjectWheel(1.0f);
    Frame();
    EXPECT_TRUE(board.turns.empty());
    EXPECT_EQ(state->backs, 0);
    EXPECT_EQ(gameCamera.zooms, std::vector<float>{1.0f});
    MouseClick({700, 400});
    EXPECT_EQ(board.tapPositions.size(), 1u);
}

TEST_F(BoardInputTest, WithoutAMouseThereIsNoPositionNoClickAndNoWheel) {
    input->SetDevicesPresent(false, true);
    input->InjectWheel(2.0f);
    MouseClick({700, 400});
    EXPECT_TRUE(gameCamera.zooms.empty());
    EXPECT_TRUE(board.tapPositions.empty());
    // A missing mouse reads as an infinite position, not as a point on the screen. Code that takes
    // this position has to cope with that before calculating with it.
    EXPECT_TRUE(std::isinf(manager->CurrentCursorPosition().x));
    EXPECT_EQ(manager->KeyboardInputManager()->GetPointerId(), -1);
}

struct WheelCase {
    const char* name;
    float raw;  // as the engine reports it: 120 per notch
    bool zooms;
    // The expected zoom, compared only when zooms is true.
    float step;
};

// GoogleTest finds this overload through the namespace of WheelCase and prints the case's name in
// its messages. It must stay in the same namespace as the struct.
void PrintTo(const WheelCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelZoom : public BoardInputTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelZoom, NotchesBecomeZoomSteps) {
    const WheelCase& c = GetParam();
    // The case holds the raw reading, while InjectWheel takes notches: 240 becomes 2, and 0.5
    // becomes about 0.0042.
    input->InjectWheel(c.raw / 120.0f);
    Frame();
    if (c.zooms) {
        ASSERT_EQ(gameCamera.zooms.size(), 1u);
        EXPECT_NEAR(gameCamera.zooms[0], c.step, 1e-5f);
    } else {
        EXPECT_TRUE(gameCamera.zooms.empty());
    }
    // Nothing is injected for this second frame. If the wheel value were kept, the same notch
    // would zoom again and the count would reach 2.
    Frame();
    EXPECT_EQ(gameCamera.zooms.size(), c.zooms ? 1u : 0u) << "the wheel belongs to one frame";
}

// Large readings are divided by 120, so 240 zooms by 2 with no clamp, unlike a pinch. A reading of
// 0.5 is not divided: the expected step is 0.5 itself, not 0.0042. A reading of 0.005 is dropped
// altogether.
INSTANTIATE_TEST_SUITE_P(Wheel, WheelZoom,
                         ::testing::Values(WheelCase{"OneNotch", 120, true, 1},
                                           WheelCase{"OneNotchBack", -120, true, -1},
                                           WheelCase{"TwoNotchesUnclamped", 240, true, 2},
                                           WheelCase{"HalfUnitPassesThrough", 0.5f, true, 0.5f},
                                           WheelCase{"TinyIgnored", 0.005f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardInputTest, DisabledInputDoesNothing) {
    manager->DisableInput = true;
    input->InjectKey(Key::D, true);
    input->InjectWheel(1.0f);
    Frame();
    // A press without movement, which counts as a tap when input is enabled.
    FingerStroke({500, 500}, {});
    EXPECT_TRUE(board.turns.empty());
    EXPECT_TRUE(gameCamera.zooms.empty());
    EXPECT_TRUE(board.tapPositions.empty());
    // A fresh key press, so that AnyInput has something to refuse in this very frame.
    input->InjectKey(Key::Space, true);
    Frame();
    EXPECT_FALSE(manager->AnyInput());
}

TEST_F(BoardInputTest, AnyInputSeesTouchesKeysAndReleasedClicks) {
    Frame();
    EXPECT_FALSE(manager->AnyInput());

    // A key without a name of ours still counts.
    input->InjectKey(Key::Unknown, true);
    Frame();
    EXPECT_TRUE(manager->AnyInput());
    input->InjectKey(Key::Unknown, false);
    Frame();
    EXPECT_FALSE(manager->AnyInput()) << "a key release is no input";

    input->InjectMouseButton(MouseButton::Right, true);
    Frame();
    EXPECT_FALSE(manager->AnyInput()) << "a press counts only on release";
    // Mouse buttons count the other way round from keys: the release is input and the press is
    // not. The right button counts too, though the board tests here click only with the left.
    input->InjectMouseButton(MouseButton::Right, false);
    Frame();
    EXPECT_TRUE(manager->AnyInput());

    input->InjectTouchDown(0, {10, 10});
    Frame();
    EXPECT_TRUE(manager->AnyInput());
    Frame();
    EXPECT_TRUE(manager->AnyInput()) << "a held touch is still a touch";
}

}  // namespace
}  // namespace input_test

namespace input_test {
namespace {

TEST_F(BoardInputTest, WithAGamepadPresentBoardInputKeepsNoInterfaceSelection) {
    eng::SceneObject& button = harness.scene().Create("Button");
    auto& events = eng::ui::UiSystem::Current()->Events();
    input->InjectGamepadAdded(5, "Pad", eng::GamepadFamily::XInput);
    Frames(2);
    ASSERT_NE(manager->ControllerInputManager(), nullptr);

    events.SetSelected(&button);
    // The selection is dropped while the frame runs, so it has to be read after the step.
    Frame();
    EXPECT_EQ(events.CurrentSelected(), nullptr);

    // Without the pad the selection stays.
    input->InjectGamepadRemoved(5);
    Frames(2);
    events.SetSelected(&button);
    Frame();
    EXPECT_EQ(events.CurrentSelected(), &button);
}

}  // namespace
}  // namespace input_test

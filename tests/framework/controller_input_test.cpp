// The gamepad presence watch the application runs every frame: one event when a gamepad
// comes and one when it goes, devices named "uinput" ignored, and the running game's polling
// clearing the interface selection while a gamepad is present; and what the current pad
// reads: buttons frame by frame, sticks, its family and the glyph set that family picks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app_fixture.h"
#include "engine/ui/event_system.h"
#include "framework/databases/glyphs_database.h"
#include "framework/input/controller_input_manager.h"

namespace {

using eng::GamepadButton;
using Vornhelm::Input::ControllerInputManager;
using Vornhelm::Input::Enum::InputState;

// Records every connection event in order. The connected flag and the event are static and outlive
// a single test, so the flag is reset before and after each one to keep a pad from one test out of
// the next.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest() {
        ControllerInputManager::connected = false;
        handler_ = ControllerInputManager::OnControllerConnectionUpdate.Add(
            [this](bool connected) { seen.push_back(connected); });
    }
    ~ControllerTest() override {
        // The handler holds this fixture's address. Left registered, it would write into a
        // destroyed vector at the next event.
        ControllerInputManager::OnControllerConnectionUpdate.Remove(handler_);
        ControllerInputManager::connected = false;
    }

    test::AppWorld world;
    std::vector<bool> seen;

private:
    eng::HandlerId handler_;
};

TEST_F(ControllerTest, APadComingAndGoingIsReportedOnceEach) {
    // Without a pad there is no event at all, not even an opening false.
    world.h.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    // More than one frame is stepped after each change, so an event repeated every frame would
    // show up as extra entries.
    world.h.StepFrames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(ControllerInputManager::connected);
    world.input().InjectGamepadRemoved(3);
    world.h.StepFrames(3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(ControllerInputManager::connected);
}

TEST_F(ControllerTest, AVirtualDeviceNeverCounts) {
    // The word may stand anywhere in the text, and both strings are searched: here it ends the
    // device name, and below it opens the fourth argument while the name is an ordinary one.
    world.input().InjectGamepadAdded(4, "Steam Virtual uinput", eng::GamepadFamily::Other);
    world.h.StepFrames(2);
    world.input().InjectGamepadAdded(5, "Pad", eng::GamepadFamily::Other, "uinput pad");
    world.h.StepFrames(2);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ControllerInputManager::connected);
}

TEST_F(ControllerTest, PollingClearsTheSelectionWhileAPadIsPresent) {
    eng::SceneObject& button = world.h.scene().Create("Button");
    auto* events = eng::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    ControllerInputManager part;
    events->SetSelected(&button);
    // With no pad present the selection has to survive polling, or players without a gamepad would
    // lose it every frame.
    part.UpdateController();
    EXPECT_EQ(events->CurrentSelected(), &button);

    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    // The flag is raised by the watch that runs with the frame, so the pad counts only after a
    // step.
    world.h.StepFrames(1);
    ASSERT_TRUE(ControllerInputManager::connected);
    events->SetSelected(&button);
    part.UpdateController();
    EXPECT_EQ(events->CurrentSelected(), nullptr);
    // Count is not a real button and reads as false rather than reaching past the button states.
    EXPECT_FALSE(ControllerInputManager::GetButton(eng::GamepadButton::Count,
                                                   Vornhelm::Input::Enum::InputState::Down, false));

    // The last argument of GetButton asks it to clear the selection. It does so while a pad is
    // present even though the read itself returns false.
    events->SetSelected(&button);
    EXPECT_FALSE(ControllerInputManager::GetButton(eng::GamepadButton::Count,
                                                   Vornhelm::Input::Enum::InputState::Down, true));
    EXPECT_EQ(events->CurrentSelected(), nullptr);
}

TEST_F(ControllerTest, AVirtualDeviceKeepsTheFlagEvenAfterTheRealPadLeaves) {
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::XInput);
    world.h.StepFrames(1);
    // A virtual device cannot raise the flag by itself, but once a real pad has raised it, the
    // device keeps it up. No false event follows the real pad's removal, so true remains the only
    // entry.
    world.input().InjectGamepadAdded(4, "Virtual", eng::GamepadFamily::Other, "uinput");
    world.input().InjectGamepadRemoved(3);
    world.h.StepFrames(2);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(ControllerInputManager::connected);
}

TEST_F(ControllerTest, AButtonReadsDownHeldAndUpOnTheRightFrames) {
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    world.h.StepFrames(1);
    // One row for each frame: whether to send a button change, which one, and the three readings
    // expected afterwards. The press value is used only when inject is set.
    struct Frame {
        bool inject;
        bool press;
        bool down, held, up;
    };
    // Down and up each hold for a single frame, while held stays true from the press until the
    // release, so the release frame reads up and no longer held.
    const Frame frames[] = {
        {true, true, true, true, false},      // pressed
        {false, false, false, true, false},   // still held
        {true, false, false, false, true},    // released
        {false, false, false, false, false},  // idle
    };
    int n = 0;
    for (const Frame& f : frames) {
        // The change is sent before the step, because readings belong to a frame and show it only
        // once that frame has run.
        if (f.inject)
            world.input().InjectGamepadButton(3, GamepadButton::North, f.press);
        world.h.StepFrames(1);
        // Adds the row's number to failure messages, since the same checks run for all rows.
        SCOPED_TRACE(n++);
        EXPECT_EQ(ControllerInputManager::GetButton(GamepadButton::North, InputState::Down, false),
                  f.down);
        EXPECT_EQ(
            ControllerInputManager::GetButton(GamepadButton::North, InputState::Pressed, false),
            f.held);
        EXPECT_EQ(ControllerInputManager::GetButton(GamepadButton::North, InputState::Up, false),
                  f.up);
        // South is never touched, so a reading that ignored which button was asked for would fail
        // here.
        EXPECT_FALSE(
            ControllerInputManager::GetButton(GamepadButton::South, InputState::Pressed, false));
        // A state value that matches none of the handled ones reads as false whatever the button
        // is doing.
        EXPECT_FALSE(ControllerInputManager::GetButton(GamepadButton::North,
                                                       static_cast<InputState>(7), false));
    }
}

TEST_F(ControllerTest, TheEastButtonIsTheBackAction) {
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    world.h.StepFrames(1);
    eng::ActionMap* gameplay = world.input().FindMap("Gameplay");
    ASSERT_NE(gameplay, nullptr);
    eng::Action* back = gameplay->Find("Back");
    ASSERT_NE(back, nullptr);
    // The action must be quiet while the pad is merely connected, so that the later true can only
    // come from the button.
    EXPECT_FALSE(back->WasPerformedThisFrame());

    world.input().InjectGamepadButton(3, GamepadButton::East, true);
    world.h.StepFrames(1);
    EXPECT_TRUE(back->WasPerformedThisFrame());
    EXPECT_TRUE(ControllerInputManager::GetButton(GamepadButton::East, InputState::Down, false));
    // The button is still held in this frame, but the action fires only on the press, so one press
    // means one step back.
    world.h.StepFrames(1);
    EXPECT_FALSE(back->WasPerformedThisFrame());
}

TEST_F(ControllerTest, SticksReadTheirOwnAxesAndNothingElseNamesAStick) {
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::Other);
    // Four different values with mixed signs, so a swapped axis, a swapped stick or a flipped sign
    // gives a wrong number.
    world.input().InjectGamepadAxis(3, eng::GamepadAxis::LeftX, 0.5f);
    world.input().InjectGamepadAxis(3, eng::GamepadAxis::LeftY, -0.25f);
    world.input().InjectGamepadAxis(3, eng::GamepadAxis::RightX, -1.0f);
    world.input().InjectGamepadAxis(3, eng::GamepadAxis::RightY, 0.75f);
    world.h.StepFrames(1);
    // A stick is named by its press button. Other buttons, and Count too, give a zero vector
    // rather than one of the sticks.
    const std::pair<GamepadButton, eng::Vec2> cases[] = {
        {GamepadButton::LeftStickPress, {0.5f, -0.25f}},
        {GamepadButton::RightStickPress, {-1.0f, 0.75f}},
        {GamepadButton::South, {0.0f, 0.0f}},
        {GamepadButton::Count, {0.0f, 0.0f}},
    };
    for (const auto& [stick, expected] : cases) {
        const eng::Vec2 v = ControllerInputManager::GetStickValue(stick);
        EXPECT_FLOAT_EQ(v.x, expected.x) << static_cast<int>(stick);
        EXPECT_FLOAT_EQ(v.y, expected.y) << static_cast<int>(stick);
    }
}

TEST_F(ControllerTest, WithoutAPadNothingIsReadAndTheSelectionStays) {
    eng::SceneObject& button = world.h.scene().Create("Button");
    auto* events = eng::ui::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    events->SetSelected(&button);
    // The pad is used before it is removed, with West held and the stick pushed fully over, so a
    // value left behind would show in the readings below.
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::DualShock);
    world.input().InjectGamepadButton(3, GamepadButton::West, true);
    world.input().InjectGamepadAxis(3, eng::GamepadAxis::LeftX, 1.0f);
    world.h.StepFrames(1);
    world.input().InjectGamepadRemoved(3);
    world.h.StepFrames(1);
    // Selected anew after the pad has gone, so the frames in which it was present have no say in
    // the check.
    events->SetSelected(&button);

    for (InputState state : {InputState::Down, InputState::Pressed, InputState::Up}) {
        // This asks for the selection to be cleared, but without a pad the request has no effect
        // and the button stays selected.
        EXPECT_FALSE(ControllerInputManager::GetButton(GamepadButton::West, state, true));
    }
    EXPECT_EQ(events->CurrentSelected(), &button);
    const eng::Vec2 stick = ControllerInputManager::GetStickValue(GamepadButton::LeftStickPress);
    EXPECT_EQ(stick.x, 0.0f);
    EXPECT_EQ(stick.y, 0.0f);
    // The family falls back to Other and does not remember the DualShock pad that was there
    // before.
    EXPECT_EQ(ControllerInputManager::Family(), eng::GamepadFamily::Other);
    // With no motors to drive, the call only has to return without a crash.
    ControllerInputManager::Vibrate();
}

TEST_F(ControllerTest, TheFamilyPicksTheGlyphSet) {
    using Vornhelm::Databases::GlyphsDatabase;
    using Vornhelm::Databases::Enums::GameControllerType;
    const std::pair<eng::GamepadFamily, GameControllerType> cases[] = {
        {eng::GamepadFamily::XInput, GameControllerType::Xbox},
        {eng::GamepadFamily::DualShock, GameControllerType::Playstation},
        {eng::GamepadFamily::Other, GameControllerType::Steam},
    };
    // Each round uses a new id, so the id check below proves that the current pad is the one just
    // added and not one left from the round before.
    int id = 10;
    for (const auto& [family, glyphs] : cases) {
        world.input().InjectGamepadAdded(id, "Pad", family);
        world.h.StepFrames(1);
        const eng::GamepadState* pad = world.input().Snapshot().CurrentGamepad();
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->id, id);
        EXPECT_EQ(ControllerInputManager::Family(), family);
        EXPECT_EQ(GlyphsDatabase::ControllerType(pad), glyphs);
        // The old id is removed and then raised for the next round: 10 goes, 11 comes. The step
        // after it lets the removal take effect before the next pad arrives.
        world.input().InjectGamepadRemoved(id++);
        world.h.StepFrames(1);
    }
}

TEST_F(ControllerTest, VibrateSetsTheCurrentPadsMotors) {
    world.input().InjectGamepadAdded(3, "Pad", eng::GamepadFamily::XInput);
    world.h.StepFrames(1);
    // The motor values are set within the call: they are read back without stepping a frame.
    ControllerInputManager::Vibrate();
    const eng::GamepadState* pad = world.input().Snapshot().CurrentGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_FLOAT_EQ(pad->motorLow, 0.1f);
    EXPECT_FLOAT_EQ(pad->motorHigh, 0.2f);

    // The pulse is short: the motors are stopped once it has run, not left on for good.
    world.h.StepFrames(2);
    // The pad is looked up again after each step, so the check reads the state of the present
    // frame and not a pointer taken earlier.
    pad = world.input().Snapshot().CurrentGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_FLOAT_EQ(pad->motorLow, 0.1f);
    // One second is well past the end of the pulse, and both motors must be back at exactly zero.
    world.h.AdvanceSeconds(1.0);
    pad = world.input().Snapshot().CurrentGamepad();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->motorLow, 0.0f);
    EXPECT_EQ(pad->motorHigh, 0.0f);
}

}  // namespace

// Mouse, keyboard, gamepad and action maps as the frame snapshot reports them.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input_system.h"

namespace eng {
namespace {

class InputSnapshotTest : public ::testing::Test {
protected:
    // 400x300 window points on 800x600 pixels: SDL reports the mouse in points, so positions are
    // doubled on their way into the snapshot.
    void SetUp() override { input.SetWindowMetrics({400, 300}, {800, 600}); }
    // Events handed in since the last call take effect here, so a test must inject first and call
    // this afterwards. The result is a reference to the system's own snapshot: read it before the
    // next call, or copy it with auto.
    const InputSnapshot& Frame() {
        input.BeginFrame();
        return input.Snapshot();
    }
    InputSystem input;
};

TEST_F(InputSnapshotTest, SdlMouseBecomesPixelsWithYUpAndWheelIn120ths) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 50;
    input.HandleSdlEvent(move);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    wheel.wheel.preciseY = 2.0f;
    input.HandleSdlEvent(wheel);
    // The integer wheel.y is still 2 from the first event; the expected sum shows that preciseY is
    // what counts. A flipped direction reverses the sign, so -0.5 adds half a notch.
    wheel.wheel.preciseY = -0.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input.HandleSdlEvent(wheel);
    const auto& s = Frame();
    // x = 100 * 2 = 200. SDL's y counts down from the top, so y = 600 - 50 * 2 = 500.
    EXPECT_EQ(s.mousePosition, Vec2(200.0f, 500.0f));
    // Both events fall in one frame and are summed: 240 + 60 = 300. The next frame, without wheel
    // events, must report zero again.
    EXPECT_FLOAT_EQ(s.wheel.y, 2.0f * 120.0f + 0.5f * 120.0f);
    EXPECT_EQ(Frame().wheel, Vec2(0.0f));
}

TEST_F(InputSnapshotTest, ButtonEdgesLastOneFrame) {
    // All of a row's presses arrive before the first frame; the second frame gets no events. The
    // states are written in the order down, held, up.
    struct Case {
        const char* name;
        std::vector<bool> presses;  // events in the first frame, true = down
        ButtonState first, second;
    };
    // A click within one frame must show both edges although the button is no longer held, or
    // quick clicks would be lost. A second down without an up between, and an up without a down,
    // must add no edge.
    const std::vector<Case> cases = {
        {"press", {true}, {true, true, false}, {false, true, false}},
        {"click within a frame", {true, false}, {true, false, true}, {false, false, false}},
        {"repeated down is one press", {true, true}, {true, true, false}, {false, true, false}},
        {"release without press", {false}, {false, false, false}, {false, false, false}},
    };
    auto same = [](const ButtonState& a, const ButtonState& b) {
        return a.down == b.down && a.held == b.held && a.up == b.up;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new system for each row, so that a button left held by one row can't hide the press of
        // the next.
        InputSystem fresh;
        // The key and the mouse button get the same events and must give the same states.
        for (bool down : c.presses) {
            fresh.InjectKey(Key::Escape, down);
            fresh.InjectMouseButton(MouseButton::Right, down);
        }
        fresh.BeginFrame();
        EXPECT_TRUE(same(fresh.Snapshot().KeyState(Key::Escape), c.first));
        EXPECT_TRUE(same(fresh.Snapshot().Mouse(MouseButton::Right), c.first));
        fresh.BeginFrame();
        EXPECT_TRUE(same(fresh.Snapshot().KeyState(Key::Escape), c.second));
        EXPECT_TRUE(same(fresh.Snapshot().Mouse(MouseButton::Right), c.second));
    }
}

TEST_F(InputSnapshotTest, SdlKeysMapByPositionAndRepeatsAreIgnored) {
    // Keys are matched by scancode, the physical position, so the keyboard layout plays no part.
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.scancode = SDL_SCANCODE_0;
    input.HandleSdlEvent(key);
    key.key.keysym.scancode = SDL_SCANCODE_F13;  // no name of ours, still "any key"
    input.HandleSdlEvent(key);
    auto s = Frame();
    EXPECT_TRUE(s.KeyState(DigitKey(0)).down);
    EXPECT_TRUE(s.anyKeyDown);

    // No key-up was sent, so 0 is still held. An auto-repeat event must neither count as a new
    // press nor end the hold.
    key.key.keysym.scancode = SDL_SCANCODE_0;
    key.key.repeat = 1;
    input.HandleSdlEvent(key);
    s = Frame();
    EXPECT_FALSE(s.anyKeyDown);
    EXPECT_TRUE(s.KeyState(Key::Digit0).held);
}

TEST_F(InputSnapshotTest, GamepadsArriveLeaveAndTheLastUsedIsCurrent) {
    // The numbers 3 and 5 are device ids, not positions in a list. With no input from either pad
    // yet, the one added last is current.
    input.InjectGamepadAdded(3, "Xbox Controller", GamepadFamily::XInput);
    input.InjectGamepadAdded(5, "PS4 Controller", GamepadFamily::DualShock);
    auto s = Frame();
    ASSERT_EQ(s.gamepadChanges.size(), 2u);
    EXPECT_TRUE(s.gamepadChanges[0].connected);
    ASSERT_NE(s.CurrentGamepad(), nullptr);
    EXPECT_EQ(s.CurrentGamepad()->id, 5);

    // Input from pad 3 makes it current again, although pad 5 was connected later.
    input.InjectGamepadButton(3, GamepadButton::North, true);
    input.InjectGamepadAxis(3, GamepadAxis::LeftY, 0.8f);
    s = Frame();
    EXPECT_TRUE(s.gamepadChanges.empty());
    EXPECT_EQ(s.CurrentGamepad()->id, 3);
    EXPECT_TRUE(s.CurrentGamepad()->Button(GamepadButton::North).down);
    EXPECT_EQ(s.CurrentGamepad()->LeftStick(), Vec2(0.0f, 0.8f));
    EXPECT_EQ(s.CurrentGamepad()->family, GamepadFamily::XInput);

    // No frame is begun between the two lines: motor strengths show in the snapshot at once,
    // unlike button and axis events.
    input.Rumble(3, 0.1f, 0.2f);
    EXPECT_FLOAT_EQ(input.Snapshot().Gamepad(3)->motorHigh, 0.2f);

    input.InjectGamepadRemoved(3);
    s = Frame();
    ASSERT_EQ(s.gamepadChanges.size(), 1u);
    EXPECT_FALSE(s.gamepadChanges[0].connected);
    // When the current pad leaves, the remaining one takes over; after the last has gone there is
    // none, so callers must be ready for a null pointer.
    EXPECT_EQ(s.CurrentGamepad()->id, 5);
    input.InjectGamepadRemoved(5);
    EXPECT_EQ(Frame().CurrentGamepad(), nullptr);
}

TEST_F(InputSnapshotTest, SdlStickYGrowsUp) {
    input.InjectGamepadAdded(4, "Pad", GamepadFamily::Other);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.which = 4;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's stick y is negative when pushed up, so the sign is turned: -32767 becomes +1, the full
    // range.
    axis.caxis.value = -32767;  // pushed away from the player
    input.HandleSdlEvent(axis);
    EXPECT_FLOAT_EQ(Frame().CurrentGamepad()->Axis(GamepadAxis::LeftY), 1.0f);
}

TEST_F(InputSnapshotTest, BackActionPerformsOnItsBindingsOnlyWhileEnabled) {
    Action* back = input.FindMap("Gameplay")->Find("Back");
    ASSERT_NE(back, nullptr);
    int performed = 0;
    back->Performed.Add([&](const Action&) { ++performed; });

    input.InjectKey(Key::Escape, true);
    Frame();
    EXPECT_EQ(performed, 1);
    Frame();  // still held: not performed again
    EXPECT_EQ(performed, 1);
    EXPECT_TRUE(back->IsPressed());
    // This release reaches the system in the same frame as the pad button pressed below. The
    // action must still perform, since the second binding brings a new press.
    input.InjectKey(Key::Escape, false);

    input.InjectGamepadAdded(1, "Pad", GamepadFamily::Other);
    input.InjectGamepadButton(1, GamepadButton::East, true);
    Frame();
    EXPECT_EQ(performed, 2);
    input.InjectGamepadButton(1, GamepadButton::East, false);

    // Disabled before the key goes down, so the count must stay at 2 and the per-frame flag must
    // be clear as well.
    input.FindMap("Gameplay")->Disable();
    input.InjectKey(Key::Back, true);
    Frame();
    EXPECT_EQ(performed, 2);
    EXPECT_FALSE(back->WasPerformedThisFrame());
}

TEST_F(InputSnapshotTest, FocusLossReleasesHeldKeys) {
    // Once the window has lost focus, the key's release may never be delivered. Held keys are
    // therefore let go at that point, with a normal up edge, so code waiting for the release still
    // gets it.
    input.InjectKey(Key::D, true);
    EXPECT_TRUE(Frame().KeyState(Key::D).held);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.HandleSdlEvent(focus);
    const auto& s = Frame();
    EXPECT_FALSE(s.KeyState(Key::D).held);
    EXPECT_TRUE(s.KeyState(Key::D).up);
}

}  // namespace
}  // namespace eng

// Desktop stand-ins on the headless engine: the screen's shape and safe area, opening
// addresses, and vibration as a timed gamepad rumble.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/input/input_module.h"
#include "engine/render/screen.h"
#include "engine/sdl/system_services.h"
#include "support/harness.h"

namespace {

using namespace eng;

// Each test builds a Harness and then works through static Screen and services calls. The screen
// test changes the resolution and reads the new shape back. The services tests count warnings
// around a refused address and follow a rumble by injecting a pad, stepping frames and reading its
// motors from input snapshots.
TEST(ScreenTest, SizeSafeAreaAndOrientationFollowTheWindow) {
    test::Harness h;
    EXPECT_EQ(Screen::Size(), Int2(1920, 1080));
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Dpi(), 0.0f) << "headless knows no display";
    Screen::SetResolution(720, 1280, false);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 720, 1280));
    EXPECT_FALSE(Screen::FullScreen());
    // Full screen leaves the chosen resolution alone, so the size stays 720 x 1280.
    Screen::SetFullScreen(true);
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Screen::Size(), Int2(720, 1280));
}

TEST(ServicesTest, HeadlessRunsOpenNoBrowser) {
    test::Harness h;
    EXPECT_FALSE(services::OpenUrl("https://example.org/community"));
    // Counted after the first refusal, so the one extra warning belongs to the empty address
    // alone.
    int warnings = log::WarningCount();
    EXPECT_FALSE(services::OpenUrl(""));
    EXPECT_EQ(log::WarningCount(), warnings + 1);
}

TEST(ServicesTest, VibrationRumblesTheCurrentPadForItsTime) {
    test::Harness h;
    InputSystem& input = h.engine().AddModule<InputModule>().Input();
    services::InstallVibration(h.engine());
    EXPECT_FALSE(services::HasVibrator());
    services::Vibrate(50);  // no pad: nothing to do

    input.InjectGamepadAdded(7, "Pad", GamepadFamily::Other);
    input.InjectGamepadButton(7, GamepadButton::South, true);
    // The injected pad and press need a frame to take effect before HasVibrator is asked.
    h.StepFrames(1);
    ASSERT_TRUE(services::HasVibrator());
    services::Vibrate(50);
    const GamepadState* pad = input.Snapshot().Gamepad(7);
    ASSERT_NE(pad, nullptr);
    EXPECT_GT(pad->motorLow, 0.0f);
    // Two frames must stay under 50 ms and four must pass it: at 60 frames a second, 33 and 67 ms.
    h.StepFrames(2);
    EXPECT_GT(input.Snapshot().Gamepad(7)->motorLow, 0.0f) << "still within 50 ms";
    h.StepFrames(2);
    EXPECT_EQ(input.Snapshot().Gamepad(7)->motorLow, 0.0f);
    EXPECT_EQ(input.Snapshot().Gamepad(7)->motorHigh, 0.0f);
}

}  // namespace

// The SDL window platform on whatever display the machine offers (skipped without one).
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <memory>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/engine_module.h"
#include "engine/input/input_module.h"
#include "engine/sdl/sdl_platform.h"
#include "gpu_fixture.h"

namespace {

using namespace eng;

// A hidden 320 x 180 window; nullptr without a display.
std::unique_ptr<SdlPlatform> HiddenWindow() {
    SdlPlatform::Options options;
    options.size = {320, 180};
    options.hidden = true;
    return SdlPlatform::Create(options);
}

TEST(WindowTest, SizeSafeAreaAndResolution) {
    test::DriverAllocationScope driver;
    auto platform = HiddenWindow();
    if (!platform)
        GTEST_SKIP() << "no display";
    EXPECT_FALSE(platform->Headless());
    EXPECT_EQ(platform->WindowSize(), Int2(320, 180));
    Int2 pixels = platform->ScreenSize();
    EXPECT_GE(pixels.x, 320) << "a high-DPI display has more pixels than window units";
    EXPECT_EQ(platform->SafeArea(), Rect(0, 0, float(pixels.x), float(pixels.y)));
    EXPECT_GE(platform->Dpi(), 0.0f);
    platform->SetResolution(400, 300, false);
    EXPECT_EQ(platform->WindowSize(), Int2(400, 300));
    EXPECT_FALSE(platform->FullScreen());
    // Refused sizes change nothing.
    platform->SetResolution(0, 300, false);
    EXPECT_EQ(platform->WindowSize(), Int2(400, 300));
    // Vertical sync is applied when the limiter first runs.
    platform->LimitFrameRate(-1, 0);
    EXPECT_EQ(platform->SwapInterval(), platform->HasGl() ? 0 : -1);
}

TEST(WindowTest, TheFirstWindowFitsTheDisplaysUsableArea) {
    struct Case {
        Int2 room;
        Int2 size;
    };
    const Case cases[] = {
        {{1920, 1080}, {1280, 720}},  // room to spare: the wanted size
        {{1280, 720}, {1280, 720}},   // an exact fit
        {{1024, 600}, {1024, 576}},   // too narrow: the full width, at 16:9
        {{1366, 700}, {1244, 700}},   // too low, under a panel: the full height
        {{640, 400}, {640, 360}},     // a small screen still shows all of the menu's shape
        {{0, 0}, {1280, 720}},        // nothing known about the display
        {{-5, 900}, {1280, 720}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room.x << "x" << c.room.y);
        EXPECT_EQ(SdlPlatform::FitWindowSize({1280, 720}, c.room), c.size);
    }
    // Another shape keeps its own.
    EXPECT_EQ(SdlPlatform::FitWindowSize({800, 800}, {1024, 600}), Int2(600, 600));
}

// F11 and Alt+Enter switch full screen and stay with the window: a menu must not also read
// the Enter of Alt+Enter as a press of its selected button.
TEST(WindowTest, TheFullScreenShortcutsNeverReachTheGame) {
    test::DriverAllocationScope driver;
    auto made = HiddenWindow();
    if (!made)
        GTEST_SKIP() << "no display";
    SdlPlatform& window = *made;
    Engine engine(std::move(made));
    InputSystem& input = engine.AddModule<InputModule>().Input();
    const bool fullScreen = window.FullScreen();

    auto press = [&](SDL_Keycode sym, SDL_Scancode code, Uint16 mod, bool down) {
        SDL_Event ev{};
        ev.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        ev.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        ev.key.keysym.sym = sym;
        ev.key.keysym.scancode = code;
        ev.key.keysym.mod = mod;
        SDL_PushEvent(&ev);
        engine.Step();
        return input.Snapshot();
    };
    struct Case {
        const char* name;
        SDL_Keycode sym;
        SDL_Scancode code;
        Uint16 mod;
        Key key;
        bool reachesGame;
    };
    const Case cases[] = {
        {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, Key::Enter, false},
        {"F11", SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE, Key::F11, false},
        {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, Key::Enter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputSnapshot pressed = press(c.sym, c.code, c.mod, true);
        EXPECT_EQ(pressed.anyKeyDown, c.reachesGame);
        EXPECT_EQ(pressed.KeyState(c.key).down, c.reachesGame);
        InputSnapshot released = press(c.sym, c.code, c.mod, false);
        EXPECT_EQ(released.KeyState(c.key).up, c.reachesGame);
    }
    if (window.FullScreen() != fullScreen)
        window.SetFullScreen(fullScreen);
}

// A window the player hides (or minimises) shows nothing, so nothing is drawn and the game
// runs a few frames a second until it is shown again.
TEST(WindowTest, AHiddenWindowDrawsNothingAndRunsSlowly) {
    test::DriverAllocationScope driver;
    SdlPlatform::Options options;
    options.size = {320, 180};
    auto platform = SdlPlatform::Create(options);
    if (!platform)
        GTEST_SKIP() << "no display";
    SDL_Window* window = platform->Window();
    SdlPlatform& sdl = *platform;
    Engine engine(std::move(platform));
    struct Draws final : EngineModule {
        int count = 0;
        void Render() override { ++count; }
    };
    Draws& draws = engine.AddModule<Draws>();
    engine.SetTargetFrameRate(60);
    engine.SetVSyncCount(0);
    ASSERT_TRUE(sdl.Visible());
    engine.Step();
    EXPECT_EQ(draws.count, 1);

    SDL_HideWindow(window);
    EXPECT_FALSE(sdl.Visible());
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i)
        engine.Step();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(draws.count, 1) << "nothing drawn while hidden";
    // Four frames at no more than kHiddenFrameRate a second (60 would take 0.07 s).
    EXPECT_GT(took.count(), 3.5 / SdlPlatform::kHiddenFrameRate);

    SDL_ShowWindow(window);
    engine.Step();
    EXPECT_TRUE(sdl.Visible());
    EXPECT_EQ(draws.count, 2);
}

}  // namespace

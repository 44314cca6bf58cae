// The SDL window platform on whatever display the machine offers (skipped without one).
#include <gtest/gtest.h>

#include "engine/sdl/sdl_platform.h"
#include "gpu_fixture.h"

namespace {

using namespace eng;

TEST(WindowTest, SizeSafeAreaAndResolution) {
    test::DriverAllocationScope driver;
    SdlPlatform::Options options;
    options.size = {320, 180};
    options.hidden = true;
    auto platform = SdlPlatform::Create(options);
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

}  // namespace

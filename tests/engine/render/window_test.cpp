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

}  // namespace

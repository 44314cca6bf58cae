// The picture of each screen stays as it was made: the main menu, the new-game screen, a
// running 4x4 Endless game (with the default options and with the optional post-processing
// switched off) and a grown 7x7 game at night with a merge effect and the reward cards,
// drawn by the real renderer at 1280x720 on a fixed clock, are compared with a stored
// reference per screen under tests/data/frames. The references are kept at a quarter of the
// size (each pixel the mean of a 4x4 block), which keeps them small and still shows any
// region that changed. The whole picture may differ by less than 2/255 per channel on
// average, and no block of 32x32 pixels by 8/255 or more.
//
// When the look changes on purpose: scripts/update-frame-references writes them anew.
// MARROWFEN_FRAME_REFERENCE_DIR points the check at full-size pictures of another build
// (the PNG files this test keeps under test-output/frames), to compare two builds exactly.
// Needs a display (Xvfb will do); skips without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/io/image_codec.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_backend.h"
#include "flow/scene/game_runtime.h"
#include "support/gl_picture.h"
#include "support/screen_tour.h"
#include "support/temp_data_dir.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kReduce = 4;
constexpr double kMeanLimit = 2.0;
constexpr double kBlockLimit = 8.0;
constexpr int kBlock = 32;

// 8-bit RGB, rows top-down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

Picture FromFrame(const std::vector<eng::Color32>& pixels, int width, int height) {
    Picture p{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            eng::Color32 c = pixels[std::size_t(height - 1 - y) * width + x];
            std::uint8_t* out = &p.rgb[(std::size_t(y) * width + x) * 3];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    }
    return p;
}

// Each pixel the rounded mean of a factor x factor block.
Picture Reduce(const Picture& p, int factor) {
    Picture r{p.width / factor, p.height / factor, {}};
    r.rgb.resize(std::size_t(r.width) * r.height * 3);
    int n = factor * factor;
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        sum +=
                            p.rgb[(std::size_t(y * factor + dy) * p.width + x * factor + dx) * 3 +
                                  c];
                    }
                }
                r.rgb[(std::size_t(y) * r.width + x) * 3 + c] = std::uint8_t((sum + n / 2) / n);
            }
        }
    }
    return r;
}

bool WritePng(const Picture& p, const std::filesystem::path& path) {
    eng::PixelView view{p.rgb, p.width, p.height, 3, eng::ImageOrigin::TopLeft};
    auto png = eng::EncodePng(view);
    if (!png.Ok())
        return false;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.Value().data()),
              static_cast<std::streamsize>(png.Value().size()));
    return bool(out);
}

std::optional<Picture> ReadPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                    std::istreambuf_iterator<char>());
    auto image = eng::DecodeImage(bytes, eng::ImageOrigin::TopLeft);
    if (!image.Ok())
        return std::nullopt;
    const eng::Image& i = image.Value();
    Picture p{i.width, i.height, std::vector<std::uint8_t>(std::size_t(i.width) * i.height * 3)};
    for (std::size_t k = 0; k < std::size_t(i.width) * i.height; ++k) {
        for (int c = 0; c < 3; ++c)
            p.rgb[k * 3 + c] = i.rgba[k * 4 + c];
    }
    return p;
}

// In 1/255 steps: the mean difference of each channel, and the largest mean difference
// (all channels) of any square block of `block` pixels.
struct Difference {
    double mean[3] = {0, 0, 0};
    double worstBlock = 0;
    int worstX = 0, worstY = 0;  // the block's top-left pixel
    double WorstChannel() const { return std::max({mean[0], mean[1], mean[2]}); }
};

Difference Compare(const Picture& a, const Picture& b, int block) {
    Difference d;
    double sums[3] = {0, 0, 0};
    for (int by = 0; by < a.height; by += block) {
        for (int bx = 0; bx < a.width; bx += block) {
            double blockSum = 0;
            int count = 0;
            for (int y = by; y < std::min(by + block, a.height); ++y) {
                for (int x = bx; x < std::min(bx + block, a.width); ++x) {
                    std::size_t k = (std::size_t(y) * a.width + x) * 3;
                    for (int c = 0; c < 3; ++c) {
                        int diff = std::abs(int(a.rgb[k + c]) - int(b.rgb[k + c]));
                        sums[c] += diff;
                        blockSum += diff;
                    }
                    ++count;
                }
            }
            double blockMean = blockSum / (3.0 * count);
            if (blockMean > d.worstBlock) {
                d.worstBlock = blockMean;
                d.worstX = bx;
                d.worstY = by;
            }
        }
    }
    double n = double(a.width) * a.height;
    for (int c = 0; c < 3; ++c)
        d.mean[c] = sums[c] / n;
    return d;
}

class FramePictureScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SdlPlatform::Options options;
        options.size = {kWidth, kHeight};
        // Off screen, every frame of the visit is drawn as the player's window draws it:
        // the picture is one the renderer's kept passes (shadow map, sky) carried from
        // frame to frame, not one drawn from nothing.
        options.hidden = true;
        options.fixedStepHz = 60;
        auto platform = eng::SdlPlatform::Create(options);
        if (!platform || !platform->HasGl())
            GTEST_SKIP() << "no display to render on";
        engine_ = std::make_unique<eng::Engine>(std::move(platform));
        engine_->random().Seed(20240611);
        eng::AttachWindowBackend(*engine_);
        if (!eng::RenderSystem::Backend())
            GTEST_SKIP() << "no OpenGL 3.3 context";
        game_ = std::make_unique<Game::GameRuntime>(*engine_,
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        tour_ = std::make_unique<test::ScreenTour>(*engine_, *game_);
    }

    void TearDown() override {
        tour_.reset();
        game_.reset();
        engine_.reset();
    }

    test::DriverAllocationScope driver_;
    test::TempDataDir data_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<Game::GameRuntime> game_;
    std::unique_ptr<test::ScreenTour> tour_;
};

TEST_F(FramePictureScreenshotTest, EachScreenLooksAsItsReference) {
    ASSERT_EQ(tour_->Launch(), "");
    const std::filesystem::path references =
        std::filesystem::path(MARROWFEN_TEST_DATA_DIR) / "frames";
    const char* update = std::getenv("MARROWFEN_UPDATE_FRAME_REFERENCES");
    const char* fullSize = std::getenv("MARROWFEN_FRAME_REFERENCE_DIR");
    using test::TourScreen;
    for (test::TourStop stop :
         {test::TourStop{TourScreen::MainMenu, false}, test::TourStop{TourScreen::NewGame, false},
          test::TourStop{TourScreen::Endless, false}, test::TourStop{TourScreen::Endless, true},
          test::TourStop{TourScreen::NightGrown, false}}) {
        const std::string name = test::StopName(stop);
        SCOPED_TRACE(name);
        ASSERT_EQ(tour_->GoTo(stop), "");
        Picture picture = FromFrame(tour_->Capture({kWidth, kHeight}), kWidth, kHeight);
        ASSERT_EQ(picture.rgb.size(), std::size_t(kWidth) * kHeight * 3);
        EXPECT_TRUE(WritePng(picture, test::TestOutputDir("frames") / (name + ".png")));
        Picture small = Reduce(picture, kReduce);
        const std::filesystem::path reference = references / (name + ".png");
        if (update && *update) {
            ASSERT_TRUE(WritePng(small, reference));
            std::cout << "reference written: " << reference.string() << "\n";
            continue;
        }

        Picture against;
        Difference d;
        if (fullSize && *fullSize) {
            auto other = ReadPng(std::filesystem::path(fullSize) / (name + ".png"));
            ASSERT_TRUE(other) << "no picture " << name << ".png in " << fullSize;
            ASSERT_EQ(other->width, kWidth);
            ASSERT_EQ(other->height, kHeight);
            d = Compare(picture, *other, kBlock);
        } else {
            auto stored = ReadPng(reference);
            ASSERT_TRUE(stored) << "no reference " << reference.string()
                                << " (scripts/update-frame-references makes them)";
            ASSERT_EQ(stored->width, small.width);
            ASSERT_EQ(stored->height, small.height);
            d = Compare(small, *stored, kBlock / kReduce);
            d.worstX *= kReduce;
            d.worstY *= kReduce;
        }
        std::cout << name << ": mean difference per channel " << d.mean[0] << " " << d.mean[1]
                  << " " << d.mean[2] << " of 255, worst 32x32 block " << d.worstBlock << " at ("
                  << d.worstX << ", " << d.worstY << ")\n";
        EXPECT_LT(d.WorstChannel(), kMeanLimit);
        EXPECT_LT(d.worstBlock, kBlockLimit)
            << "the block at (" << d.worstX << ", " << d.worstY << ") from the top left changed";
    }
}

}  // namespace

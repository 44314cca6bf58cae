/*
 * Sends small pictures through the JPEG and PNG encoders and the decoder, and checks size,
 * colours, alpha and row order. Quadrants makes the input with a different colour in each corner,
 * and ExpectQuadrants samples the decoded picture at the matching places, so a flipped or mirrored
 * result is caught. JPEG is compared with a tolerance and PNG byte for byte. Further tests pass
 * broken files to the decoder and mismatched sizes to the encoders, which both have to refuse.
 */
#include "engine/io/image_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using eng::ImageOrigin;
using eng::PixelView;

struct Rgb {
    int r, g, b;
};

// Four flat quadrants, so a flip or a mirror shows as a wrong colour in a corner.
constexpr Rgb kTopLeft{220, 30, 30};
constexpr Rgb kTopRight{30, 200, 40};
constexpr Rgb kBottomLeft{40, 40, 210};
constexpr Rgb kBottomRight{240, 230, 40};

// Rows top-down, `channels` bytes a pixel.
std::vector<std::uint8_t> Quadrants(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels;
    // The cast comes first, so the whole product is computed as size_t and not as int.
    pixels.reserve(static_cast<std::size_t>(width) * height * channels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Halves are rounded down: at 33 by 17 the left part has 16 columns and the right 17,
            // the top 8 rows and the bottom 9.
            bool top = y < height / 2;
            bool left = x < width / 2;
            Rgb c = top ? (left ? kTopLeft : kTopRight) : (left ? kBottomLeft : kBottomRight);
            pixels.push_back(static_cast<std::uint8_t>(c.r));
            pixels.push_back(static_cast<std::uint8_t>(c.g));
            pixels.push_back(static_cast<std::uint8_t>(c.b));
            if (channels == 4) {
                // A half-transparent alpha, neither 0 nor 255, shows in the exact PNG comparison
                // if it is dropped or forced to opaque.
                pixels.push_back(128);
            }
        }
    }
    return pixels;
}

// Copies whole rows from the last to the first. The bytes within a row keep their order, so the
// picture is turned upside down but not mirrored.
std::vector<std::uint8_t> FlippedRows(const std::vector<std::uint8_t>& pixels, int width,
                                      int height, int channels) {
    std::vector<std::uint8_t> out;
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    for (int row = height - 1; row >= 0; --row) {
        out.insert(out.end(), pixels.begin() + row * stride, pixels.begin() + (row + 1) * stride);
    }
    return out;
}

// The colour of a pixel well inside a quadrant (away from JPEG's blurred edges).
Rgb At(const eng::Image& image, int x, int y) {
    // Decoded images have four bytes a pixel whatever was encoded. y counts rows in memory, so in
    // a bottom-up image row 0 is the lowest row of the picture. x and y must lie inside the image,
    // as nothing checks them here.
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return Rgb{p[0], p[1], p[2]};
}

void ExpectNear(Rgb actual, Rgb expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// Checks the four quadrants as they should appear in rows stored top-down.
void ExpectQuadrants(const eng::Image& image, int tolerance) {
    // The samples sit at a quarter and three quarters of each side. At 33 by 17 these are columns
    // 8 and 24 and rows 4 and 12, clear of the borders at column 16 and row 8.
    const int w = image.width;
    const int h = image.height;
    ExpectNear(At(image, w / 4, h / 4), kTopLeft, tolerance, "top left");
    ExpectNear(At(image, 3 * w / 4, h / 4), kTopRight, tolerance, "top right");
    ExpectNear(At(image, w / 4, 3 * h / 4), kBottomLeft, tolerance, "bottom left");
    ExpectNear(At(image, 3 * w / 4, 3 * h / 4), kBottomRight, tolerance, "bottom right");
}

struct JpegCase {
    const char* name;
    int width;
    int height;
    int channels;
};

class JpegRoundTrip : public testing::TestWithParam<JpegCase> {};

TEST_P(JpegRoundTrip, KeepsTheSizeAndApproximateColours) {
    const JpegCase& c = GetParam();
    std::vector<std::uint8_t> pixels = Quadrants(c.width, c.height, c.channels);
    auto jpeg = eng::EncodeJpeg(PixelView{pixels, c.width, c.height, c.channels}, 85);
    ASSERT_TRUE(jpeg) << jpeg.Error();
    // Stops here if the result is too short, because the next lines index into it. FF D8 is the
    // marker that starts a JPEG stream.
    ASSERT_GE(jpeg->size(), 3u);
    EXPECT_EQ((*jpeg)[0], 0xFF);
    EXPECT_EQ((*jpeg)[1], 0xD8);

    auto image = eng::DecodeImage(*jpeg);
    ASSERT_TRUE(image) << image.Error();
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    ASSERT_EQ(image->rgba.size(), static_cast<std::size_t>(c.width) * c.height * 4);
    EXPECT_EQ(image->rgba[3], 255);  // JPEG has no alpha: opaque
    // JPEG is lossy, so each channel may be off by 12. Any two of the quadrant colours differ by
    // at least 170 in some channel, so the tolerance cannot hide a swapped corner.
    ExpectQuadrants(*image, 12);
}

// 33 by 17 is not a multiple of JPEG's 8-pixel blocks, so the padding at the edges must not show
// in the decoded size. The Rgba case gives alpha 128 and still has to come back opaque.
INSTANTIATE_TEST_SUITE_P(ImageCodec, JpegRoundTrip,
                         testing::Values(JpegCase{"Thumbnail", 512, 512, 3},
                                         JpegCase{"Wide", 640, 512, 3}, JpegCase{"Rgba", 64, 48, 4},
                                         JpegCase{"OddSize", 33, 17, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// GL reads pixels bottom row first; the file must still show the picture upright, and a
// bottom-up decode must give the GL order back.
TEST(ImageCodec, BottomLeftRowsAreFlippedOnceEachWay) {
    const int w = 64;
    const int h = 64;
    std::vector<std::uint8_t> upright = Quadrants(w, h, 3);
    std::vector<std::uint8_t> glOrder = FlippedRows(upright, w, h, 3);

    // The origin tells the encoder that the first row in memory is the bottom one. If it were
    // ignored, the top-down check below would find blue in the top left corner instead of red.
    auto jpeg = eng::EncodeJpeg(PixelView{glOrder, w, h, 3, ImageOrigin::BottomLeft}, 90);
    ASSERT_TRUE(jpeg) << jpeg.Error();

    auto topDown = eng::DecodeImage(*jpeg);
    ASSERT_TRUE(topDown);
    ExpectQuadrants(*topDown, 12);

    auto bottomUp = eng::DecodeImage(*jpeg, ImageOrigin::BottomLeft);
    ASSERT_TRUE(bottomUp);
    // First row in memory is the picture's bottom row.
    ExpectNear(At(*bottomUp, w / 4, h / 4), kBottomLeft, 12, "first rows, left");
    // Three quarters down in memory is near the top of the picture, hence the top right colour.
    ExpectNear(At(*bottomUp, 3 * w / 4, 3 * h / 4), kTopRight, 12, "last rows, right");
}

TEST(ImageCodec, PngRoundTripIsExact) {
    const int w = 20;
    const int h = 10;
    std::vector<std::uint8_t> rgba = Quadrants(w, h, 4);
    auto png = eng::EncodePng(PixelView{rgba, w, h, 4});
    ASSERT_TRUE(png) << png.Error();
    auto image = eng::DecodeImage(*png);
    ASSERT_TRUE(image) << image.Error();
    EXPECT_EQ(image->width, w);
    EXPECT_EQ(image->height, h);
    // PNG is lossless, so the whole buffer has to match, the alpha of 128 included.
    EXPECT_EQ(image->rgba, rgba);

    // RGB input decodes with full alpha.
    std::vector<std::uint8_t> rgb = Quadrants(w, h, 3);
    auto opaque = eng::DecodeImage(*eng::EncodePng(PixelView{rgb, w, h, 3}));
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->rgba[3], 255);
    EXPECT_EQ(opaque->rgba[0], kTopLeft.r);
}

struct BadBytesCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
};

class DecodeRefuses : public testing::TestWithParam<BadBytesCase> {};

TEST_P(DecodeRefuses, BytesThatAreNoPicture) {
    auto image = eng::DecodeImage(GetParam().bytes);
    EXPECT_FALSE(image);
    // A refusal must come with a reason that can be shown.
    EXPECT_FALSE(image.Error().empty());
}

std::vector<std::uint8_t> CutJpeg() {
    std::vector<std::uint8_t> pixels = Quadrants(32, 32, 3);
    std::vector<std::uint8_t> jpeg = eng::EncodeJpeg(PixelView{pixels, 32, 32, 3}, 85).Value();
    // Forty bytes keep the start marker but cannot hold even one quantization table with its 64
    // entries, so the decoder runs out of data.
    jpeg.resize(40);
    return jpeg;
}

std::vector<std::uint8_t> Noise(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = 12345;
    for (auto& b : bytes) {
        // A fixed start value gives the same bytes on each run, and the unsigned arithmetic wraps
        // modulo 2^32 by definition. The top byte is used because the low bits of such a generator
        // repeat after a short period.
        state = state * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    // Needs a size of at least 1.
    bytes[0] = 0;  // a plausible headerless (TGA-like) start
    return bytes;
}

// The two cases with a bare signature get past a look at the first bytes and must fail on the
// absent content. CutJpeg() and Noise() run while gtest expands this table, before the first test
// body.
INSTANTIATE_TEST_SUITE_P(
    ImageCodec, DecodeRefuses,
    testing::Values(BadBytesCase{"Empty", {}}, BadBytesCase{"Text", {'h', 'e', 'l', 'l', 'o'}},
                    BadBytesCase{"JpegSignatureOnly", {0xFF, 0xD8, 0xFF}},
                    BadBytesCase{"PngSignatureOnly", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}},
                    BadBytesCase{"CutJpeg", CutJpeg()}, BadBytesCase{"Noise", Noise(4096)},
                    BadBytesCase{"Bitmap",
                                 {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0, 0x36, 0, 0, 0,  0x28,
                                  0,   0,   0,    1, 0, 0, 0, 1, 0, 0, 0,    1, 0, 24, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCodec, EncodeRefusesPixelsThatDoNotMatchTheirSize) {
    // 48 bytes, which fits 4 by 4 with 3 channels. 4 by 5 would need 60 and four channels 64. The
    // 48 by 1 case with one channel does match in bytes, so there the channel count itself is
    // refused.
    std::vector<std::uint8_t> pixels(4 * 4 * 3);
    EXPECT_FALSE(eng::EncodeJpeg(PixelView{pixels, 4, 5, 3}, 85));   // too few bytes
    EXPECT_FALSE(eng::EncodeJpeg(PixelView{pixels, 4, 4, 4}, 85));   // channels disagree
    EXPECT_FALSE(eng::EncodeJpeg(PixelView{pixels, 0, 4, 3}, 85));   // no width
    EXPECT_FALSE(eng::EncodeJpeg(PixelView{pixels, 4, -4, 3}, 85));  // negative
    EXPECT_FALSE(eng::EncodeJpeg(PixelView{pixels, 48, 1, 1}, 85));  // one channel
    EXPECT_FALSE(eng::EncodePng(PixelView{pixels, 4, 4, 2}));
    // Out-of-range quality is clamped, not refused.
    EXPECT_TRUE(eng::EncodeJpeg(PixelView{pixels, 4, 4, 3}, 0));
    EXPECT_TRUE(eng::EncodeJpeg(PixelView{pixels, 4, 4, 3}, 400));
}

}  // namespace

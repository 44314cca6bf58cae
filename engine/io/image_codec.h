#pragma once
// JPEG and PNG pictures to and from memory, through stb. Decoding gives 8-bit RGBA; encoding
// takes RGB or RGBA rows. Rows in memory may run top-down (as picture files store them) or
// bottom-up (as GL reads pixels back); the codec flips them itself and leaves stb's global
// flip switches alone, so other users of stb see no change.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/io/io_result.h"

namespace eng {

enum class ImageOrigin { TopLeft, BottomLeft };

// Pixels in memory, read-only: width * height * channels bytes, rows packed.
struct PixelView {
    std::span<const std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    int channels = 3;  // 3 = RGB, 4 = RGBA (a JPEG drops the alpha)
    ImageOrigin origin = ImageOrigin::TopLeft;
};

// A decoded picture: 8-bit RGBA, rows in the order asked for.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Pictures larger than this on either side are refused before any memory is taken for them.
inline constexpr int kMaxImageSide = 16384;

// quality 1..100 (clamped).
fs::IoResult<std::vector<std::uint8_t>> EncodeJpeg(const PixelView& view, int quality);
fs::IoResult<std::vector<std::uint8_t>> EncodePng(const PixelView& view);

// Accepts JPEG and PNG only, told apart by their signatures; anything else, or a cut or
// broken file, is an error (never a picture stb guessed from noise).
fs::IoResult<Image> DecodeImage(std::span<const std::uint8_t> bytes,
                                ImageOrigin origin = ImageOrigin::TopLeft);

}  // namespace eng

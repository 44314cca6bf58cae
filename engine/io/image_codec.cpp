/*
 * Converts between pixel rows and complete JPEG or PNG files, both held in memory. The two
 * encoders share one path: CheckView refuses a bad view, TopDownRows yields rows in file order,
 * and stb passes its output to AppendBytes piece by piece. DecodeImage goes the other way, testing
 * signature, length and header dimensions before stb decodes the pixels, then copies them into an
 * Image that owns its memory. Refused input and stb failures come back as IoError text.
 */
#include "engine/io/image_codec.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/format.h"

namespace eng {
namespace {

using fs::IoError;

constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8, 0xFF};
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// N is deduced from the signature array, so its length is never passed by hand. The size test
// comes first because std::equal would otherwise read past the end of a shorter input.
template <std::size_t N>
bool StartsWith(std::span<const std::uint8_t> bytes, const std::uint8_t (&signature)[N]) {
    return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// Copies rows in reverse order: the one flip between GL's bottom-up rows and a file's
// top-down rows.
std::vector<std::uint8_t> FlipRows(std::span<const std::uint8_t> pixels, int width, int height,
                                   int channels) {
    // Widening width before the multiplication makes the whole product a size_t rather than an
    // int.
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int row = 0; row < height; ++row) {
        // With height 3, row 0 lands in row 2, row 1 stays in place and row 2 lands in row 0.
        std::memcpy(flipped.data() + static_cast<std::size_t>(height - 1 - row) * stride,
                    pixels.data() + static_cast<std::size_t>(row) * stride, stride);
    }
    return flipped;
}

// Gives the reason a view cannot be encoded, or nullopt when it can. Both encoders call it first,
// since stb receives only a bare pointer and trusts the dimensions passed with it.
std::optional<std::string> CheckView(const PixelView& view) {
    if (view.width <= 0 || view.height <= 0 || view.width > kMaxImageSide ||
        view.height > kMaxImageSide) {
        return Format("Cannot encode a picture of {0}x{1}", view.width, view.height);
    }
    if (view.channels != 3 && view.channels != 4) {
        return Format("Cannot encode a picture with {0} channels", view.channels);
    }
    // The side and channel limits above bound this product at 16384 * 16384 * 4 = 1073741824. A
    // 2x2 RGB view needs exactly 12 bytes, so rows padded to 8 bytes (16 in total) are refused.
    const std::size_t expected = static_cast<std::size_t>(view.width) * view.height * view.channels;
    if (view.pixels.size() != expected) {
        return Format("Cannot encode {0}x{1}x{2}: {3} bytes given, {4} needed", view.width,
                      view.height, view.channels, view.pixels.size(), expected);
    }
    return std::nullopt;
}

// The write callback given to stb, which may call it many times for one picture; context is the
// encoder's output vector, and each piece goes on its end.
void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

// Top-down rows of the view, flipped only when they come bottom-up.
std::span<const std::uint8_t> TopDownRows(const PixelView& view,
                                          std::vector<std::uint8_t>& storage) {
    // The result points either into the caller's pixels or into storage, so both must outlive its
    // use; a top-left view costs no copy.
    if (view.origin == ImageOrigin::TopLeft) {
        return view.pixels;
    }
    storage = FlipRows(view.pixels, view.width, view.height, view.channels);
    return storage;
}

}  // namespace

fs::IoResult<std::vector<std::uint8_t>> EncodeJpeg(const PixelView& view, int quality) {
    if (auto problem = CheckView(view)) {
        return IoError{*problem};
    }
    std::vector<std::uint8_t> storage;
    std::span<const std::uint8_t> rows = TopDownRows(view, storage);
    std::vector<std::uint8_t> out;
    int ok = stbi_write_jpg_to_func(AppendBytes, &out, view.width, view.height, view.channels,
                                    rows.data(), std::clamp(quality, 1, 100));
    if (!ok || out.empty()) {
        return IoError{"JPEG encoding failed"};
    }
    return out;
}

fs::IoResult<std::vector<std::uint8_t>> EncodePng(const PixelView& view) {
    if (auto problem = CheckView(view)) {
        return IoError{*problem};
    }
    std::vector<std::uint8_t> storage;
    std::span<const std::uint8_t> rows = TopDownRows(view, storage);
    std::vector<std::uint8_t> out;
    // The last argument is the distance in bytes between row starts; rows are packed, so 100 RGB
    // pixels give 300.
    int ok = stbi_write_png_to_func(AppendBytes, &out, view.width, view.height, view.channels,
                                    rows.data(), view.width * view.channels);
    if (!ok || out.empty()) {
        return IoError{"PNG encoding failed"};
    }
    return out;
}

fs::IoResult<Image> DecodeImage(std::span<const std::uint8_t> bytes, ImageOrigin origin) {
    if (bytes.empty()) {
        return IoError{"Cannot decode an empty picture"};
    }
    // stb reads other formats too, some without a signature, so this test must come before stb
    // sees the bytes.
    if (!StartsWith(bytes, kJpegSignature) && !StartsWith(bytes, kPngSignature)) {
        return IoError{"Not a JPEG or PNG picture"};
    }
    // stb takes the length as an int; a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return IoError{"Picture file too large"};
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Reads the dimensions from the header without decoding pixels, so the side limit can be
    // applied before the large allocation.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return IoError{Format("Cannot decode picture: {0}", stbi_failure_reason())};
    }
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) {
        return IoError{Format("Picture of {0}x{1} is too large", width, height)};
    }
    // The final 4 makes stb expand its output to RGBA, while channels still receives the file's
    // own count. That is why the size below uses 4 and not channels.
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
    if (!pixels) {
        return IoError{Format("Cannot decode picture: {0}", stbi_failure_reason())};
    }
    const std::size_t size = static_cast<std::size_t>(width) * height * 4;
    std::span<const std::uint8_t> decoded(pixels.get(), size);

    Image image;
    image.width = width;
    image.height = height;
    if (origin == ImageOrigin::BottomLeft) {
        image.rgba = FlipRows(decoded, width, height, 4);
    } else {
        image.rgba.assign(decoded.begin(), decoded.end());
    }
    return image;
}

}  // namespace eng

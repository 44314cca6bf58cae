/*
 * Works out how large to render for a square picture and where that square lies, then encodes a
 * texture's pixels as JPEG. The two functions share no state; the rendering and reading back
 * between them is the caller's part.
 */
#include "flow/game/session_thumbnail.h"

#include <cmath>
#include <span>

#include "engine/io/image_codec.h"
#include "engine/render/texture.h"

namespace Game {

ThumbnailCapture ThumbnailCaptureFor(float aspect, int size) {
    ThumbnailCapture capture{size, size, {0, 0, size, size}};
    double a = static_cast<double>(aspect);
    // Written as a negated comparison so that NaN is caught along with zero and negatives.
    if (!(a > 0.0) || !std::isfinite(a))
        return capture;
    // Rounding up keeps the longer side from falling below size. With size 256, an aspect of 1.5
    // gives 384 by 256 and a block at x 64; 0.75 gives 256 by 342 and a block at y 43.
    if (a > 1.0)
        capture.width = static_cast<int>(std::ceil(size * a));
    else if (a < 1.0)
        capture.height = static_cast<int>(std::ceil(size / a));
    capture.block.x = (capture.width - size) / 2;
    capture.block.y = (capture.height - size) / 2;
    return capture;
}

eng::fs::IoResult<std::vector<std::uint8_t>> EncodeThumbnail(const eng::Texture& texture,
                                                             int quality) {
    std::span<const eng::Color32> pixels = texture.Pixels();
    eng::PixelView view;
    // A view of the texture's own memory, not a copy; four channels match the four bytes of a
    // Color32.
    view.pixels = std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size_bytes());
    view.width = texture.Width();
    view.height = texture.Height();
    view.channels = 4;
    view.origin = eng::ImageOrigin::BottomLeft;
    return eng::EncodeJpeg(view, quality);
}

}  // namespace Game

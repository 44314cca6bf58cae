#pragma once
// The geometry and encoding of a session's thumbnail: the board camera renders into a target
// as tall (or as wide) as the picture with the camera's own aspect, and the centred square
// of that render becomes the JPEG.

#include <cstdint>
#include <vector>

#include "engine/io/io_result.h"
#include "engine/render/rect.h"

namespace eng {
class Texture;
}

namespace Game {

struct ThumbnailCapture {
    // The off-screen render's size.
    int width = 0;
    int height = 0;
    // The centred square read back from it.
    eng::RectInt block;
};

// A landscape aspect widens the render, a portrait one makes it taller; a square (or an
// aspect that is not a positive number) renders the square itself.
ThumbnailCapture ThumbnailCaptureFor(float aspect, int size);

// The texture's pixels (rows bottom-up) as a JPEG of that quality.
eng::fs::IoResult<std::vector<std::uint8_t>> EncodeThumbnail(const eng::Texture& texture,
                                                             int quality);

}  // namespace Game

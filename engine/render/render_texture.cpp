/*
 * Keeps a render target's pixels on the GPU and copies blocks of them into a CPU texture on
 * request. ReadPixels asks the backend first and otherwise fills the block with the clear colour
 * that MarkRendered last stored, then hands the result to the destination texture.
 */
#include "engine/render/render_texture.h"

#include "engine/base/log.h"
#include "engine/render/render_system.h"

namespace eng {

// A depth other than 24 becomes 16, so asking for 32 gives 16.
RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height), depthBits_(depthBits == 24 ? 24 : 16) {
    // The pixels live on the GPU; keep no CPU copy.
    pixels_.clear();
    pixels_.shrink_to_fit();
}

bool ReadPixels(const RenderTexture& source, RectInt block, Texture& dest, int destX, int destY) {
    if (block.width <= 0 || block.height <= 0)
        return false;
    std::vector<Color32> pixels;
    RenderBackend* backend = RenderSystem::Backend();
    if (!backend || !backend->ReadPixels(source, block, pixels)) {
        // No GPU: the target holds what it was last cleared to.
        pixels.assign(
            std::size_t(block.width) * std::size_t(block.height),
            source.RenderCount() > 0 ? Color32::From(source.LastClearColor()) : Color32{});
        // With block.x = -2 and width 4, columns 0 and 1 turn transparent and 2 and 3 keep the
        // fill.
        for (int y = 0; y < block.height; ++y) {
            for (int x = 0; x < block.width; ++x) {
                int sx = block.x + x, sy = block.y + y;
                if (sx < 0 || sy < 0 || sx >= source.Width() || sy >= source.Height()) {
                    pixels[std::size_t(y) * block.width + x] = {};
                }
            }
        }
        if (backend)
            log::Warning("Reading pixels of '{0}' failed", source.Name());
    }
    dest.SetPixels(destX, destY, block.width, block.height, pixels);
    return true;
}

}  // namespace eng

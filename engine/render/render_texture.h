#pragma once
// A texture a camera renders into: colour (RGBA8) plus a depth buffer (16 or 24 bits) on
// the GPU. The interface can show it like any texture; its pixels come back to the CPU
// only through ReadPixels. Without a GPU (headless) it reads as its last clear colour.

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace eng {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16);

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 16) {
        return std::make_shared<RenderTexture>(width, height, depthBits);
    }

    bool IsRenderTarget() const override { return true; }
    int DepthBits() const { return depthBits_; }

    // Counts renders into this target; the GPU side compares it to know it is current.
    std::uint64_t RenderCount() const { return renders_; }
    void MarkRendered(Color clear) {
        ++renders_;
        lastClear_ = clear;
    }
    Color LastClearColor() const { return lastClear_; }

private:
    int depthBits_;
    std::uint64_t renders_ = 0;
    Color lastClear_ = Color::Clear();
};

// Reads a block of a render target's pixels (rows bottom-up) into the destination
// texture at (destX, destY), like a GPU readback. The parts of the block that fall
// outside the source read as transparent black. False (logged) when nothing could be read.
bool ReadPixels(const RenderTexture& source, RectInt block, Texture& dest, int destX = 0,
                int destY = 0);

}  // namespace eng

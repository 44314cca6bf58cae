/*
 * Keeps a row-major array of byte colours matched to the texture's size and counts changes in a
 * version number. Sizes below zero become zero, and the array is allocated to fit on construction
 * and on Resize. Changing the filter, wrap mode, mipmaps or size bumps the version through Apply.
 * Pixel writes and FlipRows do not, so a caller makes its edits first and then calls Apply once.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace eng {

namespace {
std::uint8_t ToByte(float v) {
    // Clamped first so the result fits a byte, then rounded to nearest: 0.5 gives 127.5, which
    // becomes 128.
    return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f));
}
int ClampSize(int v) {
    return v < 0 ? 0 : v;
}
}  // namespace

Color32 Color32::From(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Texture::Texture(int width, int height)
    : width_(ClampSize(width)),
      height_(ClampSize(height)),
      pixels_(std::size_t(width_) * std::size_t(height_)) {}

// If the buffer has the wrong size, the texture stays at the transparent black set by the
// delegated constructor.
Texture::Texture(int width, int height, std::vector<Color32> pixels) : Texture(width, height) {
    SetPixels(std::move(pixels));
}

Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::Solid(Color32 c) {
    auto t = std::make_shared<Texture>(1, 1);
    t->SetPixel(0, 0, c);
    return t;
}

void Texture::SetFilter(FilterMode f) {
    if (f != filter_) {
        filter_ = f;
        Apply();
    }
}

void Texture::SetWrap(WrapMode w) {
    if (w != wrap_) {
        wrap_ = w;
        Apply();
    }
}

void Texture::SetMipMaps(bool on) {
    if (on != mipMaps_) {
        mipMaps_ = on;
        Apply();
    }
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        return {};
    // With a width of 4, pixel (1, 2) is at index 2 * 4 + 1 = 9.
    return pixels_[std::size_t(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty())
        return;
    pixels_[std::size_t(y) * width_ + x] = c;
}

bool Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != std::size_t(width_) * std::size_t(height_)) {
        log::Warning("Texture '{0}': {1} pixels given for a {2}x{3} texture; kept the old ones",
                     name_, pixels.size(), width_, height_);
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

void Texture::SetPixels(int x, int y, int width, int height, std::span<const Color32> block) {
    if (width <= 0 || height <= 0 || block.size() < std::size_t(width) * std::size_t(height)) {
        return;
    }
    if (pixels_.size() != std::size_t(width_) * std::size_t(height_))
        return;
    // Clipped pixel by pixel, while the source index keeps the block's full width so its rows stay
    // aligned. With x = -1, column 0 of the block is dropped and column 1 lands in texture column
    // 0.
    for (int row = 0; row < height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= height_)
            continue;
        for (int col = 0; col < width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width_)
                continue;
            pixels_[std::size_t(ty) * width_ + tx] = block[std::size_t(row) * width + col];
        }
    }
}

void Texture::Resize(int width, int height) {
    width_ = ClampSize(width);
    height_ = ClampSize(height);
    // The old picture is cleared, not scaled or cropped, even when the size stays the same.
    pixels_.assign(std::size_t(width_) * std::size_t(height_), Color32{});
    Apply();
}

void Texture::FlipRows() {
    if (pixels_.empty())
        return;
    // With 5 rows this swaps 0 with 4 and 1 with 3; the middle row stays put.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels_.begin() + std::ptrdiff_t(top) * width_,
                         pixels_.begin() + std::ptrdiff_t(top + 1) * width_,
                         pixels_.begin() + std::ptrdiff_t(bottom) * width_);
    }
}

}  // namespace eng

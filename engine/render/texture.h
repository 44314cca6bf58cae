#pragma once
// A 2D picture: RGBA8 pixels kept on the CPU (rows bottom-up, as GL reads them) with a
// filter and wrap mode. The GPU copy is made lazily by the renderer the first time the
// texture is drawn, and again after Apply(); headless runs only ever touch the pixels.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gpu_resource.h"
#include "engine/render/rect.h"

namespace eng {

// One pixel as four bytes, the layout of every texture and pixel readback.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Clamp, Repeat };

class Texture {
public:
    // A width x height texture of transparent black.
    Texture(int width, int height);
    Texture(int width, int height, std::vector<Color32> pixels);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> Create(int width, int height) {
        return std::make_shared<Texture>(width, height);
    }
    // A 1x1 texture of one colour; handy for solid fills and tests.
    static std::shared_ptr<Texture> Solid(Color32 c);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {float(width_), float(height_)}; }

    FilterMode Filter() const { return filter_; }
    void SetFilter(FilterMode f);
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode w);
    bool MipMaps() const { return mipMaps_; }
    void SetMipMaps(bool on);

    // Pixels, row 0 at the bottom. Out-of-range reads give transparent black; writes are
    // ignored, so a bad rect never corrupts memory.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    std::span<const Color32> Pixels() const { return pixels_; }
    std::span<Color32> MutablePixels() { return pixels_; }
    // Replaces all pixels; a buffer of the wrong size is refused with a log line.
    bool SetPixels(std::vector<Color32> pixels);
    // Copies a block of pixels (rows bottom-up, width*height entries) to (x, y).
    void SetPixels(int x, int y, int width, int height, std::span<const Color32> block);
    void Resize(int width, int height);
    // Rows flipped in place: readbacks are bottom-up, image files top-down.
    void FlipRows();

    // Marks the pixels changed so the renderer uploads them again.
    void Apply() { ++version_; }
    std::uint64_t Version() const { return version_; }

    // Textures that a camera renders into have their pixels on the GPU only.
    virtual bool IsRenderTarget() const { return false; }

    // The renderer's GPU copy; dropped with the texture.
    GpuSlot& Gpu() const { return gpu_; }

protected:
    std::string name_;
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
    FilterMode filter_ = FilterMode::Bilinear;
    WrapMode wrap_ = WrapMode::Clamp;
    bool mipMaps_ = false;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

}  // namespace eng

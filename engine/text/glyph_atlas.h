#pragma once
// Rasterised glyphs packed into one texture (white, coverage in alpha). Each glyph is cached
// per pixel size, so text drawn at 37 screen pixels gets a 37-pixel rendering and stays sharp
// at every interface scale. When the texture fills up it grows; that moves every glyph's
// texture coordinates, so users compare Generation() and rebuild their quads.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace eng {

class FontFace;

struct AtlasGlyph {
    Rect pixels;  // where the bitmap sits in the texture (pixels, bottom-left origin)
    // Offset of the bitmap's bottom-left from the pen on the baseline, in pixels.
    float left = 0.0f, bottom = 0.0f;
    bool empty = true;
};

class GlyphAtlas {
public:
    explicit GlyphAtlas(int initialSize = 512);

    // The glyph at this pixel size, rasterising it on first use.
    const AtlasGlyph& Get(const FontFace& face, int glyph, int pixelSize);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect UvOf(const AtlasGlyph& g) const;
    std::uint64_t Generation() const { return generation_; }
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

    // The largest size rasterised; larger text is drawn from it, magnified.
    static constexpr int kMaxPixelSize = 256;
    static constexpr int kMaxTextureSize = 4096;

private:
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    void Clear();

    std::shared_ptr<Texture> texture_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    std::uint64_t generation_ = 1;
};

}  // namespace eng

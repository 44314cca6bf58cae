/*
 * Packs glyph bitmaps into one texture in rows called shelves. Get looks a glyph up by face, index
 * and size; on a miss it rasterises the glyph, has Place find room and writes the pixels. Place
 * opens a new shelf, doubles the height or, at the limit, empties the atlas. The last two raise
 * generation_, because texture coordinates handed out before no longer hold.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/text/font_face.h"

namespace eng {

namespace {
// One pixel of clear space around each glyph keeps bilinear filtering from bleeding.
constexpr int kPadding = 1;

// Bits 0 to 23 hold the glyph, 24 to 39 the size and those from 40 up the face's serial. Get's
// clamp to 256 keeps the size inside its field.
std::uint64_t KeyOf(const FontFace& face, int glyph, int size) {
    return (std::uint64_t(face.Serial()) << 40) | (std::uint64_t(size) << 24) |
           std::uint64_t(glyph & 0xFFFFFF);
}
}  // namespace

GlyphAtlas::GlyphAtlas(int initialSize) {
    texture_ = Texture::Create(initialSize, initialSize);
    texture_->SetName("glyph atlas");
    texture_->SetFilter(FilterMode::Bilinear);
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    texture_->Resize(texture_->Width(), texture_->Height());
    ++generation_;
}

void GlyphAtlas::Grow() {
    int w = texture_->Width(), h = texture_->Height();
    std::vector<Color32> old(texture_->Pixels().begin(), texture_->Pixels().end());
    texture_->Resize(w, h * 2);
    // Rows are bottom-up, so the old picture stays where it was and the new space is above.
    texture_->SetPixels(0, 0, w, h, old);
    // The rects in glyphs_ stay right, but v is a share of the height: y = 128 was 0.25 of 512 and
    // is 0.125 of 1024.
    ++generation_;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    int tw = texture_->Width();
    // Only the height grows, so this could never fit; Get then stores the glyph as empty.
    if (w > tw)
        return false;
    for (;;) {
        // With 512 across and 500 taken, a width of 20 opens a new shelf above the tallest glyph
        // of this one.
        if (shelfX_ + w > tw) {
            shelfY_ += shelfHeight_;
            shelfX_ = 0;
            shelfHeight_ = 0;
        }
        if (shelfY_ + h <= texture_->Height())
            break;
        if (texture_->Height() * 2 > kMaxTextureSize) {
            // Full at the largest size: start over; labels rebuild on the new generation.
            log::Warning("Glyph atlas full at {0}x{1}; clearing it", tw, texture_->Height());
            Clear();
            continue;
        }
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

const AtlasGlyph& GlyphAtlas::Get(const FontFace& face, int glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    std::uint64_t key = KeyOf(face, glyph, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end())
        return it->second;

    AtlasGlyph g;
    GlyphBitmap bmp = face.Rasterize(glyph, float(pixelSize));
    if (bmp.width > 0 && bmp.height > 0) {
        int x = 0, y = 0;
        if (Place(bmp.width + kPadding, bmp.height + kPadding, x, y)) {
            std::vector<Color32> block(bmp.coverage.size());
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = {255, 255, 255, bmp.coverage[i]};
            texture_->SetPixels(x, y, bmp.width, bmp.height, block);
            texture_->Apply();
            g.pixels = Rect(float(x), float(y), float(bmp.width), float(bmp.height));
            g.left = float(bmp.left);
            g.bottom = float(bmp.bottom);
            g.empty = false;
        }
    }
    // Empty glyphs are stored too, so a space is not rasterised at every lookup. The reference
    // survives later insertions but not Clear.
    return glyphs_.emplace(key, g).first->second;
}

Rect GlyphAtlas::UvOf(const AtlasGlyph& g) const {
    Vec2 size = texture_->Size();
    return Rect(g.pixels.x / size.x, g.pixels.y / size.y, g.pixels.width / size.x,
                g.pixels.height / size.y);
}

}  // namespace eng

/*
 * Wraps stb_truetype so that one face of a font file answers in em units and hands out coverage
 * bitmaps. Load reads or reuses the file's bytes and passes them to FromBytes, which parses the
 * face and works out its scale and metrics once. Later queries go through info_, which points into
 * bytes_, so the face has to hold on to both.
 */
#include "engine/text/font_face.h"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/base/log.h"

namespace eng {

// Defined here so that stb's types stay out of the header; the destructor has to come after it,
// because unique_ptr needs the complete type to delete it.
struct FontFace::Info {
    stbtt_fontinfo font{};
};

namespace {
// Counts from 1, which leaves 0 for a face that has not finished loading.
std::atomic<int> gNextSerial{1};
}

FontFace::FontFace(Token) {}
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::string& path, int index) {
    // A collection's file is read once while any of its faces lives (the Chinese and the
    // Korean faces of one CJK collection, say): tens of megabytes each time otherwise.
    static std::map<std::string, std::weak_ptr<const std::vector<std::uint8_t>>> files;
    // The map holds weak pointers, so the bytes go with their last user; an expired entry is
    // filled again by the next load.
    std::shared_ptr<const std::vector<std::uint8_t>> bytes = files[path].lock();
    if (!bytes) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            log::Warning("Font file not found: {0}", path);
            return nullptr;
        }
        bytes = std::make_shared<const std::vector<std::uint8_t>>(
            (std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        files[path] = bytes;
    }
    return FromBytes(std::move(bytes), index, path);
}

std::shared_ptr<FontFace> FontFace::FromBytes(std::vector<std::uint8_t> bytes, int index,
                                              std::string name) {
    return FromBytes(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)), index,
                     std::move(name));
}

std::shared_ptr<FontFace> FontFace::FromBytes(
    std::shared_ptr<const std::vector<std::uint8_t>> bytes, int index, std::string name) {
    if (!bytes)
        return nullptr;
    auto face = std::make_shared<FontFace>(Token{});
    face->bytes_ = std::move(bytes);
    face->name_ = std::move(name);
    face->info_ = std::make_unique<Info>();
    const unsigned char* data = face->bytes_->data();
    // Finding a face reads a 12-byte header, which shorter data cannot hold. An index outside the
    // collection gives a negative offset as well.
    int offset = face->bytes_->size() >= 12 ? stbtt_GetFontOffsetForIndex(data, index) : -1;
    if (offset < 0 || !stbtt_InitFont(&face->info_->font, data, offset)) {
        log::Warning("Not a usable font: {0} (face {1})", face->name_, index);
        return nullptr;
    }
    face->serial_ = gNextSerial++;
    const stbtt_fontinfo& f = face->info_->font;
    // With 1000 font units to the em this is 0.001, so an advance of 500 units becomes 0.5 em.
    face->emScale_ = stbtt_ScaleForMappingEmToPixels(&f, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    // The typographic (OS/2) metrics are what designers tune line spacing with.
    if (!stbtt_GetFontVMetricsOS2(&f, &ascent, &descent, &gap))
        stbtt_GetFontVMetrics(&f, &ascent, &descent, &gap);
    face->ascent_ = ascent * face->emScale_;
    face->descent_ = descent * face->emScale_;
    face->lineGap_ = gap * face->emScale_;
    return face;
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
}

float FontFace::Advance(int glyph) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    return advance * emScale_;
}

float FontFace::Kerning(int left, int right) const {
    return stbtt_GetGlyphKernAdvance(&info_->font, left, right) * emScale_;
}

// The four outputs are left untouched when this returns false.
bool FontFace::Box(int glyph, float& x0, float& y0, float& x1, float& y1) const {
    int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
    if (stbtt_IsGlyphEmpty(&info_->font, glyph))
        return false;
    if (!stbtt_GetGlyphBox(&info_->font, glyph, &ix0, &iy0, &ix1, &iy1))
        return false;
    x0 = ix0 * emScale_;
    y0 = iy0 * emScale_;
    x1 = ix1 * emScale_;
    y1 = iy1 * emScale_;
    return true;
}

GlyphBitmap FontFace::Rasterize(int glyph, float pixelSize) const {
    GlyphBitmap out;
    if (stbtt_IsGlyphEmpty(&info_->font, glyph))
        return out;
    float scale = emScale_ * pixelSize;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    if (out.width <= 0 || out.height <= 0)
        return {};
    std::vector<std::uint8_t> topDown(size_t(out.width) * out.height);
    stbtt_MakeGlyphBitmap(&info_->font, topDown.data(), out.width, out.height, out.width, scale,
                          scale, glyph);
    out.coverage.resize(topDown.size());
    for (int row = 0; row < out.height; ++row) {
        // stb writes the top row first: in a bitmap 12 rows high, row 0 is copied to row 11.
        std::copy_n(topDown.begin() + size_t(row) * out.width, out.width,
                    out.coverage.begin() + size_t(out.height - 1 - row) * out.width);
    }
    // stb's box is y down: y1 is the lowest row below the baseline.
    out.left = x0;
    // With y0 = -10 and y1 = 2 the bitmap is 12 high and its bottom is -2, two pixels under the
    // baseline.
    out.bottom = -y1;
    return out;
}

}  // namespace eng

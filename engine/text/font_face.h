#pragma once
// One TrueType/OpenType face loaded from a file: glyph lookup, metrics in em units (1 em =
// the font size) and coverage bitmaps at a pixel size. Faces of one font collection (several
// scripts' faces in one file) share the file's bytes.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct GlyphBitmap {
    int width = 0, height = 0;
    // Offset of the bitmap's bottom-left corner from the pen on the baseline, pixels, y up.
    int left = 0, bottom = 0;
    std::vector<std::uint8_t> coverage;  // rows bottom-up
};

class FontFace {
public:
    // Nothing (logged) when the file is missing or is not a font.
    static std::shared_ptr<FontFace> Load(const std::string& path, int index = 0);
    // For tests and embedded data: takes the font file's bytes.
    static std::shared_ptr<FontFace> FromBytes(std::vector<std::uint8_t> bytes, int index,
                                               std::string name);
    static std::shared_ptr<FontFace> FromBytes(
        std::shared_ptr<const std::vector<std::uint8_t>> bytes, int index, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Name() const { return name_; }
    // A small number unique to this face, for glyph cache keys.
    int Serial() const { return serial_; }

    // 0 when the face has no glyph for the code point.
    int GlyphIndex(char32_t codepoint) const;
    // In em units: ascent above the baseline (positive), descent below it (negative).
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineGap() const { return lineGap_; }
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;
    // Glyph box in em units relative to the pen (x0, y0 bottom-left; y up); false for an
    // empty glyph such as a space.
    bool Box(int glyph, float& x0, float& y0, float& x1, float& y1) const;

    GlyphBitmap Rasterize(int glyph, float pixelSize) const;

    // Use Load or FromBytes; public only so make_shared can reach it.
    struct Token {};
    explicit FontFace(Token);

private:
    struct Info;
    std::unique_ptr<Info> info_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::string name_;
    int serial_ = 0;
    float emScale_ = 1.0f;  // em per font unit
    float ascent_ = 0.8f, descent_ = -0.2f, lineGap_ = 0.0f;
};

}  // namespace eng

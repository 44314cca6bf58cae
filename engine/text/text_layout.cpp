/*
 * Breaks text into lines and turns it into positioned, coloured quads over a font's glyph atlas.
 * LayoutText runs LayoutOnce, which measures the characters, breaks them into index ranges, aligns
 * the block and its lines in the box and emits four vertices for each visible glyph; it runs again
 * if the atlas changed meanwhile. MeasureText shares the measuring and breaking steps but makes no
 * quads. Kerning depends on where a line starts, so Kern adds it at each use.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/font.h"

namespace eng {

// The no-break space is absent, so it neither allows a break nor hangs past the edge.
bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool BreaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // CJK radicals, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // ideograph extensions
}

namespace {

struct Measured {
    Font::Glyph glyph;
    float advance = 0.0f;  // including kerning with the previous character on the line
};

// Both ends are inclusive. last = first - 1 marks an empty line, as for empty text or after a
// final newline.
struct LineRange {
    int first = 0, last = -1;
};

// Advance of each character, without kerning across a line start (added while breaking).
std::vector<Measured> Measure(Font& font, std::u32string_view text, float size, float spacing) {
    std::vector<Measured> out(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\n' || c == U'\r')
            continue;
        out[i].glyph = font.Find(c == U'\t' ? U' ' : c);
        if (out[i].glyph.face)
            out[i].advance = out[i].glyph.face->Advance(out[i].glyph.index) * size;
        // A tab is four spaces wide; the character spacing is added afterwards and so counts once.
        if (c == U'\t')
            out[i].advance *= 4.0f;
        out[i].advance += spacing;
    }
    return out;
}

float Kern(const std::vector<Measured>& m, int i, int lineStart, float size) {
    if (i <= lineStart)
        return 0.0f;
    const auto& a = m[i - 1].glyph;
    const auto& b = m[i].glyph;
    // Glyph indices have meaning within one face only, so a pair from two faces gets no kerning.
    if (!a.face || a.face != b.face)
        return 0.0f;
    return a.face->Kerning(a.index, b.index) * size;
}

// The ranges cover the text without gaps, newlines and trailing spaces included, and there is at
// least one. With 10 units a character and a width of 35, "ab cd" reaches 40 at c; breakAt is 3,
// so the lines are 0 to 2 and 3 to 4.
std::vector<LineRange> BreakLines(std::u32string_view text, const std::vector<Measured>& m,
                                  float size, float maxWidth) {
    std::vector<LineRange> lines;
    const int n = static_cast<int>(text.size());
    int lineStart = 0, breakAt = -1, i = 0;
    float x = 0.0f;
    while (i < n) {
        char32_t c = text[i];
        if (c == U'\n') {
            lines.push_back({lineStart, i});
            lineStart = i + 1;
            x = 0.0f;
            breakAt = -1;
            ++i;
            continue;
        }
        // Allows a break before such a character even when a Latin letter precedes it; the break
        // after it is set once it fits.
        if (BreaksAnywhere(c) && i > lineStart)
            breakAt = i;
        // The test i > lineStart below keeps at least one character on a line, so a box narrower
        // than a glyph still makes progress. The 0.001 absorbs rounding when the box is exactly as
        // wide as the text.
        float w = m[i].advance + Kern(m, i, lineStart, size);
        // Spaces may hang past the edge; anything else that does not fit starts a new line.
        if (maxWidth > 0.0f && !IsBreakingSpace(c) && i > lineStart && x + w > maxWidth + 0.001f) {
            int end = breakAt > lineStart ? breakAt - 1 : i - 1;
            lines.push_back({lineStart, end});
            // Goes back to the first character moved down, so that the new line is summed afresh
            // with its own kerning.
            lineStart = i = end + 1;
            x = 0.0f;
            breakAt = -1;
            continue;
        }
        if (IsBreakingSpace(c) || BreaksAnywhere(c))
            breakAt = i + 1;
        x += w;
        ++i;
    }
    lines.push_back({lineStart, n - 1});
    return lines;
}

float LineWidth(std::u32string_view text, const std::vector<Measured>& m, const LineRange& r,
                float size) {
    float x = 0.0f, width = 0.0f;
    for (int i = r.first; i <= r.last; ++i) {
        if (text[i] == U'\n')
            break;
        x += m[i].advance + Kern(m, i, r.first, size);
        // Trailing spaces move x but not width, so they do not shift centred or right-aligned
        // text.
        if (!IsBreakingSpace(text[i]))
            width = x;
    }
    return width;
}

TextLayout LayoutOnce(Font& font, std::u32string_view text, const TextSettings& s,
                      const Rect& box) {
    TextLayout out;
    GlyphAtlas& atlas = font.Atlas();
    const float size = s.size;
    const float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 1.0f;
    auto measured = Measure(font, text, size, s.characterSpacing);
    auto ranges = BreakLines(text, measured, size, s.wrap ? box.width : 0.0f);

    const float ascent = font.Ascent() * size;
    const float descent = font.Descent() * size;
    const float lineHeight = font.LineHeight() * size * s.lineSpacing;
    const int lineCount = static_cast<int>(ranges.size());
    // From the first line's ascent to the last one's descent: with ascent 8, descent -2, line
    // height 12 and two lines, 10 + 12 = 22.
    const float blockHeight = ascent - descent + (lineCount - 1) * lineHeight;
    float baseline0 = 0.0f;
    switch (s.vAlign) {
        case TextVAlign::Top:
            baseline0 = box.y + box.height - ascent;
            break;
        case TextVAlign::Middle:
            // For a box from 0 to 100 and one line with ascent 8 and descent -2: 50 + 5 - 8 = 47,
            // so the line fills 45 to 55.
            baseline0 = box.y + box.height * 0.5f + blockHeight * 0.5f - ascent;
            break;
        case TextVAlign::Bottom:
            baseline0 = box.y - descent + (lineCount - 1) * lineHeight;
            break;
    }

    // Rasterise at the size the text covers on screen.
    const float screenSize = size * ppu;
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(screenSize)), 1, GlyphAtlas::kMaxPixelSize);
    // Makes up for the clamp and the rounding: 400 screen pixels are drawn from a 256-pixel glyph
    // at 400 / 256 = 1.5625.
    const float magnify = screenSize / float(pixelSize);
    // Rounds in screen pixels and converts back: with origin 0.25 and ppu 2, 10.3 becomes 20.85,
    // rounds to 21 and returns as 10.375.
    auto snapX = [&](float x) {
        return s.snapToPixels ? (std::round(s.pixelOrigin.x + x * ppu) - s.pixelOrigin.x) / ppu : x;
    };
    auto snapY = [&](float y) {
        return s.snapToPixels ? (std::round(s.pixelOrigin.y + y * ppu) - s.pixelOrigin.y) / ppu : y;
    };

    out.chars.resize(text.size());
    bool anyVisible = false;
    Vec2 bmin(0.0f), bmax(0.0f);
    float widest = 0.0f;
    for (int li = 0; li < lineCount; ++li) {
        const LineRange& r = ranges[li];
        LineInfo line;
        line.firstChar = r.first;
        line.lastChar = r.last;
        line.charCount = std::max(0, r.last - r.first + 1);
        line.width = LineWidth(text, measured, r, size);
        widest = std::max(widest, line.width);
        line.baseline = snapY(baseline0 - li * lineHeight);
        line.ascender = line.baseline + ascent;
        line.descender = line.baseline + descent;
        switch (s.align) {
            case TextAlign::Left:
                line.left = box.x;
                break;
            case TextAlign::Center:
                line.left = box.x + (box.width - line.width) * 0.5f;
                break;
            case TextAlign::Right:
                line.left = box.x + box.width - line.width;
                break;
        }
        line.left = snapX(line.left);
        // The pen moves on unrounded and each quad is snapped from it, so rounding errors do not
        // add up along the line.
        float pen = line.left;
        for (int i = r.first; i <= r.last; ++i) {
            CharInfo& ci = out.chars[i];
            ci.code = text[i];
            ci.lineNumber = li;
            ci.baseline = line.baseline;
            pen += Kern(measured, i, r.first, size);
            ci.origin = pen;
            ci.advance = measured[i].advance;
            ci.min = ci.max = Vec2(pen, line.baseline);
            const Font::Glyph& g = measured[i].glyph;
            if (g.face && text[i] != U'\n' && !IsBreakingSpace(text[i])) {
                // The reference holds until the next Get, which may clear the atlas, so what is
                // needed from it is copied out within this step.
                const AtlasGlyph& ag = atlas.Get(*g.face, g.index, pixelSize);
                if (!ag.empty) {
                    float left = snapX(pen) + ag.left * magnify / ppu;
                    float bottom = line.baseline + ag.bottom * magnify / ppu;
                    Vec2 qmin(left, bottom);
                    Vec2 qmax = qmin + ag.pixels.Size() * (magnify / ppu);
                    Rect uv = atlas.UvOf(ag);
                    ci.visible = true;
                    ci.firstVertex = static_cast<int>(out.vertices.size());
                    ci.min = qmin;
                    ci.max = qmax;
                    out.vertices.push_back({qmin, uv.Min(), s.color});
                    out.vertices.push_back({{qmax.x, qmin.y}, {uv.x + uv.width, uv.y}, s.color});
                    out.vertices.push_back({qmax, uv.Max(), s.color});
                    out.vertices.push_back({{qmin.x, qmax.y}, {uv.x, uv.y + uv.height}, s.color});
                    // Bounds start from the first quad, since starting from zero would stretch
                    // them to the origin.
                    if (!anyVisible) {
                        bmin = qmin;
                        bmax = qmax;
                        anyVisible = true;
                    } else {
                        bmin = glm::min(bmin, qmin);
                        bmax = glm::max(bmax, qmax);
                    }
                    ++line.visibleCount;
                }
            }
            pen += measured[i].advance;
        }
        line.extentsMin = Vec2(line.left, line.descender);
        line.extentsMax = Vec2(line.left + line.width, line.ascender);
        out.lines.push_back(line);
    }
    if (!anyVisible && !out.lines.empty()) {
        bmin = bmax = Vec2(out.lines.front().left, out.lines.front().baseline);
    }
    out.boundsMin = bmin;
    out.boundsMax = bmax;
    out.preferredSize = Vec2(widest, blockHeight);
    // This is a raw pointer into what the font's atlas holds, so the layout depends on the font
    // staying alive.
    out.texture = atlas.GetTexture().get();
    out.atlasGeneration = atlas.Generation();
    return out;
}

}  // namespace

TextLayout LayoutText(Font& font, std::u32string_view text, const TextSettings& settings,
                      const Rect& box) {
    std::uint64_t before = font.Atlas().Generation();
    TextLayout out = LayoutOnce(font, text, settings, box);
    // Rasterising may have grown the atlas part-way, leaving the earlier quads with stale
    // texture coordinates; every glyph is cached now, so a second pass is exact.
    if (out.atlasGeneration != before)
        out = LayoutOnce(font, text, settings, box);
    return out;
}

// Touches no atlas, so nothing is rasterised. Character spacing counts as zero, and a maxWidth of
// 0 or less turns wrapping off. Empty text measures 0 wide and one line high.
Vec2 MeasureText(Font& font, std::u32string_view text, float size, float maxWidth,
                 float lineSpacing) {
    auto measured = Measure(font, text, size, 0.0f);
    auto ranges = BreakLines(text, measured, size, maxWidth);
    float widest = 0.0f;
    for (const auto& r : ranges)
        widest = std::max(widest, LineWidth(text, measured, r, size));
    float height = (font.Ascent() - font.Descent()) * size +
                   (ranges.size() - 1) * font.LineHeight() * size * lineSpacing;
    return {widest, height};
}

}  // namespace eng

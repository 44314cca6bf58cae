#pragma once
// Plain-text layout: lines broken at spaces (and between CJK characters), aligned in a box,
// with one quad per visible character and the per-character and per-line data that text
// effects read and move. Units are the caller's (canvas units for the interface); glyphs are
// rasterised for the screen size given by pixelsPerUnit.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_list_2d.h"
#include "engine/render/rect.h"

namespace eng {

class Font;
class Texture;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextSettings {
    float size = 32.0f;  // em size in layout units
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
    bool wrap = true;               // break lines at the box width
    float lineSpacing = 1.0f;       // multiple of the font's line height
    float characterSpacing = 0.0f;  // extra advance after each character, layout units
    // Screen pixels per layout unit, and the screen pixel where the layout's (0, 0) lands:
    // glyphs are rasterised at size * pixelsPerUnit and placed on whole screen pixels.
    float pixelsPerUnit = 1.0f;
    Vec2 pixelOrigin{0.0f};
    bool snapToPixels = true;
};

struct CharInfo {
    char32_t code = 0;
    bool visible = false;   // has a quad (spaces and line breaks do not)
    int firstVertex = -1;   // its quad's first vertex (bottom-left, then BR, TR, TL); -1 if none
    int materialIndex = 0;  // all glyphs of a font share one atlas
    int lineNumber = 0;
    float baseline = 0.0f;  // y of its line's baseline
    float origin = 0.0f;    // pen x where the character starts
    float advance = 0.0f;
    Vec2 min{0.0f}, max{0.0f};  // its quad (origin, origin on baseline when invisible)
};

struct LineInfo {
    int firstChar = 0;
    int lastChar = -1;  // inclusive; lastChar < firstChar for an empty line
    int charCount = 0;
    int visibleCount = 0;
    float baseline = 0.0f;
    float ascender = 0.0f;   // baseline + the font's ascent
    float descender = 0.0f;  // baseline + the font's descent (below the baseline)
    float left = 0.0f;
    float width = 0.0f;  // without trailing spaces
    Vec2 extentsMin{0.0f}, extentsMax{0.0f};
};

struct TextLayout {
    std::vector<CharInfo> chars;
    std::vector<LineInfo> lines;
    std::vector<Vertex2D> vertices;         // four per visible character
    Vec2 boundsMin{0.0f}, boundsMax{0.0f};  // of the visible quads
    // Size the text needs: widest line and the height of all lines.
    Vec2 preferredSize{0.0f};
    const Texture* texture = nullptr;
    std::uint64_t atlasGeneration = 0;

    int CharacterCount() const { return static_cast<int>(chars.size()); }
    int LineCount() const { return static_cast<int>(lines.size()); }
};

TextLayout LayoutText(Font& font, std::u32string_view text, const TextSettings& settings,
                      const Rect& box);

// Width of the widest line and height of all lines, without a width limit unless maxWidth > 0.
Vec2 MeasureText(Font& font, std::u32string_view text, float size, float maxWidth = 0.0f,
                 float lineSpacing = 1.0f);

bool IsBreakingSpace(char32_t c);
// Scripts written without spaces, where a line may break between any two characters.
bool BreaksAnywhere(char32_t c);

}  // namespace eng

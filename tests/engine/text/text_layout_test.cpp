// Text layout with the game's real fonts: wrapping, alignment and per-character data.

#include <gtest/gtest.h>

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

namespace eng {
namespace {

// SetUp fetches the body font before each test, and a failed ASSERT there keeps the test body from
// running. That is why Lay can dereference font without a check of its own.
class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = FontLibrary::Instance().Body();
        ASSERT_NE(font, nullptr) << "run scripts/install-deps: the body font is missing";
    }
    // Decodes first, so the indices in the result count code points rather than bytes.
    TextLayout Lay(std::string_view text, Rect box, TextSettings s = {}) {
        return LayoutText(*font, DecodeUtf8(text), s, box);
    }
    // Cuts the decoded text by the range each line reports, so the result shows exactly which
    // characters a line claims, spaces and newlines at the break included. It must be given the
    // same text that was laid out, since the indices are used on it unchecked.
    std::vector<std::string> LineTexts(const TextLayout& l, std::string_view text) {
        std::u32string t = DecodeUtf8(text);
        std::vector<std::string> out;
        for (const auto& line : l.lines) {
            std::u32string part;
            // lastChar is inclusive. An empty line has to report a lastChar below its firstChar,
            // so that the loop adds nothing and the line comes out as "".
            for (int i = line.firstChar; i <= line.lastChar; ++i)
                part += t[i];
            out.push_back(EncodeUtf8(part));
        }
        return out;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextLayoutTest, PerCharacterDataCoversEveryCodePoint) {
    // Seven bytes but six code points, in a box wide enough to keep them on one line.
    auto l = Lay("Hé llo", Rect(0, 0, 1000, 100));
    ASSERT_EQ(l.CharacterCount(), 6);
    EXPECT_EQ(l.chars[1].code, U'é');
    EXPECT_FALSE(l.chars[2].visible);  // the space
    EXPECT_EQ(l.chars[2].firstVertex, -1);
    // Five visible characters with four corners each: the space has an entry in chars but no quad.
    EXPECT_EQ(l.vertices.size(), 5u * 4u);
    // Quads are packed in character order without gaps: H starts at vertex 0, é at 4, the space is
    // skipped, and l, l and o start at 8, 12 and 16.
    int expectedVertex = 0;
    for (const auto& c : l.chars) {
        if (!c.visible)
            continue;
        EXPECT_EQ(c.firstVertex, expectedVertex);
        // The four corners are bottom-left, bottom-right, top-right, top-left of its box.
        EXPECT_EQ(l.vertices[c.firstVertex].pos, c.min);
        EXPECT_EQ(l.vertices[c.firstVertex + 2].pos, c.max);
        // y grows upwards. The bottom of these letters may dip under the baseline but not float a
        // whole unit above it.
        EXPECT_LT(c.min.y, c.baseline + 1.0f);
        expectedVertex += 4;
    }
    // Characters advance left to right along one baseline.
    for (int i = 1; i < l.CharacterCount(); ++i) {
        EXPECT_GT(l.chars[i].origin, l.chars[i - 1].origin);
        EXPECT_EQ(l.chars[i].baseline, l.chars[0].baseline);
    }
    // The first and last characters are visible here, so the horizontal bounds must match their
    // quads.
    EXPECT_FLOAT_EQ(l.boundsMin.x, l.chars[0].min.x);
    EXPECT_FLOAT_EQ(l.boundsMax.x, l.chars[5].max.x);
}

TEST_F(TextLayoutTest, WrapsAtSpacesNewlinesAndBetweenCjkCharacters) {
    TextSettings s;
    s.size = 20.0f;
    // Box widths are derived from measured text, so the cases don't depend on the exact metrics of
    // the font.
    float word = MeasureText(*font, DecodeUtf8("village"), s.size).x;
    float two = MeasureText(*font, DecodeUtf8("village pond"), s.size).x;
    struct Case {
        const char* name;
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // A space or newline stays at the end of the line it breaks. In the CJK case the box is 20 *
    // 2.5 = 50 units wide: two characters of about 20 units fit, a third would need 60.
    const std::vector<Case> cases = {
        {"fits", "village pond", two + 1, true, {"village pond"}},
        {"breaks at the space", "village pond", two - 1, true, {"village ", "pond"}},
        {"no wrap keeps one line", "village pond", word, false, {"village pond"}},
        {"newline always breaks", "a\nb", 1000, true, {"a\n", "b"}},
        {"trailing newline gives an empty line", "a\n", 1000, true, {"a\n", ""}},
        {"a long word breaks inside", "villagevillage", word + 1, true, {"village", "village"}},
        {"cjk breaks between characters", "村村村村", s.size * 2.5f, true, {"村村", "村村"}},
        {"empty text is one empty line", "", 100, true, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextSettings cs = s;
        cs.wrap = c.wrap;
        auto l = Lay(c.text, Rect(0, 0, c.width, 500), cs);
        EXPECT_EQ(LineTexts(l, c.text), c.lines);
        // The mapping is checked in both directions: a character inside a line's range must name
        // that same line.
        for (int li = 0; li < l.LineCount(); ++li) {
            for (int i = l.lines[li].firstChar; i <= l.lines[li].lastChar; ++i)
                EXPECT_EQ(l.chars[i].lineNumber, li);
        }
        // The unwrapped case is left out because its line is meant to be wider than its box, which
        // is only as wide as "village".
        if (c.wrap) {
            for (const auto& line : l.lines)
                EXPECT_LE(line.width, c.width + 0.01f);
        }
    }
}

TEST_F(TextLayoutTest, LinesStepDownByTheLineHeight) {
    TextSettings s;
    s.size = 30.0f;
    s.lineSpacing = 1.5f;
    auto l = Lay("one\ntwo\nthree", Rect(0, 0, 500, 500), s);
    ASSERT_EQ(l.LineCount(), 3);
    // LineHeight is per unit of font size, so the step here is LineHeight * 30 * 1.5, or 45 times
    // it.
    float step = font->LineHeight() * s.size * s.lineSpacing;
    // Baselines fall from line to line because y grows upwards, so the earlier line minus the
    // later one is positive.
    EXPECT_NEAR(l.lines[0].baseline - l.lines[1].baseline, step, 1.0f);
    EXPECT_NEAR(l.lines[1].baseline - l.lines[2].baseline, step, 1.0f);
    EXPECT_GT(l.lines[0].extentsMax.y, l.lines[0].baseline);
    EXPECT_LT(l.lines[0].extentsMin.y, l.lines[0].baseline);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
    // The box stands away from the origin, so a layout that ignored x or y of the box would fail.
    const Rect box(100, 50, 400, 200);
    struct Case {
        TextAlign h;
        TextVAlign v;
    };
    for (Case c :
         {Case{TextAlign::Left, TextVAlign::Top}, Case{TextAlign::Center, TextVAlign::Middle},
          Case{TextAlign::Right, TextVAlign::Bottom}}) {
        SCOPED_TRACE(int(c.h));
        TextSettings s;
        s.size = 24.0f;
        s.align = c.h;
        s.vAlign = c.v;
        // Snapping could shift the text by a fraction of a pixel, more than the 0.01 allowed
        // below.
        s.snapToPixels = false;
        auto l = Lay("Pond", box, s);
        const LineInfo& line = l.lines[0];
        // The gaps between the line and the box sides: one is zero when the text is pushed to that
        // side, and both are equal when it is centred.
        float left = line.left - box.x, right = box.x + box.width - (line.left + line.width);
        // With a single line, its ascender and descender are the top and bottom of the whole
        // block.
        float top = box.y + box.height - line.ascender, bottom = line.descender - box.y;
        switch (c.h) {
            case TextAlign::Left:
                EXPECT_NEAR(left, 0, 0.01f);
                break;
            case TextAlign::Center:
                EXPECT_NEAR(left, right, 0.01f);
                break;
            case TextAlign::Right:
                EXPECT_NEAR(right, 0, 0.01f);
                break;
        }
        switch (c.v) {
            case TextVAlign::Top:
                EXPECT_NEAR(top, 0, 0.01f);
                break;
            case TextVAlign::Middle:
                EXPECT_NEAR(top, bottom, 0.01f);
                break;
            case TextVAlign::Bottom:
                EXPECT_NEAR(bottom, 0, 0.01f);
                break;
        }
    }
}

TEST_F(TextLayoutTest, GlyphsAreRasterisedForTheScreenSizeAndSitOnWholePixels) {
    TextSettings s;
    s.size = 20.0f;
    s.pixelsPerUnit = 2.5f;  // a canvas scaled up
    // The fractional origin makes sure that rounding is done in screen pixels: positions in canvas
    // units need not be whole. A left edge at 0.28 units, for example, lands on 10.3 + 0.28 * 2.5
    // = 11.
    s.pixelOrigin = Vec2(10.3f, 7.6f);
    auto l = Lay("Ab", Rect(0, 0, 300, 100), s);
    ASSERT_TRUE(l.chars[0].visible);
    // The loop reads firstVertex without testing visible, so the sample text must not contain a
    // space.
    for (const auto& c : l.chars) {
        Vec2 px = s.pixelOrigin + c.min * s.pixelsPerUnit;
        EXPECT_NEAR(px.x, std::round(px.x), 1e-3f);
        EXPECT_NEAR(px.y, std::round(px.y), 1e-3f);
        // Texels map one to one onto screen pixels.
        Vec2 quadPixels = (c.max - c.min) * s.pixelsPerUnit;
        const Vertex2D& bl = l.vertices[c.firstVertex];
        const Vertex2D& tr = l.vertices[c.firstVertex + 2];
        // Texture coordinates run from 0 to 1, so multiplying by the texture size gives the texels
        // between two opposite corners.
        Vec2 texels = (tr.uv - bl.uv) * l.texture->Size();
        EXPECT_NEAR(quadPixels.x, texels.x, 1e-2f);
        EXPECT_NEAR(quadPixels.y, texels.y, 1e-2f);
    }
}

TEST_F(TextLayoutTest, FallbackFacesCoverOtherScriptsAndUnknownCharactersBecomeQuestionMarks) {
    // Hangul is not in the Latin face; the CJK face of the chain draws it.
    Font::Glyph hangul = font->Find(U'한');
    ASSERT_NE(hangul.face, nullptr);
    EXPECT_NE(hangul.face, font->Faces().front().get());
    // Index 0 is a font's missing-glyph entry, so a face alone would not prove that the character
    // was found.
    EXPECT_NE(hangul.index, 0);

    Font::Glyph unknown = font->Find(U'\U0010FFFD');  // private use: no face has it
    Font::Glyph question = font->Find(U'?');
    // A glyph index has meaning only within its face, so both must match.
    EXPECT_EQ(unknown.face, question.face);
    EXPECT_EQ(unknown.index, question.index);
    // The same private-use character as above, written as UTF-8 bytes, now through the whole
    // layout.
    auto l = Lay("\xF4\x8F\xBF\xBD", Rect(0, 0, 100, 100));
    EXPECT_TRUE(l.chars[0].visible);
}

TEST_F(TextLayoutTest, AtlasGrowthKeepsTextureCoordinatesValid) {
    // This font shares the faces of the body font but has an atlas of its own, so the growth
    // doesn't touch the body font's atlas.
    Font small("small atlas");
    for (const auto& f : font->Faces())
        small.AddFace(f);
    // Many sizes of many glyphs overflow the first texture several times.
    std::string text;
    for (char c = 'A'; c <= 'z'; ++c)
        text += c;
    TextSettings s;
    TextLayout l;
    std::uint64_t generation = small.Atlas().Generation();
    // Only the last layout is kept. Its coordinates must fit the atlas as it stands after the
    // growth, including growth during that same layout.
    for (float size : {60.0f, 90.0f, 120.0f}) {
        s.size = size;
        l = LayoutText(small, DecodeUtf8(text), s, Rect(0, 0, 100000, 200));
    }
    // Without growth the checks below would prove nothing.
    EXPECT_GT(small.Atlas().Generation(), generation);
    EXPECT_EQ(l.atlasGeneration, small.Atlas().Generation());
    for (const auto& c : l.chars) {
        if (!c.visible)
            continue;
        // Coordinates computed for a texture half as wide would come out here at twice the width
        // of the quad.
        Vec2 texels =
            (l.vertices[c.firstVertex + 2].uv - l.vertices[c.firstVertex].uv) * l.texture->Size();
        EXPECT_NEAR(texels.x, c.max.x - c.min.x, 1e-2f);
    }
}

TEST(Utf8, BrokenSequencesBecomeReplacementCharacters) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // A sequence that can't be valid gives one replacement per byte: 0xC0 is refused, then 0xAF is
    // a stray continuation byte, which makes two. The character after a bad byte survives, as the
    // z shows.
    const std::vector<Case> cases = {
        {"abc", U"abc"},
        {"\xC3\xA9", U"é"},
        {"\xE6\x9D\x91", U"村"},
        {"\xF0\x9F\x8C\xB2", U"\U0001F332"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
    }
    EXPECT_EQ(EncodeUtf8(U"é村\U0001F332"), "\xC3\xA9\xE6\x9D\x91\xF0\x9F\x8C\xB2");
}

TEST(FontLoading, AFallbackTableIsTriedAfterTheOwnFacesInOrderAndOneLevelDeep) {
    auto latin = Font::FromFamilies("latin", {"DejaVu Sans"});
    auto chinese = Font::FromFamilies("chinese", {"Noto Sans CJK SC"});
    auto korean = Font::FromFamilies("korean", {"Noto Sans CJK KR"});
    ASSERT_TRUE(latin && chinese && korean);
    // Shows that the Latin font lacks Hangul, so a later hit must come from the fallback table.
    EXPECT_FALSE(latin->Has(U'한'));

    latin->SetFallbackFonts({chinese, korean});
    EXPECT_EQ(latin->Find(U'A').face, latin->Faces().front().get());
    // Both script fonts draw Hangul: the first in the table wins, until the table changes.
    EXPECT_TRUE(latin->Has(U'한'));
    EXPECT_EQ(latin->Find(U'한').face, chinese->Faces().front().get());
    // The same character has just been looked up, so an answer remembered from the old table would
    // return the wrong face here.
    latin->SetFallbackFonts({korean, chinese});
    EXPECT_EQ(latin->Find(U'한').face, korean->Faces().front().get());
    EXPECT_EQ(latin->FallbackFonts().size(), 2u);

    // A fallback's own table is not followed, and a font is never its own fallback.
    auto middle = Font::FromFamilies("middle", {"DejaVu Sans"});
    // Puts 村 within reach two levels down, so its absence from outer shows that the search stops
    // after one level.
    middle->SetFallbackFonts({chinese});
    auto outer = Font::FromFamilies("outer", {"DejaVu Sans"});
    // The table is given two fonts but keeps one, since outer itself is dropped.
    outer->SetFallbackFonts({middle, outer});
    EXPECT_EQ(outer->FallbackFonts().size(), 1u);
    EXPECT_FALSE(outer->Has(U'村'));
    EXPECT_EQ(outer->Find(U'村').index, outer->Find(U'?').index);
}

TEST(FontLoading, MissingFamiliesAndFilesAreReportedNotFatal) {
    EXPECT_EQ(Font::FromFamilies("none", {"No Such Family Marrowfen"}), nullptr);
    EXPECT_EQ(FontFace::Load("/nonexistent/font.ttf"), nullptr);
    EXPECT_EQ(FontFace::FromBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 0, "junk"), nullptr);
    // A missing family is skipped and the next one still supplies a face; null is returned only
    // when none is found.
    auto partial = Font::FromFamilies("partial", {"No Such Family Marrowfen", "DejaVu Sans"});
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->Faces().size(), 1u);
}

}  // namespace
}  // namespace eng

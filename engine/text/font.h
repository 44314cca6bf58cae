#pragma once
// A font as the interface uses it: a chain of faces tried in order for each character (the
// game's clear Latin face first), then a table of fallback fonts whose faces are tried in
// turn (fonts for other scripts), all drawn through one glyph atlas. Characters that no face
// has are drawn as '?' and reported once each.

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/text/font_face.h"
#include "engine/text/glyph_atlas.h"

namespace eng {

class Font {
public:
    explicit Font(std::string name);

    // Family names looked up through fontconfig, primary first. Families that are not
    // installed are reported and skipped; nothing at all (logged) when none is found.
    static std::shared_ptr<Font> FromFamilies(std::string name,
                                              const std::vector<std::string>& families);

    const std::string& Name() const { return name_; }
    void AddFace(std::shared_ptr<FontFace> face);
    const std::vector<std::shared_ptr<FontFace>>& Faces() const { return faces_; }
    bool Empty() const { return faces_.empty(); }

    // Fonts tried, in order, for characters that none of this font's own faces has: their own
    // faces only (their fallbacks are not followed, so tables never loop). Replaces the table.
    void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);
    const std::vector<std::shared_ptr<Font>>& FallbackFonts() const { return fallbacks_; }

    struct Glyph {
        const FontFace* face = nullptr;
        int index = 0;
    };
    // The first face that has the character; '?' of the primary face when none does.
    Glyph Find(char32_t codepoint);
    bool Has(char32_t codepoint) const;

    // Line metrics of the primary face, in em units.
    float Ascent() const;
    float Descent() const;
    float LineHeight() const;

    GlyphAtlas& Atlas() { return atlas_; }

private:
    std::string name_;
    std::vector<std::shared_ptr<FontFace>> faces_;
    std::vector<std::shared_ptr<Font>> fallbacks_;
    std::unordered_map<char32_t, Glyph> cache_;
    std::unordered_set<char32_t> reported_;
    GlyphAtlas atlas_;
};

}  // namespace eng

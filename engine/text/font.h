#pragma once
// A font as the interface uses it: a chain of faces tried in order for each character (the
// game's clear Latin face first, then faces for other scripts), sharing one glyph atlas.
// Characters that no face has are drawn as '?' and reported once each.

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
    std::unordered_map<char32_t, Glyph> cache_;
    std::unordered_set<char32_t> reported_;
    GlyphAtlas atlas_;
};

}  // namespace eng

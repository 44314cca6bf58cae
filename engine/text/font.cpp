/*
 * Turns code points into a face and a glyph index. FromFamilies builds the chain of faces; Find
 * walks the font's own faces, then those of its fallbacks, and remembers the answer. Changing
 * either list clears that memory. The first face also supplies the line metrics and the '?' glyph,
 * so the order in which faces are added matters.
 */
#include "engine/text/font.h"

#include "engine/base/log.h"
#include "engine/text/font_locator.h"
#include "engine/text/utf8.h"

namespace eng {

namespace {
// Gives four digits, or six above U+FFFF: 0x41 becomes 0041 and 0x1F600 becomes 01F600.
std::string ToHex(char32_t c) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (int shift = c > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
        out += digits[(c >> shift) & 0xF];
    return out;
}
}  // namespace

Font::Font(std::string name) : name_(std::move(name)) {}

std::shared_ptr<Font> Font::FromFamilies(std::string name,
                                         const std::vector<std::string>& families) {
    auto font = std::make_shared<Font>(std::move(name));
    for (const auto& family : families) {
        auto file = LocateFont(family);
        if (!file) {
            log::Warning("Font family not installed: {0}", family);
            continue;
        }
        if (auto face = FontFace::Load(file->path, file->index))
            font->AddFace(std::move(face));
    }
    if (font->Empty()) {
        log::Error("No font of {0} could be loaded; text will not show", font->Name());
        return nullptr;
    }
    return font;
}

void Font::AddFace(std::shared_ptr<FontFace> face) {
    if (!face)
        return;
    faces_.push_back(std::move(face));
    // Answers found so far, '?' included, may differ now that there is another face.
    cache_.clear();
}

void Font::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
    fallbacks_.clear();
    for (auto& font : fonts) {
        // Skips null entries, which Find and Has would dereference, and this font itself, whose
        // faces have been tried by then.
        if (font && font.get() != this)
            fallbacks_.push_back(std::move(font));
    }
    cache_.clear();
}

namespace {
// The first of the faces that has the character.
Font::Glyph FirstWith(const std::vector<std::shared_ptr<FontFace>>& faces, char32_t codepoint) {
    for (const auto& f : faces) {
        if (int index = f->GlyphIndex(codepoint))
            return {f.get(), index};
    }
    return {};
}
}  // namespace

bool Font::Has(char32_t codepoint) const {
    if (FirstWith(faces_, codepoint).face)
        return true;
    for (const auto& fallback : fallbacks_) {
        if (FirstWith(fallback->Faces(), codepoint).face)
            return true;
    }
    return false;
}

Font::Glyph Font::Find(char32_t codepoint) {
    if (auto it = cache_.find(codepoint); it != cache_.end())
        return it->second;
    Glyph g = FirstWith(faces_, codepoint);
    for (std::size_t i = 0; !g.face && i < fallbacks_.size(); ++i)
        g = FirstWith(fallbacks_[i]->Faces(), codepoint);
    if (!g.face && !faces_.empty()) {
        // reported_ is kept when the cache is cleared, so a lookup repeated after AddFace does not
        // warn again.
        if (reported_.insert(codepoint).second) {
            log::Warning("Font {0} has no glyph for U+{1} \"{2}\"; drawing '?'", name_,
                         ToHex(codepoint), EncodeUtf8(std::u32string(1, codepoint)));
        }
        g = {faces_.front().get(), faces_.front()->GlyphIndex(U'?')};
    }
    // If no face was found and the font has none of its own, this stores a glyph with a null face.
    cache_[codepoint] = g;
    return g;
}

float Font::Ascent() const {
    return faces_.empty() ? 0.8f : faces_.front()->Ascent();
}
float Font::Descent() const {
    return faces_.empty() ? -0.2f : faces_.front()->Descent();
}
float Font::LineHeight() const {
    if (faces_.empty())
        return 1.0f;
    const auto& f = *faces_.front();
    // Descent is negative, so subtracting it adds its depth: 0.8 - (-0.2) + 0 = 1.0 em.
    return f.Ascent() - f.Descent() + f.LineGap();
}

}  // namespace eng

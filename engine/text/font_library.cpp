/*
 * Makes each named font once and keeps the result for later calls. The accessors pass a name and a
 * family list to the private Get, which searches the stored entries first and otherwise loads the
 * font, stores it and, for the body and display fonts, attaches the script fonts as fallbacks.
 */
#include "engine/text/font_library.h"

namespace eng {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

const std::vector<std::string>& FontLibrary::BodyFamilies() {
    // Order is priority: the first family that loads gives the font its line metrics and its '?'.
    static const std::vector<std::string> families = {"Andika", "DejaVu Sans"};
    return families;
}

const std::vector<std::string>& FontLibrary::DisplayFamilies() {
    static const std::vector<std::string> families = {"Comfortaa:bold", "Andika", "DejaVu Sans"};
    return families;
}

const std::vector<std::string>& FontLibrary::AsianFamilies() {
    static const std::vector<std::string> families = {"Noto Sans CJK SC"};
    return families;
}

const std::vector<std::string>& FontLibrary::KoreanFamilies() {
    static const std::vector<std::string> families = {"Noto Sans CJK KR"};
    return families;
}

std::shared_ptr<Font> FontLibrary::Body() {
    return Get("Body", BodyFamilies(), true);
}
std::shared_ptr<Font> FontLibrary::Display() {
    return Get("Display", DisplayFamilies(), true);
}
std::shared_ptr<Font> FontLibrary::Asian() {
    return Get("Asian", AsianFamilies());
}
std::shared_ptr<Font> FontLibrary::Korean() {
    return Get("Korean", KoreanFamilies());
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& name,
                                       const std::vector<std::string>& families) {
    return Get(name, families, false);
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& name,
                                       const std::vector<std::string>& families, bool withScripts) {
    for (auto& e : fonts_) {
        // The name alone is the key: families passed with a name already stored are ignored.
        if (e.name == name)
            return e.font;
    }
    // A failed load is remembered too, so a missing font is reported once, not every frame.
    std::shared_ptr<Font> font = Font::FromFamilies(name, families);
    fonts_.push_back({name, font});
    if (font && withScripts) {
        // Set once, when the font is made; whoever sets the table later has the last word.
        std::vector<std::shared_ptr<Font>> scripts;
        // Both calls pass withScripts as false, so the nesting ends here. They may add to fonts_
        // and move its entries, which is why the code goes on with the local font and not a
        // reference to its entry.
        for (auto script : {Asian(), Korean()}) {
            if (script)
                scripts.push_back(std::move(script));
        }
        font->SetFallbackFonts(std::move(scripts));
    }
    return font;
}

}  // namespace eng

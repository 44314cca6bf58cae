#include "engine/text/font_library.h"

namespace eng {

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

const std::vector<std::string>& FontLibrary::BodyFamilies() {
    static const std::vector<std::string> families = {"Andika", "DejaVu Sans", "Noto Sans CJK SC"};
    return families;
}

const std::vector<std::string>& FontLibrary::DisplayFamilies() {
    static const std::vector<std::string> families = {"Comfortaa:bold", "Andika", "DejaVu Sans",
                                                      "Noto Sans CJK SC"};
    return families;
}

std::shared_ptr<Font> FontLibrary::Body() {
    return Get("Body", BodyFamilies());
}
std::shared_ptr<Font> FontLibrary::Display() {
    return Get("Display", DisplayFamilies());
}

std::shared_ptr<Font> FontLibrary::Get(const std::string& name,
                                       const std::vector<std::string>& families) {
    for (auto& e : fonts_) {
        if (e.name == name)
            return e.font;
    }
    // A failed load is remembered too, so a missing font is reported once, not every frame.
    fonts_.push_back({name, Font::FromFamilies(name, families)});
    return fonts_.back().font;
}

}  // namespace eng

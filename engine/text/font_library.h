#pragma once
// The fonts the game draws with, loaded once on first use: a clear, friendly face for body
// text and a rounded display face for titles, each with a face for symbols and a fallback
// table of two script fonts, one for Chinese and Japanese and one for Korean. The packages
// that install them are in scripts/install-deps.

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace eng {

class FontLibrary {
public:
    static FontLibrary& Instance();

    // Body text: Andika, then DejaVu Sans; Asian and Korean as its fallback table.
    std::shared_ptr<Font> Body();
    // Titles and big numbers: Comfortaa Bold, then the body faces; the same fallbacks.
    std::shared_ptr<Font> Display();
    // The script fonts: Noto Sans CJK SC (Chinese, Japanese) and Noto Sans CJK KR (Korean).
    std::shared_ptr<Font> Asian();
    std::shared_ptr<Font> Korean();

    // A font by a name of our choosing, made from the families the first time it is asked for.
    std::shared_ptr<Font> Get(const std::string& name, const std::vector<std::string>& families);

    static const std::vector<std::string>& BodyFamilies();
    static const std::vector<std::string>& DisplayFamilies();
    static const std::vector<std::string>& AsianFamilies();
    static const std::vector<std::string>& KoreanFamilies();

private:
    FontLibrary() = default;
    std::shared_ptr<Font> Get(const std::string& name, const std::vector<std::string>& families,
                              bool withScripts);
    struct Entry {
        std::string name;
        std::shared_ptr<Font> font;
    };
    std::vector<Entry> fonts_;
};

}  // namespace eng

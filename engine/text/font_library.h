#pragma once
// The fonts the game draws with, loaded once on first use: a clear, friendly face for body
// text and a rounded display face for titles, each backed by fallbacks for symbols and for
// Chinese, Japanese and Korean. The packages that install them are in scripts/install-deps.

#include <memory>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace eng {

class FontLibrary {
public:
    static FontLibrary& Instance();

    // Body text: Andika, then DejaVu Sans, then Noto Sans CJK.
    std::shared_ptr<Font> Body();
    // Titles and big numbers: Comfortaa Bold, then the body chain.
    std::shared_ptr<Font> Display();

    // A font by a name of our choosing, made from the families the first time it is asked for.
    std::shared_ptr<Font> Get(const std::string& name, const std::vector<std::string>& families);

    static const std::vector<std::string>& BodyFamilies();
    static const std::vector<std::string>& DisplayFamilies();

private:
    FontLibrary() = default;
    struct Entry {
        std::string name;
        std::shared_ptr<Font> font;
    };
    std::vector<Entry> fonts_;
};

}  // namespace eng

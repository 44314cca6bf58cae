#include "engine/text/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace eng {

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

std::optional<FontFile> LocateFont(const std::string& pattern) {
#if defined(__SANITIZE_ADDRESS__)
    // fontconfig loses a few bytes parsing its configuration, once per process; that is
    // not ours to fix, and the leak checker of sanitizer builds should not stop on it.
    __lsan::ScopedDisabler fontconfigLeaks;
#endif
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        config = FcInitLoadConfigAndFonts();
    if (!config)
        return std::nullopt;
    PatternPtr query(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!query)
        return std::nullopt;
    // The family we asked for, before substitution adds its stand-ins.
    FcChar8* wanted = nullptr;
    if (FcPatternGetString(query.get(), FC_FAMILY, 0, &wanted) != FcResultMatch)
        return std::nullopt;
    std::string wantedFamily = Lower(reinterpret_cast<const char*>(wanted));

    FcConfigSubstitute(config, query.get(), FcMatchPattern);
    FcDefaultSubstitute(query.get());
    FcResult result = FcResultNoMatch;
    PatternPtr match(FcFontMatch(config, query.get(), &result));
    if (!match || result != FcResultMatch)
        return std::nullopt;

    // A font may list several family names (localised ones too); any may be the one asked.
    bool familyMatches = false;
    FcChar8* family = nullptr;
    std::string firstFamily;
    for (int i = 0; FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch; ++i) {
        std::string name = reinterpret_cast<const char*>(family);
        if (i == 0)
            firstFamily = name;
        if (Lower(name) == wantedFamily)
            familyMatches = true;
    }
    if (!familyMatches)
        return std::nullopt;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return std::nullopt;
    FontFile out;
    out.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch)
        out.index = index;
    out.family = firstFamily;
    return out;
}

}  // namespace eng

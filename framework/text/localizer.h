#pragma once
// The one lookup of translated text for the whole game: the entry of a key in a named string
// table, in the selected language, else in the fallback language. Also the one place that
// changes the language while the game runs, so every caption on screen can follow it.

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Vornhelm::Localization {
struct Locale;
}

class Localizer {
public:
    Localizer() = delete;

    // The entry's text as the string table holds it, or the missing-entry text when neither
    // the selected nor the fallback language has it (or there is no localization system).
    static std::string GetLocalizedText(std::string_view table, std::string_view key);
    // Whether GetLocalizedText would find the entry.
    static bool HasLocalizedText(std::string_view table, std::string_view key);
    // What a lookup shows for an entry no language has: visible on screen, never empty.
    static std::string MissingEntryText(std::string_view table, std::string_view key);

    // Makes the locale the selected one and tells LanguageChanged when that changed the
    // language. False, with nothing changed, without a localization system or a locale.
    static bool SelectLocale(const Vornhelm::Localization::Locale* locale);

    // Raised after the selected language changed, for the captions that show its texts.
    static eng::Event<> LanguageChanged;
};

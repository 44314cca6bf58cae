/*
 * Asks the current localization system for texts and builds a readable message when there is no
 * system or no entry. Nothing is cached here, so each call sees whichever system and language are
 * current at that moment.
 */
#include "framework/text/localizer.h"

#include <optional>
#include <utility>

#include "framework/localization/localization_system.h"

eng::Event<> Localizer::LanguageChanged;

namespace {

using Vornhelm::Localization::LocalizationSystem;

}  // namespace

std::string Localizer::GetLocalizedText(std::string_view table, std::string_view key) {
    if (const LocalizationSystem* localization = LocalizationSystem::Current()) {
        if (std::optional<std::string> text = localization->Find(table, key))
            return std::move(*text);
    }
    return MissingEntryText(table, key);
}

bool Localizer::HasLocalizedText(std::string_view table, std::string_view key) {
    const LocalizationSystem* localization = LocalizationSystem::Current();
    return localization && localization->Find(table, key).has_value();
}

// Key "Play" in table "Menu" gives: No translation found for 'Play' in Menu.
std::string Localizer::MissingEntryText(std::string_view table, std::string_view key) {
    std::string text = "No translation found for '";
    text += key;
    text += "' in ";
    text += table;
    return text;
}

bool Localizer::SelectLocale(const Vornhelm::Localization::Locale* locale) {
    LocalizationSystem* localization = LocalizationSystem::Current();
    if (!localization || !locale)
        return false;
    // The selection is compared before and after the call, so the event follows a real change
    // only. When both are the requested locale, nothing is raised and the result is still true.
    const Vornhelm::Localization::Locale* before = localization->SelectedLocale();
    localization->SetSelectedLocale(locale);
    const Vornhelm::Localization::Locale* after = localization->SelectedLocale();
    if (after != before)
        LanguageChanged.Raise();
    return after == locale;
}

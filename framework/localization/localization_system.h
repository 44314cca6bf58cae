#pragma once
// The game's localization system: the locales found in the string-table folder (one JSON file
// per locale), the selected locale, the fallback locale, and lookups by table and key. Its
// initialisation completes a frame after it starts, as the launch expects of it. One per run,
// owned by whoever runs the game and reached through Current().

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vornhelm::Localization {

struct Locale {
    // As the player sees and the options store it, "English (en)".
    std::string name;
    // "en".
    std::string code;
};

class LocalizationSystem {
public:
    // The code of the project's fallback locale.
    static constexpr std::string_view kFallbackCode = "en";

    // Reads every "<code>.json" of the folder: {"name": "English (en)", "tables": {"Game":
    // {"Version": "Version {0}", ...}, ...}}. Files that cannot be read are logged and skipped.
    explicit LocalizationSystem(std::string stringsFolder);
    ~LocalizationSystem();
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    static LocalizationSystem* Current();

    // Starts initialising; done from the next frame on. Selects the system language's
    // locale when there is one, else the fallback, else the first.
    void StartInitialization();
    bool IsInitialized() const;

    // In file-name order, the fallback first.
    const std::vector<Locale>& AvailableLocales() const { return locales_; }
    const Locale* SelectedLocale() const;
    void SetSelectedLocale(const Locale* locale);
    const Locale* FallbackLocale() const;

    // The first locale whose name equals the text or contains it (case-sensitive); none for
    // an empty text.
    const Locale* FindLocale(std::string_view localeName) const;

    // The entry in the selected locale, else in the fallback; none when neither has it.
    std::optional<std::string> Find(std::string_view table, std::string_view key) const;

private:
    struct Entry {
        std::string table;
        std::string key;
        std::string text;
    };
    struct LocaleTables {
        std::vector<Entry> entries;
    };
    const std::string* Lookup(std::size_t locale, std::string_view table,
                              std::string_view key) const;
    std::optional<std::size_t> IndexOf(const Locale* locale) const;

    std::vector<Locale> locales_;
    std::vector<LocaleTables> tables_;
    std::optional<std::size_t> selected_;
    std::optional<std::size_t> fallback_;
    std::int64_t startedAtFrame_ = -1;
    LocalizationSystem* previous_ = nullptr;
};

}  // namespace Vornhelm::Localization

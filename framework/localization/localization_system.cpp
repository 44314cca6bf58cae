/*
 * Loads JSON string tables into two parallel vectors, one of locales and one of their entries, and
 * answers text lookups from the selected locale with the fallback behind it. The constructor does
 * all the loading and registers the object as current; initialisation afterwards only picks the
 * selected index and notes the frame. The vectors do not change after construction, so the indices
 * and the Locale pointers handed out hold as long as the system lives.
 */
#include "framework/localization/localization_system.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/io/files.h"

namespace Vornhelm::Localization {

namespace {

LocalizationSystem* gCurrent = nullptr;

// "de" from LANG=de_DE.UTF-8; empty when the system does not say.
std::string SystemLanguageCode() {
    // The first variable that is set and not empty decides, even if no locale matches it later.
    // C.UTF-8 is cut to C and counts as no language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        std::string text(value);
        auto end = text.find_first_of("_.@");
        std::string code = text.substr(0, end);
        if (code == "C" || code == "POSIX")
            return {};
        return code;
    }
    return {};
}

}  // namespace

LocalizationSystem::LocalizationSystem(std::string stringsFolder) {
    // Remembers the system that was current, so a nested one covers it and the destructor puts it
    // back.
    previous_ = gCurrent;
    gCurrent = this;

    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(stringsFolder, ec)) {
        if (item.path().extension() == ".json")
            files.push_back(item.path());
    }
    if (ec) {
        eng::log::Warning("String tables not found in {0}: {1}", stringsFolder, ec.message());
    }
    // Directory iteration has no specified order; sorting keeps the locale order, and with it the
    // first-locale choice, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        auto text = eng::fs::ReadText(path.string());
        // With exceptions off, broken JSON gives a discarded value, which fails the object test
        // below just as an unreadable file does.
        nlohmann::json json =
            text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!json.is_object() || !json.contains("tables") || !json["tables"].is_object()) {
            eng::log::Warning("String table {0} is not readable and is left out", path.string());
            continue;
        }
        Locale locale;
        locale.code = path.stem().string();
        locale.name = json.value("name", locale.code);
        LocaleTables tables;
        for (const auto& [tableName, table] : json["tables"].items()) {
            if (!table.is_object())
                continue;
            for (const auto& [key, value] : table.items()) {
                if (value.is_string())
                    tables.entries.push_back({tableName, key, value.get<std::string>()});
            }
        }
        // The fallback goes first, so it is also the first choice when nothing else fits.
        bool isFallback = locale.code == kFallbackCode;
        // Both vectors must take the insert at the same position, since one index serves both.
        // Files de, en, fr end up as en, de, fr.
        auto at = isFallback ? locales_.begin() : locales_.end();
        auto tablesAt = isFallback ? tables_.begin() : tables_.end();
        locales_.insert(at, std::move(locale));
        tables_.insert(tablesAt, std::move(tables));
    }
    if (!locales_.empty() && locales_.front().code == kFallbackCode)
        fallback_ = 0;
}

LocalizationSystem::~LocalizationSystem() {
    if (gCurrent == this)
        gCurrent = previous_;
}

LocalizationSystem* LocalizationSystem::Current() {
    return gCurrent;
}

void LocalizationSystem::StartInitialization() {
    // Later calls do nothing, so a language picked since the first call is not overwritten. One
    // set before it is replaced.
    if (startedAtFrame_ >= 0)
        return;
    startedAtFrame_ = eng::Time::FrameCount();
    std::string code = SystemLanguageCode();
    for (std::size_t i = 0; i < locales_.size(); ++i) {
        if (!code.empty() && locales_[i].code == code) {
            selected_ = i;
            return;
        }
    }
    if (fallback_) {
        selected_ = fallback_;
    } else if (!locales_.empty()) {
        selected_ = 0;
    }
}

bool LocalizationSystem::IsInitialized() const {
    // Started in frame 10, this is false for the rest of that frame and true from frame 11,
    // although the locale is already selected.
    return startedAtFrame_ >= 0 && eng::Time::FrameCount() > startedAtFrame_;
}

const Locale* LocalizationSystem::SelectedLocale() const {
    return selected_ ? &locales_[*selected_] : nullptr;
}

const Locale* LocalizationSystem::FallbackLocale() const {
    return fallback_ ? &locales_[*fallback_] : nullptr;
}

std::optional<std::size_t> LocalizationSystem::IndexOf(const Locale* locale) const {
    for (std::size_t i = 0; i < locales_.size(); ++i) {
        // Compared by address: a copy of a Locale with the same text is not found.
        if (&locales_[i] == locale)
            return i;
    }
    return std::nullopt;
}

void LocalizationSystem::SetSelectedLocale(const Locale* locale) {
    if (!locale) {
        selected_.reset();
        return;
    }
    if (auto index = IndexOf(locale)) {
        selected_ = index;
    } else {
        eng::log::Warning("Locale {0} is not one of the game's; the language stays", locale->name);
    }
}

const Locale* LocalizationSystem::FindLocale(std::string_view localeName) const {
    if (localeName.empty())
        return nullptr;
    for (const Locale& locale : locales_) {
        // List order decides, so an earlier partial match wins over a later exact one.
        if (locale.name == localeName || locale.name.find(localeName) != std::string::npos)
            return &locale;
    }
    return nullptr;
}

const std::string* LocalizationSystem::Lookup(std::size_t locale, std::string_view table,
                                              std::string_view key) const {
    for (const Entry& entry : tables_[locale].entries) {
        if (entry.table == table && entry.key == key)
            return &entry.text;
    }
    return nullptr;
}

std::optional<std::string> LocalizationSystem::Find(std::string_view table,
                                                    std::string_view key) const {
    if (selected_) {
        // An entry with empty text still counts as found, so the fallback is not consulted.
        if (const std::string* text = Lookup(*selected_, table, key))
            return *text;
    }
    if (fallback_) {
        if (const std::string* text = Lookup(*fallback_, table, key))
            return *text;
    }
    return std::nullopt;
}

}  // namespace Vornhelm::Localization

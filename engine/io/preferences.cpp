/*
 * Keeps typed values in a sorted map and moves them to and from a JSON object. The constructor
 * runs Load once; after that, getters read the map through Find and setters change it through Put.
 * dirty_ links changes to Save: changes raise it, a successful Save lowers it, and the destructor
 * saves if it is still up. gCurrent is a plain pointer shared by the static functions and owns
 * nothing.
 */
#include "engine/io/preferences.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/atomic_write.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace eng {
namespace {

// Floats held as 32-bit numbers end to end, so the file shows "0.7" and reads back the very
// same float rather than a widened double's digits.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t,
                                  std::uint64_t, float>;

// Not owning: whoever calls SetCurrent keeps the store alive. The destructor clears this pointer
// if it still refers to the dying store.
Preferences* gCurrent = nullptr;

// The parser stores non-negative integers as unsigned and negative ones as signed, so each is
// range-checked in its own type. 2147483648 takes the first branch and gives nullopt; -5 takes the
// second and gives -5.
std::optional<int> AsInt32(const Json& value) {
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(v);
        }
        return std::nullopt;
    }
    auto v = value.get<std::int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
        return static_cast<int>(v);
    }
    return std::nullopt;
}

// A bad entry's text for the log, short even when the entry is a long list.
std::string Excerpt(const Json& value) {
    constexpr std::size_t kLimit = 60;
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kLimit) {
        text.resize(kLimit);
        text += "...";
    }
    return text;
}

}  // namespace

Preferences::Preferences() : Preferences(DefaultPath()) {}

Preferences::Preferences(std::string path) : path_(std::move(path)) {
    Load();
}

Preferences::~Preferences() {
    // Only the current store resets the pointer, so destroying a second store leaves the current
    // one in place.
    if (gCurrent == this) {
        gCurrent = nullptr;
    }
    if (dirty_) {
        Save();
    }
}

std::string Preferences::DefaultPath() {
    return fs::JoinPath(fs::DataFolder(), "preferences.json");
}

// Null means either a missing key or a value of another kind; the getters treat both alike and
// return the fallback. The pointer refers into values_, so it must not be kept across a change to
// the map.
template <typename T>
const T* Preferences::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::move(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        log::Warning("Preference {0} refused the non-finite value {1}", key, value);
        return;
    }
    Put(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Put(key, std::move(value));
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<Preferences::Kind> Preferences::KindOf(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return std::nullopt;
    }
    // The variant's index is used directly as the Kind, so the enumerators must stay in the same
    // order as the alternatives of Value: int 0, float 1, std::string 2.
    return static_cast<Kind>(it->second.index());
}

void Preferences::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void Preferences::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

void Preferences::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    dirty_ = true;
}

bool Preferences::Save() {
    std::string text;
    try {
        Json root = Json::object();
        for (const auto& [key, value] : values_) {
            // Each value is assigned in its own type, which keeps its kind through the file: float
            // 1 is written as 1.0 and int 1 as 1, and Load tells them apart by that.
            std::visit([&](const auto& v) { root[key] = v; }, value);
        }
        // A text that is not valid UTF-8 is written with replacement characters rather than
        // failing the whole save.
        text = root.dump(2, ' ', false, Json::error_handler_t::replace);
        text += '\n';
    } catch (const std::exception& e) {
        log::Warning("Cannot write preferences {0}: {1}", path_, e.what());
        return false;
    }

    // For "a/b/preferences.json" this makes "a/b". A path without a slash, or with its only slash
    // at the start, has no folder to make.
    std::size_t slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        fs::MakeFolder(path_.substr(0, slash));
    }
    fs::IoStatus status = fs::ReplaceAtomically(path_, text);
    if (!status) {
        log::Warning("Cannot save preferences: {0}", status.Error());
        return false;
    }
    // Lowered only after the replace succeeded, so a failed Save leaves the destructor to try
    // again.
    dirty_ = false;
    return true;
}

void Preferences::Load() {
    // Each early return below leaves the store empty and not dirty. Unless something is changed
    // afterwards, the destructor then does not write over a file that could not be read.
    values_.clear();
    dirty_ = false;
    if (!fs::FileExists(path_)) {
        if (fs::FolderExists(path_)) {
            log::Warning("Preferences {0} is a folder; starting from defaults", path_);
        }
        return;
    }
    fs::IoResult<std::string> text = fs::ReadText(path_);
    if (!text) {
        log::Warning("Cannot read preferences ({0}); starting from defaults", text.Error());
        return;
    }

    Json root;
    try {
        root = Json::parse(*text);
    } catch (const std::exception& e) {
        log::Warning("Preferences {0} are unreadable ({1}); starting from defaults", path_,
                     e.what());
        return;
    }
    if (!root.is_object()) {
        log::Warning("Preferences {0} hold {1}, not an object; starting from defaults", path_,
                     root.type_name());
        return;
    }

    for (const auto& [key, value] : root.items()) {
        if (value.is_number_float()) {
            float f = value.get<float>();
            if (std::isfinite(f)) {
                values_.emplace(key, f);
                continue;
            }
        } else if (value.is_number_integer()) {
            // is_number_integer also holds for unsigned numbers, so both signs arrive here. An
            // integer outside the int range falls through to the warning below.
            if (std::optional<int> i = AsInt32(value)) {
                values_.emplace(key, *i);
                continue;
            }
        } else if (value.is_string()) {
            values_.emplace(key, value.get<std::string>());
            continue;
        }
        // Reached by entries that did not continue above. They are not in values_, so the next
        // Save writes the file without them.
        log::Warning("Preference {0} in {1} is skipped: {2} is not an int, a float or a text", key,
                     path_, Excerpt(value));
    }
}

Preferences& Preferences::Current() {
    // Stops the process rather than return a reference to nothing; callers that may run without a
    // store ask HasCurrent first.
    if (gCurrent == nullptr) {
        log::Error("No preferences store is current");
        std::abort();
    }
    return *gCurrent;
}

bool Preferences::HasCurrent() {
    return gCurrent != nullptr;
}

void Preferences::SetCurrent(Preferences* preferences) {
    gCurrent = preferences;
}

}  // namespace eng

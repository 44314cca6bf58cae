#pragma once
// The player's preferences: a small typed key-value store (int, float, text) kept in memory
// and written to a JSON file of the data folder on Save(). The Engine owns the one store of
// the game and makes it Current().
//
// Each key holds one value of one kind; setting a key replaces its value and its kind. A read
// of another kind than the stored one gives the caller's fallback, never a conversion: an
// option stored as a float is not silently read back as a rounded integer, nor the other way.
// Main thread only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Preferences {
public:
    enum class Kind { Int, Float, String };

    // Loads "preferences.json" of the data folder.
    Preferences();
    // Loads the given file. A missing file is an empty store; a file that cannot be read or
    // does not hold a JSON object is logged and read as empty; single entries of a kind the
    // store does not keep (true, null, a list, an integer beyond 32 bits) are logged and
    // skipped. Nothing here throws.
    explicit Preferences(std::string path);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    // Writes changes that were never saved, as quitting the game would.
    ~Preferences();

    static std::string DefaultPath();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    void SetInt(std::string_view key, int value);
    // NaN and infinities cannot be written to the file: they are refused (logged) and the
    // key keeps what it had.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    // True when the key holds a value of any kind.
    bool HasKey(std::string_view key) const;
    std::optional<Kind> KindOf(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the whole store by atomic replace. False (and logged) when it could not be
    // written; the values stay in memory and the next Save tries again.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::string& Path() const { return path_; }

    // The game's store, set by its owner. Current() must not be called when none is set.
    static Preferences& Current();
    static bool HasCurrent();
    static void SetCurrent(Preferences* preferences);

private:
    using Value = std::variant<int, float, std::string>;

    template <typename T>
    const T* Find(std::string_view key) const;
    void Put(std::string_view key, Value value);
    void Load();

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
};

}  // namespace eng

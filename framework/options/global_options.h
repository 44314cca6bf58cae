#pragma once
// The game's settings registry: every player setting in memory, keyed by OptionsType, loaded
// from the preferences store once and written back to it; a change runs the setting's
// change action and raises GlobalOptionUpdated. Also keeps the tutorial-done flag.
// Static, main thread only.

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "framework/options/options_type.h"

namespace Vornhelm::Options {

class GlobalOptions {
public:
    using OptionsType = Enums::OptionsType;

    enum class OptionKind : std::int32_t { Bool = 0, Float = 1, String = 2 };

    // One row of the table: kind, preferences key, default and what makes it take effect.
    struct OptionDef {
        OptionsType type = OptionsType::Vibrations;
        OptionKind kind = OptionKind::Bool;
        std::string key;
        bool defaultBool = false;
        float defaultFloat = 0.0f;
        std::string defaultString;
        std::function<void()> onChanged;
    };

    GlobalOptions() = delete;

    // Builds the table and loads the stored values, once; any getter or setter used earlier
    // does it itself.
    static void Initialize();
    static void EnsureInitialized();

    // The current value; an option without a row of that kind gives false, 0 or "".
    static bool GetBool(OptionsType type);
    static float GetFloat(OptionsType type);
    static std::string GetString(OptionsType type);

    // A real change stores the value, runs the change action, writes the key when save is
    // set (without flushing the store) and raises GlobalOptionUpdated. Setting the value an
    // option already has, or an option of another kind, does nothing.
    static void SetBool(OptionsType type, bool value, bool save);
    static void SetFloat(OptionsType type, float value, bool save);
    static void SetString(OptionsType type, std::string value, bool save);

    // Writes every row in table order and flushes the store.
    static void Save();
    // Every option back to its default, the effects re-applied (the default language
    // selected too, so the language marked as chosen is the one on screen), optionally
    // saved, then one GlobalOptionUpdated with Defaults.
    static void ResetToDefaults(bool save);

    // Change actions.
    static void ApplyNightMode();
    static void ApplyRenderingSettings();
    static void ApplyUIChange();
    // Selects the language that Localization names; when no language matches, the one on
    // screen is stored in its place, without an event.
    static void ApplyLanguage();

    // The tutorial-done flag, kept under "tutorial"; setting it flushes the store at once.
    static bool GetTutorial();
    static void SetTutorial(bool value);

    // The row of an option, or null.
    static const OptionDef* Find(OptionsType type);

    // Forgets the loaded table and values (subscribers stay), so that the next use loads
    // again. For whoever replaces the preferences store while the process goes on.
    static void Unload();

    static eng::Event<OptionsType> GlobalOptionUpdated;
};

}  // namespace Vornhelm::Options

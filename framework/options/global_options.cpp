/*
 * Keeps the player's options in one in-memory table and copies them to and from the preferences
 * store. The first access builds the rows with their defaults and then loads stored values over
 * them, so getters work even without a store. Setters ignore values that change nothing; otherwise
 * they update the map and hand over to AfterChange, which runs the row's action, writes the key if
 * asked and raises the event. Save and ResetToDefaults work on the whole table instead. The
 * tutorial flag goes straight to the store and has no row.
 */
#include "framework/options/global_options.h"

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/io/preferences.h"
#include "framework/application/base_application.h"
#include "framework/localization/localization_system.h"
#include "framework/text/localizer.h"

namespace Vornhelm::Options {

// Raised with the option that changed, or once with Defaults after a full reset.
eng::Event<Enums::OptionsType> GlobalOptions::GlobalOptionUpdated;

namespace {

using OptionsType = Enums::OptionsType;
using OptionDef = GlobalOptions::OptionDef;
using OptionKind = GlobalOptions::OptionKind;

// Outside the table, so ResetToDefaults and Unload leave the flag alone.
constexpr const char* kTutorialKey = "tutorial";

// All mutable state of the options: the rows, a way to find them, and the current values in one
// map per kind.
struct Registry {
    // Rows in the order they were built: loading, saving all and the reset walk them so.
    std::vector<OptionDef> defs;
    // Position of each option's row in defs. It stays valid because rows are appended or replaced
    // in place, never removed singly.
    std::map<OptionsType, std::size_t> index;
    std::map<OptionsType, bool> bools;
    std::map<OptionsType, float> floats;
    std::map<OptionsType, std::string> strings;
    bool initialized = false;
    bool warnedNoStore = false;
};

// Created on first call, so code running during static initialisation can use it too.
Registry& State() {
    static Registry registry;
    return registry;
}

// The game's preferences store, or null (said once) when the run has none: the options then
// live in memory only.
eng::Preferences* Store() {
    if (eng::Preferences::HasCurrent())
        return &eng::Preferences::Current();
    Registry& r = State();
    if (!r.warnedNoStore) {
        r.warnedNoStore = true;
        eng::log::Warning("Options: no preferences store; settings are kept for this run only");
    }
    return nullptr;
}

// Adds a row, or overwrites the one its type already has. Replacing in place keeps the row's
// position, and with it the order of loading and saving.
void Put(OptionDef def) {
    Registry& r = State();
    auto found = r.index.find(def.type);
    if (found != r.index.end()) {
        r.defs[found->second] = std::move(def);
        return;
    }
    r.index[def.type] = r.defs.size();
    r.defs.push_back(std::move(def));
}

void AddBool(OptionsType type, std::string key, bool defaultValue,
             std::function<void()> onChanged = {}) {
    OptionDef def;
    def.type = type;
    def.kind = OptionKind::Bool;
    def.key = std::move(key);
    def.defaultBool = defaultValue;
    def.onChanged = std::move(onChanged);
    // The default becomes the current value right away, which is what the getters return when
    // there is no store to load from.
    State().bools[type] = defaultValue;
    Put(std::move(def));
}

void AddFloat(OptionsType type, std::string key, float defaultValue,
              std::function<void()> onChanged = {}) {
    OptionDef def;
    def.type = type;
    def.kind = OptionKind::Float;
    def.key = std::move(key);
    def.defaultFloat = defaultValue;
    def.onChanged = std::move(onChanged);
    State().floats[type] = defaultValue;
    Put(std::move(def));
}

void AddString(OptionsType type, std::string key, std::string defaultValue,
               std::function<void()> onChanged = {}) {
    OptionDef def;
    def.type = type;
    def.kind = OptionKind::String;
    def.key = std::move(key);
    def.defaultString = std::move(defaultValue);
    def.onChanged = std::move(onChanged);
    // Read from def, because defaultValue has already been moved from.
    State().strings[type] = def.defaultString;
    Put(std::move(def));
}

// Caps the game at 30 frames per second with the battery saver on, 60 otherwise.
void ApplyFrameRate() {
    BaseApplication::SetFrameRate(GlobalOptions::GetBool(OptionsType::BatterySaver) ? 30 : 60);
}

// Defines the options with their store keys and defaults. Changing a key would orphan what players
// have saved under it. Rows without an action take effect through whoever reads the value or
// listens to the event.
void BuildRegistry() {
    AddBool(OptionsType::Vibrations, "HasVibration", true);
    AddBool(OptionsType::TutorialTips, "HasTutorialTips", true);
    AddBool(OptionsType::ClickCards, "HasClickCards", false);
    AddBool(OptionsType::ScreenShake, "HasScreenShake", true);
    AddBool(OptionsType::BatterySaver, "HasBatterySaver", false, ApplyFrameRate);
    AddFloat(OptionsType::EffectsVolume, "EffectsVolume", 0.7f);
    AddFloat(OptionsType::MusicVolume, "MusicVolume", 0.7f);
    AddBool(OptionsType::MuteAllAudio, "HasMuteAllAudio", false);
    AddBool(OptionsType::CrtEffect, "HasCRT", false, GlobalOptions::ApplyRenderingSettings);
    AddBool(OptionsType::Blur, "HasBlur", true, GlobalOptions::ApplyRenderingSettings);
    AddBool(OptionsType::Bloom, "HasBloom", true, GlobalOptions::ApplyRenderingSettings);
    AddBool(OptionsType::FilmGrain, "HasFilmGrain", false, GlobalOptions::ApplyRenderingSettings);
    AddBool(OptionsType::HighContrast, "HasHighContrast", false,
            GlobalOptions::ApplyRenderingSettings);
    AddBool(OptionsType::Desaturation, "HasDesaturation", false,
            GlobalOptions::ApplyRenderingSettings);
    // Shares its key with UISize below. Saving walks the rows in order, so UISize makes the last
    // write under that key.
    AddBool(OptionsType::LargeFont, "HasLargeFont", false);
    // Players' interface size has always been stored under the large-font key; it must be
    // read from there.
    AddFloat(OptionsType::UISize, "HasLargeFont", 0.7f, GlobalOptions::ApplyUIChange);
    AddString(OptionsType::Localization, "Localization", "English (en)");
    AddBool(OptionsType::DayNight, "DayNight", false, GlobalOptions::ApplyNightMode);
}

// Replaces the defaults with stored values, keeping the default where a key is absent. It runs no
// change actions and raises no events.
void LoadAll() {
    Registry& r = State();
    eng::Preferences* store = Store();
    if (!store)
        return;
    for (const OptionDef& def : r.defs) {
        switch (def.kind) {
            case OptionKind::Bool:
                // Bools are stored as integers, and only 1 counts as true: a stored 2 would load
                // as false.
                r.bools[def.type] = store->GetInt(def.key, def.defaultBool ? 1 : 0) == 1;
                break;
            case OptionKind::Float:
                r.floats[def.type] = store->GetFloat(def.key, def.defaultFloat);
                break;
            case OptionKind::String:
                r.strings[def.type] = store->GetString(def.key, def.defaultString);
                break;
        }
    }
}

// Writes the current value under the row's key without flushing; SaveAll and SetTutorial do the
// flushing.
void SaveOne(const OptionDef& def) {
    eng::Preferences* store = Store();
    if (!store)
        return;
    Registry& r = State();
    switch (def.kind) {
        case OptionKind::Bool:
            store->SetInt(def.key, r.bools[def.type] ? 1 : 0);
            break;
        case OptionKind::Float:
            store->SetFloat(def.key, r.floats[def.type]);
            break;
        case OptionKind::String:
            store->SetString(def.key, r.strings[def.type]);
            break;
    }
}

void SaveAll() {
    for (const OptionDef& def : State().defs)
        SaveOne(def);
    // One flush after all the rows, rather than one per row.
    if (eng::Preferences* store = Store())
        store->Save();
}

// The row of type when it is of the given kind.
const OptionDef* RowOfKind(OptionsType type, OptionKind kind) {
    const OptionDef* def = GlobalOptions::Find(type);
    return def && def->kind == kind ? def : nullptr;
}

// Shared tail of the three setters, once the value is stored.
void AfterChange(const OptionDef& def, bool save) {
    // The row may be replaced by the change action (it never is in the game), so copy what
    // is needed first.
    OptionsType type = def.type;
    // Copied so that the function object stays alive while it runs, even if its row is replaced.
    std::function<void()> action = def.onChanged;
    if (action)
        action();
    if (save) {
        // Looked up again, because the action may have replaced the row or unloaded the table.
        if (const OptionDef* row = GlobalOptions::Find(type))
            SaveOne(*row);
    }
    // Comes last, so subscribers find the effect applied, and it is raised whether or not the
    // value was saved.
    GlobalOptions::GlobalOptionUpdated.Raise(type);
}

}  // namespace

void GlobalOptions::Initialize() {
    Registry& r = State();
    if (r.initialized)
        return;
    // Set first, so that the getters used while loading do not come back here.
    r.initialized = true;
    // The rows must exist first, since loading walks them. No action runs here, so effects such as
    // the night mode must be applied separately after startup.
    BuildRegistry();
    LoadAll();
}

void GlobalOptions::EnsureInitialized() {
    if (!State().initialized)
        Initialize();
}

// The pointer leads into the row vector. Unload makes it dangle, so it should be used at once and
// not kept.
const GlobalOptions::OptionDef* GlobalOptions::Find(OptionsType type) {
    EnsureInitialized();
    Registry& r = State();
    auto found = r.index.find(type);
    return found == r.index.end() ? nullptr : &r.defs[found->second];
}

bool GlobalOptions::GetBool(OptionsType type) {
    EnsureInitialized();
    auto& values = State().bools;
    auto found = values.find(type);
    // Uses find rather than the index operator, so asking for an option of another kind does not
    // insert a stray entry.
    return found != values.end() && found->second;
}

float GlobalOptions::GetFloat(OptionsType type) {
    EnsureInitialized();
    auto& values = State().floats;
    auto found = values.find(type);
    return found == values.end() ? 0.0f : found->second;
}

std::string GlobalOptions::GetString(OptionsType type) {
    EnsureInitialized();
    auto& values = State().strings;
    auto found = values.find(type);
    return found == values.end() ? std::string() : found->second;
}

void GlobalOptions::SetBool(OptionsType type, bool value, bool save) {
    EnsureInitialized();
    const OptionDef* def = RowOfKind(type, OptionKind::Bool);
    // The kind check comes first, so the index operator only touches entries that were seeded when
    // the table was built.
    if (!def || State().bools[type] == value)
        return;
    State().bools[type] = value;
    AfterChange(*def, save);
}

void GlobalOptions::SetFloat(OptionsType type, float value, bool save) {
    EnsureInitialized();
    const OptionDef* def = RowOfKind(type, OptionKind::Float);
    // Compared with a tolerance: a difference within rounding error is no change, so it is neither
    // stored nor announced.
    if (!def || eng::Approximately(State().floats[type], value))
        return;
    State().floats[type] = value;
    AfterChange(*def, save);
}

void GlobalOptions::SetString(OptionsType type, std::string value, bool save) {
    EnsureInitialized();
    const OptionDef* def = RowOfKind(type, OptionKind::String);
    if (!def || State().strings[type] == value)
        return;
    // Moved only after the comparison above, which still needs the text.
    State().strings[type] = std::move(value);
    AfterChange(*def, save);
}

void GlobalOptions::Save() {
    EnsureInitialized();
    SaveAll();
}

void GlobalOptions::ApplyLanguage() {
    auto* localization = Localization::LocalizationSystem::Current();
    if (!localization)
        return;
    // The stored text has the form of the default, "English (en)", and is looked up as it stands.
    if (const Localization::Locale* named =
            localization->FindLocale(GetString(OptionsType::Localization))) {
        Localizer::SelectLocale(named);
        return;
    }
    // Written straight into the map, bypassing SetString, so nothing is saved or announced here.
    // The corrected name reaches the store with the next save.
    if (const Localization::Locale* shown = localization->SelectedLocale())
        State().strings[OptionsType::Localization] = shown->name;
}

void GlobalOptions::ResetToDefaults(bool save) {
    EnsureInitialized();
    Registry& r = State();
    // Values are assigned directly, without the setters; otherwise every changed option would run
    // its action and raise its own event.
    for (const OptionDef& def : r.defs) {
        switch (def.kind) {
            case OptionKind::Bool:
                r.bools[def.type] = def.defaultBool;
                break;
            case OptionKind::Float:
                r.floats[def.type] = def.defaultFloat;
                break;
            case OptionKind::String:
                r.strings[def.type] = def.defaultString;
                break;
        }
    }
    // Each effect is applied once after all values are in place. Six options share the rendering
    // action, which would otherwise run up to six times on half-reset values.
    ApplyRenderingSettings();
    ApplyUIChange();
    ApplyFrameRate();
    ApplyNightMode();
    // Called by name because the Localization row has no change action. It must precede the save,
    // as it may replace the language name.
    ApplyLanguage();
    if (save)
        SaveAll();
    GlobalOptionUpdated.Raise(OptionsType::Defaults);
}

// Reads the store on each call and needs no table; without a store the tutorial counts as not
// done.
bool GlobalOptions::GetTutorial() {
    eng::Preferences* store = Store();
    return store && store->GetInt(kTutorialKey, 0) == 1;
}

void GlobalOptions::SetTutorial(bool value) {
    eng::Preferences* store = Store();
    if (!store)
        return;
    store->SetInt(kTutorialKey, value ? 1 : 0);
    store->Save();
}

// Swaps in an empty registry, which also clears the initialized flag so the next access loads
// again. Unsaved changes are lost. The warning flag is carried over, so a missing store is still
// reported only once.
void GlobalOptions::Unload() {
    Registry& r = State();
    bool warned = r.warnedNoStore;
    r = Registry{};
    r.warnedNoStore = warned;
}

}  // namespace Vornhelm::Options

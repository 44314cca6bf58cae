/*
 * Lets a toggle choose the game's language. Enabling hooks the toggle and shows whether its locale
 * is the stored one; switching it on selects the locale, stores its name and saves the options. An
 * update of the stored option comes back through Refresh, which sets the toggle without notifying,
 * so it does not start another selection.
 */
#include "flow/screens/options/options_localization.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "framework/application/base_application.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/localization/localization_system.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"
#include "framework/ui/game_toggle.h"

namespace Vornhelm::Options {

using Enums::OptionsType;

UI::GameToggle* OptionsLocalization::ToggleControl() {
    // Null both when there is no control and when the control is of another kind, so callers have
    // one case to check.
    return dynamic_cast<UI::GameToggle*>(Control());
}

eng::ui::Selectable* OptionsLocalization::FindOwnControl() {
    return gameObject().GetComponent<UI::GameToggle>();
}

const Localization::Locale* OptionsLocalization::GetLocale(std::string_view localeName) {
    const auto* localization = Localization::LocalizationSystem::Current();
    // Null without a localization system as well as for an unknown name.
    return localization ? localization->FindLocale(localeName) : nullptr;
}

void OptionsLocalization::OnEnable() {
    Subscribe();
    // Without a locale the toggle is left unhooked, but the subscriptions made above stay until
    // OnDisable.
    if (locale.empty())
        return;
    if (UI::GameToggle* toggle = ToggleControl()) {
        // Enabling happens many times; without this each one would add another handler and one tap
        // would be handled repeatedly. It also drops handlers added by others.
        toggle->onValueChanged.RemoveAll();
        toggle->onValueChanged.Add([this](bool value) { OnValueChanged(value); });
    }
    Refresh();
}

void OptionsLocalization::Refresh() {
    UI::GameToggle* toggle = ToggleControl();
    if (locale.empty() || !toggle)
        return;
    // The stored name is compared exactly: an entry that names only part of a locale finds
    // it to select it, but never shows itself as the chosen one.
    toggle->SetIsOnWithoutNotify(locale == GlobalOptions::GetString(OptionsType::Localization));
    RefreshTitle();
}

void OptionsLocalization::RefreshTitle() {
    if (!title)
        return;
    const Localization::Locale* found = GetLocale(locale);
    // Any missing part leaves the title as it was, rather than looking up an incomplete key.
    if (!found || languageTable.empty() || languageKeyPrefix.empty() || found->code.empty())
        return;
    title->SetText(Localizer::GetLocalizedText(languageTable, languageKeyPrefix + found->code));
}

void OptionsLocalization::OnGlobalOptionUpdated(OptionsType type) {
    if (type == OptionsType::Localization || type == OptionsType::Defaults)
        Refresh();
}

void OptionsLocalization::OnValueChanged(bool value) {
    if (Managers::GameApplication* app = Managers::GameApplication::Instance())
        app->VibrateSoft();
    Audio::GameAudioManager::PlaySfx(Audio::Enums::AudioClipType::Button, 0.5f, 0.0f, false);
    // Switching off gives feedback but stores nothing: the newly chosen card writes the language,
    // and the one that goes off must not overwrite it.
    if (!value)
        return;
    // Looked up at the time of the change, so no locale pointer is held between changes; an
    // unknown locale leaves the language and the stored option untouched.
    const Localization::Locale* found = GetLocale(locale);
    if (!found)
        return;
    // Copied: the stored name must not depend on the locale list staying where it is.
    std::string name = found->name;
    BaseApplication::Log(name);
    Localizer::SelectLocale(found);
    // Stores the found locale's full name, not the widget's own text. With a partial entry the two
    // differ, and Refresh then shows this card as not chosen.
    GlobalOptions::SetString(OptionsType::Localization, name, true);
    GlobalOptions::Save();
}

}  // namespace Vornhelm::Options

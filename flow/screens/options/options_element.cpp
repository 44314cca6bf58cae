/*
 * Keeps an options widget in step with the option registry and the language. Enabling a widget
 * subscribes it and refreshes it at once, and disabling it ends both subscriptions, so changes
 * made while it is hidden are caught up at the next enabling. Derived classes supply the control
 * and the refresh; the control is resolved once and then checked for being alive at each use.
 */
#include "flow/screens/options/options_element.h"

#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"

namespace Vornhelm::Options {

eng::ui::Selectable* OptionsElement::Control() {
    if (!looked_) {
        // Set before the search, so a search that finds nothing is not repeated; a selectable
        // assigned afterwards is not picked up.
        looked_ = true;
        if (!selectable)
            selectable = FindOwnControl();
        selectableAlive_ = selectable ? selectable->Handle() : eng::LifeHandle{};
    }
    // The raw pointer may outlive its control; the handle tells, and callers then get null as if
    // there were no control.
    return selectableAlive_ ? selectable : nullptr;
}

bool OptionsElement::IsInteractable() {
    eng::ui::Selectable* control = Control();
    return control && control->Interactable();
}

void OptionsElement::SetInteractable(bool interactable) {
    if (eng::ui::Selectable* control = Control())
        control->SetInteractable(interactable);
}

void OptionsElement::Feedback() {
    Audio::GameAudioManager::PlaySfx(Audio::Enums::AudioClipType::Button, 0.5f, 0.0f, false);
    if (Managers::GameApplication* app = Managers::GameApplication::Instance())
        app->VibrateSoft();
}

void OptionsElement::OnEnable() {
    Subscribe();
    Refresh();
}

void OptionsElement::OnDisable() {
    Unsubscribe();
}

// Each Add here needs its Remove in Unsubscribe, or a disabled widget would still be called.
void OptionsElement::Subscribe() {
    GlobalOptions::GlobalOptionUpdated.Add(this, &OptionsElement::OnGlobalOptionUpdated);
    Localizer::LanguageChanged.Add(this, &OptionsElement::RefreshTitle);
}

void OptionsElement::Unsubscribe() {
    GlobalOptions::GlobalOptionUpdated.Remove(this, &OptionsElement::OnGlobalOptionUpdated);
    Localizer::LanguageChanged.Remove(this, &OptionsElement::RefreshTitle);
}

void OptionsValueElement::OnEnable() {
    OptionsElement::OnEnable();
    RefreshTitle();
}

void OptionsValueElement::RefreshTitle() {
    if (title)
        title->SetText(Localizer::GetLocalizedText("Options", Enums::ToString(optionsType)));
}

void OptionsValueElement::OnGlobalOptionUpdated(Enums::OptionsType type) {
    // Defaults stands for a reset of all options, so it concerns every widget, whatever its own
    // type.
    if (type == Enums::OptionsType::Defaults || type == optionsType)
        Refresh();
}

}  // namespace Vornhelm::Options

/*
 * Sets the label's text from the key on every enable and on each change of language while enabled;
 * a disabled caption is unhooked and catches up when next enabled.
 */
#include "flow/hud/hud_caption.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "flow/hud/hud_context.h"
#include "framework/text/localizer.h"

namespace UI::Elements {

void HudCaption::OnEnable() {
    Localizer::LanguageChanged.Add(this, &HudCaption::Refresh);
    Refresh();
}

void HudCaption::OnDisable() {
    Localizer::LanguageChanged.Remove(this, &HudCaption::Refresh);
}

void HudCaption::Refresh() {
    if (auto* label = gameObject().GetComponent<eng::ui::Label>())
        label->SetText(Hud::LocalizedText("Game", key));
}

}  // namespace UI::Elements

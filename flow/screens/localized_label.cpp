#include "flow/screens/localized_label.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "framework/text/localizer.h"

namespace UI::Screens {

void LocalizedLabel::Refresh() {
    if (auto* label = gameObject().GetComponent<eng::ui::Label>())
        label->SetText(Localizer::GetLocalizedText(table, key));
}

void LocalizedLabel::OnEnable() {
    Localizer::LanguageChanged.Add(this, &LocalizedLabel::Refresh);
    Refresh();
}

void LocalizedLabel::OnDisable() {
    Localizer::LanguageChanged.Remove(this, &LocalizedLabel::Refresh);
}

}  // namespace UI::Screens

#include "flow/hud/hud_caption.h"

#include "engine/core/scene_object.h"
#include "engine/ui/label.h"
#include "flow/hud/hud_context.h"

namespace UI::Elements {

void HudCaption::OnEnable() {
    if (auto* label = gameObject().GetComponent<eng::ui::Label>())
        label->SetText(Hud::LocalizedText("Game", key));
}

}  // namespace UI::Elements

/*
 * Tints the flying marker's two images; either may be unset and is then skipped.
 */
#include "flow/hud/power_up_interpolator_element.h"

#include "engine/ui/image.h"

namespace UI::Elements {

void PowerUpInterpolatorElement::SetColors(eng::Color bgColor, eng::Color iconColor) {
    if (icon)
        icon->SetColor(iconColor);
    if (bg)
        bg->SetColor(bgColor);
}

}  // namespace UI::Elements

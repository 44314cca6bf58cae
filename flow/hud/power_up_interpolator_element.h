#pragma once
// The marker that flies from a chosen reward card to its power-up button, in that button's
// colours.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng::ui {
class Image;
}

namespace UI::Elements {

class PowerUpInterpolatorElement : public eng::Component {
public:
    // ---- template data (their sprites stay as set)
    eng::ui::Image* icon = nullptr;
    eng::ui::Image* bg = nullptr;

    void SetColors(eng::Color bgColor, eng::Color iconColor);
};

}  // namespace UI::Elements

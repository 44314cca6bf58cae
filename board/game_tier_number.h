#pragma once
// The tier number that pops up above a tapped item.

#include "engine/core/component.h"

namespace eng::ui {
class WorldText;
}

namespace Grid {

class GameTierNumber : public eng::Component {
public:
    eng::ui::WorldText* text = nullptr;

    // Shows the number's decimal digits.
    void SetTierNumber(int tierNumber);
};

}  // namespace Grid

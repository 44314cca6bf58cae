#pragma once
// One button of the power-up bar: its power-up and the charges left. A first cut that keeps
// the count and its label; the bar's look and animations come with the rest of the bar.

#include <cstdint>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace UI::Elements {

class PowerUpElement : public eng::Component {
public:
    using PowerUp = Grid::Enums::PowerUp;

    eng::ui::Label* amountText = nullptr;
    std::int32_t amount = 0;
    PowerUp type = PowerUp::None;
    bool selected = false;

    bool CanUsePowerUp() const { return amount > 0; }
    std::int32_t PowerUpAmount() const { return amount; }

    void Initialize(std::int32_t newAmount, PowerUp newType);
    // Takes one charge off; nothing when none is left.
    void UsePowerUp();
    Save::Structs::SavePowerUp GetPowerUpData() const;
};

}  // namespace UI::Elements

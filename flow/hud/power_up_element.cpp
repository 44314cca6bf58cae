#include "flow/hud/power_up_element.h"

#include <string>

#include "engine/ui/label.h"

namespace UI::Elements {

void PowerUpElement::Initialize(std::int32_t newAmount, PowerUp newType) {
    amount = newAmount;
    type = newType;
    if (amountText)
        amountText->SetText(std::to_string(amount));
}

void PowerUpElement::UsePowerUp() {
    if (amount <= 0)
        return;
    --amount;
    selected = false;
    if (amountText)
        amountText->SetText(std::to_string(amount));
}

Save::Structs::SavePowerUp PowerUpElement::GetPowerUpData() const {
    Save::Structs::SavePowerUp data;
    data.type = type;
    data.amount = amount;
    return data;
}

}  // namespace UI::Elements

#include "flow/hud/power_ups.h"

#include "board/game_grid.h"
#include "flow/hud/power_up_element.h"

namespace UI::Elements {

void PowerUps::Initialize(std::int32_t movePowerUpAmount, std::int32_t deletePowerUpAmount,
                          std::int32_t levelUpPowerUpAmount, std::int32_t mergePowerUpAmount) {
    powerUps = {movePowerUp, deletePowerUp, levelUpPowerUp, mergePowerUp};
    const std::array<std::int32_t, 4> amounts{movePowerUpAmount, deletePowerUpAmount,
                                              levelUpPowerUpAmount, mergePowerUpAmount};
    const std::array<PowerUp, 4> types{PowerUp::Move, PowerUp::Delete, PowerUp::LevelUp,
                                       PowerUp::Merge};
    for (std::size_t i = 0; i < powerUps.size(); ++i) {
        if (powerUps[i]) {
            powerUps[i]->Initialize(amounts[i], types[i]);
            powerUps[i]->selected = false;
        }
    }
    if (!subscribed_) {
        Grid::GameGrid::OnUsedPowerUp.Add(this, &PowerUps::OnUsedPowerUp);
        subscribed_ = true;
    }
}

void PowerUps::Clear() {
    if (subscribed_) {
        Grid::GameGrid::OnUsedPowerUp.Remove(this, &PowerUps::OnUsedPowerUp);
        subscribed_ = false;
    }
}

void PowerUps::OnDestroy() {
    Clear();
}

PowerUpElement* PowerUps::ElementFor(PowerUp powerUp) const {
    switch (powerUp) {
        case PowerUp::Move:
            return movePowerUp;
        case PowerUp::Delete:
            return deletePowerUp;
        case PowerUp::LevelUp:
            return levelUpPowerUp;
        case PowerUp::Merge:
            return mergePowerUp;
        case PowerUp::None:
            break;
    }
    return nullptr;
}

void PowerUps::GivePowerUp(PowerUp powerUp, std::int32_t amount) {
    if (PowerUpElement* element = ElementFor(powerUp))
        element->Initialize(element->amount + amount, powerUp);
}

bool PowerUps::HasAvailablePowerUps() const {
    for (PowerUpElement* element : {deletePowerUp, levelUpPowerUp, mergePowerUp}) {
        if (element && element->amount > 0)
            return true;
    }
    return false;
}

void PowerUps::OnUsedPowerUp(PowerUp powerUp) {
    if (PowerUpElement* element = ElementFor(powerUp))
        element->UsePowerUp();
}

}  // namespace UI::Elements

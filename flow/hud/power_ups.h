#pragma once
// The power-up bar of the running game: four buttons (Move, Delete, LevelUp, Merge) with
// their charges. Set up for each game, it follows the board's power-up uses, takes reward
// charges and answers whether anything but Move is left.

#include <array>
#include <cstdint>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/core/component.h"

namespace UI::Elements {

class PowerUpElement;

class PowerUps : public eng::Component {
public:
    using PowerUp = Grid::Enums::PowerUp;

    PowerUpElement* movePowerUp = nullptr;
    PowerUpElement* deletePowerUp = nullptr;
    PowerUpElement* levelUpPowerUp = nullptr;
    PowerUpElement* mergePowerUp = nullptr;
    // Move, Delete, LevelUp, Merge; made by Initialize.
    std::array<PowerUpElement*, 4> powerUps{};

    void Initialize(std::int32_t movePowerUpAmount, std::int32_t deletePowerUpAmount,
                    std::int32_t levelUpPowerUpAmount, std::int32_t mergePowerUpAmount);
    // Drops the bar's subscriptions; the counts stay on the buttons.
    void Clear();
    void GivePowerUp(PowerUp powerUp, std::int32_t amount);
    // A Delete, LevelUp or Merge charge is left; Move does not count.
    bool HasAvailablePowerUps() const;

    // The board used an armed power-up.
    void OnUsedPowerUp(PowerUp powerUp);

    // The button of a power-up, or null.
    PowerUpElement* ElementFor(PowerUp powerUp) const;

protected:
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

}  // namespace UI::Elements

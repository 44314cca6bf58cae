#pragma once
// The power-up bar of the running game: four buttons (Move, Delete, LevelUp, Merge) with
// their charges. At most one is raised; the board is armed with the raised one's power-up
// and its description shows. The bar follows the board's uses, takes reward charges and
// answers whether anything but Move is left.

#include <array>
#include <cstdint>

#include "board/grid_enums.h"
#include "board/save_records.h"
#include "engine/core/component.h"

namespace eng::ui {
class Label;
}

namespace Grid {
class GameGrid;
}

namespace UI::Elements {

class PowerUpElement;

class PowerUps : public eng::Component {
public:
    using PowerUp = Grid::Enums::PowerUp;

    static constexpr float GrantPunch = 0.2f;
    static constexpr float GrantPunchTime = 0.2f;
    static constexpr int GrantPunchVibrato = 10;
    static constexpr float GrantSoundLevel = 0.5f;

    // ---- template data
    PowerUpElement* movePowerUp = nullptr;
    PowerUpElement* deletePowerUp = nullptr;
    PowerUpElement* levelUpPowerUp = nullptr;
    PowerUpElement* mergePowerUp = nullptr;
    // Describes the armed power-up; hidden while none is.
    eng::ui::Label* descriptionLabel = nullptr;
    // The board to arm; the application's when unset.
    Grid::GameGrid* grid = nullptr;

    // Move, Delete, LevelUp, Merge; made by Initialize.
    std::array<PowerUpElement*, 4> powerUps{};

    // Sets the bar up for a game (new or continued) and follows the buttons and the board.
    void Initialize(std::int32_t movePowerUpAmount, std::int32_t deletePowerUpAmount,
                    std::int32_t levelUpPowerUpAmount, std::int32_t mergePowerUpAmount);
    // Drops the bar's subscriptions; the counts and looks stay on the buttons.
    void Clear();
    // A reward: the button gets the charges and a punch; the sound plays in every case.
    void GivePowerUp(PowerUp powerUp, std::int32_t amount);
    // A Delete, LevelUp or Merge charge is left; Move does not count.
    bool HasAvailablePowerUps() const;

    // ---- handlers
    void OnSelectedPowerUp(PowerUpElement* element);
    void OnDeselectedPowerUp(PowerUpElement* element);
    // The board used an armed power-up.
    void OnUsedPowerUp(PowerUp powerUp);

    // The button of a power-up, or null.
    PowerUpElement* ElementFor(PowerUp powerUp) const;

protected:
    void OnDestroy() override;

private:
    void HideDescription();
    void Subscribe();

    bool subscribed_ = false;
};

}  // namespace UI::Elements

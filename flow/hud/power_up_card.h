#pragma once
// One card of the reward panel: a power-up with a number of charges, or an item that takes
// the place of the next queued one.

#include <cstdint>

#include "board/grid_enums.h"
#include "engine/core/component.h"

namespace UI::Elements {

namespace Enums {
enum class PowerUpType : std::int32_t { Item = 0, PowerUp = 1 };
}

class PowerUpCard : public eng::Component {
public:
    // What the card's last draw gave; the fields of the other kind keep older values.
    Enums::PowerUpType PowerUpType = Enums::PowerUpType::Item;
    Grid::Enums::PowerUp PowerUp = Grid::Enums::PowerUp::None;
    std::int32_t Amount = 0;
    Grid::Enums::GameItemType ItemType = Grid::Enums::GameItemType::Village;
    Grid::Enums::GameTier ItemTier = Grid::Enums::GameTier::Tier0;
};

}  // namespace UI::Elements

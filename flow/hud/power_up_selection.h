#pragma once
// The reward panel of the running game: offers a choice of cards drawn from the board's
// generator and hands the chosen one on.

#include <cstdint>

#include "engine/core/component.h"

namespace Grid {
class GameRandom;
}

namespace UI::Elements {

class PowerUpSelection : public eng::Component {
public:
    // Draws a new offer of that many cards; does not show the panel.
    void Initialize(Grid::GameRandom& random, std::int32_t amountOfCards);
    // Shows the panel with its cards.
    void MakeRewards();
};

}  // namespace UI::Elements

#include "flow/hud/power_up_selection.h"

namespace UI::Elements {

// The panel itself comes with the reward cards; until then an offer shows nothing.
void PowerUpSelection::Initialize(Grid::GameRandom&, std::int32_t) {}

void PowerUpSelection::MakeRewards() {}

}  // namespace UI::Elements

#pragma once
// The running game's placement of the next queued card at a tapped ground point.

#include "engine/base/math.h"

namespace Vornhelm::Input {

class CardPlacer {
public:
    virtual ~CardPlacer() = default;
    virtual void PlaceNextCard(const eng::Vec3& worldPosition) = 0;
};

}  // namespace Vornhelm::Input

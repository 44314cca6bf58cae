#pragma once
// The marker that shows which tile the dragged item card is over, tinted by whether the tile
// is taken, and which tile is the source of a Move power-up.

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace eng {
class ParticleSystem;
}
namespace Grid {
class GameGridTile;
}

class GameGridHighlight : public eng::Component {
public:
    eng::ParticleSystem* highlight = nullptr;
    eng::Color highlightColor;
    eng::Color occupiedColor;

    // No tile hides the marker; a tile shows it there, tinted by occupancy when useColor.
    void SetHighlightPosition(Grid::GameGridTile* tile, bool useColor);
    void TurnOffHighLight();
    void TurnOnHighLight();
};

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
    // The marker object; its renderers' own materials carry the tint.
    eng::ParticleSystem* highlight = nullptr;
    // Tint over a free tile and over a tile that holds an item.
    eng::Color highlightColor;
    eng::Color occupiedColor;

    // No tile hides the marker; a tile shows it there, tinted by occupancy when useColor.
    void SetHighlightPosition(Grid::GameGridTile* tile, bool useColor);
    // The same for a spot on the board: shows the marker at the world position and, when
    // useColor, tints it for a free or a taken tile.
    void ShowAt(const eng::Vec3& position, bool occupied, bool useColor);
    void TurnOffHighLight();
    void TurnOnHighLight();

    bool IsShown() const;
};

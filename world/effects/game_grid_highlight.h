#pragma once
// The marker that shows which tile the dragged item card is over, tinted by whether the tile
// is taken, and which tile is the source of a Move power-up.

#include <cstddef>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace eng {
class ParticleSystem;
}

class GameGridHighlight : public eng::Component {
public:
    // The marker object; its renderers' own materials carry the tint.
    eng::ParticleSystem* highlight = nullptr;
    // Tint over a free tile and over a tile that holds an item.
    eng::Color highlightColor;
    eng::Color occupiedColor;

    // No tile hides the marker; a tile shows it there, tinted by occupancy when useColor.
    // Written against any tile with a transform and an item test, and compiled where the
    // board calls it, so that this library needs nothing of the board's.
    template <typename Tile>
    void SetHighlightPosition(Tile* tile, bool useColor) {
        if (!tile) {
            TurnOffHighLight();
            return;
        }
        ShowAt(tile->transform().Position(), tile->HasItem(), useColor);
    }
    void SetHighlightPosition(std::nullptr_t, bool) { TurnOffHighLight(); }

    // The same for a spot on the board: shows the marker at the world position and, when
    // useColor, tints it for a free or a taken tile.
    void ShowAt(const eng::Vec3& position, bool occupied, bool useColor);
    void TurnOffHighLight();
    void TurnOnHighLight();

    bool IsShown() const;
};

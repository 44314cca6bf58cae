#pragma once
// The tile highlight's marker: a square frame lying on the tile with a soft glow inside and
// motes drifting up from it, all in white so that the highlight's tint colours it.

class GameGridHighlight;

namespace Vornhelm::Managers {

// Builds the marker (hidden) below the highlight's object, hands it to the highlight and
// sets the two tints: warm gold over a free tile, coral over a taken one.
void BuildGridHighlightMarker(GameGridHighlight& highlight);

}  // namespace Vornhelm::Managers

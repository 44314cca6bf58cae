#include "world/effects/game_grid_highlight.h"

// The marker's placement and tint arrive with the tile highlight's look.
void GameGridHighlight::SetHighlightPosition(Grid::GameGridTile* tile, bool useColor) {
    (void)tile;
    (void)useColor;
}

void GameGridHighlight::TurnOffHighLight() {}

void GameGridHighlight::TurnOnHighLight() {}

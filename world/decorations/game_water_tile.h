#pragma once
// Marks the root of a water tile, the piece the water tool lays in a grid.

#include "engine/core/component.h"

class GameWaterTile : public eng::Component {};

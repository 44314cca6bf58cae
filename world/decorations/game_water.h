#pragma once
// A scene-building aid that lays a grid of water tiles centred on itself: it measures one
// tile's footprint from its visual and repeats the tile along the visual's own axes, so
// turned tiles still meet edge to edge. Nothing in play calls it.

#include <vector>

#include "engine/base/lifetime.h"
#include "engine/core/component.h"
#include "engine/core/templates.h"

class GameWaterTile;

class GameWater : public eng::Component {
public:
    // A footprint this small (or smaller) along either axis cannot be tiled.
    static constexpr float kMinFootprint = 0.0001f;

    // A tile laid by the tool, with whether it still exists.
    struct LaidTile {
        GameWaterTile* tile = nullptr;
        eng::LifeHandle alive;
    };

    // Scene data.
    eng::TemplateRef tilePrefab;
    int columns = 5;
    int rows = 5;
    // Height of the tiles.
    float reflectionOffset = 0.0f;

    // "Generate Water Tiles": clears, then lays max(columns, 1) by max(rows, 1) tiles.
    void GenerateWaterTiles();
    // "Clear Water Tiles": removes every tile laid that still exists, last first.
    void ClearWaterTiles();

    const std::vector<LaidTile>& WaterTiles() const { return waterTiles_; }

private:
    GameWaterTile* MakeTile(const eng::Vec3& worldPosition);

    std::vector<LaidTile> waterTiles_;
};

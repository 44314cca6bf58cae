#pragma once
// Small sections the village models share: windows that glow at night, doors, chimneys,
// fences, flower beds, little trees and bushes, battlements and towers.

#include <cstdint>

#include "engine/base/math.h"
#include "world/art/mesh_builder.h"

namespace Vornhelm::Art::Details {

// A window on a wall whose outside faces `facing` (+x, -x, +z or -z); `center` is on the
// wall's surface. The frame goes to the body, the pane to the glowing part.
void Window(MeshBuilder& b, eng::Vec3 center, eng::Vec2 size, eng::Vec3 facing, eng::Color frame);
// A door standing on the ground at `center` (bottom middle, on the wall surface).
void Door(MeshBuilder& b, eng::Vec3 center, eng::Vec2 size, eng::Vec3 facing, eng::Color wood);
void Chimney(MeshBuilder& b, eng::Vec3 base, float height);
// A low fence along a straight line on the ground, posts every `spacing` units.
void Fence(MeshBuilder& b, eng::Vec2 from, eng::Vec2 to, float spacing = 1.0f);
// A few flowers around a point, coloured from the seed.
void Flowers(MeshBuilder& b, eng::Vec2 at, float radius, int count, std::uint32_t seed);
// A round tree (trunk and one or two leafy lumps); `scale` 1 is about 4 units tall.
void Tree(MeshBuilder& b, eng::Vec3 base, float scale, std::uint32_t seed, eng::Color leaves);
// A pointed fir, for variety.
void Fir(MeshBuilder& b, eng::Vec3 base, float scale, eng::Color leaves);
void Bush(MeshBuilder& b, eng::Vec3 base, float radius, std::uint32_t seed, eng::Color leaves);
// Battlements: merlons along the top edge of an axis-aligned wall block.
void Battlements(MeshBuilder& b, eng::Vec3 center, eng::Vec3 size, float merlon, eng::Color stone);
// A round tower with a pointed roof, base on the ground; returns the roof tip height.
float Tower(MeshBuilder& b, eng::Vec3 base, float radius, float height, eng::Color wall,
            eng::Color roof, int sides = 8);
// A pennant on a pole standing at `base`.
void Flag(MeshBuilder& b, eng::Vec3 base, float height, eng::Color cloth);
// A soft grassy mound the item stands on, so it reads as planted on the tile.
void GroundPatch(MeshBuilder& b, float radius, eng::Color color, std::uint32_t seed);

}  // namespace Vornhelm::Art::Details

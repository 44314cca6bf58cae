/*
 * Holds compile-time colours that the model builders pass as vertex colours, grouped by what they
 * paint: plants, soil, timber, walls and roofs, stone, water and windows. Being inline constexpr,
 * each constant is one entity shared by every source that includes it. The body material is white,
 * so an edit here shows directly on each model that uses the constant.
 */
#pragma once
// The one warm palette every model is painted from: greens, warm wood, terracotta roofs,
// cream walls, slate stones and blue water.

#include "engine/base/math.h"

namespace Vornhelm::Art::Palette {

using eng::Color;

inline constexpr Color kGrass = Color::Bytes(128, 184, 84);
inline constexpr Color kGrassLight = Color::Bytes(160, 204, 96);
inline constexpr Color kGrassDark = Color::Bytes(92, 150, 70);
inline constexpr Color kLeaf = Color::Bytes(88, 158, 76);
inline constexpr Color kLeafLight = Color::Bytes(134, 190, 84);
inline constexpr Color kLeafDark = Color::Bytes(62, 124, 66);
inline constexpr Color kLeafAutumn = Color::Bytes(226, 164, 72);
// Also paints half of the bush's berries and the outer flowers in the cottage's window box.
inline constexpr Color kBlossom = Color::Bytes(246, 168, 180);
inline constexpr Color kFlowerYellow = Color::Bytes(250, 214, 92);
inline constexpr Color kFlowerWhite = Color::Bytes(248, 244, 232);
inline constexpr Color kFlowerBlue = Color::Bytes(120, 150, 230);

inline constexpr Color kDirt = Color::Bytes(150, 104, 70);
inline constexpr Color kDirtDark = Color::Bytes(116, 78, 56);
inline constexpr Color kPath = Color::Bytes(222, 196, 146);

inline constexpr Color kWood = Color::Bytes(150, 102, 64);
inline constexpr Color kWoodLight = Color::Bytes(188, 138, 88);
inline constexpr Color kWoodDark = Color::Bytes(104, 70, 48);
// The hut's thatched roof passes this together with kThatchDark, so the two should be tuned as a
// pair.
inline constexpr Color kThatch = Color::Bytes(220, 176, 96);
inline constexpr Color kThatchDark = Color::Bytes(186, 140, 74);

inline constexpr Color kWall = Color::Bytes(244, 232, 206);
inline constexpr Color kWallWarm = Color::Bytes(238, 210, 166);
inline constexpr Color kWallShade = Color::Bytes(214, 198, 170);
inline constexpr Color kRoof = Color::Bytes(204, 92, 64);
inline constexpr Color kRoofDark = Color::Bytes(164, 70, 52);
inline constexpr Color kRoofBlue = Color::Bytes(84, 116, 170);
inline constexpr Color kRoofSlate = Color::Bytes(96, 104, 122);
inline constexpr Color kGold = Color::Bytes(250, 200, 72);
// Also the red of the tree's apples and of the bush's other berries, so a new banner colour
// changes the fruit as well.
inline constexpr Color kBanner = Color::Bytes(212, 62, 72);

inline constexpr Color kStone = Color::Bytes(168, 170, 176);
inline constexpr Color kStoneLight = Color::Bytes(196, 198, 204);
inline constexpr Color kSlate = Color::Bytes(118, 126, 142);
inline constexpr Color kSlateDark = Color::Bytes(86, 92, 108);
inline constexpr Color kMoss = Color::Bytes(120, 160, 88);
inline constexpr Color kCrystal = Color::Bytes(150, 210, 236);

inline constexpr Color kWater = Color::Bytes(86, 166, 214);
inline constexpr Color kWaterDeep = Color::Bytes(58, 128, 190);
inline constexpr Color kFoam = Color::Bytes(226, 244, 250);

// Windows by day (a dark warm pane) and the light they give off at night.
inline constexpr Color kWindow = Color::Bytes(92, 96, 120);
// Not a vertex colour in the village models: BodyPart gives it to MakeGlowMaterial, which adds it
// at night, while kWindow is painted on the pane itself.
inline constexpr Color kWindowLit = Color::Bytes(255, 196, 108);

}  // namespace Vornhelm::Art::Palette

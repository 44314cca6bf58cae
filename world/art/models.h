#pragma once
// The game's models, built in code: the ten village tiers, the five obstacle tiers, the board
// tile with its border sections, the sea, the quest marker, the bonus mark, the plate behind
// the tier number and the little island shown behind the menus.
//
// Every builder fills an existing object with child objects that carry MeshRenderers; every
// material has the float "_DayNight" (0 day, 1 night). Items stand on a 10-unit tile with
// their origin at the tile's centre on its top surface and fit within 8 units across.

#include <memory>

#include "engine/base/math.h"
#include "world/art/model.h"

namespace eng {
class SceneObject;
class Sprite;
}  // namespace eng

namespace Vornhelm::Art {

inline constexpr int kVillageTierCount = 10;
inline constexpr int kObstacleTierCount = 5;
inline constexpr float kTileSize = 10.0f;
// How far items may reach across their tile.
inline constexpr float kItemFootprint = 8.0f;

// Child names other code looks up: every item's model (the target of tap bounces and
// shakes) and, below the windmill's model, its sails, which turn about their local z.
inline constexpr const char* kModelChild = "Model";
inline constexpr const char* kSailsChild = "Sails";
// The quest marker's picture of the wanted item (a billboarded SpriteRenderer).
inline constexpr const char* kQuestIconChild = "Icon";
inline constexpr const char* kQuestBadgeChild = "Badge";

// The models as data (tier clamped to the valid range).
Model VillageModel(int tier);
Model ObstacleModel(int tier);
Model TileTopModel();
Model BorderSideModel();
Model BorderCornerModel();
Model BorderCornerOuterModel();
Model WaterTileModel(float size);
Model BonusMarkModel();
Model TierNumberPlateModel();

void BuildVillageItem(eng::SceneObject& root, int tier);
void BuildObstacleItem(eng::SceneObject& root, int tier);
// The tile's 10 x 10 grass top with its dirt below; the origin is the centre of the top.
void BuildTileTop(eng::SceneObject& root);
// Border sections, their origin on the tile's edge where the board puts and turns them:
// a half side reaches 5 units along +x with its cliff facing -z; a convex corner covers 5
// units along -x (facing -z) and 5 along +z (facing +x); a concave corner 5 units along +x
// (facing -z) and 5 along -z (facing +x).
void BuildBorderSide(eng::SceneObject& root);
void BuildBorderCorner(eng::SceneObject& root);
void BuildBorderCornerOuter(eng::SceneObject& root);
// A square of sea `size` units across with its surface at y = 0; neighbouring tiles meet
// without a seam.
void BuildWaterTile(eng::SceneObject& root, float size = 60.0f);
// A badge with the wanted item's picture, both billboarded; the picture goes on the child
// named kQuestIconChild (SetQuestIcon does it).
void BuildQuestMarker(eng::SceneObject& root);
void SetQuestIcon(eng::SceneObject& marker, std::shared_ptr<eng::Sprite> icon);
// A small golden star lying on the ground, about 1.6 units across, centred on the origin.
void BuildBonusMark(eng::SceneObject& root);
// A round plate facing -z for the tier number to stand on, about 1.8 units across.
void BuildTierNumberPlate(eng::SceneObject& root);
// A little floating island with a few tiers on it, centred on the origin, about 30 units
// across; its windmill sails are named kSailsChild.
void BuildMenuShowcase(eng::SceneObject& root);

}  // namespace Vornhelm::Art

/*
 * Each builder gets a model as plain data and passes it to Instantiate, which adds the parts below
 * `root`; existing children are not cleared here, so a second call adds a second set.
 */
#include "world/art/models.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace Vornhelm::Art {

void BuildVillageItem(eng::SceneObject& root, int tier) {
    // Out-of-range tiers go to the nearest end: 12 becomes 9, -1 becomes 0.
    Instantiate(VillageModel(std::clamp(tier, 0, kVillageTierCount - 1)), root);
}

void BuildObstacleItem(eng::SceneObject& root, int tier) {
    // Without the clamp a negative tier would reach ObstacleModel's default case and give the
    // crag, not the pebbles.
    Instantiate(ObstacleModel(std::clamp(tier, 0, kObstacleTierCount - 1)), root);
}

void BuildTileTop(eng::SceneObject& root) {
    Instantiate(TileTopModel(), root);
}

void BuildBorderSide(eng::SceneObject& root) {
    Instantiate(BorderSideModel(), root);
}

void BuildBorderCorner(eng::SceneObject& root) {
    Instantiate(BorderCornerModel(), root);
}

void BuildBorderCornerOuter(eng::SceneObject& root) {
    Instantiate(BorderCornerOuterModel(), root);
}

void BuildWaterTile(eng::SceneObject& root, float size) {
    Instantiate(WaterTileModel(size), root);
}

}  // namespace Vornhelm::Art

// The island behind the menus: a few tiles framed by the same cliff sections as the board,
// with a little village on them from a seedling to the windmill, whose sails turn.
#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "world/art/models.h"
#include "world/decorations/object_rotation.h"

namespace Vornhelm::Art {

namespace {

// Degrees a second: an easy turn in a light breeze, as on the board's windmills.
constexpr float kSailsSpin = 40.0f;

eng::SceneObject& Place(eng::SceneObject& parent, const char* name, const Model& model,
                        eng::Vec3 at, float yaw = 0.0f, float scale = 1.0f) {
    eng::SceneObject& o = parent.scene().Create(name, &parent);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEulerAngles({0, yaw, 0});
    o.transform().SetLocalScale(eng::Vec3(scale));
    Instantiate(model, o);
    return o;
}

}  // namespace

void BuildMenuShowcase(eng::SceneObject& root) {
    // A 3 x 3 island of tiles, centred on the origin.
    const int n = 3;
    const float s = kTileSize;
    eng::SceneObject& island = root.scene().Create("Island", &root);
    Model top = TileTopModel(), side = BorderSideModel(), corner = BorderCornerModel();
    for (int x = 0; x < n; ++x) {
        for (int z = 0; z < n; ++z) {
            eng::Vec3 c((float(x) - 1.0f) * s, 0.0f, (float(z) - 1.0f) * s);
            Place(island, "Tile", top, c);
            float h = s * 0.5f;
            // The same sections, turns and offsets the board gives its edge tiles.
            if (z == 0 && x > 0)
                Place(island, "Side", side, c + eng::Vec3(-h, 0, -h));
            if (z == 0 && x < n - 1)
                Place(island, "Side", side, c + eng::Vec3(0, 0, -h));
            if (z == n - 1 && x < n - 1)
                Place(island, "Side", side, c + eng::Vec3(h, 0, h), 180.0f);
            if (z == n - 1 && x > 0)
                Place(island, "Side", side, c + eng::Vec3(0, 0, h), 180.0f);
            if (x == n - 1 && z > 0)
                Place(island, "Side", side, c + eng::Vec3(h, 0, -h), -90.0f);
            if (x == n - 1 && z < n - 1)
                Place(island, "Side", side, c + eng::Vec3(h, 0, 0), -90.0f);
            if (x == 0 && z > 0)
                Place(island, "Side", side, c + eng::Vec3(-h, 0, 0), 90.0f);
            if (x == 0 && z < n - 1)
                Place(island, "Side", side, c + eng::Vec3(-h, 0, h), 90.0f);
            if (x == n - 1 && z == n - 1)
                Place(island, "NorthEast", corner, c + eng::Vec3(h, 0, h), 270.0f);
            if (x == 0 && z == n - 1)
                Place(island, "WestNorth", corner, c + eng::Vec3(-h, 0, h), 180.0f);
            if (x == n - 1 && z == 0)
                Place(island, "EastSouth", corner, c + eng::Vec3(h, 0, -h), 0.0f);
            if (x == 0 && z == 0)
                Place(island, "SouthWest", corner, c + eng::Vec3(-h, 0, -h), 90.0f);
        }
    }
    eng::SceneObject& village = root.scene().Create("Village", &root);
    eng::SceneObject& windmill = Place(village, "Windmill", VillageModel(6), {s, 0, s}, 0.0f);
    if (eng::SceneObject* sails = windmill.Find(std::string(kModelChild) + "/" + kSailsChild)) {
        auto& turn = windmill.AddComponent<ObjectRotation>();
        turn.objectToRotate = sails;
        turn.rotationAxis = ObjectRotation::AxisRotation::zRotation;
        turn.speed = kSailsSpin;
    }
    Place(village, "HouseWithGarden", VillageModel(5), {0, 0, s}, 0.0f);
    Place(village, "Cottage", VillageModel(4), {-s, 0, s}, 20.0f);
    Place(village, "Hut", VillageModel(3), {-s, 0, 0}, -15.0f);
    Place(village, "Tree", VillageModel(2), {0, 0, 0}, 30.0f);
    Place(village, "Bush", VillageModel(1), {s, 0, 0}, 0.0f);
    Place(village, "Seedling", VillageModel(0), {0, 0, -s}, 0.0f);
    Place(village, "Rock", ObstacleModel(1), {-s, 0, -s}, 40.0f);
    Place(village, "Pebbles", ObstacleModel(0), {s, 0, -s}, 0.0f);
}

}  // namespace Vornhelm::Art

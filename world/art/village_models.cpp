// The ten village tiers, from a seedling to a castle. Each grows out of the one before: more
// ground, more height, more detail, and a silhouette of its own from the high game camera.
// Fronts (doors, sails) face -z and +x, the sides the game camera sees first.
#include <functional>

#include "world/art/details.h"
#include "world/art/models.h"
#include "world/art/palette.h"
#include "world/art/village_material.h"

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace P = Palette;
namespace D = Details;

namespace {

// Outward directions for doors and windows. The front is -z, so a front wall lies at the block's
// centre minus half its depth.
const Vec3 kFront(0, 0, -1), kBack(0, 0, 1), kRight(1, 0, 0), kLeft(-1, 0, 0);

// Turns a finished builder into a named part. Materials go in submesh order, body first and glow
// second, so the glow material is added only when the mesh has a second submesh. Each call makes
// new materials.
ModelPart BodyPart(const MeshBuilder& b, const char* name) {
    ModelPart part;
    part.name = name;
    part.mesh = b.Build(name);
    part.materials.push_back(MakeBodyMaterial());
    if (part.mesh->SubMeshCount() > 1)
        part.materials.push_back(MakeGlowMaterial(P::kWindowLit));
    return part;
}

// Runs the drawing function at once on a fresh builder and wraps the result as a single part named
// kModelChild. Models with a moving piece, such as the windmill, assemble their parts themselves.
Model OnePart(const std::function<void(MeshBuilder&)>& draw) {
    MeshBuilder b;
    draw(b);
    Model m;
    m.parts.push_back(BodyPart(b, kModelChild));
    return m;
}

// Windows along a wall: `count` of them evenly across `width`, centred on `center`.
void WindowRow(MeshBuilder& b, Vec3 center, float width, int count, Vec2 size, Vec3 facing,
               Color frame = P::kWoodLight) {
    // A wall facing along x has its row running along z; other walls have it running along x.
    Vec3 along = std::fabs(facing.x) > 0.5f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    for (int i = 0; i < count; ++i) {
        // The width is measured between the outermost window centres, not their edges: three
        // windows over 2.6 sit at -1.3, 0 and 1.3. A single window stays in the centre, which also
        // avoids dividing by zero.
        float t = count == 1 ? 0.0f : (float(i) / float(count - 1) - 0.5f);
        D::Window(b, center + along * (t * width), size, facing, frame);
    }
}

Model Seedling() {
    return OnePart([](MeshBuilder& b) {
        // The last argument equals the tier number in each of the ten models, from 0 here to 9 for
        // the castle.
        D::GroundPatch(b, 1.9f, P::kGrassDark, 0);
        b.Blob({0, 0.15f, 0}, {1.3f, 0.4f, 1.2f}, P::kDirt, 3, 0.12f, true);
        // A young stem with pairs of leaves opening out and a bud on top, tied to a stake.
        b.Frustum({0, 0.3f, 0}, 0.13f, 0.08f, 1.7f, 5, P::kLeafDark);
        b.Box({0.45f, 1.0f, 0.25f}, {0.12f, 1.8f, 0.12f}, P::kWoodLight);
        // The tie joins the stem at the origin to the stake. The stake stands 0.45 across and 0.25
        // back, about 29 degrees off the x axis, which the turn of -30 follows.
        b.Box({0.22f, 1.25f, 0.12f}, {0.5f, 0.1f, 0.1f}, P::kThatch, -30.0f);
        b.Blob({0.65f, 1.3f, -0.2f}, {0.75f, 0.14f, 0.36f}, P::kLeafLight, 5, 0.1f, false, 25.0f);
        b.Blob({-0.62f, 1.1f, 0.1f}, {0.7f, 0.13f, 0.34f}, P::kLeaf, 6, 0.1f, false, -20.0f);
        b.Blob({-0.3f, 1.65f, -0.45f}, {0.5f, 0.12f, 0.28f}, P::kLeafLight, 7, 0.1f, false, 70.0f);
        b.Blob({0.35f, 1.8f, 0.35f}, {0.48f, 0.12f, 0.26f}, P::kLeaf, 8, 0.1f, false, -60.0f);
        b.Blob({0.0f, 2.1f, 0.0f}, {0.3f, 0.32f, 0.3f}, P::kLeafLight, 9, 0.1f);
        D::Flowers(b, {1.1f, -0.9f}, 0.4f, 3, 1);
        D::Flowers(b, {-1.2f, -0.6f}, 0.3f, 2, 4);
    });
}

Model Bush() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 2.2f, P::kGrassDark, 1);
        D::Bush(b, {0, 0.1f, 0.2f}, 1.85f, 11, P::kLeaf);
        D::Bush(b, {1.2f, 0.1f, -0.7f}, 0.9f, 12, P::kLeafLight);
        D::Bush(b, {-1.1f, 0.1f, -0.6f}, 0.75f, 13, P::kLeafDark);
        // Berries dotted over the front.
        const Vec3 berries[] = {{0.5f, 1.9f, -1.2f}, {-0.6f, 1.5f, -1.25f}, {0.1f, 2.5f, -0.6f},
                                {1.0f, 1.1f, -1.4f}, {-0.2f, 1.0f, -1.55f}, {1.4f, 1.7f, 0.1f}};
        // The bound must match the length of the berry list. Odd entries are red and even ones
        // pink, and each berry gets its own number from 20 to 25.
        for (int i = 0; i < 6; ++i)
            b.Blob(berries[i], Vec3(0.16f), i % 2 ? P::kBanner : P::kBlossom, 20 + i, 0.05f);
        D::Flowers(b, {-1.6f, 1.0f}, 0.4f, 3, 7);
    });
}

Model Tree() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 2.6f, P::kGrassDark, 2);
        D::Tree(b, {0.2f, 0.1f, 0.3f}, 1.3f, 31, P::kLeaf);
        D::Bush(b, {-1.6f, 0.1f, -1.0f}, 0.6f, 32, P::kLeafLight);
        D::Flowers(b, {1.2f, -1.4f}, 0.7f, 4, 3);
        // A few apples in the crown.
        const Vec3 apples[] = {
            {-0.9f, 3.0f, -1.45f}, {0.9f, 2.8f, -1.55f}, {1.75f, 3.4f, -0.1f}, {0.0f, 4.0f, -1.3f}};
        for (int i = 0; i < 4; ++i)
            b.Blob(apples[i], Vec3(0.2f), P::kBanner, 40 + i, 0.05f);
    });
}

Model Hut() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.0f, P::kPath, 3);
        // Log walls on a low stone footing, a thatched pyramid roof.
        b.Box({0, 0.25f, 0}, {3.4f, 0.3f, 3.0f}, P::kStone);
        // Centre 1.55 and height 2.4 put the walls from 0.35 to 2.75. They sink 0.05 into the
        // footing, which ends at 0.4, and the roof starts exactly at their top.
        b.Box({0, 1.55f, 0}, {3.0f, 2.4f, 2.6f}, P::kWoodLight);
        // The log lines reach z -1.33, just 0.03 in front of the wall face at -1.3, so they show
        // as thin ridges instead of sharing its plane.
        for (float y : {0.8f, 1.55f, 2.3f})
            b.Box({0, y, -1.31f}, {3.05f, 0.1f, 0.04f}, P::kWood);
        for (float x : {-1.5f, 1.5f})
            for (float z : {-1.3f, 1.3f})
                b.Box({x, 1.55f, z}, {0.28f, 2.5f, 0.28f}, P::kWoodDark);
        b.Frustum({0, 2.75f, 0}, 2.75f, 0.0f, 2.6f, 4, P::kThatch, 0.0f, P::kThatchDark);
        // A small cap over the peak: the roof ends at 2.75 + 2.6 = 5.35, and the cap runs from
        // 5.05 to 5.65 to cover the tip.
        b.Frustum({0, 5.05f, 0}, 0.35f, 0.0f, 0.6f, 4, P::kThatchDark, 0.0f);
        D::Door(b, {-0.4f, 0.4f, -1.3f}, {0.9f, 1.5f}, kFront, P::kWood);
        D::Window(b, {0.85f, 1.55f, -1.3f}, {0.6f, 0.55f}, kFront, P::kWoodDark);
        D::Window(b, {1.5f, 1.55f, 0.0f}, {0.6f, 0.55f}, kRight, P::kWoodDark);
        // A barrel and a log pile by the door.
        b.Frustum({1.9f, 0.1f, -1.9f}, 0.38f, 0.42f, 0.9f, 8, P::kWood, 0.0f, P::kWoodDark);
        // Logs 0 and 1 stand side by side at z -0.4 and 0.15. Log 2 returns to z -0.4 and is
        // raised by 0.3, one log's height, so it rests on log 0.
        for (int i = 0; i < 3; ++i) {
            b.Frustum({-2.4f, 0.1f + 0.3f * float(i == 2), -0.4f + 0.55f * float(i % 2)}, 0.26f,
                      0.26f, 0.3f, 6, P::kWoodLight);
        }
        D::Bush(b, {-1.8f, 0.1f, 1.8f}, 0.6f, 51, P::kLeaf);
    });
}

// A cottage of cream walls under a terracotta gable; with two storeys it is the taller
// house of the next tier.
void CottageBlock(MeshBuilder& b, Vec3 at, Vec3 size, bool twoStoreys) {
    // Everything up to the matching Pop is in the block's own space, with the ground at y 0 and
    // the centre at the origin, so callers place a whole house through `at` alone.
    b.Push(Translate(at));
    // The footing fills y 0 to 0.5 and sticks out 0.15 on each side. The 0.5 recurs below as the
    // base of walls, posts and door, so those lines must change with it.
    b.Box({0, 0.25f, 0}, {size.x + 0.3f, 0.5f, size.z + 0.3f}, P::kStone);
    b.Box({0, 0.5f + size.y * 0.5f, 0}, size, P::kWall);
    // Top of the walls, where the roof begins: 2.9 for the cottage with walls of 2.4, and 4.1 for
    // the house with walls of 3.6.
    float top = 0.5f + size.y;
    // Timber corner posts and a beam under the eaves.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.Box({x * size.x * 0.5f, 0.5f + size.y * 0.5f, z * size.z * 0.5f},
                  {0.22f, size.y, 0.22f}, P::kWoodDark);
    if (twoStoreys)
        b.Box({0, 0.5f + size.y * 0.5f, 0}, {size.x + 0.06f, 0.18f, size.z + 0.06f}, P::kWoodDark);
    // The roof rises by 0.62 of the depth, 1.98 for a depth of 3.2. The ridge cap and the chimney
    // repeat that factor, so all three must change together. The eaves overhang by 0.35 at the
    // sides and 0.45 at front and back.
    b.GableRoof({0, top, 0}, {size.x + 0.7f, size.z * 0.62f, size.z + 0.9f}, P::kRoof,
                P::kWallWarm);
    // Ridge cap.
    b.Box({0, top + size.z * 0.62f, 0}, {size.x + 0.8f, 0.16f, 0.22f}, P::kRoofDark);
    // Window heights follow the wall height. A single storey of 2.4 centres them near 0.5 + 1.2 =
    // 1.7; two storeys in 3.6 give about 1.47 below and 3.16 above, on either side of the middle
    // beam at 2.3.
    float lower = 0.5f + (twoStoreys ? size.y * 0.27f : size.y * 0.5f);
    float upper = 0.5f + size.y * 0.74f;
    // Half extents, which place each door and window on the face of its wall.
    float hx = size.x * 0.5f, hz = size.z * 0.5f;
    D::Door(b, {-size.x * 0.18f, 0.5f, -hz}, {0.9f, 1.6f}, kFront, P::kWood);
    D::Window(b, {size.x * 0.24f, lower + (twoStoreys ? 0.1f : 0.2f), -hz}, {0.7f, 0.65f}, kFront,
              P::kWoodLight);
    WindowRow(b, {hx, lower + 0.1f, 0}, size.z * 0.45f, 2, {0.6f, 0.6f}, kRight);
    WindowRow(b, {-hx, lower + 0.1f, 0}, size.z * 0.45f, 1, {0.6f, 0.6f}, kLeft);
    D::Window(b, {0, lower + 0.1f, hz}, {0.7f, 0.65f}, kBack, P::kWoodLight);
    // The upper floor has windows at the front, right and back; the left wall keeps just its
    // single lower one.
    if (twoStoreys) {
        WindowRow(b, {0, upper, -hz}, size.x * 0.55f, 2, {0.65f, 0.6f}, kFront);
        WindowRow(b, {hx, upper, 0}, size.z * 0.45f, 2, {0.6f, 0.6f}, kRight);
        WindowRow(b, {0, upper, hz}, size.x * 0.55f, 2, {0.65f, 0.6f}, kBack);
    }
    // A flower box under the front window.
    b.Box({size.x * 0.24f, lower - 0.45f, -hz - 0.2f}, {0.9f, 0.2f, 0.3f}, P::kWood);
    for (int i = 0; i < 3; ++i)
        b.Blob({size.x * 0.24f - 0.3f + 0.3f * float(i), lower - 0.28f, -hz - 0.22f}, Vec3(0.13f),
               i == 1 ? P::kFlowerYellow : P::kBlossom, 60 + i, 0.05f);
    D::Chimney(b, {hx * 0.55f, top + 0.2f, hz * 0.35f}, size.z * 0.62f + 0.6f);
    // Ends the block's space; without it, whatever the caller draws next would be shifted by `at`.
    b.Pop();
}

Model Cottage() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.5f, P::kGrassLight, 4);
        b.Box({-0.4f, 0.1f, -2.5f}, {1.0f, 0.06f, 1.4f}, P::kPath);
        // The block sits at y 0.1, the height at which most other things on the ground patch
        // start.
        CottageBlock(b, {0, 0.1f, 0.1f}, {4.0f, 2.4f, 3.2f}, false);
        D::Bush(b, {2.5f, 0.1f, -1.6f}, 0.65f, 71, P::kLeaf);
        D::Bush(b, {-2.6f, 0.1f, 1.5f}, 0.55f, 72, P::kLeafLight);
        D::Flowers(b, {1.4f, -2.6f}, 0.6f, 4, 8);
    });
}

Model HouseWithGarden() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.95f, P::kGrassLight, 5);
        // Moving the block moves its door too: -0.7 - 4.0 * 0.18 gives x -1.42, and the garden
        // path is centred at -1.4 to meet it.
        CottageBlock(b, {-0.7f, 0.1f, 0.8f}, {4.0f, 3.6f, 3.2f}, true);
        // The garden in front: a fence, a path, beds of flowers, a small apple tree.
        b.Box({-1.4f, 0.12f, -2.3f}, {1.0f, 0.05f, 2.4f}, P::kPath);
        // The two front runs leave a gateway from x -2.0 to -0.8. The path fills -1.9 to -0.9, so
        // it passes between the fence ends with 0.1 to spare on each side.
        D::Fence(b, {-3.3f, -3.3f}, {-2.0f, -3.3f}, 0.7f);
        D::Fence(b, {-0.8f, -3.3f}, {3.3f, -3.3f}, 0.7f);
        D::Fence(b, {3.3f, -3.3f}, {3.3f, 0.5f}, 0.7f);
        b.Box({0.9f, 0.2f, -2.2f}, {2.2f, 0.2f, 1.1f}, P::kDirtDark);
        D::Flowers(b, {0.9f, -2.2f}, 0.9f, 7, 9);
        D::Tree(b, {2.4f, 0.1f, -1.0f}, 0.72f, 81, P::kLeafLight);
        D::Bush(b, {-3.1f, 0.1f, 2.6f}, 0.6f, 82, P::kLeaf);
    });
}

// Built as two parts so that the sails can turn while the tower stands still.
Model Windmill() {
    MeshBuilder b;
    D::GroundPatch(b, 3.4f, P::kGrass, 6);
    // The tower is a stack in which each base continues from the piece below: the stone ends at
    // 0.1 + 1.1 = 1.2, the wall at 6.8 inside the upper band, and the roof starts at 6.9. A new
    // height means moving everything above it. The shared turn of 22.5 degrees, half of one of the
    // eight sides, keeps the edges in line.
    b.Frustum({0, 0.1f, 0}, 2.5f, 2.4f, 1.1f, 8, P::kStone, 22.5f);
    b.Frustum({0, 1.2f, 0}, 2.05f, 1.35f, 5.6f, 8, P::kWall, 22.5f);
    // Timber bands around the tower.
    b.Frustum({0, 3.4f, 0}, 1.8f, 1.76f, 0.2f, 8, P::kWoodDark, 22.5f);
    b.Frustum({0, 6.6f, 0}, 1.45f, 1.5f, 0.3f, 8, P::kWoodDark, 22.5f);
    b.Frustum({0, 6.9f, 0}, 1.7f, 0.0f, 2.2f, 8, P::kRoof, 22.5f, P::kRoofDark);
    b.Box({0, 9.15f, 0}, {0.16f, 0.5f, 0.16f}, P::kGold);
    D::Door(b, {0, 1.15f, -2.0f}, {1.0f, 1.7f}, kFront, P::kWood);
    // The wall narrows from radius 2.05 to 1.35 over its height, so an opening's distance from the
    // axis depends on its height. At 4.4 the radius is about 1.65 and this window sits at 1.62;
    // the lower one on the right sits further out, at 1.75.
    D::Window(b, {0, 4.4f, -1.62f}, {0.55f, 0.65f}, kFront, P::kWoodLight);
    D::Window(b, {1.75f, 2.6f, 0}, {0.55f, 0.65f}, kRight, P::kWoodLight);
    D::Window(b, {-1.62f, 4.6f, 0}, {0.5f, 0.6f}, kLeft, P::kWoodLight);
    // The hub the sails turn on.
    b.Box({0, 6.1f, -1.55f}, {0.45f, 0.45f, 0.9f}, P::kWoodDark);
    // Flour sacks by the door.
    b.Blob({1.5f, 0.5f, -2.6f}, {0.4f, 0.45f, 0.35f}, P::kWallWarm, 91, 0.1f);
    b.Blob({2.1f, 0.45f, -2.3f}, {0.35f, 0.4f, 0.32f}, P::kWall, 92, 0.1f);
    D::Flowers(b, {-2.3f, -2.2f}, 0.7f, 4, 10);
    Model m;
    m.parts.push_back(BodyPart(b, kModelChild));

    // Four sails in the xy plane, turning about the hub's z axis.
    MeshBuilder s;
    // The sails are modelled around their own origin, so turning the part turns them about the hub
    // and not about the foot of the mill.
    s.Box({0, 0, 0}, {0.55f, 0.55f, 0.3f}, P::kWoodDark);
    for (int i = 0; i < 4; ++i) {
        // Gives angles of 15, 105, 195 and 285 degrees. The Pop at the end of each pass matters,
        // since without it the turns would add up.
        s.Push(glm::mat4_cast(eng::EulerToQuat({0, 0, 90.0f * float(i) + 15.0f})));
        s.Box({0, 1.85f, 0}, {0.16f, 3.5f, 0.12f}, P::kWoodDark);
        // The cloth lies on one side of the spar, from x 0.06 to 0.78, and overlaps the spar's
        // edge at 0.08 so that no gap shows.
        s.Box({0.42f, 2.2f, 0.02f}, {0.72f, 2.6f, 0.05f}, P::kWall);
        for (float y : {1.2f, 2.0f, 2.8f})
            s.Box({0.42f, y, -0.03f}, {0.78f, 0.06f, 0.05f}, P::kWood);
        s.Pop();
    }
    ModelPart sails = BodyPart(s, kSailsChild);
    // Same height as the hub box, whose front is at z -2.0. The centre piece reaches back to -1.95
    // and so overlaps the hub slightly.
    sails.position = {0, 6.1f, -2.1f};
    // Refers to the tower, which is why the body has to be pushed into the list first.
    sails.parent = 0;
    m.parts.push_back(std::move(sails));
    return m;
}

Model Chapel() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.95f, P::kGrass, 7);
        b.Box({0, 0.12f, -2.9f}, {1.2f, 0.06f, 1.6f}, P::kPath);
        // The nave runs back along z from the bell tower at the front.
        b.Box({0, 0.3f, 0.7f}, {3.6f, 0.4f, 5.0f}, P::kStone);
        b.Box({0, 2.0f, 0.8f}, {3.2f, 3.0f, 4.6f}, P::kWall);
        // The quarter turn makes the ridge run along z with the nave; without a turn it runs along
        // x, as the cottage's ridge cap shows.
        b.GableRoof({0, 3.5f, 0.8f}, {3.8f, 2.0f, 5.0f}, P::kRoof, P::kWallWarm, 90.0f);
        // Windows are 1.2 apart and the buttresses stand 0.6 further along, halfway between them.
        // Only the +x wall gets buttresses.
        for (float z : {-0.4f, 0.8f, 2.0f}) {
            D::Window(b, {1.6f, 2.2f, z}, {0.45f, 1.2f}, kRight, P::kStoneLight);
            D::Window(b, {-1.6f, 2.2f, z}, {0.45f, 1.2f}, kLeft, P::kStoneLight);
            b.Box({1.75f, 1.4f, z + 0.6f}, {0.3f, 2.2f, 0.3f}, P::kStoneLight);
        }
        // The tower: stone, a belfry opening, a slate spire with a golden tip.
        b.Box({0, 0.3f, -1.9f}, {2.3f, 0.4f, 2.3f}, P::kStone);
        b.Box({0, 3.0f, -1.9f}, {2.0f, 5.4f, 2.0f}, P::kWallWarm);
        b.Box({0, 5.9f, -1.9f}, {2.2f, 0.3f, 2.2f}, P::kStoneLight);
        // Shapes drawn from here on join the glowing part until Body is set again; leaving it on
        // would make the spire and walls shine at night as well.
        b.SetPart(MeshPart::Glow);
        // Two crossed boxes make all four belfry openings. Each is 2.04 long against the tower's
        // 2.0, so its ends show 0.02 beyond opposite faces.
        b.Box({0, 4.9f, -1.9f}, {2.04f, 0.9f, 0.8f}, P::kWindow);
        b.Box({0, 4.9f, -1.9f}, {0.8f, 0.9f, 2.04f}, P::kWindow);
        b.SetPart(MeshPart::Body);
        b.Blob({0, 4.85f, -1.9f}, {0.35f, 0.4f, 0.35f}, P::kGold, 101, 0.05f);
        b.Frustum({0, 6.05f, -1.9f}, 1.5f, 0.0f, 3.4f, 4, P::kRoofSlate, 0.0f);
        b.Box({0, 9.7f, -1.9f}, {0.12f, 0.9f, 0.12f}, P::kGold);
        b.Box({0, 9.85f, -1.9f}, {0.55f, 0.12f, 0.12f}, P::kGold);
        D::Door(b, {0, 0.5f, -2.9f}, {0.9f, 1.7f}, kFront, P::kWood);
        // A round window over the door.
        b.SetPart(MeshPart::Glow);
        b.Frustum({0, 3.3f, -2.92f}, 0.5f, 0.5f, 0.06f, 8, P::kWindow, 0.0f);
        b.SetPart(MeshPart::Body);
        b.Box({0, 3.3f, -2.9f}, {1.25f, 1.25f, 0.05f}, P::kStoneLight, 0.0f);
        D::Fir(b, {2.8f, 0.1f, -2.2f}, 1.0f, P::kLeafDark);
        D::Bush(b, {-2.6f, 0.1f, -2.4f}, 0.6f, 102, P::kLeaf);
        D::Flowers(b, {-2.7f, 2.4f}, 0.7f, 4, 11);
    });
}

Model Manor() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.98f, P::kGrassLight, 8);
        // A gravel forecourt with a fountain.
        b.Box({0, 0.12f, -2.5f}, {3.4f, 0.06f, 2.2f}, P::kPath);
        b.Frustum({0, 0.1f, -2.6f}, 0.8f, 0.8f, 0.35f, 8, P::kStoneLight);
        b.SetPart(MeshPart::Body);
        b.Frustum({0, 0.4f, -2.6f}, 0.62f, 0.62f, 0.04f, 8, P::kWater);
        b.Frustum({0, 0.4f, -2.6f}, 0.12f, 0.1f, 0.8f, 6, P::kStoneLight);
        // The main house: two storeys of cream under a blue hipped roof.
        b.Box({0, 0.3f, 0.9f}, {5.8f, 0.4f, 3.0f}, P::kStone);
        // The walls span y 0.5 to 4.1, from the top of the footing to the start of the roof.
        b.Box({0, 2.3f, 0.9f}, {5.4f, 3.6f, 2.6f}, P::kWall);
        b.Box({0, 2.3f, 0.9f}, {5.46f, 0.16f, 2.66f}, P::kStoneLight);
        b.GableRoof({0, 4.1f, 0.9f}, {5.9f, 1.9f, 3.2f}, P::kRoofBlue, P::kWall);
        // Wings forward on both sides.
        for (float x : {-2.2f, 2.2f}) {
            // Each wing reaches back to z -0.2, past the main front wall at -0.4, so the two
            // volumes join without a gap.
            b.Box({x, 1.6f, -1.1f}, {1.6f, 3.0f, 1.8f}, P::kWallWarm);
            b.Frustum({x, 3.1f, -1.1f}, 1.45f, 0.2f, 1.5f, 4, P::kRoofBlue, 0.0f, P::kRoofSlate);
            D::Window(b, {x, 1.3f, -2.0f}, {0.6f, 0.75f}, kFront, P::kWall);
            D::Window(b, {x, 2.5f, -2.0f}, {0.6f, 0.65f}, kFront, P::kWall);
            // The sign of x picks the outer wall: the wing at 2.2 gets its side window at 3.0
            // facing right, the other at -3.0 facing left.
            D::Window(b, {x + (x > 0 ? 0.8f : -0.8f), 1.9f, -1.1f}, {0.55f, 0.7f},
                      x > 0 ? kRight : kLeft, P::kWall);
        }
        // Centres at -0.9 and 0.9 leave the middle free for the door, which is 1.0 wide.
        WindowRow(b, {0, 1.4f, -0.4f}, 1.8f, 2, {0.55f, 0.8f}, kFront, P::kWall);
        WindowRow(b, {0, 3.2f, -0.4f}, 2.6f, 3, {0.55f, 0.7f}, kFront, P::kWall);
        WindowRow(b, {2.7f, 3.2f, 0.9f}, 1.2f, 2, {0.5f, 0.65f}, kRight, P::kWall);
        WindowRow(b, {0, 2.3f, 2.2f}, 3.6f, 4, {0.55f, 0.75f}, kBack, P::kWall);
        D::Door(b, {0, 0.5f, -0.4f}, {1.0f, 1.5f}, kFront, P::kWoodDark);
        b.Box({0, 2.15f, -0.6f}, {1.6f, 0.14f, 0.5f}, P::kStoneLight);
        // A clock tower over the middle.
        b.Box({0, 6.0f, 0.9f}, {1.3f, 2.0f, 1.3f}, P::kWall);
        b.SetPart(MeshPart::Glow);
        b.Frustum({0, 6.3f, 0.22f}, 0.38f, 0.38f, 0.05f, 8, P::kFlowerWhite, 0.0f);
        b.SetPart(MeshPart::Body);
        b.Box({0, 6.3f, 0.25f}, {0.95f, 0.95f, 0.04f}, P::kGold);
        b.Frustum({0, 7.0f, 0.9f}, 1.05f, 0.0f, 2.4f, 4, P::kRoofBlue, 0.0f);
        D::Flag(b, {0, 9.3f, 0.9f}, 1.3f, P::kBanner);
        D::Chimney(b, {-1.8f, 4.5f, 1.5f}, 1.6f);
        D::Chimney(b, {1.8f, 4.5f, 1.5f}, 1.6f);
        // Clipped hedges and little cone trees along the court.
        b.Box({-2.5f, 0.45f, -3.3f}, {2.2f, 0.7f, 0.6f}, P::kLeafDark);
        b.Box({2.5f, 0.45f, -3.3f}, {2.2f, 0.7f, 0.6f}, P::kLeafDark);
        for (float x : {-3.5f, 3.5f})
            b.Frustum({x, 0.1f, 2.6f}, 0.55f, 0.0f, 2.2f, 6, P::kLeaf, 10.0f);
    });
}

Model Castle() {
    return OnePart([](MeshBuilder& b) {
        D::GroundPatch(b, 3.99f, P::kGrass, 9);
        // Half the side of the walled square. Walls, corner towers and gatehouse all derive from
        // it, but the keep and its yard have fixed positions.
        const float r = 3.0f;
        // Curtain walls between four round corner towers.
        b.Box({0, 1.35f, -r}, {2.0f * r, 2.5f, 0.8f}, P::kStoneLight);
        b.Box({0, 1.35f, r}, {2.0f * r, 2.5f, 0.8f}, P::kStoneLight);
        b.Box({-r, 1.35f, 0}, {0.8f, 2.5f, 2.0f * r}, P::kStoneLight);
        b.Box({r, 1.35f, 0}, {0.8f, 2.5f, 2.0f * r}, P::kStoneLight);
        // Battlements take the same centre and size as the block they crown, here and on the
        // gatehouse and keep, so both calls must be edited together.
        D::Battlements(b, {0, 1.35f, -r}, {2.0f * r, 2.5f, 0.8f}, 0.4f, P::kStone);
        D::Battlements(b, {0, 1.35f, r}, {2.0f * r, 2.5f, 0.8f}, 0.4f, P::kStone);
        D::Battlements(b, {-r, 1.35f, 0}, {0.8f, 2.5f, 2.0f * r}, 0.4f, P::kStone);
        D::Battlements(b, {r, 1.35f, 0}, {0.8f, 2.5f, 2.0f * r}, 0.4f, P::kStone);
        for (float x : {-r, r})
            for (float z : {-r, r})
                D::Tower(b, {x, 0.1f, z}, 0.85f, 4.0f, P::kWall, P::kRoof);
        // The gatehouse: a wooden gate under a banner.
        b.Box({0, 1.8f, -r - 0.1f}, {2.0f, 3.4f, 1.1f}, P::kWallWarm);
        D::Battlements(b, {0, 1.8f, -r - 0.1f}, {2.0f, 3.4f, 1.1f}, 0.35f, P::kStone);
        D::Door(b, {0, 0.1f, -r - 0.65f}, {1.2f, 1.9f}, kFront, P::kWoodDark);
        b.Box({0, 2.75f, -r - 0.7f}, {0.8f, 1.0f, 0.05f}, P::kBanner);
        // The keep in the yard, with the great tower rising from it.
        b.Box({0.2f, 0.1f, 0.5f}, {4.2f, 0.1f, 4.2f}, P::kPath);
        // Spans y 0.1 to 5.7, and the great tower starts at 5.7. The window rows below use its
        // faces: z -0.9 in front, x 1.9 on the right and x -1.3 on the left.
        b.Box({0.3f, 2.9f, 0.6f}, {3.2f, 5.6f, 3.0f}, P::kWall);
        D::Battlements(b, {0.3f, 2.9f, 0.6f}, {3.2f, 5.6f, 3.0f}, 0.4f, P::kStoneLight);
        WindowRow(b, {0.3f, 3.6f, -0.9f}, 1.6f, 2, {0.5f, 0.8f}, kFront, P::kStoneLight);
        WindowRow(b, {0.3f, 1.9f, -0.9f}, 1.6f, 2, {0.5f, 0.7f}, kFront, P::kStoneLight);
        WindowRow(b, {1.9f, 3.6f, 0.6f}, 1.6f, 2, {0.5f, 0.8f}, kRight, P::kStoneLight);
        WindowRow(b, {1.9f, 1.9f, 0.6f}, 1.6f, 2, {0.5f, 0.7f}, kRight, P::kStoneLight);
        WindowRow(b, {-1.3f, 3.6f, 0.6f}, 1.6f, 2, {0.5f, 0.8f}, kLeft, P::kStoneLight);
        // The returned height places the flag and the golden tip, so both follow when the tower's
        // height changes.
        float tip = D::Tower(b, {-0.4f, 5.7f, 1.1f}, 1.0f, 3.4f, P::kWallWarm, P::kRoofBlue);
        D::Window(b, {-0.4f, 7.7f, 0.12f}, {0.5f, 0.8f}, kFront, P::kStoneLight);
        D::Flag(b, {-0.4f, tip - 0.1f, 1.1f}, 1.5f, P::kBanner);
        b.Box({-0.4f, tip - 0.05f, 1.1f}, Vec3(0.3f), P::kGold);
    });
}

}  // namespace

// Builds a new model with its own meshes and materials on each call. Tiers 0 to 8 have their own
// case; 9 and any other value, negative ones included, give the castle.
Model VillageModel(int tier) {
    switch (tier) {
        case 0:
            return Seedling();
        case 1:
            return Bush();
        case 2:
            return Tree();
        case 3:
            return Hut();
        case 4:
            return Cottage();
        case 5:
            return HouseWithGarden();
        case 6:
            return Windmill();
        case 7:
            return Chapel();
        case 8:
            return Manor();
        default:
            return Castle();
    }
}

}  // namespace Vornhelm::Art

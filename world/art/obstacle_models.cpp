// The five obstacle tiers, all of slate and moss: pebbles, a rock, a boulder, a standing
// stone and a crag. Grey and angular, so they never read as part of the village.
#include <memory>
#include <vector>

#include "world/art/details.h"
#include "world/art/models.h"
#include "world/art/palette.h"
#include "world/art/village_material.h"

namespace Vornhelm::Art {

using eng::Vec3;
namespace P = Palette;

namespace {

Model Wrap(const MeshBuilder& b) {
    auto mesh = b.Build(kModelChild);
    std::vector<std::shared_ptr<eng::Material>> materials = {MakeBodyMaterial()};
    if (mesh->SubMeshCount() > 1)
        materials.push_back(MakeGlowMaterial(P::kCrystal, 1.6f));
    return OnePartModel(kModelChild, std::move(mesh), std::move(materials));
}

// A rock: a lumpy blob sunk a little into the ground, with a cap of moss on top.
void Rock(MeshBuilder& b, Vec3 at, Vec3 radii, std::uint32_t seed, bool moss, float yaw = 0.0f) {
    b.Blob(at, radii, P::kSlate, seed, 0.22f, false, yaw);
    if (moss) {
        b.Blob(at + Vec3(0, radii.y * 0.72f, 0), radii * Vec3(0.62f, 0.3f, 0.62f), P::kMoss,
               seed + 1u, 0.15f, false, yaw);
    }
}

Model Pebbles() {
    MeshBuilder b;
    Rock(b, {0.3f, 0.25f, 0.1f}, {0.75f, 0.5f, 0.6f}, 201, false, 20.0f);
    b.Blob({-0.9f, 0.2f, -0.4f}, {0.5f, 0.35f, 0.45f}, P::kStone, 202, 0.2f);
    b.Blob({-0.2f, 0.15f, -1.1f}, {0.35f, 0.25f, 0.35f}, P::kSlateDark, 203, 0.2f);
    b.Blob({1.0f, 0.13f, -0.9f}, {0.3f, 0.22f, 0.28f}, P::kStoneLight, 204, 0.2f);
    b.Blob({-0.6f, 0.12f, 0.9f}, {0.28f, 0.2f, 0.3f}, P::kSlate, 205, 0.2f);
    b.Blob({0.6f, 0.1f, 1.1f}, {0.5f, 0.12f, 0.4f}, P::kGrassDark, 206, 0.1f);
    return Wrap(b);
}

Model SingleRock() {
    MeshBuilder b;
    Rock(b, {0, 0.8f, 0.1f}, {1.6f, 1.3f, 1.4f}, 211, true, 15.0f);
    b.Blob({1.4f, 0.25f, -1.0f}, {0.5f, 0.4f, 0.45f}, P::kStone, 212, 0.2f);
    b.Blob({-1.3f, 0.2f, -0.9f}, {0.38f, 0.3f, 0.35f}, P::kSlateDark, 213, 0.2f);
    return Wrap(b);
}

Model Boulder() {
    MeshBuilder b;
    Rock(b, {0.2f, 1.5f, 0.3f}, {2.3f, 2.0f, 2.1f}, 221, true, 40.0f);
    Rock(b, {-1.8f, 0.6f, -1.3f}, {1.0f, 0.8f, 0.9f}, 222, false);
    b.Blob({1.9f, 0.35f, -1.6f}, {0.6f, 0.45f, 0.55f}, P::kStone, 223, 0.2f);
    b.Blob({-0.4f, 0.2f, -2.3f}, {0.4f, 0.3f, 0.35f}, P::kSlateDark, 224, 0.2f);
    Details::Bush(b, {2.1f, 0.0f, 1.4f}, 0.5f, 225, P::kGrassDark);
    return Wrap(b);
}

Model StandingStone() {
    MeshBuilder b;
    b.Blob({0, 0.25f, 0}, {2.6f, 0.5f, 2.4f}, P::kSlateDark, 231, 0.2f);
    // The pillar: stacked, slightly twisted blocks narrowing upward.
    b.Frustum({0.1f, 0.3f, 0.2f}, 1.35f, 1.0f, 3.4f, 5, P::kSlate, 10.0f);
    b.Frustum({0.15f, 3.7f, 0.25f}, 1.0f, 0.65f, 2.0f, 5, P::kStone, 30.0f);
    b.Frustum({0.2f, 5.7f, 0.3f}, 0.65f, 0.0f, 1.0f, 5, P::kSlate, 45.0f);
    b.Blob({0.1f, 3.65f, 0.2f}, {1.15f, 0.3f, 1.15f}, P::kMoss, 232, 0.2f);
    Rock(b, {-1.9f, 0.7f, -1.0f}, {0.9f, 0.9f, 0.8f}, 233, true);
    Rock(b, {1.8f, 0.5f, -1.4f}, {0.7f, 0.6f, 0.6f}, 234, false);
    return Wrap(b);
}

Model Crag() {
    MeshBuilder b;
    b.Blob({0, 0.6f, 0.2f}, {3.8f, 1.2f, 3.5f}, P::kSlateDark, 241, 0.2f);
    // A cluster of jagged spires.
    b.Frustum({0.4f, 0.6f, 0.8f}, 1.9f, 0.0f, 7.6f, 5, P::kSlate, 12.0f);
    b.Frustum({-1.5f, 0.5f, -0.2f}, 1.5f, 0.0f, 5.2f, 5, P::kStone, 40.0f);
    b.Frustum({1.7f, 0.5f, -0.9f}, 1.2f, 0.0f, 4.0f, 4, P::kSlate, 25.0f);
    b.Frustum({-0.2f, 0.5f, 2.2f}, 1.3f, 0.0f, 4.6f, 5, P::kSlateDark, 5.0f);
    // Moss on the shoulders and a vein of pale crystal that glints at night.
    b.Blob({-1.2f, 1.6f, -0.9f}, {1.2f, 0.35f, 1.0f}, P::kMoss, 242, 0.2f);
    b.Blob({1.8f, 1.3f, 0.6f}, {1.0f, 0.3f, 1.1f}, P::kMoss, 243, 0.2f);
    b.SetPart(MeshPart::Glow);
    b.Frustum({1.2f, 0.8f, -2.0f}, 0.35f, 0.0f, 1.6f, 4, P::kCrystal, 20.0f);
    b.Frustum({0.7f, 0.8f, -2.3f}, 0.25f, 0.0f, 1.0f, 4, P::kCrystal, 60.0f);
    b.SetPart(MeshPart::Body);
    Rock(b, {-2.6f, 0.45f, -2.2f}, {0.7f, 0.55f, 0.6f}, 244, false);
    Rock(b, {2.7f, 0.35f, 2.0f}, {0.6f, 0.45f, 0.5f}, 245, true);
    return Wrap(b);
}

}  // namespace

Model ObstacleModel(int tier) {
    switch (tier) {
        case 0:
            return Pebbles();
        case 1:
            return SingleRock();
        case 2:
            return Boulder();
        case 3:
            return StandingStone();
        default:
            return Crag();
    }
}

}  // namespace Vornhelm::Art

/*
 * GenerateWaterTiles removes the previous grid, lays one tile as a sample, measures it, moves it
 * to the first corner and fills in the rest around it. The helpers above the class methods do the
 * measuring, from mesh vertices if possible, then a box collider, then the renderer's world
 * bounds. MakeTile records each tile in waterTiles_, the list that ClearWaterTiles uses to find
 * what to destroy.
 */
#include "world/decorations/game_water.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "world/decorations/game_water_tile.h"

namespace {

struct Footprint {
    float width = 0.0f;
    float depth = 0.0f;
};

// The extent of a local box, carried into the world, along the two grid axes.
Footprint Project(const eng::Bounds& local, const eng::Mat4& toWorld, const eng::Vec3& axisX,
                  const eng::Vec3& axisZ) {
    // The ranges start inverted, so the first corner sets both ends of each.
    float minX = std::numeric_limits<float>::max(), maxX = std::numeric_limits<float>::lowest();
    float minZ = minX, maxZ = maxX;
    const eng::Vec3 lo = local.Min();
    const eng::Vec3 hi = local.Max();
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the counter picks the low or high side of one axis: corner 5 is binary 101,
        // giving hi.x, lo.y, hi.z. All eight are needed because a rotated box can have its extreme
        // along a grid axis at any of them.
        const eng::Vec3 p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                          (corner & 4) ? hi.z : lo.z);
        const eng::Vec3 world(toWorld * eng::Vec4(p, 1.0f));
        const float x = glm::dot(world, axisX);
        const float z = glm::dot(world, axisZ);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minZ = std::min(minZ, z);
        maxZ = std::max(maxZ, z);
    }
    return {maxX - minX, maxZ - minZ};
}

// The box around a mesh's vertices, whether or not its bounds were brought up to date.
std::optional<eng::Bounds> MeshBox(const eng::Mesh& mesh) {
    // Without vertices there is no box, and Measure moves on to the collider.
    if (mesh.positions.empty())
        return std::nullopt;
    eng::Vec3 lo = mesh.positions.front();
    eng::Vec3 hi = lo;
    for (const eng::Vec3& p : mesh.positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return eng::Bounds::MinMax(lo, hi);
}

// The visual's mesh (its own, else a descendant's), with the transform it is drawn by.
const eng::MeshRenderer* FindMesh(const eng::Renderer& renderer) {
    // The renderer's own mesh wins even if it has no vertices, whereas a descendant's mesh is
    // taken only if it has some.
    if (auto* own = dynamic_cast<const eng::MeshRenderer*>(&renderer); own && own->GetMesh())
        return own;
    for (const eng::MeshRenderer* below :
         renderer.gameObject().GetComponentsInChildren<eng::MeshRenderer>(true)) {
        if (below->GetMesh() && !below->GetMesh()->positions.empty())
            return below;
    }
    return nullptr;
}

Footprint Measure(const eng::Renderer& renderer, const eng::Vec3& axisX, const eng::Vec3& axisZ) {
    if (const eng::MeshRenderer* drawn = FindMesh(renderer)) {
        // The matrix comes from the object that holds the mesh, which may be a descendant with its
        // own scale and rotation.
        if (auto box = MeshBox(*drawn->GetMesh()))
            return Project(*box, drawn->transform().LocalToWorldMatrix(), axisX, axisZ);
    }
    if (const auto* collider = renderer.gameObject().GetComponentInChildren<eng::BoxCollider>(true))
        return Project(collider->LocalBounds(), collider->transform().LocalToWorldMatrix(), axisX,
                       axisZ);
    const eng::Vec3 size = renderer.WorldBounds().Size();
    // Bounds that are flat in z, as for an upright quad, give their height as the depth instead.
    return {size.x, size.z > GameWater::kMinFootprint ? size.z : size.y};
}

}  // namespace

GameWaterTile* GameWater::MakeTile(const eng::Vec3& worldPosition) {
    eng::SceneObject* copy = eng::Instantiate(tilePrefab, worldPosition,
                                              eng::Quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
    if (!copy)
        return nullptr;
    // The marker is what the tool lists; a template without one still gets it.
    GameWaterTile* tile = copy->GetComponent<GameWaterTile>();
    if (!tile)
        tile = &copy->AddComponent<GameWaterTile>();
    // Recorded even if a later step of the generation fails, so the next clear still removes it.
    waterTiles_.push_back({tile, tile->Handle()});
    return tile;
}

void GameWater::GenerateWaterTiles() {
    if (tilePrefab.Empty()) {
        eng::log::Error("GameWater: Missing tilePrefab");
        return;
    }
    ClearWaterTiles();

    const eng::Vec3 origin = transform().Position();
    // The size is unknown until a tile exists, so this one is laid at a provisional height of 0
    // and moved once the grid's start is known.
    GameWaterTile* first = MakeTile({origin.x, 0.0f, origin.z});
    if (!first)
        return;

    const eng::Renderer* visual = nullptr;
    for (const eng::Renderer* r :
         first->gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        if (r->Enabled()) {
            visual = r;
            break;
        }
    }
    if (!visual) {
        eng::log::Error("GameWater: Couldn't find a Renderer on the tile instance.");
        return;
    }

    // The grid runs along the visual's own heading, so turned tiles still line up.
    const float yaw = visual->transform().EulerAngles().y;
    // Only the yaw is used, which keeps both axes level: a visual that is pitched to lie flat does
    // not tilt the grid.
    const eng::Quat heading = eng::EulerToQuat({0.0f, yaw, 0.0f});
    const eng::Vec3 axisX = heading * eng::kRight;
    const eng::Vec3 axisZ = heading * eng::kForward;

    const Footprint size = Measure(*visual, axisX, axisZ);
    // Written as a negated comparison so that a NaN size is rejected as well as a tiny one.
    if (!(size.width > kMinFootprint) || !(size.depth > kMinFootprint)) {
        eng::log::Error(
            "GameWater: Couldn't measure the tile's footprint from its visual's mesh or box "
            "collider (width {0}, depth {1}).",
            size.width, size.depth);
        return;
    }

    const int c = std::max(columns, 1);
    const int r = std::max(rows, 1);
    // Steps back half the span between the first and last tile centres on each axis. With 5
    // columns of width 2 and no yaw, x starts at origin.x - 4 and the centres fall at -4, -2, 0, 2
    // and 4 from it. The height is reflectionOffset alone; the object's own y plays no part.
    const eng::Vec3 start = eng::Vec3(origin.x, reflectionOffset, origin.z) -
                            axisX * (size.width * float(c - 1) / 2.0f) -
                            axisZ * (size.depth * float(r - 1) / 2.0f);
    first->transform().SetPosition(start);
    for (int i = 0; i < r; ++i) {
        for (int j = 0; j < c; ++j) {
            // The sample tile already fills this cell.
            if (i == 0 && j == 0)
                continue;
            MakeTile(start + axisX * (size.width * float(j)) + axisZ * (size.depth * float(i)));
        }
    }
}

void GameWater::ClearWaterTiles() {
    for (auto it = waterTiles_.rbegin(); it != waterTiles_.rend(); ++it) {
        // A tile may have been destroyed elsewhere since it was laid, so its pointer is followed
        // only while the handle is alive.
        if (it->alive.Alive())
            eng::Destroy(&it->tile->gameObject());
    }
    waterTiles_.clear();
}

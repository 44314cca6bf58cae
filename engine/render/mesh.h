#pragma once
// Triangle geometry built from code: positions with optional normals, vertex colours and
// texture coordinates, indexed into one or more submeshes (one per material slot). The
// renderer uploads it when first drawn and again after Apply().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bounds.h"
#include "engine/render/gpu_resource.h"

namespace eng {

struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    static std::shared_ptr<Mesh> Create() { return std::make_shared<Mesh>(); }

    std::string name;
    std::vector<Vec3> positions;
    // Empty, or one per position.
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;
    // Empty means one submesh over every index.
    std::vector<SubMesh> subMeshes;

    // Faceted low-poly look: lit per triangle from its own plane rather than from the
    // vertex normals.
    bool flatShaded = true;

    int SubMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh GetSubMesh(int i) const;

    // Vertex normals as the area-weighted mean of the triangles around each vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& LocalBounds() const { return bounds_; }
    // A mesh with mismatched arrays or out-of-range indices is not drawn (and says why
    // once); this is the check.
    bool Valid() const;

    // Marks the data changed (recomputes bounds) so the renderer uploads it again.
    void Apply();
    std::uint64_t Version() const { return version_; }
    GpuSlot& Gpu() const { return gpu_; }

    // Appends another mesh's triangles moved by a matrix, as one more submesh when
    // asNewSubMesh, else into the last one.
    void Append(const Mesh& other, const Mat4& m = Mat4(1.0f), bool asNewSubMesh = false);

private:
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable GpuSlot gpu_;
};

// Simple shapes for scenes built in code, each centred on the origin and coloured.
namespace shapes {
// Calls face(a, b, c, d, outward) for each of the six faces of a box centred on the origin
// with half extents `half`: -x, +x, -y, +y, -z, +z, the corners in order around the edge.
template <typename Face>
void ForEachBoxFace(Vec3 half, Face&& face) {
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n(0.0f);
            n[axis] = sign;
            int u = (axis + 1) % 3, v = (axis + 2) % 3;
            auto corner = [&](float su, float sv) {
                Vec3 p(0.0f);
                p[axis] = sign * half[axis];
                p[u] = su * half[u];
                p[v] = sv * half[v];
                return p;
            };
            face(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), n);
        }
    }
}

std::shared_ptr<Mesh> Box(Vec3 size, Color color = Color::White());
// A flat square on the xz plane facing up, `size` wide, split into `cells` per side.
std::shared_ptr<Mesh> Plane(float size, int cells = 1, Color color = Color::White());
// A quad on the xy plane facing -z (toward a camera looking along +z).
std::shared_ptr<Mesh> Quad(Vec2 size, Color color = Color::White());
// A low-poly sphere (subdivided icosahedron; 0 = 20 faces, 1 = 80, 2 = 320).
std::shared_ptr<Mesh> Sphere(float radius, int subdivisions = 1, Color color = Color::White());
// Upright along y, base at y = -height/2.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides = 8,
                               Color color = Color::White());
std::shared_ptr<Mesh> Cone(float radius, float height, int sides = 8, Color color = Color::White());
}  // namespace shapes

}  // namespace eng

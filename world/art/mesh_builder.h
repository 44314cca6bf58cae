#pragma once
// Builds one faceted, vertex-coloured mesh out of simple solids (boxes, prisms, tapered
// cylinders, lumpy blobs, swept edge profiles). Every face keeps its own vertices so it reads
// flat-shaded. Triangles go to one of two parts: the body, and the windows that glow at
// night; each part becomes one submesh and so takes its own material slot.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace Vornhelm::Art {

enum class MeshPart { Body = 0, Glow = 1 };

// One point of a cross-section swept along an edge: `out` units beyond the edge (negative is
// back under the tile), at height `y`, and the colour of the band that starts there.
struct ProfilePoint {
    float out = 0.0f;
    float y = 0.0f;
    eng::Color color;
};

// One point of the path a profile is swept along: a position on the ground plane (x, z) and
// the outward direction there, scaled so that offset lines of neighbouring walls meet.
struct PathPoint {
    eng::Vec2 at;
    eng::Vec2 outward;
};

class MeshBuilder {
public:
    // Placement applied to everything added from now on (a local frame for a group of
    // solids); Push multiplies onto the current one, Pop restores it.
    void Push(const eng::Mat4& m);
    void Pop();
    void SetPart(MeshPart part) { part_ = part; }

    // An axis-aligned box given its centre and full size, turned by yaw degrees about y.
    void Box(eng::Vec3 center, eng::Vec3 size, eng::Color color, float yaw = 0.0f);
    // A box with different colours for its top face and its sides (grass on dirt).
    void Slab(eng::Vec3 center, eng::Vec3 size, eng::Color top, eng::Color sides, float yaw = 0.0f);
    // An upright tapered prism: `sides` faces, base centre at `base`, radii at bottom and top
    // (a top radius of 0 makes a cone or a pyramid), turned by yaw degrees.
    void Frustum(eng::Vec3 base, float bottomRadius, float topRadius, float height, int sides,
                 eng::Color color, float yaw = 0.0f, eng::Color capColor = eng::Color::Clear());
    // A pitched roof along x: footprint size.x by size.z, ridge height size.y above `base`
    // (the centre of the eaves), with gable triangles in `gable`.
    void GableRoof(eng::Vec3 base, eng::Vec3 size, eng::Color roof, eng::Color gable,
                   float yaw = 0.0f);
    // A lumpy rounded solid: an icosahedron (subdivided once when `smooth`) scaled to the
    // radii, its corners pushed in and out by up to `jitter` of the radius from the seed.
    void Blob(eng::Vec3 center, eng::Vec3 radii, eng::Color color, std::uint32_t seed,
              float jitter = 0.15f, bool smooth = false, float yaw = 0.0f);
    // A flat star lying in the xz plane (a thin extruded polygon), `points` rays.
    void Star(eng::Vec3 center, float outerRadius, float innerRadius, float thickness, int points,
              eng::Color color);
    // A single quad or triangle, its winding chosen to face `outward`.
    void Quad(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Vec3 d, eng::Color color,
              eng::Vec3 outward);
    void Tri(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Color color, eng::Vec3 outward);
    // Sweeps a cross-section along a ground path (see ProfilePoint and PathPoint); the band
    // between profile points i and i + 1 takes the colour of point i.
    void Sweep(std::span<const PathPoint> path, std::span<const ProfilePoint> profile);

    bool Empty() const;
    std::size_t TriangleCount() const;
    // The finished mesh: submesh 0 the body, submesh 1 the glowing windows (empty when none).
    std::shared_ptr<eng::Mesh> Build(const char* name) const;

private:
    struct Part {
        std::vector<eng::Vec3> positions;
        std::vector<eng::Vec3> normals;
        std::vector<eng::Color> colors;
    };
    eng::Vec3 Place(eng::Vec3 p) const;
    eng::Vec3 PlaceDir(eng::Vec3 d) const;
    // Adds a triangle in local coordinates.
    void Add(eng::Vec3 a, eng::Vec3 b, eng::Vec3 c, eng::Color color, eng::Vec3 outward);

    std::vector<eng::Mat4> stack_{eng::Mat4(1.0f)};
    MeshPart part_ = MeshPart::Body;
    Part parts_[2];
};

// Rotation about y by degrees (a positive angle turns +z toward +x), as a matrix.
eng::Mat4 YawMatrix(float degrees);
eng::Mat4 Translate(eng::Vec3 offset);
// A small integer hash into 0..1, so that lumps and colour shifts are the same on every run.
float Hash01(std::uint32_t x);

}  // namespace Vornhelm::Art

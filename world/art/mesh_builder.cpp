/*
 * Turns simple solids into triangles and gathers them into one flat-shaded, vertex-coloured mesh.
 * Shapes describe their faces in local coordinates and pass them through Tri or Quad to Add, which
 * places the corners with the top of the matrix stack, winds them to face outward and appends them
 * to the current part. Matrices in force when a shape is added are baked into its vertices, so a
 * later Push or Pop leaves it where it is. Build joins the two parts' lists into a mesh without
 * clearing them.
 */
#include "world/art/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

namespace Vornhelm::Art {

using eng::Color;
using eng::Mat4;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// Mixes the bits of `x` so that neighbouring inputs give unrelated results, the same on every run.
// Only the low 24 bits are kept, which a float holds exactly, so the result spans 0 to 1 with both
// ends included; an input of 0 gives 0.
float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return float(x & 0xFFFFFFu) / float(0xFFFFFF);
}

Mat4 YawMatrix(float degrees) {
    return glm::mat4_cast(eng::EulerToQuat({0.0f, degrees, 0.0f}));
}

Mat4 Translate(Vec3 offset) {
    Mat4 m(1.0f);
    m[3] = eng::Vec4(offset, 1.0f);
    return m;
}

void MeshBuilder::Push(const Mat4& m) {
    // The new matrix goes on the right, so points pass through it first and then through the
    // enclosing ones.
    stack_.push_back(stack_.back() * m);
}

void MeshBuilder::Pop() {
    // The bottom matrix stays even after one Pop too many, because Place and PlaceDir read the top
    // of the stack unconditionally.
    if (stack_.size() > 1)
        stack_.pop_back();
}

Vec3 MeshBuilder::Place(Vec3 p) const {
    return Vec3(stack_.back() * eng::Vec4(p, 1.0f));
}

Vec3 MeshBuilder::PlaceDir(Vec3 d) const {
    // The inverse transpose keeps a direction perpendicular to its surface under uneven scaling.
    // The result isn't unit length, which is enough for Add, where only its sign against the face
    // normal counts.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(stack_.back())));
    return nm * d;
}

void MeshBuilder::Add(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward) {
    a = Place(a);
    b = Place(b);
    c = Place(c);
    outward = PlaceDir(outward);
    Vec3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    // The cross product's length is twice the triangle's area, so this drops slivers with no
    // usable normal before the division below.
    if (len < 1e-9f)
        return;
    // Front faces wind so that this cross product points away from the solid.
    if (glm::dot(n, outward) < 0.0f) {
        // Swapping two corners reverses the winding. As the test runs on placed corners, callers
        // may list them in either direction, and mirroring matrices come out right too.
        std::swap(b, c);
        n = -n;
    }
    n /= len;
    Part& part = parts_[int(part_)];
    // Corners are never shared between triangles: each gets its own three vertices with the face's
    // normal, which gives the hard facets and lets TriangleCount divide by three.
    for (const Vec3& p : {a, b, c}) {
        part.positions.push_back(p);
        part.normals.push_back(n);
        part.colors.push_back(color);
    }
}

void MeshBuilder::Tri(Vec3 a, Vec3 b, Vec3 c, Color color, Vec3 outward) {
    Add(a, b, c, color, outward);
}

// The corners must run in order around the edge, since the split is along a-c. Each half is wound
// separately against the same `outward`.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Vec3 outward) {
    Add(a, b, c, color, outward);
    Add(a, c, d, color, outward);
}

void MeshBuilder::Box(Vec3 center, Vec3 size, Color color, float yaw) {
    Slab(center, size, color, color, yaw);
}

void MeshBuilder::Slab(Vec3 center, Vec3 size, Color top, Color sides, float yaw) {
    // The turn is applied before the move, so the box spins about its own centre.
    Push(Translate(center) * YawMatrix(yaw));
    eng::shapes::ForEachBoxFace(size * 0.5f, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n) {
        Quad(a, b, c, d, n.y > 0.0f ? top : sides, n);
    });
    Pop();
}

void MeshBuilder::Frustum(Vec3 base, float bottomRadius, float topRadius, float height, int sides,
                          Color color, float yaw, Color capColor) {
    sides = std::max(sides, 3);
    // A cap colour with zero alpha means the caps take the colour of the sides.
    Color cap = capColor.a > 0.0f ? capColor : color;
    Push(Translate(base) * YawMatrix(yaw));
    float step = 2.0f * kPi / float(sides);
    auto ring = [&](float radius, float y, int i) {
        // The half step turns flat sides toward the axes: with 4 sides the corners fall at 45,
        // 135, 225 and 315 degrees, so a radius of 1 reaches only about 0.71 along x or z.
        float a = step * (float(i) + 0.5f);
        return Vec3(std::sin(a) * radius, y, std::cos(a) * radius);
    };
    Vec3 axisMid(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < sides; ++i) {
        Vec3 b0 = ring(bottomRadius, 0.0f, i), b1 = ring(bottomRadius, 0.0f, i + 1);
        Vec3 t0 = ring(topRadius, height, i), t1 = ring(topRadius, height, i + 1);
        Vec3 mid = (b0 + b1 + t0 + t1) * 0.25f;
        Vec3 out = mid - axisMid;
        // Tilts the hint up when the solid narrows upward and down when it widens.
        out.y = (bottomRadius - topRadius) * 0.5f;
        // A radius near zero makes a point: that end's two corners coincide, so one triangle
        // replaces the quad and its cap is skipped below.
        if (topRadius <= 1e-5f) {
            Tri(b0, b1, t0, color, out);
        } else if (bottomRadius <= 1e-5f) {
            Tri(b0, t0, t1, color, out);
        } else {
            Quad(b0, b1, t1, t0, color, out);
        }
        if (bottomRadius > 1e-5f)
            Tri(Vec3(0.0f), b1, b0, cap, Vec3(0, -1, 0));
        if (topRadius > 1e-5f)
            Tri(Vec3(0.0f, height, 0.0f), t0, t1, cap, Vec3(0, 1, 0));
    }
    Pop();
}

// The ridge runs along x at height `size.y`, with the eaves at `base`. For a size of {4, 3, 8} the
// slope climbs (0, 3, 4), and the hint (0, 4, -3) is exactly perpendicular to it.
void MeshBuilder::GableRoof(Vec3 base, Vec3 size, Color roof, Color gable, float yaw) {
    Push(Translate(base) * YawMatrix(yaw));
    float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y;
    Vec3 a(-x, 0, -z), b(x, 0, -z), c(x, 0, z), d(-x, 0, z);
    Vec3 r0(-x, h, 0), r1(x, h, 0);
    Quad(a, b, r1, r0, roof, Vec3(0, z, -h));
    Quad(d, c, r1, r0, roof, Vec3(0, z, h));
    Tri(a, d, r0, gable, Vec3(-1, 0, 0));
    Tri(b, c, r1, gable, Vec3(1, 0, 0));
    Quad(a, b, c, d, gable, Vec3(0, -1, 0));
    Pop();
}

void MeshBuilder::Blob(Vec3 center, Vec3 radii, Color color, std::uint32_t seed, float jitter,
                       bool smooth, float yaw) {
    // The golden ratio places the 12 corners of an icosahedron, which are then pulled onto the
    // unit sphere.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> verts = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                               {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                               {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    std::vector<std::array<int, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    for (Vec3& v : verts)
        v = glm::normalize(v);
    if (smooth) {
        std::map<std::pair<int, int>, int> middle;
        auto mid = [&](int a, int b) {
            // Ordering the pair lets both faces along an edge find the same middle vertex.
            // Separate copies would be jittered differently by index and open cracks. The 30 edges
            // take 12 vertices to 42, and 20 faces to 80.
            auto key = std::minmax(a, b);
            auto it = middle.find(key);
            if (it != middle.end())
                return it->second;
            verts.push_back(glm::normalize(verts[a] + verts[b]));
            int index = int(verts.size()) - 1;
            middle.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& f : faces) {
            int ab = mid(f[0], f[1]), bc = mid(f[1], f[2]), ca = mid(f[2], f[0]);
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    for (std::size_t i = 0; i < verts.size(); ++i) {
        // Each vertex moves along its own ray to between 1 - jitter and 1 + jitter, for instance
        // 0.8 to 1.2 at 0.2. This follows the subdivision so that the middles are displaced too.
        float k = 1.0f + jitter * (Hash01(seed * 7919u + std::uint32_t(i) * 104729u) * 2.0f - 1.0f);
        verts[i] *= k;
    }
    Push(Translate(center) * YawMatrix(yaw));
    for (std::size_t f = 0; f < faces.size(); ++f) {
        Vec3 a = verts[faces[f][0]] * radii, b = verts[faces[f][1]] * radii,
             c = verts[faces[f][2]] * radii;
        // A faint shift per face, as if each facet were cut by hand.
        float shade = 0.94f + 0.1f * Hash01(seed * 31u + std::uint32_t(f) * 977u);
        // The shade can reach 1.04, hence the clamp on bright colours.
        Color fc{std::min(color.r * shade, 1.0f), std::min(color.g * shade, 1.0f),
                 std::min(color.b * shade, 1.0f), color.a};
        Tri(a, b, c, fc, (a + b + c) / 3.0f);
    }
    Pop();
}

void MeshBuilder::Star(Vec3 center, float outerRadius, float innerRadius, float thickness,
                       int points, Color color) {
    Push(Translate(center));
    int n = std::max(points, 3) * 2;
    float h = thickness * 0.5f;
    auto rim = [&](int i, float y) {
        float a = 2.0f * kPi * float(i) / float(n);
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        return Vec3(std::sin(a) * r, y, std::cos(a) * r);
    };
    // The centre rises 0.9 of `thickness` to each side while the rim stays at y = 0, so top and
    // bottom meet in a sharp edge: a thickness of 0.24 gives 0.216 up and down.
    Vec3 top(0, h * 1.8f, 0), bottom(0, -h * 1.8f, 0);
    for (int i = 0; i < n; ++i) {
        Vec3 a0 = rim(i, 0.0f), a1 = rim(i + 1, 0.0f);
        Vec3 out = (a0 + a1) * 0.5f;
        // A gently domed star: each ray a pair of facets rising to the middle.
        Tri(a0, a1, top, color, out + Vec3(0, outerRadius, 0));
        Tri(a0, a1, bottom, color, out - Vec3(0, outerRadius, 0));
    }
    Pop();
}

void MeshBuilder::Sweep(std::span<const PathPoint> path, std::span<const ProfilePoint> profile) {
    if (path.size() < 2 || profile.size() < 2)
        return;
    auto at = [&](const PathPoint& p, const ProfilePoint& q) {
        // `outward` is used at its given length, so a longer vector at a corner can keep a mitre's
        // offset.
        return Vec3(p.at.x + p.outward.x * q.out, q.y, p.at.y + p.outward.y * q.out);
    };
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        Vec2 o = path[i].outward + path[i + 1].outward;
        Vec2 dir = glm::length(o) > 1e-6f ? glm::normalize(o) : Vec2(0, -1);
        for (std::size_t j = 0; j + 1 < profile.size(); ++j) {
            const ProfilePoint& p0 = profile[j];
            const ProfilePoint& p1 = profile[j + 1];
            float dOut = p1.out - p0.out, dY = p1.y - p0.y;
            // The profile step turned a quarter: going down faces outward, going out faces up. The
            // profile must therefore run from top to bottom, or the faces turn inward. A step of
            // 0.08 out and 0.48 down gives 0.48 outward and 0.08 up.
            Vec3 outward = Vec3(dir.x, 0, dir.y) * (-dY) + Vec3(0, 1, 0) * dOut;
            Vec3 a = at(path[i], p0), b = at(path[i + 1], p0);
            Vec3 c = at(path[i + 1], p1), d = at(path[i], p1);
            // Each band takes the colour of its first point, so the last point's colour goes
            // unused.
            Quad(a, b, c, d, p0.color, outward);
        }
    }
}

bool MeshBuilder::Empty() const {
    return TriangleCount() == 0;
}

std::size_t MeshBuilder::TriangleCount() const {
    return (parts_[0].positions.size() + parts_[1].positions.size()) / 3;
}

std::shared_ptr<eng::Mesh> MeshBuilder::Build(const char* name) const {
    auto mesh = eng::Mesh::Create();
    mesh->name = name;
    mesh->flatShaded = true;
    bool glow = !parts_[1].positions.empty();
    // Sub-meshes are listed only when the second part has triangles. The first is then listed even
    // if empty, so the second keeps index 1: 30 and 6 vertices give {0, 30} and {30, 6}.
    for (int p = 0; p < (glow ? 2 : 1); ++p) {
        const Part& part = parts_[p];
        auto first = std::uint32_t(mesh->indices.size());
        auto base = std::uint32_t(mesh->positions.size());
        mesh->positions.insert(mesh->positions.end(), part.positions.begin(), part.positions.end());
        mesh->normals.insert(mesh->normals.end(), part.normals.begin(), part.normals.end());
        mesh->colors.insert(mesh->colors.end(), part.colors.begin(), part.colors.end());
        for (std::uint32_t i = 0; i < part.positions.size(); ++i)
            mesh->indices.push_back(base + i);
        if (glow)
            mesh->subMeshes.push_back({first, std::uint32_t(part.positions.size())});
    }
    mesh->uvs.assign(mesh->positions.size(), eng::Vec2(0.0f));
    mesh->Apply();
    return mesh;
}

}  // namespace Vornhelm::Art

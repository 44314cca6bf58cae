/*
 * Maintains triangle meshes and builds the basic shapes. Mesh data sits in parallel per-vertex
 * arrays, where the optional ones are either empty or as long as the positions, plus an index list
 * that submeshes divide into ranges. After editing the arrays, Apply() must run to refresh the
 * bounds and raise the version; Append and the shape builders do so themselves. The shapes go
 * through a builder that fixes winding and gives each triangle its own three vertices.
 */
#include "engine/render/mesh.h"

#include <array>
#include <cmath>
#include <map>

namespace eng {

// The version is not copied, so a copy counts its own changes. A field added to the class must be
// added here too.
Mesh::Mesh(const Mesh& other)
    : name(other.name),
      positions(other.positions),
      normals(other.normals),
      colors(other.colors),
      uvs(other.uvs),
      indices(other.indices),
      subMeshes(other.subMeshes),
      flatShaded(other.flatShaded),
      bounds_(other.bounds_) {}

// With no submeshes, any index means the whole index list; otherwise an index out of range gives
// an empty default.
SubMesh Mesh::GetSubMesh(int i) const {
    if (subMeshes.empty())
        return {0, static_cast<std::uint32_t>(indices.size())};
    if (i < 0 || std::size_t(i) >= subMeshes.size())
        return {};
    return subMeshes[std::size_t(i)];
}

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), Vec3(0.0f));
    // Comparing t + 2 keeps the unsigned arithmetic from wrapping on an empty list and skips an
    // incomplete last triangle.
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size())
            continue;
        // Front faces wind clockwise as seen from outside, which in our left-handed space
        // makes this cross product point outward.
        Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        // The cross product is left unnormalised, so larger triangles weigh more: an area of 2
        // adds a length of 4, an area of 0.5 adds 1.
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vec3& n : normals) {
        float len = glm::length(n);
        // Vertices without a usable triangle get an upward normal instead of a division by zero.
        n = len > 1e-12f ? n / len : Vec3(0.0f, 1.0f, 0.0f);
    }
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real point, not zero, keeps the box from stretching to the origin.
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds_ = Bounds::MinMax(lo, hi);
}

bool Mesh::Valid() const {
    std::size_t n = positions.size();
    if ((!normals.empty() && normals.size() != n) || (!colors.empty() && colors.size() != n) ||
        (!uvs.empty() && uvs.size() != n) || indices.size() % 3 != 0) {
        return false;
    }
    for (std::uint32_t i : indices) {
        if (i >= n)
            return false;
    }
    for (const SubMesh& s : subMeshes) {
        // Widened before adding, so a large first index plus count does not wrap at 32 bits.
        if (std::size_t(s.firstIndex) + s.indexCount > indices.size())
            return false;
    }
    return true;
}

void Mesh::Apply() {
    RecalculateBounds();
    ++version_;
}

// Adds the other mesh, transformed by m, after this one's data. The other mesh must not be this
// one, since its arrays are read while these grow, and its own submesh division is not carried
// over.
void Mesh::Append(const Mesh& other, const Mat4& m, bool asNewSubMesh) {
    auto base = static_cast<std::uint32_t>(positions.size());
    // Fill optional arrays so that both halves stay the same length.
    auto pad = [&](auto& mine, const auto& theirs, auto fill) {
        if (mine.empty() && theirs.empty())
            return;
        // Our missing part is filled first: 4 vertices without colours plus 3 with them give 4
        // whites, then the 3. This needs base to be the vertex count from before the append.
        mine.resize(base, fill);
        if (theirs.empty()) {
            mine.resize(base + other.positions.size(), fill);
        } else {
            mine.insert(mine.end(), theirs.begin(), theirs.end());
        }
    };
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling;
    // the matrix must be invertible.
    glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
    std::vector<Vec3> movedNormals;
    for (const Vec3& n : other.normals)
        movedNormals.push_back(glm::normalize(nm * n));
    pad(normals, movedNormals, Vec3(0, 1, 0));
    pad(colors, other.colors, Color::White());
    pad(uvs, other.uvs, Vec2(0.0f));
    for (const Vec3& p : other.positions)
        positions.push_back(Vec3(m * Vec4(p, 1.0f)));

    if (asNewSubMesh && subMeshes.empty() && !indices.empty()) {
        // An empty list stood for everything, so the existing indices need a range of their own
        // before a second is added. With 36 indices and 12 appended, the list becomes {0, 36} and
        // {36, 12}.
        subMeshes.push_back({0, static_cast<std::uint32_t>(indices.size())});
    }
    auto first = static_cast<std::uint32_t>(indices.size());
    // A mirroring matrix turns the winding inside out; swap to keep faces outward.
    bool mirrored = glm::determinant(glm::mat3(m)) < 0.0f;
    for (std::size_t t = 0; t + 2 < other.indices.size(); t += 3) {
        indices.push_back(base + other.indices[t]);
        indices.push_back(base + other.indices[t + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[t + (mirrored ? 1 : 2)]);
    }
    auto added = static_cast<std::uint32_t>(indices.size()) - first;
    if (asNewSubMesh) {
        subMeshes.push_back({first, added});
    } else if (!subMeshes.empty()) {
        // Growing the last range works because it ends where the new indices begin. With no
        // submeshes, GetSubMesh covers the new indices anyway.
        subMeshes.back().indexCount += added;
    }
    Apply();
}

namespace shapes {

namespace {

// Builds faces with their own vertices so every face keeps its own normal.
struct Builder {
    std::shared_ptr<Mesh> mesh = Mesh::Create();
    Color color;

    // Adds a triangle; the winding is fixed from the wanted outward normal.
    void Tri(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Vec2 ua = {0, 0}, Vec2 ub = {1, 0},
             Vec2 uc = {1, 1}) {
        Vec3 n = glm::cross(b - a, c - a);
        // The texture coordinates swap along with the corners. For (0,0,0), (1,0,0), (1,0,1)
        // facing up, the cross product is (0,-1,0), so b and c trade places.
        if (glm::dot(n, outward) < 0.0f) {
            std::swap(b, c);
            std::swap(ub, uc);
        }
        float len = glm::length(n);
        // n still dates from before the swap, hence the sign flip here. A triangle with no area
        // takes the outward vector as given.
        Vec3 nn = len > 1e-12f ? glm::normalize(glm::dot(n, outward) < 0 ? -n : n) : outward;
        auto base = static_cast<std::uint32_t>(mesh->positions.size());
        for (auto [p, uv] : {std::pair{a, ua}, std::pair{b, ub}, std::pair{c, uc}}) {
            mesh->positions.push_back(p);
            mesh->normals.push_back(nn);
            mesh->colors.push_back(color);
            mesh->uvs.push_back(uv);
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2});
    }
    // A quad a-b-c-d in order around its edge.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
        Tri(a, b, c, outward, {0, 0}, {1, 0}, {1, 1});
        Tri(a, c, d, outward, {0, 0}, {1, 1}, {0, 1});
    }
    std::shared_ptr<Mesh> Done(const char* name) {
        mesh->name = name;
        mesh->Apply();
        return mesh;
    }
};

}  // namespace

std::shared_ptr<Mesh> Box(Vec3 size, Color color) {
    Builder b{Mesh::Create(), color};
    ForEachBoxFace(size * 0.5f,
                   [&](Vec3 a, Vec3 c, Vec3 d, Vec3 e, Vec3 n) { b.Quad(a, c, d, e, n); });
    return b.Done("Box");
}

std::shared_ptr<Mesh> Plane(float size, int cells, Color color) {
    Builder b{Mesh::Create(), color};
    // At least one cell, which also avoids dividing by zero. Size 10 with 4 cells gives steps of
    // 2.5 from -5.
    cells = cells < 1 ? 1 : cells;
    float step = size / float(cells), start = -size * 0.5f;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            float x0 = start + step * float(i), z0 = start + step * float(j);
            b.Quad({x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step}, {x0, 0, z0 + step},
                   kUp);
        }
    }
    return b.Done("Plane");
}

std::shared_ptr<Mesh> Quad(Vec2 size, Color color) {
    Builder b{Mesh::Create(), color};
    Vec2 h = size * 0.5f;
    b.Quad({-h.x, -h.y, 0}, {h.x, -h.y, 0}, {h.x, h.y, 0}, {-h.x, h.y, 0}, {0, 0, -1});
    // Texture coordinates follow x and y whatever winding the builder chose.
    for (std::size_t i = 0; i < b.mesh->positions.size(); ++i) {
        Vec3 p = b.mesh->positions[i];
        // A width of 2 puts x at -1..1, which maps to 0..1. Both sizes must be non-zero.
        b.mesh->uvs[i] = {p.x / size.x + 0.5f, p.y / size.y + 0.5f};
    }
    return b.Done("Quad");
}

std::shared_ptr<Mesh> Sphere(float radius, int subdivisions, Color color) {
    // The golden ratio places the 12 corners of an icosahedron, which has 20 faces.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    std::vector<Vec3> v = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                           {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                           {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (Vec3& p : v)
        p = glm::normalize(p);
    std::vector<std::array<std::uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
    // Each round multiplies the faces by four, so the limit of 4 means 20 * 256 = 5120 triangles.
    subdivisions = glm::clamp(subdivisions, 0, 4);
    for (int s = 0; s < subdivisions; ++s) {
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mids;
        auto mid = [&](std::uint32_t a, std::uint32_t b) {
            // Ordering the pair lets both triangles on an edge find the same midpoint, so it is
            // created once.
            auto key = std::minmax(a, b);
            auto it = mids.find(key);
            if (it != mids.end())
                return it->second;
            // Normalising pushes the midpoint out onto the unit sphere; the radius is applied only
            // when the triangles are built.
            v.push_back(glm::normalize(v[a] + v[b]));
            auto id = static_cast<std::uint32_t>(v.size() - 1);
            mids.emplace(key, id);
            return id;
        };
        std::vector<std::array<std::uint32_t, 3>> next;
        for (auto [a, b, c] : faces) {
            std::uint32_t ab = mid(a, b), bc = mid(b, c), ca = mid(c, a);
            // Three corner triangles and the middle one replace the face.
            next.push_back({a, ab, ca});
            next.push_back({b, bc, ab});
            next.push_back({c, ca, bc});
            next.push_back({ab, bc, ca});
        }
        faces = std::move(next);
    }
    Builder b{Mesh::Create(), color};
    for (auto [i0, i1, i2] : faces) {
        // The sphere is centred on the origin, so a face's centre also points outward.
        Vec3 centre = (v[i0] + v[i1] + v[i2]) / 3.0f;
        b.Tri(v[i0] * radius, v[i1] * radius, v[i2] * radius, centre);
    }
    return b.Done("Sphere");
}

namespace {
// Builds a closed shape around the y axis, centred on the origin, one side at a time. A top radius
// of zero or less makes a single tip without a top cap.
std::shared_ptr<Mesh> Lathe(float radiusBottom, float radiusTop, float height, int sides,
                            Color color, const char* name) {
    Builder b{Mesh::Create(), color};
    // Two sides would have opposite directions whose sum is zero, leaving no outward vector to
    // normalise.
    sides = sides < 3 ? 3 : sides;
    float y0 = -height * 0.5f, y1 = height * 0.5f;
    for (int i = 0; i < sides; ++i) {
        float a0 = 2.0f * glm::pi<float>() * float(i) / float(sides);
        float a1 = 2.0f * glm::pi<float>() * float(i + 1) / float(sides);
        Vec3 d0(std::sin(a0), 0, std::cos(a0)), d1(std::sin(a1), 0, std::cos(a1));
        Vec3 out = glm::normalize(d0 + d1);
        if (radiusTop > 0.0f) {
            b.Quad(d0 * radiusBottom + Vec3(0, y0, 0), d1 * radiusBottom + Vec3(0, y0, 0),
                   d1 * radiusTop + Vec3(0, y1, 0), d0 * radiusTop + Vec3(0, y1, 0), out);
            b.Tri(Vec3(0, y1, 0), d0 * radiusTop + Vec3(0, y1, 0), d1 * radiusTop + Vec3(0, y1, 0),
                  kUp);
        } else {
            // Perpendicular to the slope: with radius 3 and height 4 the slope runs 3 in and 4 up,
            // and this vector is 0.8 out and 0.6 up.
            Vec3 side = glm::normalize(out * height + Vec3(0, radiusBottom, 0));
            b.Tri(d0 * radiusBottom + Vec3(0, y0, 0), d1 * radiusBottom + Vec3(0, y0, 0),
                  Vec3(0, y1, 0), side);
        }
        // The bottom cap is a fan around the centre, drawn for cones and cylinders alike.
        b.Tri(Vec3(0, y0, 0), d0 * radiusBottom + Vec3(0, y0, 0),
              d1 * radiusBottom + Vec3(0, y0, 0), -kUp);
    }
    return b.Done(name);
}
}  // namespace

std::shared_ptr<Mesh> Cylinder(float radius, float height, int sides, Color color) {
    return Lathe(radius, radius, height, sides, color, "Cylinder");
}

std::shared_ptr<Mesh> Cone(float radius, float height, int sides, Color color) {
    return Lathe(radius, 0.0f, height, sides, color, "Cone");
}

}  // namespace shapes
}  // namespace eng

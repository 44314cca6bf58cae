// The island the board stands on: the grass tile, the cliff sections that frame its outline,
// and the sea around it. The cliff is one cross-section swept along each section's edge; it
// bulges between the points where sections meet and matches exactly at them, so any outline
// the board grows into closes without seams.
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "world/art/details.h"
#include "world/art/models.h"
#include "world/art/palette.h"
#include "world/art/village_material.h"

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace P = Palette;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalf = kTileSize * 0.5f;

Model Single(const MeshBuilder& b, const char* name) {
    auto mesh = b.Build(name);
    return OnePartModel(name, std::move(mesh), {MakeBodyMaterial()});
}

// The cliff's cross-section from the grass lip down to the rocky point underneath, and how
// far each point bulges out (and down) in the middle of a half side.
struct CliffPoint {
    ProfilePoint point;
    float bulgeOut;
    float bulgeDown;
};
const std::array<CliffPoint, 9> kCliff = {{
    {{-0.8f, 0.03f, P::kGrass}, 0.0f, 0.0f},
    {{0.3f, 0.03f, P::kGrassDark}, 0.1f, 0.0f},
    {{0.38f, -0.45f, P::kGrassDark}, 0.12f, 0.0f},
    {{0.2f, -0.6f, P::kDirt}, 0.1f, 0.0f},
    {{0.15f, -1.7f, P::kDirtDark}, 0.15f, 0.1f},
    {{0.25f, -2.0f, P::kSlate}, 0.25f, 0.2f},
    {{-0.5f, -3.2f, P::kSlateDark}, 0.35f, 0.7f},
    {{-2.2f, -4.6f, P::kSlateDark}, 0.2f, 1.3f},
    {{-4.0f, -5.0f, P::kSlateDark}, 0.0f, 0.6f},
}};

// The cross-section at a distance `s` (0..5) along a half side: the bulge is zero at both
// ends, where neighbouring sections join.
std::vector<ProfilePoint> CliffAt(float s) {
    float bulge = std::sin(kPi * std::clamp(s, 0.0f, kHalf) / kHalf);
    std::vector<ProfilePoint> profile;
    for (const CliffPoint& c : kCliff) {
        ProfilePoint p = c.point;
        p.out += c.bulgeOut * bulge;
        p.y -= c.bulgeDown * bulge;
        profile.push_back(p);
    }
    return profile;
}

// Sweeps the cliff along a run of path points, one band of quads per step; `along` gives
// each point's distance from the nearest joint for the bulge.
void SweepCliff(MeshBuilder& b, const std::vector<PathPoint>& path,
                const std::vector<float>& along) {
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        auto p0 = CliffAt(along[i]);
        auto p1 = CliffAt(along[i + 1]);
        // One band at a time, each end with its own cross-section.
        for (std::size_t j = 0; j + 1 < p0.size(); ++j) {
            auto at = [](const PathPoint& q, const ProfilePoint& r) {
                return Vec3(q.at.x + q.outward.x * r.out, r.y, q.at.y + q.outward.y * r.out);
            };
            Vec3 a = at(path[i], p0[j]), bb = at(path[i + 1], p1[j]);
            Vec3 c = at(path[i + 1], p1[j + 1]), d = at(path[i], p0[j + 1]);
            Vec2 o = path[i].outward + path[i + 1].outward;
            Vec2 dir = glm::length(o) > 1e-6f ? glm::normalize(o) : Vec2(0, -1);
            float dOut = p0[j + 1].out - p0[j].out, dY = p0[j + 1].y - p0[j].y;
            Vec3 outward = Vec3(dir.x, 0, dir.y) * (-dY) + Vec3(0, 1, 0) * dOut;
            Color col = p0[j].color;
            // A faint shift per facet on the rock, as if cut by hand.
            if (j >= 5) {
                float k = 0.92f + 0.14f * Hash01(std::uint32_t(i * 31 + j * 7 + 3));
                col = {col.r * k, col.g * k, col.b * k, 1.0f};
            }
            b.Quad(a, bb, c, d, col, outward);
        }
    }
}

// A straight half side from `from`, `length` units along `dir`, facing `outward`;
// `startAlong` is the distance of `from` from its joint (0 at a joint).
void Straight(std::vector<PathPoint>& path, std::vector<float>& along, Vec2 from, Vec2 dir,
              Vec2 outward, bool reverseBulge) {
    const int steps = 5;
    for (int i = 0; i <= steps; ++i) {
        float s = kHalf * float(i) / float(steps);
        path.push_back({from + dir * s, outward});
        along.push_back(reverseBulge ? kHalf - s : s);
    }
}

// A few tufts of grass and a stone or two near the tile's corners, the same on every tile.
void TileDressing(MeshBuilder& b) {
    const Vec2 tufts[] = {{-3.9f, -3.6f}, {3.7f, 3.9f}, {3.9f, -3.4f}, {-3.5f, 3.8f}};
    for (int i = 0; i < 4; ++i) {
        Vec3 p(tufts[i].x, 0.0f, tufts[i].y);
        for (int k = 0; k < 3; ++k) {
            float a = float(k) * 2.1f + float(i);
            Vec3 q = p + Vec3(std::sin(a) * 0.25f, 0, std::cos(a) * 0.25f);
            b.Frustum(q, 0.14f, 0.0f, 0.5f + 0.15f * float(k), 3, P::kGrassDark, a * 57.0f);
        }
    }
    b.Blob({-4.2f, 0.05f, 1.2f}, {0.28f, 0.14f, 0.24f}, P::kStone, 301, 0.2f);
    b.Blob({2.1f, 0.05f, 4.2f}, {0.22f, 0.12f, 0.2f}, P::kStoneLight, 302, 0.2f);
}

}  // namespace

Model TileTopModel() {
    MeshBuilder b;
    // The grass in 4 x 4 patches of slightly different greens, with a darker rim so that
    // the board's grid reads at a glance.
    const int cells = 4;
    float rim = 0.22f, inner = kHalf - rim, step = 2.0f * inner / float(cells);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            float k = 0.96f + 0.08f * Hash01(std::uint32_t(i * 7 + j * 13 + 5));
            Color c{P::kGrass.r * k, P::kGrass.g * k, P::kGrass.b * k, 1.0f};
            float x0 = -inner + step * float(i), z0 = -inner + step * float(j);
            b.Quad({x0, 0, z0}, {x0 + step, 0, z0}, {x0 + step, 0, z0 + step}, {x0, 0, z0 + step},
                   c, Vec3(0, 1, 0));
        }
    }
    auto rimQuad = [&](Vec3 a, Vec3 c) {
        b.Quad({a.x, 0, a.z}, {c.x, 0, a.z}, {c.x, 0, c.z}, {a.x, 0, c.z}, P::kGrassDark,
               Vec3(0, 1, 0));
    };
    rimQuad({-kHalf, 0, -kHalf}, {kHalf, 0, -inner});
    rimQuad({-kHalf, 0, inner}, {kHalf, 0, kHalf});
    rimQuad({-kHalf, 0, -inner}, {-inner, 0, inner});
    rimQuad({inner, 0, -inner}, {kHalf, 0, inner});
    // The soil under the grass, so the tile is a solid block however the border runs.
    b.Box({0, -1.25f, 0}, {kTileSize - 0.02f, 2.4f, kTileSize - 0.02f}, P::kDirt);
    TileDressing(b);
    return Single(b, "Top");
}

Model BorderSideModel() {
    MeshBuilder b;
    std::vector<PathPoint> path;
    std::vector<float> along;
    Straight(path, along, {0, 0}, {1, 0}, {0, -1}, false);
    SweepCliff(b, path, along);
    return Single(b, "Side");
}

Model BorderCornerModel() {
    MeshBuilder b;
    std::vector<PathPoint> path;
    std::vector<float> along;
    // Along the south edge toward the corner, round it, then up the east edge.
    Straight(path, along, {-kHalf, 0}, {1, 0}, {0, -1}, true);
    const int arc = 4;
    for (int i = 1; i < arc; ++i) {
        float a = -kPi * 0.5f + kPi * 0.5f * float(i) / float(arc);
        path.push_back({{0, 0}, {std::cos(a), std::sin(a)}});
        along.push_back(0.0f);
    }
    Straight(path, along, {0, 0}, {0, 1}, {1, 0}, false);
    SweepCliff(b, path, along);
    return Single(b, "Corner");
}

Model BorderCornerOuterModel() {
    MeshBuilder b;
    std::vector<PathPoint> path;
    std::vector<float> along;
    // Down the east-facing edge to the inner corner, where the two offset lines meet on the
    // mitre, then along the south-facing edge.
    Straight(path, along, {0, -kHalf}, {0, 1}, {1, 0}, true);
    path.back().outward = {1, -1};
    std::vector<PathPoint> second;
    std::vector<float> secondAlong;
    Straight(second, secondAlong, {0, 0}, {1, 0}, {0, -1}, false);
    path.insert(path.end(), second.begin() + 1, second.end());
    along.insert(along.end(), secondAlong.begin() + 1, secondAlong.end());
    SweepCliff(b, path, along);
    return Single(b, "CornerOuter");
}

Model WaterTileModel(float size) {
    MeshBuilder b;
    const int cells = 12;
    float step = size / float(cells), start = -size * 0.5f;
    // Gentle swells with whole wave counts across the tile, so neighbours line up.
    auto height = [&](int i, int j) {
        float u = float(i) / float(cells), v = float(j) / float(cells);
        return 0.3f * std::sin(2.0f * kPi * (u * 2.0f + v)) +
               0.2f * std::cos(2.0f * kPi * (v * 3.0f - u));
    };
    auto point = [&](int i, int j) {
        return Vec3(start + step * float(i), height(i, j), start + step * float(j));
    };
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            Vec3 a = point(i, j), c = point(i + 1, j), d = point(i + 1, j + 1), e = point(i, j + 1);
            float crest = (a.y + d.y) * 0.5f;
            float crestT = eng::Clamp01((crest + 0.5f) / 1.0f);
            Color col = Lerp(Lerp(P::kWaterDeep, P::kWater, 0.55f), Lerp(P::kWater, P::kFoam, 0.1f),
                             crestT);
            b.Tri(a, c, d, col, Vec3(0, 1, 0));
            b.Tri(a, d, e, Lerp(col, P::kWaterDeep, 0.06f), Vec3(0, 1, 0));
        }
    }
    auto mesh = b.Build("Water");
    return OnePartModel("Water", std::move(mesh), {MakeWaterMaterial()}, false);
}

}  // namespace Vornhelm::Art

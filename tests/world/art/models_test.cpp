// The models: every tier builds, stands on its tile and fits it, grows with its tier, and
// carries the day-and-night look; the island's cliff sections meet without seams.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "world/art/models.h"
#include "world/art/village_material.h"

namespace {

using namespace Vornhelm::Art;
using eng::Vec3;

struct Family {
    const char* name;
    int tiers;
    Model (*build)(int);
};
const Family kFamilies[] = {{"village", kVillageTierCount, VillageModel},
                            {"obstacle", kObstacleTierCount, ObstacleModel}};

TEST(Models, EveryTierBuildsValidMeshesThatFitOnItsTile) {
    for (const Family& f : kFamilies) {
        for (int t = 0; t < f.tiers; ++t) {
            SCOPED_TRACE(testing::Message() << f.name << " tier " << t);
            Model m = f.build(t);
            ASSERT_FALSE(m.parts.empty());
            EXPECT_EQ(m.parts[0].name, kModelChild);
            EXPECT_GT(m.TriangleCount(), 50u);
            for (const ModelPart& p : m.parts) {
                ASSERT_TRUE(p.mesh);
                EXPECT_TRUE(p.mesh->Valid());
                EXPECT_EQ(std::size_t(p.mesh->SubMeshCount()), p.materials.size());
            }
            eng::Bounds b = m.LocalBounds();
            float reach = kItemFootprint * 0.5f + 0.1f;
            EXPECT_LE(std::fabs(b.Min().x), reach);
            EXPECT_LE(std::fabs(b.Max().x), reach);
            EXPECT_LE(std::fabs(b.Min().z), reach);
            EXPECT_LE(std::fabs(b.Max().z), reach);
            // Standing on the tile: a little may sink into the grass, nothing floats.
            EXPECT_GE(b.Min().y, -0.6f);
            EXPECT_LE(b.Min().y, 0.1f);
        }
    }
}

TEST(Models, EachTierIsBiggerThanTheOneBefore) {
    for (const Family& f : kFamilies) {
        float lastVolume = 0.0f, lastHeight = 0.0f;
        for (int t = 0; t < f.tiers; ++t) {
            SCOPED_TRACE(testing::Message() << f.name << " tier " << t);
            eng::Bounds b = f.build(t).LocalBounds();
            Vec3 size = b.Size();
            float volume = size.x * size.y * size.z;
            EXPECT_GT(volume, lastVolume * 1.05f);
            EXPECT_GT(b.Max().y, lastHeight);
            lastVolume = volume;
            lastHeight = b.Max().y;
        }
    }
    EXPECT_GT(VillageModel(kVillageTierCount - 1).LocalBounds().Max().y, 12.0f);
    EXPECT_LT(VillageModel(0).LocalBounds().Max().y, 3.0f);
}

TEST(Models, NeighbouringTiersLookDifferent) {
    // Distinct at a glance: the colours they are painted in differ, not only their size.
    auto meanColor = [](const Model& m) {
        eng::Color sum(0, 0, 0, 0);
        float n = 0;
        for (const auto& p : m.parts) {
            for (const auto& c : p.mesh->colors) {
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                n += 1;
            }
        }
        return eng::Color(sum.r / n, sum.g / n, sum.b / n);
    };
    for (int t = 1; t < kVillageTierCount; ++t) {
        eng::Color a = meanColor(VillageModel(t - 1)), b = meanColor(VillageModel(t));
        float d = std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
        float shape = std::fabs(float(VillageModel(t).TriangleCount()) -
                                float(VillageModel(t - 1).TriangleCount()));
        EXPECT_TRUE(d > 0.03f || shape > 100.0f) << "tier " << t;
    }
}

TEST(Models, EveryMaterialHasTheDayNightFloatAndBuildingsLightTheirWindows) {
    auto check = [](const Model& m) {
        for (const auto& p : m.parts) {
            for (const auto& mat : p.materials) {
                ASSERT_TRUE(mat);
                EXPECT_TRUE(mat->HasProperty(kDayNightProperty)) << p.name;
                EXPECT_FLOAT_EQ(mat->GetFloat(kDayNightProperty), 0.0f);
            }
        }
    };
    for (int t = 0; t < kVillageTierCount; ++t)
        check(VillageModel(t));
    for (int t = 0; t < kObstacleTierCount; ++t)
        check(ObstacleModel(t));
    for (const Model& m : {TileTopModel(), BorderSideModel(), BorderCornerModel(),
                           BorderCornerOuterModel(), BonusMarkModel(), WaterTileModel(60.0f)})
        check(m);
    for (int t = 3; t < kVillageTierCount; ++t) {
        const Model model = VillageModel(t);
        const ModelPart& body = model.parts[0];
        ASSERT_EQ(body.materials.size(), 2u) << "tier " << t << " has no windows";
        EXPECT_GT(body.materials[1]->GetColor(kNightGlowProperty).a, 0.5f);
        EXPECT_GT(body.mesh->GetSubMesh(1).indexCount, 0u);
    }
}

TEST(Models, BuildersMakeRenderersAndTheWindmillsSailsTurnOnTheirOwn) {
    auto engine = eng::Engine::CreateHeadless();
    for (int t = 0; t < kVillageTierCount; ++t) {
        eng::SceneObject& root = engine->scene().Create("Item");
        BuildVillageItem(root, t);
        eng::SceneObject* model = root.Find(kModelChild);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->GetComponent<eng::MeshRenderer>(), nullptr);
        EXPECT_EQ(root.Find(std::string(kModelChild) + "/" + kSailsChild) != nullptr, t == 6);
    }
    // Out-of-range tiers clamp rather than fail.
    eng::SceneObject& high = engine->scene().Create("High");
    BuildObstacleItem(high, 99);
    EXPECT_NE(high.Find(kModelChild), nullptr);
}

// Vertices of a section on the plane `axis` = `value`, as (height, other axis) pairs rounded to
// millimetres, after turning the section by `yaw`.
std::set<std::pair<int, int>> EndProfile(const Model& m, float yaw, int axis, float value) {
    std::set<std::pair<int, int>> out;
    eng::Mat4 turn = glm::mat4_cast(eng::EulerToQuat({0, yaw, 0}));
    for (const auto& p : m.parts) {
        for (const Vec3& v : p.mesh->positions) {
            Vec3 w = Vec3(turn * eng::Vec4(v, 1.0f));
            if (std::fabs(w[axis] - value) < 1e-3f) {
                int other = axis == 0 ? 2 : 0;
                out.insert({int(std::lround(w.y * 1000)), int(std::lround(w[other] * 1000))});
            }
        }
    }
    return out;
}

TEST(Models, BorderSectionsReachHalfATileAndMeetWithoutSeams) {
    Model side = BorderSideModel(), corner = BorderCornerModel(), outer = BorderCornerOuterModel();
    eng::Bounds b = side.LocalBounds();
    EXPECT_NEAR(b.Min().x, 0.0f, 1e-3f);
    EXPECT_NEAR(b.Max().x, kTileSize * 0.5f, 1e-3f);
    EXPECT_LT(b.Min().z, -0.2f) << "the grass lip should overhang the edge";
    EXPECT_LT(b.Min().y, -2.0f) << "the cliff should drop below the tile";

    // Both ends of a half side have one cross-section, so halves chain along an edge.
    auto start = EndProfile(side, 0, 0, 0.0f), end = EndProfile(side, 0, 0, 5.0f);
    ASSERT_GT(start.size(), 5u);
    EXPECT_EQ(start, end);
    // The convex corner's south end (x = -5) and the concave corner's end along +x (x = 5)
    // have the same cross-section as the half side.
    EXPECT_EQ(EndProfile(corner, 0, 0, -5.0f), start);
    EXPECT_EQ(EndProfile(outer, 0, 0, 5.0f), start);
    // Their other ends run along z and face +x: the same cross-section with the outward
    // direction along +x instead of -z.
    std::set<std::pair<int, int>> facingX;
    for (auto [y, z] : start)
        facingX.insert({y, -z});
    EXPECT_EQ(EndProfile(corner, 0, 2, 5.0f), facingX);
    EXPECT_EQ(EndProfile(outer, 0, 2, -5.0f), facingX);
}

TEST(Models, TileTopCoversItsCellAndWaterTilesLineUp) {
    eng::Bounds top = TileTopModel().LocalBounds();
    EXPECT_NEAR(top.Min().x, -5.0f, 0.01f);
    EXPECT_NEAR(top.Max().x, 5.0f, 0.01f);
    EXPECT_NEAR(top.Min().z, -5.0f, 0.01f);
    EXPECT_NEAR(top.Max().z, 5.0f, 0.01f);
    EXPECT_LT(top.Min().y, -1.0f);

    const float size = 60.0f;
    Model water = WaterTileModel(size);
    // Heights along the west edge equal those along the east edge at the same z.
    std::vector<std::pair<int, int>> west, east;
    for (const Vec3& v : water.parts[0].mesh->positions) {
        auto key = std::pair{int(std::lround(v.z * 100)), int(std::lround(v.y * 1000))};
        if (std::fabs(v.x + size * 0.5f) < 1e-3f)
            west.push_back(key);
        if (std::fabs(v.x - size * 0.5f) < 1e-3f)
            east.push_back(key);
    }
    std::sort(west.begin(), west.end());
    std::sort(east.begin(), east.end());
    west.erase(std::unique(west.begin(), west.end()), west.end());
    east.erase(std::unique(east.begin(), east.end()), east.end());
    ASSERT_FALSE(west.empty());
    EXPECT_EQ(west, east);
}

TEST(Models, SmallMarksAndTheMenuIslandBuild) {
    auto engine = eng::Engine::CreateHeadless();
    eng::Bounds star = BonusMarkModel().LocalBounds();
    EXPECT_LT(star.Size().x, 2.5f);
    EXPECT_GT(star.Size().x, 1.0f);
    eng::Bounds plate = TierNumberPlateModel().LocalBounds();
    EXPECT_LT(plate.Size().z, 0.3f) << "the plate stands upright facing -z";
    // The number stands 0.05 in front of its plate's middle: nothing of the plate may reach
    // past it toward the camera, or the digits are hidden inside the disc.
    EXPECT_GT(plate.Min().z, -0.05f);

    eng::SceneObject& menu = engine->scene().Create("Menu");
    BuildMenuShowcase(menu);
    auto renderers = menu.GetComponentsInChildren<eng::MeshRenderer>(true);
    EXPECT_GT(renderers.size(), 20u);
    bool sails = false;
    for (auto* r : renderers)
        sails = sails || r->gameObject().Name() == kSailsChild;
    EXPECT_TRUE(sails);

    eng::SceneObject& marker = engine->scene().Create("Quest");
    BuildQuestMarker(marker);
    EXPECT_NE(marker.Find(kQuestIconChild), nullptr);
    EXPECT_NE(marker.Find(kQuestBadgeChild), nullptr);
}

}  // namespace

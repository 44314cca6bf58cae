// The water tool: a grid of tiles centred on the tool, spaced by the footprint measured from
// the tile's visual (its mesh, else its box collider, else its renderer's bounds) along the
// visual's own heading, and the errors that stop it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/harness.h"
#include "world/decorations/game_water.h"
#include "world/decorations/game_water_tile.h"

namespace {

using eng::Vec3;

// Hangs the mesh on a child rather than on the tile's root, so the footprint has to be found below
// the object that carries GameWaterTile. The child is returned so that a template can turn it,
// disable its renderer or deactivate it.
eng::SceneObject& Visual(eng::SceneObject& root, std::shared_ptr<eng::Mesh> mesh) {
    eng::SceneObject& sea = root.scene().Create("Sea", &root);
    sea.AddComponent<eng::MeshRenderer>(std::move(mesh), nullptr);
    return sea;
}

class GameWaterTest : public ::testing::Test {
protected:
    // The templates cover the different sources of a footprint and the cases where there is none.
    // The tool stands away from the origin at (10, 3, -6), so a grid centred on the world instead
    // of on the tool, or one laid at the tool's height, fails the position checks.
    GameWaterTest() {
        eng::Templates& t = harness.engine().templates();
        t.Register("Water/Plane2", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            Visual(root, eng::shapes::Plane(2.0f));
        });
        // 2 wide and 4 deep in its own axes, turned a quarter to the right.
        t.Register("Water/Turned", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            Visual(root, eng::shapes::Box({2.0f, 0.2f, 4.0f}))
                .transform()
                .SetLocalEulerAngles({0, 90, 0});
        });
        t.Register("Water/Scaled", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            // The root's scale has to count in the footprint: a plane 2 wide becomes 2 * 2 = 4
            // wide and 2 * 1.5 = 3 deep.
            root.transform().SetLocalScale({2.0f, 1.0f, 1.5f});
            Visual(root, eng::shapes::Plane(2.0f));
        });
        t.Register("Water/Collider", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            eng::SceneObject& look = root.scene().Create("Look", &root);
            // This object has a renderer as well as a collider. The expected 3 by 2.5 is the
            // collider's size, so the collider must be tried before the renderer's bounds.
            look.AddComponent<eng::SpriteRenderer>();
            look.AddComponent<eng::BoxCollider>().size = {3.0f, 1.0f, 2.5f};
        });
        // A sprite stands on the xy plane: no depth, so its height counts instead.
        t.Register("Water/Sprite", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            root.AddComponent<eng::SpriteRenderer>();
        });
        // The first renderer is switched off; the next one sits on an inactive object.
        t.Register("Water/SecondRenderer", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            Visual(root, eng::shapes::Plane(10.0f))
                .GetComponent<eng::MeshRenderer>()
                ->SetEnabled(false);
            Visual(root, eng::shapes::Plane(2.0f)).SetActive(false);
        });
        t.Register("Water/Unmarked",
                   [](eng::SceneObject& root) { Visual(root, eng::shapes::Plane(2.0f)); });
        t.Register("Water/NoRenderer",
                   [](eng::SceneObject& root) { root.AddComponent<GameWaterTile>(); });
        t.Register("Water/Point", [](eng::SceneObject& root) {
            root.AddComponent<GameWaterTile>();
            auto point = eng::Mesh::Create();
            // A single vertex has no extent along x or z, so there is a renderer to find but
            // nothing to space a grid by.
            point->positions = {{0, 0, 0}};
            Visual(root, point);
        });

        tool = &harness.scene().Create("Water");
        tool->transform().SetPosition({10.0f, 3.0f, -6.0f});
        water = &tool->AddComponent<GameWater>();
    }

    // World positions in the order the tiles were laid. The callers index the result as row *
    // columns + column, so they depend on rows being laid one after another.
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> out;
        for (const auto& laid : water->WaterTiles())
            out.push_back(laid.tile->transform().Position());
        return out;
    }
    // Where the grid's cells lie relative to the tool, in x and z.
    static std::vector<float> Steps(float spacing, int count) {
        std::vector<float> out;
        // Subtracting (count - 1) / 2 centres the row: five cells 2 apart give -4, -2, 0, 2, 4,
        // and two cells give -1 and 1. The division has to be in floating point, since 1 / 2 as
        // integers is 0 and would shift an even grid by half a tile.
        for (int i = 0; i < count; ++i)
            out.push_back(spacing * (i - (count - 1) / 2.0f));
        return out;
    }
    // Fits visuals that are not turned, because it expects columns along world +x and rows along
    // world +z. Height is compared with reflectionOffset alone, so the tool's own y of 3 must not
    // be added. A wrong tile count ends this helper before it indexes past the list, but the
    // calling test carries on.
    void ExpectGrid(int columns, int rows, float width, float depth) {
        const std::vector<Vec3> at = Positions();
        ASSERT_EQ(at.size(), static_cast<size_t>(columns * rows));
        const auto xs = Steps(width, columns);
        const auto zs = Steps(depth, rows);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                SCOPED_TRACE(testing::Message() << "row " << i << " column " << j);
                const Vec3 p = at[i * columns + j];
                EXPECT_NEAR(p.x - 10.0f, xs[j], 1e-4f);
                EXPECT_NEAR(p.y, water->reflectionOffset, 1e-5f);
                EXPECT_NEAR(p.z + 6.0f, zs[i], 1e-4f);
            }
        }
    }
    // Run between removing tiles and reading ChildCount, so the count is taken after the frame has
    // dealt with the destroyed objects. WaterTiles() is read without waiting for it.
    void Frame() { harness.StepFrames(1); }

    // The scene behind tool and water lives in here. Both are plain pointers into it and do not
    // keep their objects alive.
    test::Harness harness;
    eng::SceneObject* tool = nullptr;
    GameWater* water = nullptr;
};

TEST_F(GameWaterTest, FiveByFiveTilesTwoWideLieFromMinusFourToFourAroundTheTool) {
    // The defaults are checked first because the grid below is laid without setting columns or
    // rows.
    EXPECT_EQ(water->columns, 5);
    EXPECT_EQ(water->rows, 5);
    EXPECT_FLOAT_EQ(water->reflectionOffset, 0.0f);
    water->tilePrefab = "Water/Plane2";
    water->reflectionOffset = 0.5f;
    water->GenerateWaterTiles();
    ExpectGrid(5, 5, 2.0f, 2.0f);

    const std::vector<Vec3> at = Positions();
    // The corners in plain numbers: the first tile is at 10 - 4 = 6 and -6 - 4 = -10, the last at
    // 10 + 4 = 14 and -6 + 4 = -2.
    EXPECT_NEAR(at.front().x, 6.0f, 1e-4f);
    EXPECT_NEAR(at.front().z, -10.0f, 1e-4f);
    EXPECT_NEAR(at.back().x, 14.0f, 1e-4f);
    EXPECT_NEAR(at.back().z, -2.0f, 1e-4f);
    for (const auto& laid : water->WaterTiles()) {
        EXPECT_EQ(laid.tile->gameObject().Parent(), tool);
        // A unit quaternion with w of 1 or -1 is no rotation at all, hence the absolute value.
        EXPECT_NEAR(std::fabs(laid.tile->transform().Rotation().w), 1.0f, 1e-6f);
    }
    Frame();
    EXPECT_EQ(tool->ChildCount(), 25);
}

TEST_F(GameWaterTest, GridSizeHasAtLeastOneColumnAndOneRow) {
    struct Case {
        int columns, rows;
        int laidColumns, laidRows;
    };
    // Zero and negative sizes are raised to one, so -2 by -7 lays a single tile. The grids follow
    // one another on the same tool, so the child count also shows that the previous grid has gone.
    const std::vector<Case> cases = {
        {0, 3, 1, 3}, {3, 0, 3, 1}, {-2, -7, 1, 1}, {4, 2, 4, 2}, {1, 1, 1, 1}, {6, 5, 6, 5},
    };
    water->tilePrefab = "Water/Plane2";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.columns << " by " << c.rows);
        water->columns = c.columns;
        water->rows = c.rows;
        water->GenerateWaterTiles();
        ExpectGrid(c.laidColumns, c.laidRows, 2.0f, 2.0f);
        Frame();
        EXPECT_EQ(tool->ChildCount(), c.laidColumns * c.laidRows);
    }
}

TEST_F(GameWaterTest, TurnedVisualLaysTheGridAlongItsOwnHeading) {
    water->tilePrefab = "Water/Turned";
    water->columns = 3;
    water->rows = 2;
    water->GenerateWaterTiles();
    // Turned a quarter right, its own x runs along world -z and its own z along world +x:
    // columns 2 apart toward -z, rows 4 apart toward +x, centred on the tool.
    const std::vector<Vec3> at = Positions();
    ASSERT_EQ(at.size(), 6u);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << "row " << i << " column " << j);
            // Row 0, column 0 is at x 8, z -4, and row 1, column 2 at x 12, z -8. ExpectGrid
            // cannot check this, as the columns here run along z.
            const Vec3 want{10.0f - 2.0f + 4.0f * i, 0.0f, -6.0f + 2.0f - 2.0f * j};
            EXPECT_NEAR(at[i * 3 + j].x, want.x, 1e-4f);
            EXPECT_NEAR(at[i * 3 + j].y, want.y, 1e-5f);
            EXPECT_NEAR(at[i * 3 + j].z, want.z, 1e-4f);
        }
    }
}

TEST_F(GameWaterTest, FootprintComesFromTheMeshElseTheColliderElseTheBounds) {
    struct Case {
        const char* tile;
        float width, depth;
    };
    // Water/SecondRenderer has to give 2, not 10: a disabled renderer is passed over, while one on
    // an inactive object still counts. For Water/Sprite the depth of 1 is the sprite's height.
    const std::vector<Case> cases = {
        {"Water/Plane2", 2.0f, 2.0f},         {"Water/Scaled", 4.0f, 3.0f},
        {"Water/Collider", 3.0f, 2.5f},       {"Water/Sprite", 1.0f, 1.0f},
        {"Water/SecondRenderer", 2.0f, 2.0f},
    };
    water->columns = 3;
    water->rows = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        water->tilePrefab = c.tile;
        water->GenerateWaterTiles();
        ExpectGrid(3, 2, c.width, c.depth);
    }
}

TEST_F(GameWaterTest, TileWithoutTheMarkerIsMarkedSoItCanBeCleared) {
    water->tilePrefab = "Water/Unmarked";
    water->columns = 2;
    water->rows = 2;
    water->GenerateWaterTiles();
    ASSERT_EQ(water->WaterTiles().size(), 4u);
    // The listed marker must be the very component found on the tile's object, which shows that it
    // was added to the laid copy.
    for (const auto& laid : water->WaterTiles())
        EXPECT_EQ(laid.tile->gameObject().GetComponent<GameWaterTile>(), laid.tile);
    water->ClearWaterTiles();
    Frame();
    EXPECT_EQ(tool->ChildCount(), 0);
}

TEST_F(GameWaterTest, ProblemsAreReportedAndStopTheLaying) {
    struct Case {
        const char* tile;
        size_t left;  // tiles listed afterwards
    };
    // Without a template nothing is touched; without a renderer or a measurable footprint the
    // first tile stays where it was made.
    const std::vector<Case> cases = {
        {"", 4},
        {"Water/NoRenderer", 1},
        {"Water/Point", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        // Starting from a laid 2 by 2 grid tells the outcomes apart: 4 left means the old tiles
        // were not touched, 1 means they were cleared and one new tile was made before the laying
        // stopped.
        water->tilePrefab = "Water/Plane2";
        water->columns = 2;
        water->rows = 2;
        water->GenerateWaterTiles();
        Frame();

        water->tilePrefab = c.tile;
        // The counter is a running total, so the difference is compared. One failed call must
        // report once, although four tiles were asked for.
        const int errors = eng::log::WarningCount();
        water->GenerateWaterTiles();
        EXPECT_EQ(eng::log::WarningCount(), errors + 1);
        EXPECT_EQ(water->WaterTiles().size(), c.left);
        Frame();
        EXPECT_EQ(tool->ChildCount(), static_cast<int>(c.left));
        // The lone tile stands at the tool's x and z with the height from reflectionOffset, which
        // is 0 here, and not at the tool's height of 3.
        if (c.left == 1) {
            const Vec3 p = water->WaterTiles()[0].tile->transform().Position();
            EXPECT_NEAR(p.x, 10.0f, 1e-5f);
            EXPECT_NEAR(p.y, 0.0f, 1e-5f);
            EXPECT_NEAR(p.z, -6.0f, 1e-5f);
        }
    }
}

TEST_F(GameWaterTest, GeneratingAgainReplacesTheTilesAndClearingSkipsOnesAlreadyGone) {
    water->tilePrefab = "Water/Plane2";
    water->GenerateWaterTiles();
    Frame();
    water->columns = 3;
    water->rows = 3;
    water->GenerateWaterTiles();
    Frame();
    EXPECT_EQ(tool->ChildCount(), 9);

    // Two removed by hand; clearing removes the rest without touching those.
    harness.scene().Destroy(water->WaterTiles()[0].tile->gameObject());
    // Index 8 still has to be the last of nine although tile 0 was destroyed just before: the list
    // keeps its entries when tiles are removed from outside, which is why clearing must cope with
    // ones that are gone.
    harness.scene().Destroy(water->WaterTiles()[8].tile->gameObject());
    Frame();
    EXPECT_EQ(tool->ChildCount(), 7);
    water->ClearWaterTiles();
    EXPECT_TRUE(water->WaterTiles().empty());
    Frame();
    EXPECT_EQ(tool->ChildCount(), 0);
    // Clearing an empty list has to be harmless; there is nothing to compare, the call just has to
    // return.
    water->ClearWaterTiles();
}

}  // namespace

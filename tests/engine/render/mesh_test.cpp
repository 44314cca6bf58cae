// Meshes built from code: shapes face outward, bad data is caught, appending keeps faces.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/box_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "support/harness.h"

namespace {

using namespace eng;

// Every triangle's winding normal points away from the centre (front faces wind clockwise
// seen from outside in our left-handed space).
bool FacesOutward(const Mesh& m) {
    // The bound t + 2 skips an incomplete triangle at the end, and a mesh without indices passes.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]],
             c = m.positions[m.indices[t + 2]];
        // The cross product is zero for a triangle without area, which the test below counts as a
        // failure too.
        Vec3 n = glm::cross(b - a, c - a);
        // Measured from the middle of the bounds, not the origin, so a shape need not be centred
        // on its origin. The test suits convex shapes; a hollow one can have correct faces that
        // point toward the middle.
        Vec3 centre = (a + b + c) / 3.0f - m.LocalBounds().center;
        if (glm::dot(n, centre) <= 0.0f)
            return false;
    }
    return true;
}

TEST(MeshTest, ShapesAreValidAndFaceOutward) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
    };
    const Case cases[] = {
        {"box", shapes::Box({1, 2, 3})},
        {"sphere", shapes::Sphere(1.0f, 1)},
        {"cylinder", shapes::Cylinder(1.0f, 2.0f, 6)},
        {"cone", shapes::Cone(1.0f, 2.0f, 4)},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.mesh->Valid()) << c.name;
        EXPECT_TRUE(FacesOutward(*c.mesh)) << c.name;
    }
    auto box = shapes::Box({1, 2, 3});
    // Extents are half sizes: 1, 2, 3 become 0.5, 1, 1.5.
    EXPECT_EQ(box->LocalBounds().extents, Vec3(0.5f, 1.0f, 1.5f));
    auto plane = shapes::Plane(10.0f, 2);
    // Two cells a side make four squares, each of two triangles with six indices in total, so 24.
    EXPECT_EQ(plane->indices.size(), 4u * 6u);
    for (const Vec3& n : plane->normals)
        EXPECT_EQ(n, kUp);
}

TEST(MeshTest, MismatchedDataIsNotValid) {
    auto m = shapes::Quad({1, 1});
    ASSERT_TRUE(m->Valid());
    // Every broken mesh is a fresh copy with a single defect, so each failure has one cause.
    Mesh badIndex(*m);
    badIndex.indices.back() = 99;
    EXPECT_FALSE(badIndex.Valid());
    Mesh badColors(*m);
    badColors.colors.pop_back();
    EXPECT_FALSE(badColors.Valid());
    Mesh badSub(*m);
    // The second range starts at index 3 and runs for 6, ending at 9, past the quad's six indices.
    badSub.subMeshes = {{0, 3}, {3, 6}};
    EXPECT_FALSE(badSub.Valid());
}

TEST(MeshTest, AppendingMirroredGeometryKeepsItFacingOutward) {
    Mesh combined;
    auto box = shapes::Box(Vec3(1.0f));
    combined.Append(*box, glm::translate(Mat4(1.0f), Vec3(5, 0, 0)));
    // The scale applies first, then the move. Flipping one axis reverses the winding of every
    // triangle, so Append has to turn it back or the box would be inside out.
    Mat4 mirror =
        glm::translate(Mat4(1.0f), Vec3(-5, 0, 0)) * glm::scale(Mat4(1.0f), Vec3(-1, 1, 1));
    // The last argument starts a new sub-mesh, which is why the count below is two and the second
    // one begins where the first box's indices end.
    combined.Append(*box, mirror, true);
    EXPECT_TRUE(combined.Valid());
    EXPECT_EQ(combined.SubMeshCount(), 2);
    EXPECT_EQ(combined.GetSubMesh(1).firstIndex, box->indices.size());
    // The boxes are centred at 5 and -5 and reach half a unit further, so the whole spans -5.5 to
    // 5.5.
    EXPECT_EQ(combined.LocalBounds().extents.x, 5.5f);
    // Each half faces out from its own centre.
    for (int half = 0; half < 2; ++half) {
        SubMesh s = combined.GetSubMesh(half);
        Mesh part;
        // All positions are kept and just the indices are cut down, so the indices still fit
        // without renumbering. The positions then cover both boxes, so each half's centre is given
        // by hand below instead of being read from the bounds.
        part.positions = combined.positions;
        part.indices.assign(combined.indices.begin() + s.firstIndex,
                            combined.indices.begin() + s.firstIndex + s.indexCount);
        part.RecalculateBounds();
        Vec3 centre = half == 0 ? Vec3(5, 0, 0) : Vec3(-5, 0, 0);
        for (std::size_t t = 0; t + 2 < part.indices.size(); t += 3) {
            Vec3 a = part.positions[part.indices[t]], b = part.positions[part.indices[t + 1]],
                 c = part.positions[part.indices[t + 2]];
            EXPECT_GT(glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - centre), 0.0f);
        }
    }
}

TEST(BoundsTest, RendererAndBoxBoundsFollowTheObjectIntoTheWorld) {
    test::Harness h;
    SceneObject& o = h.scene().Create("Tile");
    o.transform().SetPosition({10, 0, 20});
    o.transform().SetEulerAngles({0, 90, 0});
    o.transform().SetLocalScale({2, 1, 1});
    // The box is 4 long and scaled by 2, so half its length is 4; its depth of 2 is unscaled, so
    // half is 1. The quarter turn swaps these two between x and z.
    auto& r = o.AddComponent<MeshRenderer>(shapes::Box({4, 1, 2}), Material::Create());
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {4, 1, 2};
    box.center = {1, 0, 0};
    Bounds rb = r.WorldBounds();
    // Scaled to 8 along local x, then turned so local x runs along world -z.
    EXPECT_NEAR(rb.extents.x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb.extents.z, 4.0f, 1e-4f);
    EXPECT_NEAR(rb.center.x, 10.0f, 1e-4f);
    Bounds bb = box.WorldBounds();
    EXPECT_NEAR(bb.extents.z, 4.0f, 1e-4f);
    // The centre offset of 1 is scaled to 2 along local x, which the turn maps to world -z: 20 - 2
    // = 18.
    EXPECT_NEAR(bb.center.z, 18.0f, 1e-4f) << "the box's own centre moves with the turn";
}

}  // namespace

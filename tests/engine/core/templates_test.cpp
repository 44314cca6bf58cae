// Templates under resource paths and Instantiate: placement, names, bad paths; data assets.

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/data_assets.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "support/harness.h"

namespace {

// Registers builder functions under resource paths, makes copies with Instantiate and inspects the
// resulting trees, then checks data assets, which are made once per path and shared. The fixture's
// builder gives each tile a Marker, a raised local position and a child, so a test can tell
// whether and how the builder ran. Instantiate is not told which engine to use, so the harness has
// to be alive when it is called. Failures are expected as a null result plus a higher warning
// count, not as exceptions.
struct Marker : eng::Component {};

class TemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.engine().templates().Register("Tiles/Tile", [](eng::SceneObject& root) {
            root.AddComponent<Marker>();
            root.transform().SetLocalPosition({0, 0.5f, 0});
            // The builder captures nothing and reaches the scene through the root it is given, so
            // it does not depend on the fixture.
            auto& top = root.transform().gameObject().scene().Create("Top", &root);
            top.transform().SetLocalPosition({0, 1, 0});
        });
    }
    test::Harness h;
    eng::Scene& scene = h.scene();
};

TEST_F(TemplatesTest, CopyUnderAParentKeepsTheBuilderLocalPose) {
    auto& grid = scene.Create("Grid");
    grid.transform().SetLocalPosition({10, 0, 0});
    eng::SceneObject* tile = eng::Instantiate("Tiles/Tile", &grid);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Parent(), &grid);
    EXPECT_EQ(tile->Name(), "Tile");
    // The builder's position is read as local to the new parent: it stays (0, 0.5, 0) although the
    // grid stands at x = 10.
    EXPECT_EQ(tile->transform().LocalPosition(), eng::Vec3(0, 0.5f, 0));
    EXPECT_EQ(h.FindObject("Grid/Tile/Top"), tile->Find("Top"));
    // Each copy is a fresh tree.
    eng::SceneObject* second = eng::Instantiate("Tiles/Tile", &grid);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetComponent<Marker>(), tile->GetComponent<Marker>());
    // Direct children count; the Top inside each tile does not.
    EXPECT_EQ(grid.ChildCount(), 2);
}

TEST_F(TemplatesTest, CopyAtAWorldPoseUnderATurnedParent) {
    auto& grid = scene.Create("Grid");
    grid.transform().SetLocalPosition({1, 2, 3});
    grid.transform().SetLocalEulerAngles({0, 45, 0});
    const eng::Vec3 at{5, 0, -2};
    const eng::Quat turn = eng::EulerToQuat({0, 90, 0});
    // The pose given here is a world pose and replaces the builder's own position. The grid's
    // offset and 45 degree turn have to be undone to store it: a world yaw of 90 becomes a local
    // yaw of 45.
    eng::SceneObject* tile = eng::Instantiate("Tiles/Tile", at, turn, &grid);
    ASSERT_NE(tile, nullptr);
    eng::Vec3 p = tile->transform().Position();
    EXPECT_NEAR(p.x, at.x, 1e-4f);
    EXPECT_NEAR(p.y, at.y, 1e-4f);
    EXPECT_NEAR(p.z, at.z, 1e-4f);
    // A quaternion and its negative are the same turn, so the size of the dot product is compared
    // with 1.
    EXPECT_NEAR(std::fabs(glm::dot(tile->transform().Rotation(), turn)), 1.0f, 1e-5f);
}

TEST_F(TemplatesTest, UnknownOrEmptyPathGivesNullAndAnErrorLine) {
    // Template paths are matched as written: the trailing slash makes "Tiles/Tile/" unknown,
    // although scene paths tolerate one.
    for (const char* path : {"Views/Missing", "", "Tiles/Tile/"}) {
        int before = eng::log::WarningCount();
        EXPECT_EQ(eng::Instantiate(path), nullptr) << path;
        EXPECT_GT(eng::log::WarningCount(), before) << path;
    }
    // A failed call must not leave an empty root behind in the scene.
    EXPECT_EQ(scene.RootCount(), 0);
}

// Keeps what the builder's searches returned, so the test can compare it after the copy is
// finished.
struct Wiring : eng::Component {
    Marker* found = nullptr;
    Marker* foundHidden = nullptr;
};

TEST_F(TemplatesTest, BuilderFindsWhatItMadeAsIfTheTreeWereActive) {
    h.engine().templates().Register("Views/Card", [](eng::SceneObject& root) {
        auto& scene = root.scene();
        auto& hidden = scene.Create("Hidden", &root);
        hidden.AddComponent<Marker>();
        // Hidden comes first in child order, so a search that forgot to skip inactive objects
        // would return its marker and not Icon's.
        hidden.SetActive(false);
        scene.Create("Icon", &root).AddComponent<Marker>();
        auto& wiring = root.AddComponent<Wiring>();
        // No hook has run yet at this stage, but the search must already treat the unfinished tree
        // as active, or it would find nothing.
        wiring.found = root.GetComponentInChildren<Marker>();
        wiring.foundHidden = root.GetComponentInChildren<Marker>(true);
    });
    eng::SceneObject* card = eng::Instantiate("Views/Card");
    ASSERT_NE(card, nullptr);
    auto* wiring = card->GetComponent<Wiring>();
    EXPECT_EQ(wiring->found, card->Find("Icon")->GetComponent<Marker>());
    EXPECT_EQ(wiring->foundHidden, card->Find("Hidden")->GetComponent<Marker>());
}

TEST_F(TemplatesTest, RegisteringAgainReplacesTheBuilder) {
    auto& templates = h.engine().templates();
    // A name set by the builder wins over the one taken from the path. The missing Marker below
    // shows that the old builder did not run as well.
    templates.Register("Tiles/Tile", [](eng::SceneObject& root) { root.SetName("Replaced"); });
    eng::SceneObject* tile = eng::Instantiate("Tiles/Tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Name(), "Replaced");
    EXPECT_EQ(tile->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(templates.Contains("Tiles/Tile"));
}

struct Database : eng::DataAsset {
    int loads = 0;
    void OnLoad() override { ++loads; }
};
struct OtherAsset : eng::DataAsset {};

TEST(DataAssetsTest, LoadMakesOnceAndChecksTheType) {
    // Used on its own, without a harness: assets need no running engine.
    eng::DataAssets assets;
    assets.Register<Database>("Databases/Resources");
    Database* db = assets.Load<Database>("Databases/Resources");
    ASSERT_NE(db, nullptr);
    // The second load returns the same object and does not call OnLoad again, so loads stays at 1.
    EXPECT_EQ(assets.Load<Database>("Databases/Resources"), db);
    EXPECT_EQ(db->loads, 1);
    int before = eng::log::WarningCount();
    // Asking for an existing asset as the wrong type gives null, not a miscast pointer. This and
    // the missing path add one warning each, hence the two.
    EXPECT_EQ(assets.Load<OtherAsset>("Databases/Resources"), nullptr);
    EXPECT_EQ(assets.Load<Database>("Databases/Missing"), nullptr);
    EXPECT_EQ(eng::log::WarningCount(), before + 2);
}

}  // namespace

// Debug lines: drawn in the frame they are made in, as thin quads between the ends' screen
// points of the main camera, cut at its near plane; nothing at all in a release build.
#include "engine/debug/debug_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "support/harness.h"

namespace {

using namespace eng;

class DebugLinesTest : public ::testing::Test {
protected:
    DebugLinesTest() {
        if (!debug::kLinesDrawn)
            return;
        SceneObject& o = h.scene().Create("Camera");
        o.transform().SetPosition({0, 0, 0});
        o.transform().LookAt({0, 0, 1});
        camera = &o.AddComponent<Camera>();
        camera->SetMain(true);
        h.StepFrames(1);
    }

    // The debug layer's draw list of this frame, or nullptr when it has none.
    const DrawList2D* Drawn() {
        for (const Layer2D& layer : Overlay2DRegistry::CollectAll(camera->TargetSize())) {
            if (layer.layer == debug::kDebugLineLayer)
                return layer.list;
        }
        return nullptr;
    }

    test::Harness h;
    Camera* camera = nullptr;
};

TEST_F(DebugLinesTest, ALineInFrontIsAThinQuadBetweenItsEndsScreenPointsForOneFrame) {
    if (!debug::kLinesDrawn) {
        debug::DrawLine({0, 0, 5}, {1, 0, 5}, Color::White());
        EXPECT_EQ(debug::LineCount(), 0u);
        GTEST_SKIP() << "a release build draws no debug lines";
    }
    Vec3 from{-1, 0.5f, 5}, to{1, -0.5f, 8};
    debug::DrawLine(from, to, Color(1, 0, 0, 1));
    EXPECT_EQ(debug::LineCount(), 1u);
    const DrawList2D* list = Drawn();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->vertices.size(), 4u);
    Vec2 a(camera->WorldToScreenPoint(from)), b(camera->WorldToScreenPoint(to));
    Vec2 startMid = (list->vertices[0].pos + list->vertices[3].pos) * 0.5f;
    Vec2 endMid = (list->vertices[1].pos + list->vertices[2].pos) * 0.5f;
    EXPECT_NEAR(glm::distance(startMid, a), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(endMid, b), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(list->vertices[0].pos, list->vertices[3].pos), 2.0f, 1e-3f);
    EXPECT_EQ(list->vertices[0].color, Color(1, 0, 0, 1));

    h.StepFrames(1);
    EXPECT_EQ(debug::LineCount(), 0u) << "a line lasts the frame it is drawn in";
    EXPECT_EQ(Drawn(), nullptr);
}

TEST_F(DebugLinesTest, TheNearPlaneCutsALineAndHidesOneWhollyBehindTheCamera) {
    if (!debug::kLinesDrawn)
        GTEST_SKIP() << "a release build draws no debug lines";
    debug::DrawLine({0, 0, -5}, {0, 0, -1}, Color::White());
    EXPECT_EQ(Drawn(), nullptr) << "behind the camera";

    // From behind the camera to well in front of it: drawn from the near plane on.
    debug::DrawLine({1, 1, -5}, {1, 1, 10}, Color::White());
    const DrawList2D* list = Drawn();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->vertices.size(), 4u);
    float near = camera->nearClipPlane;
    Vec3 cut{1, 1, near};
    Vec2 startMid = (list->vertices[0].pos + list->vertices[3].pos) * 0.5f;
    EXPECT_NEAR(glm::distance(startMid, Vec2(camera->WorldToScreenPoint(cut))), 0.0f, 1e-2f);
}

}  // namespace

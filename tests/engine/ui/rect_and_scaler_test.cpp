// Canvas scaling and rect placement: the numbers every screen's layout rests on.

#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// Checks the two calculations that turn layout settings into pixels: the scale a CanvasScaler
// picks for a screen, and the corners a RectTransform gets from its anchors, pivot, position and
// size. The scaler cases call ComputeScale() directly and need no canvas. The RectTest cases place
// rects on the fixture's overlay canvas and read back world corners, which are screen pixels
// there.
TEST(CanvasScaler, ScaleFollowsReferenceResolutionInLogSpace) {
    struct Case {
        Int2 screen;
        float match;
        float scale;
    };
    // The match value blends the logarithms of the width and height ratios. For 960x2160 these are
    // log2(0.5) = -1 and log2(2) = 1, so 0.5 gives 0 and a scale of 1, where a plain average of
    // the ratios would give 1.25.
    const std::vector<Case> cases = {
        {{1920, 1080}, 0.0f, 1.0f},
        {{1920, 1080}, 1.0f, 1.0f},
        {{3840, 2160}, 0.7f, 2.0f},
        {{960, 1080}, 0.0f, 0.5f},
        {{960, 1080}, 1.0f, 1.0f},
        // Half as wide and twice as high: width and height pull equally at 0.5.
        {{960, 2160}, 0.5f, 1.0f},
        {{1280, 720}, 0.7f, 2.0f / 3.0f},
    };
    for (const auto& c : cases) {
        CanvasScaler s;
        s.referenceResolution = {1920, 1080};
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ComputeScale(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    CanvasScaler constant;
    constant.mode = CanvasScaler::Mode::ConstantPixelSize;
    constant.scaleFactor = 1.5f;
    EXPECT_FLOAT_EQ(constant.ComputeScale({800, 600}), 1.5f);
    // A screen without area has no usable ratio, as the logarithm of 0 is minus infinity; the
    // scale must fall back to 1.
    CanvasScaler degenerate;
    EXPECT_FLOAT_EQ(degenerate.ComputeScale({0, 0}), 1.0f);
}

class RectTest : public UiTest {};

TEST_F(RectTest, CanvasCoversTheScreenInScaledUnits) {
    auto& scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {960, 540};
    harness.platform().SetResolution(1920, 1080, false);
    // The fixture laid the canvas out before the scaler was added, so another pass is needed. The
    // scale becomes 1920 / 960 = 2: the size is in canvas units, while the corners stay in pixels.
    canvas->UpdateLayout({1920, 1080});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
    EXPECT_EQ(canvas->Size(), Vec2(960, 540));
    auto corners = RectOf(*canvasObject)->WorldCorners();
    EXPECT_EQ(Vec2(corners[0]), Vec2(0, 0));
    EXPECT_EQ(Vec2(corners[2]), Vec2(1920, 1080));
}

TEST_F(RectTest, AnchorsPivotAndSizeDeltaPlaceTheRect) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 worldMin, worldMax;  // screen pixels (canvas 1920x1080, scale 1)
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus the
    // anchored position. Stretched with margins: the width is 1920 - 40 = 1880 around x = 960,
    // which gives 20 to 1900.
    const std::vector<Case> cases = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {860, 490},
         {1060, 590}},
        {"bottom-left corner, pivot at its corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {50, 60},
         {10, 20},
         {60, 80}},
        {"top-right corner, pivot top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         {1810, 1020},
         {1910, 1070}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -20},
         {20, 10},
         {1900, 1070}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 980}, {1920, 1080}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created by hand because Box() puts both anchors on one point, which cannot express the
        // stretched cases.
        SceneObject& o = harness.scene().Create(c.name, canvasObject);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors(c.anchorMin, c.anchorMax);
        rt.SetPivot(c.pivot);
        rt.SetSizeDelta(c.sizeDelta);
        rt.SetAnchoredPosition(c.anchored);
        // No layout pass runs in between: the corners must reflect the setters at once.
        auto w = rt.WorldCorners();
        EXPECT_EQ(Vec2(w[0]), c.worldMin);
        EXPECT_EQ(Vec2(w[2]), c.worldMax);
        EXPECT_EQ(rt.Size(), c.worldMax - c.worldMin);
    }
}

TEST_F(RectTest, ChildrenFollowWhenTheParentChanges) {
    SceneObject& panel = ScreenBox("Panel", {500, 500}, {400, 400});
    SceneObject& child = harness.scene().Create("Child", &panel);
    auto& rt = child.AddComponent<RectTransform>();
    rt.Stretch();
    RectOf(panel)->SetSizeDelta({200, 100});
    auto w = rt.WorldCorners();
    EXPECT_EQ(Vec2(w[0]), Vec2(400, 450));
    EXPECT_EQ(Vec2(w[2]), Vec2(600, 550));
    // The child's corners have already been read, so a remembered result would show up here as a
    // stale centre.
    RectOf(panel)->SetAnchoredPosition({100, 100});
    EXPECT_EQ(Vec2(rt.WorldCenter()), Vec2(100, 100));
}

TEST_F(RectTest, ScreenPointToLocalHonoursScaleAndRotation) {
    SceneObject& box = ScreenBox("Box", {1000, 500}, {100, 100});
    RectTransform& rt = *RectOf(box);
    Vec2 local;
    ASSERT_TRUE(rt.ScreenPointToLocal({1010, 520}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);

    box.transform().SetLocalScale({2, 2, 1});
    box.transform().SetLocalEulerAngles({0, 0, 90});
    // The point is 20 pixels above the pivot. Undoing the 90 degree turn makes that the local x
    // direction, and undoing the scale of 2 leaves 10.
    ASSERT_TRUE(rt.ScreenPointToLocal({1000, 520}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(rt.ContainsScreenPoint({1000, 590}));  // 45 local units up the old x axis
    // 110 pixels are 55 local units, past the half width of 50.
    EXPECT_FALSE(rt.ContainsScreenPoint({1000, 610}));

    // Seen edge-on there is no answer.
    box.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_FALSE(rt.ScreenPointToLocal({1000, 500}, local));
}

}  // namespace
}  // namespace eng::ui::testing

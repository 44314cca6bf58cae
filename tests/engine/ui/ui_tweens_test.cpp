// Interface tweens end on their values and die quietly with their objects.

#include <gtest/gtest.h>

#include "engine/tween/tween_engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// Checks that the tween shorthands land on their end values and that a tween stops once its target
// is destroyed. Both tests start tweens on a panel, let the harness run frames, then read the
// components or the tween handle.
class UiTweensTest : public UiTest {};

TEST_F(UiTweensTest, ShorthandsReachTheirEndValues) {
    SceneObject& panel = ScreenBox("Panel", {100, 100}, {50, 50});
    auto& group = panel.AddComponent<CanvasGroup>();
    Image& image = WithImage(panel);
    image.type = Image::Type::Filled;
    tween::Fade(group, 0.0f, 0.5f);
    tween::Fade(image, 0.25f, 0.5f);
    tween::FillAmount(image, 0.5f, 0.5f);
    tween::AnchorPos(*RectOf(panel), {300, 200}, 0.5f);
    tween::SizeDelta(*RectOf(panel), {80, 40}, 0.5f);
    // Runs 0.1 s past the shared duration, so the expectations see final values rather than ones
    // close to them.
    harness.AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_EQ(RectOf(panel)->AnchoredPosition(), Vec2(300, 200));
    EXPECT_EQ(RectOf(panel)->Size(), Vec2(80, 40));
}

TEST_F(UiTweensTest, ATweenOfADestroyedObjectDiesQuietly) {
    SceneObject& panel = ScreenBox("Panel", {100, 100}, {50, 50});
    Image& image = WithImage(panel);
    Tween t = tween::ColorTo(image, Color(1, 0, 0, 1), 1.0f);
    Frame();
    // The tween has barely begun its 1 s run, so it cannot have ended by itself.
    harness.scene().Destroy(panel);
    Frames(3);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
}  // namespace eng::ui::testing

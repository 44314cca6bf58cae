// The screen transition as the renderer draws it: fully covered at 0, fully shown at 1 and
// partly open in between. Needs a real GL context; skips without a display.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/transitions/game_transition_animation.h"
#include "framework/transitions/transition_shader.h"
#include "support/gl_picture.h"

namespace {

// Renders a blue cover over a red camera background and measures how much of each shows at a given
// transition progress. The fixture builds a camera, a canvas and a transition image once per test.
// Shares then sets the progress on the transition's material, steps the engine, captures the
// camera and counts sampled colours. The pure red and blue let a sample be classed by two channels
// alone.
constexpr int kW = 160;
constexpr int kH = 90;
const eng::Color kBackground{1.0f, 0.0f, 0.0f, 1.0f};
const eng::Color kCover{0.0f, 0.0f, 1.0f, 1.0f};

class TransitionPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from here, so the test body doesn't run and the pointers below stay null.
        if (std::string whyNot = window_.Open({kW, kH}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        eng::ui::AddInterfaceModules(window_.engine());

        eng::Scene& scene = window_.engine().scene();
        camera_ = &scene.Create("Camera").AddComponent<eng::Camera>();
        camera_->clearFlags = eng::ClearMode::SolidColor;
        camera_->backgroundColor = kBackground;
        eng::SceneObject& canvasObject = scene.Create("Canvas");
        auto& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
        canvas.renderMode = eng::ui::Canvas::RenderMode::ScreenSpaceCamera;
        canvas.camera = camera_;
        eng::SceneObject& object = scene.Create("Transition", &canvasObject);
        eng::ui::EnsureRect(object).Stretch();
        auto& image = object.AddComponent<eng::ui::Image>();
        image.SetColor(kCover);
        image.SetMaterial(Vornhelm::UI::MakeTransitionMaterial());
        // The object stays inactive until the transition has its image, so it is never active with
        // that pointer unset.
        object.SetActive(false);
        transition_ = &object.AddComponent<Vornhelm::UI::GameTransitionAnimation>();
        transition_->image = &image;
        object.SetActive(true);
    }

    // The share of sampled pixels that show the cover, and of those that show the scene.
    std::pair<float, float> Shares(float progress) {
        // The progress must be set before the step and the capture, or the picture would show the
        // previous value.
        transition_->materialTransition->SetFloat(Vornhelm::UI::kTransitionProgress, progress);
        window_.engine().Step();
        test::Picture picture = window_.CaptureCamera(*camera_, {kW, kH});
        EXPECT_FALSE(picture.Empty());
        int cover = 0, scene = 0, total = 0;
        // Every fourth pixel from 1 gives 40 columns by 23 rows, so total is 920.
        for (int y = 1; y < kH; y += 4) {
            for (int x = 1; x < kW; x += 4) {
                eng::Color32 c = picture.At(x, y);
                // A blended pixel such as (128, 0, 128) counts for neither side but still adds to
                // total, so the two shares may sum to less than 1.
                cover += c.b > 200 && c.r < 40;
                scene += c.r > 200 && c.b < 40;
                ++total;
            }
        }
        return {float(cover) / total, float(scene) / total};
    }

    test::GlWindow window_;
    eng::Camera* camera_ = nullptr;
    Vornhelm::UI::GameTransitionAnimation* transition_ = nullptr;
};

TEST_F(TransitionPictureTest, CoversAtZeroShowsAtOneAndOpensInBetween) {
    auto [coveredAtZero, sceneAtZero] = Shares(0.0f);
    // Exact equality holds because 920 / 920 is exactly 1; a single stray sample fails it.
    EXPECT_EQ(coveredAtZero, 1.0f);
    EXPECT_EQ(sceneAtZero, 0.0f);

    auto [coveredAtOne, sceneAtOne] = Shares(1.0f);
    EXPECT_EQ(coveredAtOne, 0.0f);
    EXPECT_EQ(sceneAtOne, 1.0f);

    auto [coveredHalf, sceneHalf] = Shares(0.5f);
    // More than 92 of the 920 samples must show each side.
    EXPECT_GT(coveredHalf, 0.1f);
    EXPECT_GT(sceneHalf, 0.1f);
}

}  // namespace

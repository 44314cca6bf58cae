// The interface drawn by the real renderer over the lit showcase village, read back and
// saved as a picture. Checks structure, not pixels: text stands out from its panel, and its
// edges are sharp (few in-between pixels). Skips when there is no display to render on.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/showcase.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/gl_picture.h"

namespace eng::ui {
namespace {

using test::Luma;

constexpr int kWidth = 1280, kHeight = 720;

class InterfaceScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string whyNot = window_.Open({kWidth, kHeight}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        engine_ = &window_.engine();
        AddInterfaceModules(*engine_);
    }

    Label& AddLabel(SceneObject& parent, const std::string& text, Vec2 anchoredTopLeft, Vec2 size,
                    float fontSize, std::shared_ptr<Font> font) {
        SceneObject& o = engine_->scene().Create("Label", &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchors({0, 1}, {0, 1});
        rt.SetPivot({0, 1});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(anchoredTopLeft);
        auto& label = o.AddComponent<Label>();
        label.SetFont(std::move(font));
        label.SetFontSize(fontSize);
        label.SetText(text);
        return label;
    }

    test::GlWindow window_;
    Engine* engine_ = nullptr;
};

TEST_F(InterfaceScreenshot, TextOverTheVillageIsSharpAndReadable) {
    Showcase village = BuildShowcase(engine_->scene());
    ASSERT_NE(village.camera, nullptr);

    SceneObject& canvasObject = engine_->scene().Create("Canvas");
    auto& canvas = canvasObject.AddComponent<Canvas>();
    auto& scaler = canvasObject.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1920, 1080};
    scaler.matchWidthOrHeight = 0.7f;

    // A dark panel at the top-left with a title, a wrapped paragraph and other scripts.
    SceneObject& panel = engine_->scene().Create("Panel", &canvasObject);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.SetAnchors({0, 1}, {0, 1});
    panelRect.SetPivot({0, 1});
    panelRect.SetSizeDelta({900, 520});
    panelRect.SetAnchoredPosition({40, -40});
    panel.AddComponent<Image>().SetColor(Color(0.08f, 0.1f, 0.14f, 0.85f));

    auto& fonts = FontLibrary::Instance();
    Label& title = AddLabel(panel, "Marrowfen", {40, -30}, {820, 110}, 96, fonts.Display());
    title.SetColor(Color(1.0f, 0.93f, 0.75f));
    AddLabel(panel,
             "Merge three cottages into a manor, plant the meadow and watch the village grow. "
             "Every tile you place tells the next part of the story.",
             {40, -160}, {820, 200}, 36, fonts.Body());
    AddLabel(panel, "Déjà vu: Ærøskøbing, Łódź — 村の広場 · 마을", {40, -380}, {820, 60}, 36,
             fonts.Body());
    AddLabel(panel, "small print at eighteen units", {40, -450}, {820, 40}, 18, fonts.Body());

    for (int i = 0; i < 3; ++i)
        engine_->Step();
    canvas.UpdateLayout({kWidth, kHeight});
    test::Picture picture = window_.CaptureScreen(*village.camera, {kWidth, kHeight});
    ASSERT_EQ(picture.pixels.size(), std::size_t(kWidth) * kHeight);

    std::string path = picture.Save("ui", "interface_text");
    ASSERT_FALSE(path.empty());
    std::cout << "interface screenshot: " << path << "\n";

    // Inside the paragraph's rect: bright glyph pixels over a dark panel, and sharp edges —
    // most pixels are either near the panel or near the text, few in between.
    RectTransform& paragraph = *RectOf(*panel.Child(1));
    auto pc = paragraph.WorldCorners();
    int x0 = int(pc[0].x), y0 = int(pc[0].y), x1 = int(pc[2].x), y1 = int(pc[2].y);
    ASSERT_LT(x0, x1);
    ASSERT_LT(y0, y1);
    float lo = 1.0f, hi = 0.0f;
    std::vector<float> lumas;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float l = Luma(picture.At(x, y));
            lumas.push_back(l);
            lo = std::min(lo, l);
            hi = std::max(hi, l);
        }
    }
    EXPECT_LT(lo, 0.2f) << "panel should be dark";
    EXPECT_GT(hi, 0.85f) << "text should be bright";
    int ink = 0, between = 0;
    for (float l : lumas) {
        if (l > lo + (hi - lo) * 0.8f)
            ++ink;
        if (l > lo + (hi - lo) * 0.2f && l < lo + (hi - lo) * 0.8f)
            ++between;
    }
    EXPECT_GT(ink, int(lumas.size() / 50)) << "there should be a fair amount of text";
    // Blurry text (magnified or misaligned glyphs) has as many in-between pixels as ink.
    EXPECT_LT(between, ink) << "glyph edges should be sharp";
}

}  // namespace
}  // namespace eng::ui

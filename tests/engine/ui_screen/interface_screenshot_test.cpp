// The interface drawn by the real renderer over the lit showcase village, read back and
// saved as a picture. Checks structure, not pixels: text stands out from its panel, and its
// edges are sharp (few in-between pixels). Skips when there is no display to render on.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/showcase.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/text/font_library.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::ui {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::string OutputPath(const std::string& name) {
    const char* env = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    dir /= "ui";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

float Luma(Color32 c) {
    return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

class InterfaceScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // The windowing and GL driver libraries keep allocations they never free; only our
        // own code is under the leak checker here.
        __lsan::ScopedDisabler driverLeaks;
#endif
        SdlPlatform::Options options;
        options.title = "Marrowfen interface test";
        options.size = {kWidth, kHeight};
        options.hidden = true;
        auto platform = SdlPlatform::Create(options);
        if (!platform)
            GTEST_SKIP() << "no display to render on";
        auto backend = platform->MakeRenderer();
        if (!backend)
            GTEST_SKIP() << "no OpenGL 3.3 context";
        engine_ = std::make_unique<Engine>(std::move(platform));
        render_ = &engine_->AddModule<RenderSystem>(std::move(backend));
        ui_ = &AddInterfaceModules(*engine_);
    }
    void TearDown() override {
        engine_.reset();
    }

    // The camera's picture with every 2D layer over it, rows bottom-up.
    std::vector<Color32> Capture(Camera& camera) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverLeaks;
#endif
        auto target = RenderTexture::Create(kWidth, kHeight);
        RenderFrame frame = render_->BuildFrame(camera, {kWidth, kHeight});
        frame.layers2D = Overlay2DRegistry::CollectAll({kWidth, kHeight});
        render_->backend()->Render(frame, target.get());
        std::vector<Color32> pixels;
        EXPECT_TRUE(render_->backend()->ReadPixels(*target, {0, 0, kWidth, kHeight}, pixels));
        return pixels;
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

    std::unique_ptr<Engine> engine_;
    RenderSystem* render_ = nullptr;
    UiSystem* ui_ = nullptr;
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

    {
#if defined(__SANITIZE_ADDRESS__)
        // Stepping renders frames through the GL driver too.
        __lsan::ScopedDisabler driverLeaks;
#endif
        for (int i = 0; i < 3; ++i)
            engine_->Step();
    }
    canvas.UpdateLayout({kWidth, kHeight});
    std::vector<Color32> pixels = Capture(*village.camera);
    ASSERT_EQ(pixels.size(), std::size_t(kWidth) * kHeight);

    std::string path = OutputPath("interface_text");
    stbi_flip_vertically_on_write(1);
    ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4), 0);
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
            float l = Luma(pixels[std::size_t(y) * kWidth + x]);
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

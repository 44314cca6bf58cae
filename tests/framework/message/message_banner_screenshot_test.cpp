// The message banner drawn by the real renderer at its full width, read back and saved as a
// picture: a dark strip near the top with bright text and its icon at the left. Skips when
// there is no display to render on.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/message/message.h"
#include "framework/message/message_banner_builder.h"
#include "framework/message/messaging_system.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

std::string OutputPath(const std::string& name) {
    const char* env = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    dir /= "framework";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

float Luma(eng::Color32 c) {
    return (0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b) / 255.0f;
}

// A filled golden disc on a clear square.
std::shared_ptr<eng::Sprite> Disc(int size) {
    auto texture = eng::Texture::Create(size, size);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - r, dy = y + 0.5f - r;
            const bool in = dx * dx + dy * dy < r * r * 0.9f;
            texture->SetPixel(x, y, {240, 190, 60, static_cast<std::uint8_t>(in ? 255 : 0)});
        }
    }
    return eng::Sprite::Create(texture);
}

class MessageBannerScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverLeaks;
#endif
        eng::SdlPlatform::Options options;
        options.title = "Marrowfen banner test";
        options.size = {kWidth, kHeight};
        options.hidden = true;
        auto platform = eng::SdlPlatform::Create(options);
        if (!platform)
            GTEST_SKIP() << "no display to render on";
        auto backend = platform->MakeRenderer();
        if (!backend)
            GTEST_SKIP() << "no OpenGL 3.3 context";
        engine_ = std::make_unique<eng::Engine>(std::move(platform));
        render_ = &engine_->AddModule<eng::RenderSystem>(std::move(backend));
        eng::ui::AddInterfaceModules(*engine_);
    }
    void TearDown() override {
        engine_.reset();
    }

    std::vector<eng::Color32> Capture(eng::Camera& camera) {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverLeaks;
#endif
        auto target = eng::RenderTexture::Create(kWidth, kHeight);
        eng::RenderFrame frame = render_->BuildFrame(camera, {kWidth, kHeight});
        frame.layers2D = eng::Overlay2DRegistry::CollectAll({kWidth, kHeight});
        render_->backend()->Render(frame, target.get());
        std::vector<eng::Color32> pixels;
        EXPECT_TRUE(render_->backend()->ReadPixels(*target, {0, 0, kWidth, kHeight}, pixels));
        return pixels;
    }

    std::unique_ptr<eng::Engine> engine_;
    eng::RenderSystem* render_ = nullptr;
};

TEST_F(MessageBannerScreenshot, BannerShowsItsIconAndTextNearTheTop) {
    eng::Scene& scene = engine_->scene();
    eng::SceneObject& cameraObject = scene.Create("Camera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.clearFlags = eng::ClearMode::SolidColor;
    camera.backgroundColor = eng::Color(0.55f, 0.7f, 0.6f, 1.0f);
    camera.SetMain(true);

    eng::SceneObject& canvasObject = scene.Create("Canvas");
    auto& canvas = canvasObject.AddComponent<eng::ui::Canvas>();
    eng::SceneObject& messages = scene.Create("Messages", &canvasObject);
    eng::ui::EnsureRect(messages).Stretch();
    auto& system = messages.AddComponent<Vornhelm::Message::MessagingSystem>();
    system.message = &Vornhelm::Message::BuildMessageBanner(messages);
    system.iconsList = {{Disc(64), Vornhelm::Message::MessageType::Success}};
    system.QueueMessage(Vornhelm::Message::MessageType::Success, "The windmill is finished!", 5.0f,
                        false);
    {
#if defined(__SANITIZE_ADDRESS__)
        __lsan::ScopedDisabler driverLeaks;
#endif
        // Past the start delay, the widening and the settling: the banner at full width.
        for (int i = 0; i < 60; ++i)
            engine_->Step();
    }
    canvas.UpdateLayout({kWidth, kHeight});
    std::vector<eng::Color32> pixels = Capture(camera);
    ASSERT_EQ(pixels.size(), std::size_t(kWidth) * kHeight);

    std::string path = OutputPath("message_banner");
    stbi_flip_vertically_on_write(1);
    ASSERT_NE(stbi_write_png(path.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4), 0);
    std::cout << "banner screenshot: " << path << "\n";

    auto pixel = [&](int x, int y) { return pixels[std::size_t(y) * kWidth + x]; };
    const auto corners = eng::ui::RectOf(system.message->gameObject())->WorldCorners();
    const int x0 = int(corners[0].x), y0 = int(corners[0].y);
    const int x1 = int(corners[2].x), y1 = int(corners[2].y);
    ASSERT_GT(x1 - x0, 500) << "the banner should be at its full width";
    EXPECT_GT(y0, kHeight / 2) << "the banner should sit in the top half";

    // Dark strip, bright letters in its right part, the golden icon in its left part.
    int ink = 0, gold = 0, dark = 0, area = 0;
    for (int y = y0 + 2; y < y1 - 2; ++y) {
        for (int x = x0 + 2; x < x1 - 2; ++x) {
            const eng::Color32 c = pixel(x, y);
            const float l = Luma(c);
            ++area;
            if (l < 0.3f)
                ++dark;
            if (x > x0 + 120 && l > 0.8f)
                ++ink;
            if (x < x0 + 120 && c.r > 200 && c.g > 150 && c.b < 110)
                ++gold;
        }
    }
    EXPECT_GT(dark, area / 2);
    EXPECT_GT(ink, area / 60);
    EXPECT_GT(gold, 64 * 64 / 2);
    // Outside the banner the scene shows through.
    EXPECT_GT(Luma(pixel(20, 20)), 0.5f);
}

}  // namespace

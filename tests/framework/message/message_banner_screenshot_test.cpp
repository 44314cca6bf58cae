// The message banner drawn by the real renderer at its full width, read back and saved as a
// picture: a dark strip near the top with bright text and its icon at the left. Skips when
// there is no display to render on.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "framework/message/message.h"
#include "framework/message/message_banner_builder.h"
#include "framework/message/messaging_system.h"
#include "support/gl_picture.h"

namespace {

using test::Luma;

constexpr int kWidth = 1280, kHeight = 720;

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
        if (std::string whyNot = window_.Open({kWidth, kHeight}); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        eng::ui::AddInterfaceModules(window_.engine());
    }

    test::GlWindow window_;
};

TEST_F(MessageBannerScreenshot, BannerShowsItsIconAndTextNearTheTop) {
    eng::Scene& scene = window_.engine().scene();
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
    // Past the start delay, the widening and the settling: the banner at full width.
    for (int i = 0; i < 60; ++i)
        window_.engine().Step();
    canvas.UpdateLayout({kWidth, kHeight});
    test::Picture picture = window_.CaptureScreen(camera, {kWidth, kHeight});
    ASSERT_EQ(picture.pixels.size(), std::size_t(kWidth) * kHeight);

    std::string path = picture.Save("framework", "message_banner");
    ASSERT_FALSE(path.empty());
    std::cout << "banner screenshot: " << path << "\n";

    auto pixel = [&](int x, int y) { return picture.At(x, y); };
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

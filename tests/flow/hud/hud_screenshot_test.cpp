// Pictures of the running game's interface drawn by the real renderer in a window nobody
// sees, at a landscape 1280x720 and a portrait 720x1280: the board with the queue, the four
// power-ups, the meter and the score; the reward cards open; and the end prompt. Checked for
// sensible content (the power-up faces in their colours, the cards light over the dimmed
// board), not exact pixels. Skipped when there is no display to render on.

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/overlay_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/window_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_selection.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_button.h"
#include "running_game_driver.h"
#include "support/temp_data_dir.h"

namespace hud_test {
namespace {

std::string OutputPath(const std::string& name) {
    const char* env = std::getenv("MARROWFEN_TEST_OUTPUT_DIR");
    std::filesystem::path dir =
        env && *env ? std::filesystem::path(env) : std::filesystem::current_path() / "test-output";
    dir /= "hud";
    std::filesystem::create_directories(dir);
    return (dir / (name + ".png")).string();
}

struct Shot {
    int width = 0, height = 0;
    std::vector<eng::Color32> pixels;  // rows bottom-up

    eng::Color Mean(eng::Vec2 at, int r = 3) const {
        eng::Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = int(at.y) - r; y <= int(at.y) + r; ++y) {
            for (int x = int(at.x) - r; x <= int(at.x) + r; ++x) {
                if (x < 0 || y < 0 || x >= width || y >= height)
                    continue;
                eng::Color c = pixels[static_cast<size_t>(y) * width + x].ToColor();
                sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1.0f};
                ++n;
            }
        }
        return n ? eng::Color{sum.r / n, sum.g / n, sum.b / n, 1.0f} : sum;
    }
    std::string Save(const std::string& name) const {
        std::string path = OutputPath(name);
        stbi_flip_vertically_on_write(1);
        stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
        return path;
    }
};

float Distance(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}
float Luma(eng::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

struct WindowCase {
    const char* name;
    eng::Int2 size;
};

class HudScreenshot : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        eng::SdlPlatform::Options options;
        options.title = "Marrowfen interface pictures";
        options.size = GetParam().size;
        options.hidden = true;
        auto platform = eng::SdlPlatform::Create(options);
        if (!platform)
            GTEST_SKIP() << "no display to render on";
        engine = std::make_unique<eng::Engine>(std::move(platform));
        if (!eng::AttachWindowBackend(*engine) || !eng::RenderSystem::Backend())
            GTEST_SKIP() << "no OpenGL 3.3 context";
        driver = std::make_unique<RunningGameDriver>(*engine);
        // The tutorial's overlay would cover the interface under test.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        ASSERT_TRUE(driver->Launch());
        ASSERT_TRUE(driver->EnterGame());
        view = driver->View();
        driver->Seconds(1.6);
    }
    void TearDown() override {
        driver.reset();
        engine.reset();
    }

    // The main camera's picture with every interface layer over it.
    Shot Capture() {
        eng::Int2 size = GetParam().size;
        eng::RenderSystem& rs = *eng::RenderSystem::Get();
        eng::Camera& camera = *driver->MainCamera();
        auto target = eng::RenderTexture::Create(size.x, size.y, 24);
        eng::RenderFrame frame = rs.BuildFrame(camera, size);
        for (const eng::Layer2D& l : eng::Overlay2DRegistry::CollectAll(size)) {
            if (!l.camera || l.camera == &camera)
                frame.layers2D.push_back(l);
        }
        rs.backend()->Render(frame, target.get());
        Shot shot{size.x, size.y, {}};
        EXPECT_TRUE(rs.backend()->ReadPixels(*target, {0, 0, size.x, size.y}, shot.pixels));
        return shot;
    }
    std::string Name(const char* what) const {
        return std::string("running_") + GetParam().name + "_" + what;
    }
    static eng::Vec2 Center(const eng::Component& c) {
        return eng::Vec2(eng::ui::RectOf(c.gameObject())->WorldCenter());
    }
    // A point on a button's face, clear of its icon and badge.
    static eng::Vec2 FacePoint(const UI::Elements::PowerUpElement& e) {
        eng::Rect r = eng::ui::RectOf(e.gameObject())->GetRect();
        return Center(e) + eng::Vec2(-r.width * 0.38f, 0.0f) *
                               eng::ui::RectOf(e.gameObject())->transform().LossyScale().x;
    }

    test::TempDataDir data;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<RunningGameDriver> driver;
    UI::Screens::GameRunningView* view = nullptr;
};

TEST_P(HudScreenshot, BoardWithQueuePowerUpsMeterAndScore) {
    Shot shot = Capture();
    std::cout << "interface picture: " << shot.Save(Name("board")) << "\n";
    // Each power-up button shows its own colour; the empty Merge shows grey at half strength.
    for (auto* e : {view->powerUps->movePowerUp, view->powerUps->deletePowerUp,
                    view->powerUps->levelUpPowerUp}) {
        eng::Color seen = shot.Mean(FacePoint(*e));
        EXPECT_LT(Distance(seen, e->bgColor), 0.25f) << e->gameObject().Name();
    }
    eng::Color merge = shot.Mean(FacePoint(*view->powerUps->mergePowerUp));
    EXPECT_GT(Distance(merge, view->powerUps->mergePowerUp->bgColor), 0.25f);
    // The score panel is light beside its number.
    eng::Rect pill = eng::ui::RectOf(view->scoreElement->gameObject())->GetRect();
    float s = view->scoreElement->transform().LossyScale().x;
    eng::Color panel =
        shot.Mean(Center(*view->scoreElement) + eng::Vec2(pill.width * 0.42f * s, 0.0f), 2);
    EXPECT_GT(Luma(panel), 0.8f);

    // Armed: Delete stands raised with its description above the bar.
    view->powerUps->deletePowerUp->OnSelectPowerUp();
    driver->Seconds(0.4);
    Shot armed = Capture();
    std::cout << "interface picture: " << armed.Save(Name("armed")) << "\n";
    eng::ui::Label& description = *view->powerUps->descriptionLabel;
    ASSERT_TRUE(description.gameObject().ActiveInHierarchy());
    eng::Rect pillRect = eng::ui::RectOf(description.gameObject())->GetRect();
    float ds = description.transform().LossyScale().x;
    EXPECT_GT(
        Luma(armed.Mean(Center(description) + eng::Vec2(pillRect.width * 0.47f * ds, 0.0f), 1)),
        0.8f);
}

TEST_P(HudScreenshot, RewardCardsOpen) {
    Grid::GameGrid::OnScore.Raise(40);  // the meter fills: three cards are offered
    driver->Seconds(1.6);
    UI::Elements::PowerUpSelection& rewards = *view->powerUpSelection;
    ASSERT_TRUE(rewards.gameObject().ActiveInHierarchy());
    rewards.OnSelectedPowerUp(rewards.cards[1]);
    driver->Seconds(0.3);
    Shot shot = Capture();
    std::cout << "interface picture: " << shot.Save(Name("rewards")) << "\n";
    for (int i = 0; i < 3; ++i) {
        UI::Elements::PowerUpCard& card = *rewards.cards[static_cast<size_t>(i)];
        eng::Rect r = eng::ui::RectOf(card.gameObject())->GetRect();
        float s = card.transform().LossyScale().y;
        // Near the card's bottom edge, below its icon and amount: the light card face.
        eng::Color face = shot.Mean(Center(card) + eng::Vec2(0.0f, -r.height * 0.45f * s), 2);
        EXPECT_GT(Luma(face), 0.75f) << "card " << i;
    }
}

TEST_P(HudScreenshot, EndPromptOnAFullBoard) {
    UI::Elements::EndGamePopup& prompt = *view->endGamePrompt;
    prompt.gameObject().SetActive(true);
    prompt.Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    driver->Seconds(0.8);
    Shot shot = Capture();
    std::cout << "interface picture: " << shot.Save(Name("prompt")) << "\n";
    eng::Color button = shot.Mean(Center(*prompt.endgameButton) + eng::Vec2(-100.0f, 0.0f), 2);
    EXPECT_GT(button.r, button.b + 0.2f) << "the end button's warm face";
}

INSTANTIATE_TEST_SUITE_P(Windows, HudScreenshot,
                         ::testing::Values(WindowCase{"landscape", {1280, 720}},
                                           WindowCase{"portrait", {720, 1280}}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hud_test

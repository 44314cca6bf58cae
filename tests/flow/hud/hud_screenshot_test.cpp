// Pictures of the running game's interface drawn by the real renderer in a window nobody
// sees, at a landscape 1280x720 and a portrait 720x1280: the board with the queue, the four
// power-ups, the meter and the score; the reward cards open; and the end prompt. Checked for
// sensible content (the power-up faces in their colours, the cards light over the dimmed
// board), not exact pixels. Skipped when there is no display to render on.

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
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
#include "support/gl_picture.h"
#include "support/temp_data_dir.h"

namespace hud_test {
namespace {

using test::Distance;
using test::Luma;
using test::Picture;

struct WindowCase {
    const char* name;
    eng::Int2 size;
};

class HudScreenshot : public ::testing::TestWithParam<WindowCase> {
protected:
    void SetUp() override {
        if (std::string whyNot = window.Open(GetParam().size); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        driver = std::make_unique<RunningGameDriver>(window.engine());
        // The tutorial's overlay would cover the interface under test.
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        ASSERT_TRUE(driver->Launch());
        ASSERT_TRUE(driver->EnterGame());
        view = driver->View();
        driver->Seconds(1.6);
    }
    // The main camera's picture with every interface layer over it, kept as a PNG file.
    Picture Capture(const char* what) {
        Picture shot = window.CaptureScreen(*driver->MainCamera(), GetParam().size);
        EXPECT_FALSE(shot.Empty());
        std::string path = shot.Save("hud", std::string("running_") + GetParam().name + "_" + what);
        EXPECT_FALSE(path.empty());
        std::cout << "interface picture: " << path << "\n";
        return shot;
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
    test::GlWindow window;
    std::unique_ptr<RunningGameDriver> driver;
    UI::Screens::GameRunningView* view = nullptr;
};

TEST_P(HudScreenshot, BoardWithQueuePowerUpsMeterAndScore) {
    Picture shot = Capture("board");
    // Each power-up button shows its own colour; the empty Merge shows grey at half strength.
    for (auto* e : {view->powerUps->movePowerUp, view->powerUps->deletePowerUp,
                    view->powerUps->levelUpPowerUp}) {
        eng::Color seen = shot.Mean(FacePoint(*e), 3);
        EXPECT_LT(Distance(seen, e->bgColor), 0.25f) << e->gameObject().Name();
    }
    eng::Color merge = shot.Mean(FacePoint(*view->powerUps->mergePowerUp), 3);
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
    Picture armed = Capture("armed");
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
    Picture shot = Capture("rewards");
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
    Picture shot = Capture("prompt");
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

// The in-game interface of the real game scene at a landscape 1280x720 and a portrait 720x1280
// window: every control lies inside the safe area, is large enough to touch, keeps clear of
// the others, and its text is drawn large enough to read.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/headless_platform.h"
#include "engine/render/rect.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_selection.h"
#include "framework/ui/game_button.h"
#include "framework/ui/game_safe_area.h"
#include "running_game_driver.h"
#include "support/temp_data_dir.h"

namespace hud_test {
namespace {

// Touch targets at least this share of the screen's short side (about 58 pixels at 720);
// smaller ones are hard to hit with a thumb.
constexpr float kMinTouchShare = 0.08f;
// Text drawn smaller than this many pixels is hard to read on a phone.
constexpr float kMinTextPixels = 18.0f;

// A control's rectangle as measured at one moment. The name is more than a label for failures: the
// tests compare it to decide which checks to leave out.
struct Control {
    std::string name;
    eng::Rect screen;
};

// Takes the smallest and largest coordinates over the corners, so a rotated element yields the
// upright box around it. Corners from (10, 20) to (110, 60) give x 10, y 20, width 100, height 40.
// It does not look at whether the object is active.
eng::Rect ScreenRect(const eng::Component& c) {
    auto corners = eng::ui::RectOf(c.gameObject())->WorldCorners();
    eng::Vec2 lo(1e9f), hi(-1e9f);
    for (const eng::Vec3& p : corners) {
        lo = glm::min(lo, eng::Vec2(p));
        hi = glm::max(hi, eng::Vec2(p));
    }
    return eng::Rect::MinMax(lo, hi);
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x = 100 and one starting there pass.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct WindowCase {
    const char* name;
    eng::Int2 size;
    Vornhelm::UI::GameSafeArea::SimDevice phone;
};

class HudLayout : public ::testing::TestWithParam<WindowCase> {
protected:
    // Plays the game from launch into a running board at the window size of the case. If an ASSERT
    // fails here, the test body is not run, but TearDown still is.
    void SetUp() override {
        engine = std::make_unique<eng::Engine>(
            std::make_unique<eng::HeadlessPlatform>(60, GetParam().size));
        driver = std::make_unique<RunningGameDriver>(*engine);
        ASSERT_TRUE(driver->Launch());
        ASSERT_TRUE(driver->EnterGame());
        view = driver->View();
        safe = view->gameObject().GetComponentInChildren<Vornhelm::UI::GameSafeArea>(true);
        ASSERT_NE(safe, nullptr);
        // The simulated phone can be set only now, because the component belongs to the view that
        // entering the game brought up. The time that follows lets the interface run with the new
        // setting before anything is measured.
        safe->Sim = GetParam().phone;
        driver->Seconds(1.5);
    }
    // The driver was built on a reference to the engine, so it has to go first.
    void TearDown() override {
        driver.reset();
        engine.reset();
    }

    // The safe area in screen pixels, as the panel was fitted to it.
    eng::Rect SafeRect() const { return safe->GetSafeArea(); }
    // Pixels per canvas unit, or 1 when the view has no canvas above it.
    float CanvasScale() const {
        auto* canvas = view->gameObject().GetComponentInParent<eng::ui::Canvas>();
        return canvas ? canvas->ScaleFactor() : 1.0f;
    }

    // Measures afresh on each call, so call it again after anything has moved. FirstCard must stay
    // ahead of SecondCard, since the overlap test recognises that pair only in this order.
    std::vector<Control> BoardControls() const {
        std::vector<Control> out = {
            {"Back", ScreenRect(*view->backButton)},
            {"RotateLeft", ScreenRect(*view->leftRotateButton)},
            {"RotateRight", ScreenRect(*view->rightRotateButton)},
            {"Score", ScreenRect(*view->scoreElement)},
            {"Meter", ScreenRect(*view->powerUpMeter)},
            {"FirstCard", ScreenRect(*view->itemsQueue->firstNextItem)},
            {"SecondCard", ScreenRect(*view->itemsQueue->secondItem)},
        };
        for (auto* e : {view->powerUps->movePowerUp, view->powerUps->deletePowerUp,
                        view->powerUps->levelUpPowerUp, view->powerUps->mergePowerUp})
            out.push_back({e->gameObject().Name(), ScreenRect(*e)});
        return out;
    }

    void ExpectInside(const Control& c) const {
        eng::Rect area = SafeRect();
        // Half a pixel of tolerance for rounding in the layout: with an area starting at x = 0, a
        // control at -0.4 passes and one at -0.6 fails.
        const float slack = 0.5f;
        EXPECT_GE(c.screen.x, area.x - slack) << c.name;
        EXPECT_GE(c.screen.y, area.y - slack) << c.name;
        EXPECT_LE(c.screen.x + c.screen.width, area.x + area.width + slack) << c.name;
        EXPECT_LE(c.screen.y + c.screen.height, area.y + area.height + slack) << c.name;
    }
    void ExpectTouchSized(const Control& c) const {
        eng::Int2 size = GetParam().size;
        // Based on the short side, so turning the window does not change the limit: 57.6 pixels
        // for 1280x720 either way round, and 43.2 for the 540x960 case.
        float least = kMinTouchShare * float(std::min(size.x, size.y));
        EXPECT_GE(c.screen.width, least) << c.name;
        EXPECT_GE(c.screen.height, least) << c.name;
    }
    // A missing label fails and returns before it is used; the calling test goes on to its next
    // check.
    void ExpectReadable(const eng::ui::Label* label, const char* what) const {
        ASSERT_NE(label, nullptr) << what;
        // Font sizes are in canvas units, so they are scaled to pixels first: size 36 at a scale
        // of 0.5 gives 18, which just passes.
        EXPECT_GE(label->FontSize() * CanvasScale(), kMinTextPixels) << what;
    }

    // Declared ahead of the engine and the driver, so the directory exists before they are made
    // and outlasts them.
    test::TempDataDir data;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<RunningGameDriver> driver;
    UI::Screens::GameRunningView* view = nullptr;
    Vornhelm::UI::GameSafeArea* safe = nullptr;
};

TEST_P(HudLayout, BoardControlsAreOnScreenTouchSizedAndApart) {
    std::vector<Control> controls = BoardControls();
    for (const Control& c : controls) {
        ExpectInside(c);
        // The score and the meter only show; everything else is pressed.
        if (c.name != "Score" && c.name != "Meter")
            ExpectTouchSized(c);
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a control with itself: 11 controls
        // make 55 pairs, of which one is skipped.
        for (size_t j = i + 1; j < controls.size(); ++j) {
            // The second card sits tucked beside the first by design.
            if (controls[i].name == "FirstCard" && controls[j].name == "SecondCard")
                continue;
            EXPECT_FALSE(Overlap(controls[i].screen, controls[j].screen))
                << controls[i].name << " and " << controls[j].name;
        }
    }
    ExpectReadable(view->scoreElement->scoreLabel, "score");
    ExpectReadable(view->powerUpMeter->amountLabel, "meter");
    ExpectReadable(view->powerUps->descriptionLabel, "power-up description");
    ExpectReadable(view->powerUps->deletePowerUp->amountText, "charges");
}

TEST_P(HudLayout, RaisedButtonAndItsDescriptionStayOnScreen) {
    // Calls the button's handler directly, with no pointer involved; the half second gives the
    // button time to rise before it is measured.
    view->powerUps->deletePowerUp->OnSelectPowerUp();
    driver->Seconds(0.5);
    ExpectInside({"RaisedDelete", ScreenRect(*view->powerUps->deletePowerUp)});
    // A hidden label would still yield a rectangle, so the next check would mean little without
    // this one.
    ASSERT_TRUE(view->powerUps->descriptionLabel->gameObject().ActiveInHierarchy());
    ExpectInside({"Description", ScreenRect(*view->powerUps->descriptionLabel)});
}

TEST_P(HudLayout, RewardCardsAndTheirButtonFitTheSafeArea) {
    Grid::GameGrid::OnScore.Raise(40);  // fills the meter: the running game offers three cards
    driver->Seconds(1.5);
    UI::Elements::PowerUpSelection& panel = *view->powerUpSelection;
    ASSERT_TRUE(panel.gameObject().ActiveInHierarchy());
    // Picks the second card, so the layout is measured with a selection in place.
    panel.OnSelectedPowerUp(panel.cards[1]);
    driver->Seconds(0.2);
    std::vector<Control> shown;
    // The panel can hold more cards than it offers; the unused ones are inactive and are left out.
    // The count is asserted below, so an empty panel cannot pass by having nothing to check.
    for (UI::Elements::PowerUpCard* card : panel.cards) {
        if (card->gameObject().ActiveSelf())
            shown.push_back({card->gameObject().Name(), ScreenRect(*card)});
    }
    ASSERT_EQ(shown.size(), 3u);
    shown.push_back({"Select", ScreenRect(*panel.selectButton)});
    shown.push_back({"Description", ScreenRect(*panel.rewardDescriptionLabel)});
    for (const Control& c : shown)
        ExpectInside(c);
    for (size_t i = 0; i < shown.size(); ++i) {
        // The description is only read, so its size is not held to the touch limit, but it must
        // still keep clear of the cards and the button.
        if (shown[i].name != "Description")
            ExpectTouchSized(shown[i]);
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(Overlap(shown[i].screen, shown[j].screen))
                << shown[i].name << " and " << shown[j].name;
    }
    ExpectReadable(panel.rewardDescriptionLabel, "reward description");
    ExpectReadable(panel.cards[0]->amountText, "card amount");
}

TEST_P(HudLayout, EndPromptAndItsButtonFitTheSafeArea) {
    UI::Elements::EndGamePopup& prompt = *view->endGamePrompt;
    // The prompt is brought up by hand, without filling the board: its object is activated first
    // and then told the reason to show.
    prompt.gameObject().SetActive(true);
    prompt.Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    driver->Seconds(0.7);
    Control panel{"Prompt", ScreenRect(prompt)};
    ExpectInside(panel);
    // Everything on the board stays free to use while the prompt is up: a power-up may
    // still make room.
    for (const Control& c : BoardControls())
        EXPECT_FALSE(Overlap(panel.screen, c.screen)) << c.name;
    // Checked against the safe area as well, since the prompt's own rectangle says nothing about
    // where its button lies.
    Control button{"EndGame", ScreenRect(*prompt.endgameButton)};
    ExpectInside(button);
    ExpectTouchSized(button);
    ExpectReadable(prompt.descriptionLabel, "prompt");
}

// Runs the four tests above in each of the five windows, 20 runs in all. The last argument names
// each run after its case, so a failure shows, for example, Portrait instead of an index.
INSTANTIATE_TEST_SUITE_P(
    Windows, HudLayout,
    ::testing::Values(
        WindowCase{"Landscape", {1280, 720}, Vornhelm::UI::GameSafeArea::SimDevice::None},
        WindowCase{"Portrait", {720, 1280}, Vornhelm::UI::GameSafeArea::SimDevice::None},
        WindowCase{
            "NotchedPortrait", {720, 1280}, Vornhelm::UI::GameSafeArea::SimDevice::NotchPhone},
        WindowCase{
            "NotchedLandscape", {1280, 720}, Vornhelm::UI::GameSafeArea::SimDevice::NotchPhone},
        WindowCase{"SmallPhone", {540, 960}, Vornhelm::UI::GameSafeArea::SimDevice::TallPhone}),
    [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hud_test

// The safe-area panel: anchors fitted to the safe rectangle, re-fitted when the safe area,
// the screen size or the orientation changes, and kept when the rectangle makes no sense.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/platform.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/game_safe_area.h"

namespace {

using Vornhelm::UI::GameSafeArea;

// A window whose size and safe area the test sets, as a phone would report them.
class PhonePlatform final : public eng::Platform, public eng::DisplayInfo {
public:
    const eng::Clock& clock() const override { return clock_; }
    void BeginFrame() override { clock_.Step(); }
    eng::Int2 ScreenSize() const override { return size; }
    void SetResolution(int w, int h, bool) override { size = {w, h}; }
    bool Headless() const override { return true; }
    float Dpi() const override { return 0.0f; }
    // Read from the field at every call, so a rectangle written by a test is there for the panel's
    // next look at the screen.
    eng::Rect SafeArea() const override { return safeArea; }
    void SetFullScreen(bool) override {}

    // The default is an upright screen that is safe all over, which fits the panel to anchors 0
    // and 1.
    eng::Int2 size{720, 1280};
    eng::Rect safeArea{0, 0, 720, 1280};

private:
    eng::FixedStepClock clock_{60};
};

// A test writes the screen it wants into phone, calls MakePanel, which fits the panel as it wakes,
// and then changes phone and steps the engine to see whether the panel is fitted again.
class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() {
        auto platform = std::make_unique<PhonePlatform>();
        // Taken before the move, since the engine owns the platform from then on. The pointer is
        // good for as long as the engine lives.
        phone = platform.get();
        engine = std::make_unique<eng::Engine>(std::move(platform));
    }

    // A stretched panel under a root rect, built inactive so the fields are set before it
    // wakes.
    GameSafeArea& MakePanel(bool conformX = true, bool conformY = true,
                            GameSafeArea::SimDevice sim = GameSafeArea::SimDevice::None) {
        eng::SceneObject& root = engine->scene().Create("Canvas");
        root.AddComponent<eng::ui::RectTransform>();
        eng::SceneObject& panel = engine->scene().Create("SafePanel", &root);
        panel.SetActive(false);
        panel.AddComponent<eng::ui::RectTransform>().Stretch();
        auto& safe = panel.AddComponent<GameSafeArea>();
        safe.ConformX = conformX;
        safe.ConformY = conformY;
        safe.Sim = sim;
        panel.SetActive(true);
        return safe;
    }
    // Anchors are fractions of the screen, so the expected values are safe-area edges divided by
    // the screen's width or height.
    static void ExpectAnchors(const GameSafeArea& safe, eng::Vec2 min, eng::Vec2 max) {
        EXPECT_NEAR(safe.Panel()->AnchorMin().x, min.x, 1e-5f);
        EXPECT_NEAR(safe.Panel()->AnchorMin().y, min.y, 1e-5f);
        EXPECT_NEAR(safe.Panel()->AnchorMax().x, max.x, 1e-5f);
        EXPECT_NEAR(safe.Panel()->AnchorMax().y, max.y, 1e-5f);
    }

    PhonePlatform* phone = nullptr;
    std::unique_ptr<eng::Engine> engine;
};

TEST_F(SafeAreaTest, PanelIsFittedToTheSafeAreaAsSoonAsItWakes) {
    phone->safeArea = {0, 64, 720, 1136};  // home bar below, notch above
    GameSafeArea& safe = MakePanel();
    // The rectangle is x, y, width, height, counted from the bottom: 64 / 1280 = 0.05 for the
    // lower edge and (64 + 1136) / 1280 = 0.9375 for the upper.
    ExpectAnchors(safe, {0.0f, 0.05f}, {1.0f, 0.9375f});
    EXPECT_EQ(safe.LastSafeArea(), phone->safeArea);
    EXPECT_EQ(safe.LastScreenSize(), eng::Int2(720, 1280));
    EXPECT_EQ(safe.LastOrientation(), eng::ScreenOrientation::Portrait);
}

// Which sides follow the safe area.
struct ConformCase {
    bool conformX, conformY;
    eng::Vec2 min, max;
};

class SafeAreaConform : public SafeAreaTest, public ::testing::WithParamInterface<ConformCase> {};

TEST_P(SafeAreaConform, SidesThatDoNotConformSpanTheWholeScreen) {
    const ConformCase& c = GetParam();
    // Inset on all four sides, so each anchor shows whether its side was followed: 36 / 720 =
    // 0.05, (36 + 648) / 720 = 0.95, and 0.05 and 0.9375 for the height.
    phone->safeArea = {36, 64, 648, 1136};
    GameSafeArea& safe = MakePanel(c.conformX, c.conformY);
    ExpectAnchors(safe, c.min, c.max);
}

// All four combinations of the flags. A direction that does not conform gets 0 and 1, whatever the
// other one does.
INSTANTIATE_TEST_SUITE_P(
    Sides, SafeAreaConform,
    ::testing::Values(ConformCase{true, true, {0.05f, 0.05f}, {0.95f, 0.9375f}},
                      ConformCase{false, true, {0.0f, 0.05f}, {1.0f, 0.9375f}},
                      ConformCase{true, false, {0.05f, 0.0f}, {0.95f, 1.0f}},
                      ConformCase{false, false, {0.0f, 0.0f}, {1.0f, 1.0f}}));

TEST_F(SafeAreaTest, RefitsOnlyWhenSomethingChanged) {
    GameSafeArea& safe = MakePanel();
    ExpectAnchors(safe, {0, 0}, {1, 1});
    // Unchanged screen: a frame leaves anchors alone, even ones moved by hand.
    safe.Panel()->SetAnchors({0.2f, 0.2f}, {0.8f, 0.8f});
    engine->Step();
    ExpectAnchors(safe, {0.2f, 0.2f}, {0.8f, 0.8f});

    // A new safe area replaces the anchors moved by hand at the next frame, with the top at 1200 /
    // 1280 = 0.9375.
    phone->safeArea = {0, 0, 720, 1200};
    engine->Step();
    ExpectAnchors(safe, {0, 0}, {1, 0.9375f});
}

TEST_F(SafeAreaTest, RotatingRefitsEvenWhenTheSafeRectangleReadsTheSame) {
    phone->size = {1000, 1280};
    // A 1000x1000 square fits both the upright and the turned screen, so the rectangle compares
    // equal after the turn. A panel that watched only the safe area would keep its old anchors.
    phone->safeArea = {0, 0, 1000, 1000};
    GameSafeArea& safe = MakePanel();
    ExpectAnchors(safe, {0, 0}, {1, 1000.0f / 1280.0f});
    phone->size = {1280, 1000};
    engine->Step();
    EXPECT_EQ(safe.LastOrientation(), eng::ScreenOrientation::LandscapeLeft);
    // The same 1000 / 1280 = 0.78125 moves from the height to the width.
    ExpectAnchors(safe, {0, 0}, {1000.0f / 1280.0f, 1});
}

TEST_F(SafeAreaTest, ARectangleOffTheScreenKeepsTheOldAnchors) {
    GameSafeArea& safe = MakePanel();
    // Divided by the width, the left edge would give an anchor of -20 / 720, below 0, so the whole
    // rectangle is turned down and the full-screen anchors from waking stay.
    phone->safeArea = {-20, 0, 720, 1280};
    engine->Step();
    ExpectAnchors(safe, {0, 0}, {1, 1});
    // NaN compares false with everything, so a check written as "less than 0 or greater than 1"
    // would let it through. This case holds the check to a form that NaN fails.
    phone->safeArea = {std::nanf(""), 0, 720, 1280};
    engine->Step();
    ExpectAnchors(safe, {0, 0}, {1, 1});
}

TEST_F(SafeAreaTest, SimulatedPhoneUsesItsPortraitOrLandscapeRectangle) {
    using Sim = GameSafeArea::SimDevice;
    GameSafeArea& safe = MakePanel(true, true, Sim::NotchPhone);
    // The simulated rectangles are already fractions of the screen, which is why their corners are
    // compared with the anchors directly. The phone's own safe area still covers the full upright
    // screen and must not be used.
    eng::Rect p = GameSafeArea::Simulated(Sim::NotchPhone).portrait;
    ExpectAnchors(safe, p.Min(), p.Max());
    phone->size = {1280, 720};
    engine->Step();
    eng::Rect l = GameSafeArea::Simulated(Sim::NotchPhone).landscape;
    ExpectAnchors(safe, l.Min(), l.Max());
    // Were the two rectangles equal, the checks above would pass even without a change from one to
    // the other.
    EXPECT_NE(p, l);
}

TEST_F(SafeAreaTest, AnObjectWithoutARectIsRemoved) {
    eng::SceneObject& loose = engine->scene().Create("Loose");
    loose.AddComponent<GameSafeArea>();
    // Taken while the object is still there. After the step the reference may point at a destroyed
    // object, so only the handle may be asked.
    eng::LifeHandle alive = loose.Handle();
    engine->Step();
    EXPECT_FALSE(alive.Alive());
}

}  // namespace

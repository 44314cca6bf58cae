// The game's button: click feedback per selection behaviour, highlight images growing in and
// fading out, hold-to-repeat timing and the release announcement.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/game_button.h"
#include "widget_fixture.h"

namespace widget_test {
namespace {

using Vornhelm::UI::GameButton;
using Behaviour = GameButton::SelectionBehaviour;

// Waking, selection and time do the work in these tests: MakeButton wakes a button, Select moves
// the event system's selection, Seconds runs the tweens, and the two highlight checks read the
// images. The checks are not opposites. An image half grown or half faded is neither shown nor
// hidden, so a test must run time past the end of a tween before it asks.
class GameButtonTest : public WidgetTest {
protected:
    // A button with two highlight images (and an empty entry, which must be skipped). The
    // object is built inactive so the fields are in place before the button wakes.
    GameButton& MakeButton(const std::string& name, eng::Vec2 at, Behaviour behaviour) {
        eng::SceneObject& o = Box(name, at, {200, 80});
        o.SetActive(false);
        o.AddComponent<eng::ui::Image>();
        auto& button = o.AddComponent<GameButton>();
        button.selectionBehaviour = behaviour;
        for (int i = 0; i < 2; ++i) {
            // With a parent given, Box anchors to the middle of that parent, so {0, 0} centres the
            // glow on the button and its 220x100 stands out 10 units on every side of the 200x80
            // button.
            eng::SceneObject& glow = Box(name + "Glow" + std::to_string(i), {0, 0}, {220, 100}, &o);
            button.selectionImage.push_back(&glow.AddComponent<eng::ui::Image>());
        }
        button.selectionImage.push_back(nullptr);
        o.SetActive(true);
        return button;
    }

    // True only when each image is switched on, opaque and at full size. The 0.999 limits leave
    // room for rounding at the end of a tween.
    static bool HighlightShown(const GameButton& b) {
        for (eng::ui::Image* image : b.selectionImage) {
            if (!image)
                continue;
            if (!image->gameObject().ActiveSelf() || image->Alpha() < 0.999f ||
                image->transform().LocalScale().x < 0.999f)
                return false;
        }
        return true;
    }
    // Looks at the active flag alone, so an image that has faded to nothing but is still switched
    // on does not count as hidden.
    static bool HighlightHidden(const GameButton& b) {
        for (eng::ui::Image* image : b.selectionImage) {
            if (image && image->gameObject().ActiveSelf())
                return false;
        }
        return true;
    }
};

TEST_F(GameButtonTest, HighlightStartsHiddenAndShrunk) {
    // MakeButton sets no alpha, scale or active flag on the images, so the values checked below
    // must come from the button's own waking.
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    for (eng::ui::Image* image : b.selectionImage) {
        if (!image)
            continue;
        EXPECT_FALSE(image->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(image->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(image->transform().LocalScale().x, 0.0f);
    }
}

TEST_F(GameButtonTest, NormalButtonGrowsItsHighlightAfterAPauseAndFadesItOnDeselect) {
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    Select(&b.gameObject());
    EXPECT_TRUE(b.IsSelected());
    EXPECT_EQ(ButtonSounds(), 1);
    Seconds(0.05);
    EXPECT_TRUE(HighlightHidden(b)) << "images wait out the 0.1 s pause";
    // 0.45 s have now passed since the selection, which leaves 0.35 s for the growth after the 0.1
    // s pause.
    Seconds(0.4);
    EXPECT_TRUE(HighlightShown(b));

    Select(nullptr);
    EXPECT_FALSE(b.IsSelected());
    Seconds(0.22);
    EXPECT_TRUE(HighlightHidden(b));

    // Selected again after a deselection: the feedback plays again.
    Select(&b.gameObject());
    // The count runs over the whole test: 2 is the sound of the first selection plus this one.
    EXPECT_EQ(ButtonSounds(), 2);
}

TEST_F(GameButtonTest, SelectingAnAlreadySelectedButtonPlaysNoFeedback) {
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    // Called directly, past the event system, so the silence of the second call must come from the
    // button's own selected state and not from a selection that did not change.
    b.SelectionAnimation();
    b.SelectionAnimation();
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(GameButtonTest, DisableButtonGivesFeedbackOnceUntilForceDeselect) {
    GameButton& b = MakeButton("Tab", {300, 300}, Behaviour::Disable);
    GameButton& other = MakeButton("Other", {700, 300}, Behaviour::Normal);
    Select(&b.gameObject());
    EXPECT_EQ(ButtonSounds(), 1);
    Seconds(0.5);
    EXPECT_TRUE(HighlightHidden(b)) << "a Disable button never animates its highlight";

    // Deselecting does not clear it, so the next selections stay silent.
    Select(&other.gameObject());
    EXPECT_TRUE(b.IsSelected());
    Select(&b.gameObject());
    Select(&other.gameObject());
    Select(&b.gameObject());
    // Each selection of the Normal button sounds because it was deselected in between, while b
    // sounded only at its first: 1 + 2 = 3.
    EXPECT_EQ(ButtonSounds(), 3) << "one for b, two for the Normal button";

    b.ForceDeselect();
    EXPECT_FALSE(b.IsSelected());
    // The selection goes to the other button first, so that selecting b again is a real change.
    // Both now sound, which takes the count from 3 to 5.
    Select(&other.gameObject());
    Select(&b.gameObject());
    EXPECT_EQ(ButtonSounds(), 5);
}

TEST_F(GameButtonTest, ManualDeselectKeepsItsHighlightUntilForceDeselect) {
    GameButton& mode = MakeButton("Endless", {300, 300}, Behaviour::ManualDeselect);
    GameButton& start = MakeButton("Start", {700, 300}, Behaviour::Normal);
    Select(&mode.gameObject());
    Seconds(0.5);
    Select(&start.gameObject());
    Seconds(0.5);
    EXPECT_TRUE(mode.IsSelected());
    EXPECT_TRUE(HighlightShown(mode));

    // Moving the selection to Start left this highlight up, so the fade-out checked next can only
    // come from this call.
    mode.ForceDeselect();
    // A tween gains no time in the update that starts it, hence the one frame more.
    Seconds(0.2);
    Frame();
    EXPECT_TRUE(HighlightHidden(mode));
    // Only a selected button is forced out; a second call starts nothing.
    mode.ForceDeselect();
    EXPECT_FALSE(mode.DeselectSequence().IsActive());
}

TEST_F(GameButtonTest, ANewSelectionStopsAFadeOutHalfWay) {
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    Select(&b.gameObject());
    Seconds(0.5);
    Select(nullptr);
    // Well short of the fade-out, which takes about 0.2 s, so the deselect sequence is still
    // running when the button is selected again.
    Seconds(0.05);
    Select(&b.gameObject());
    // Checked before any frame has run: the selection itself has to stop the fade-out, not a later
    // update.
    EXPECT_FALSE(b.DeselectSequence().IsActive());
    // Longer than the rest of the fade-out would have needed. Had it lived on, it would have
    // reached its end and switched the images off by now.
    Seconds(0.5);
    EXPECT_TRUE(HighlightShown(b)) << "the killed fade-out must not switch the images off";
}

TEST_F(GameButtonTest, DisablingAButtonDeselectsItsLook) {
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    Select(&b.gameObject());
    Seconds(0.5);
    b.gameObject().SetActive(false);
    EXPECT_FALSE(b.IsSelected());
    // The button's object stays inactive during this wait, so its highlight has to go away without
    // the button being switched on again.
    Seconds(0.25);
    EXPECT_TRUE(HighlightHidden(b));
}

TEST_F(GameButtonTest, ReleasingAnyButtonAnnouncesItOnce) {
    GameButton& b = MakeButton("Play", {300, 300}, Behaviour::Normal);
    // Never selected: a press does not select a button that navigation leaves out.
    b.navigation.mode = eng::ui::Navigation::Mode::None;
    std::vector<GameButton*> released;
    // The event is static and outlives the test, while the handler holds a reference to a local
    // vector. It must be removed before the test returns, so only non-fatal checks may stand
    // between Add and Remove.
    eng::HandlerId id = GameButton::OnDeselectingButton.Add(
        [&](GameButton* button) { released.push_back(button); });
    Press({300, 300});
    EXPECT_TRUE(released.empty());
    Release();
    GameButton::OnDeselectingButton.Remove(id);
    EXPECT_EQ(released, std::vector<GameButton*>{&b});
    EXPECT_FALSE(b.IsSelected());
}

TEST_F(GameButtonTest, LabelIsTheFirstLabelBelowTheButtonWhenLeftEmpty) {
    eng::SceneObject& o = Box("Play", {300, 300}, {200, 80});
    // Built by hand because MakeButton wakes the button before it returns, and the caption has to
    // be in place by then.
    o.SetActive(false);
    auto& button = o.AddComponent<GameButton>();
    eng::SceneObject& caption = Box("Caption", {0, 0}, {200, 80}, &o);
    auto& label = caption.AddComponent<eng::ui::Label>();
    // Waking is the moment the empty buttonLabel is filled in from the children.
    o.SetActive(true);
    EXPECT_EQ(button.buttonLabel, &label);
}

// A hold of heldSeconds at a frame rate, and how many repeats it may give.
struct HoldCase {
    int hz;
    double heldSeconds;
    int maxRepeats;
    int minRepeats;
};

class GameButtonHold : public WidgetTest, public ::testing::WithParamInterface<HoldCase> {
protected:
    // The harness needs its frame rate at construction. GetParam is static, so it can be called
    // here although the WithParamInterface base is built after WidgetTest.
    GameButtonHold() : WidgetTest(GetParam().hz) {}
};

TEST_P(GameButtonHold, RepeatsAfterThreeTenthsThenEveryTenth) {
    const HoldCase& c = GetParam();
    GameButton& b = Control<GameButton>("Plus", {300, 300});
    b.isHoldButton = true;
    std::vector<double> at;
    b.OnHoldingButton.Add([&] { at.push_back(eng::Time::Elapsed()); });

    input->InjectMouseMove({300, 300});
    Frame();
    input->InjectMouseButton(eng::MouseButton::Left, true);
    Frame();
    double pressedAt = eng::Time::Elapsed();
    ASSERT_TRUE(b.IsHolding());
    // Release runs one more frame, so one is left out here. At 60 Hz that is 59 frames and then
    // the release on the 60th, 1.0 s after pressedAt.
    Seconds(c.heldSeconds - 1.0 / c.hz);
    Release();
    EXPECT_FALSE(b.IsHolding());
    // Time runs on after the release so that a repeat that came late would be counted too.
    Seconds(0.5);

    EXPECT_LE(int(at.size()), c.maxRepeats);
    EXPECT_GE(int(at.size()), c.minRepeats);
    ASSERT_FALSE(at.empty());
    // One frame is the tolerance below. At 60 Hz the first repeat may come 0.267 to 0.3 s after
    // the press, and each gap may be 0.083 to 0.117 s.
    double frame = 1.0 / c.hz;
    // The first repeat comes once 0.3 s of frame time has been taken off, tested per frame.
    EXPECT_NEAR(at[0] - pressedAt, 0.3 - frame, frame + 1e-6);
    for (size_t i = 1; i < at.size(); ++i)
        EXPECT_NEAR(at[i] - at[i - 1], 0.1, frame + 1e-6) << "repeat " << i;
}

// At most 8 repeats fit in 1.0 s: at 0.3, 0.4 and so on up to 1.0. The lower limit drops with the
// frame rate because a wait can end only on a frame, and 0.1 s is 6 frames at 60 Hz but 2.4 at 24
// Hz.
INSTANTIATE_TEST_SUITE_P(FrameRates, GameButtonHold,
                         ::testing::Values(HoldCase{60, 1.0, 8, 7}, HoldCase{30, 1.0, 8, 6},
                                           HoldCase{24, 1.0, 8, 5}));

TEST_F(GameButtonTest, HoldStopsWhenTheButtonIsDeselectedOrDisabled) {
    GameButton& b = Control<GameButton>("Plus", {300, 300});
    b.isHoldButton = true;
    int repeats = 0;
    b.OnHoldingButton.Add([&] { ++repeats; });
    Press({300, 300});
    // The mouse button is still down here, so it is the deselection that ends the hold. The 0.5 s
    // after it would be enough for a live hold to pass its first 0.3 s.
    Select(nullptr);
    Seconds(0.5);
    EXPECT_EQ(repeats, 0);
    EXPECT_FALSE(b.IsHolding());
    Release();

    Press({300, 300});
    // Off and on again with the mouse button still down: the old hold must not go on once the
    // button is back.
    b.gameObject().SetActive(false);
    b.gameObject().SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(repeats, 0);
}

TEST_F(GameButtonTest, AButtonThatIsNotAHoldButtonNeverRepeats) {
    GameButton& b = Control<GameButton>("Play", {300, 300});
    int repeats = 0;
    b.OnHoldingButton.Add([&] { ++repeats; });
    Press({300, 300});
    // A hold button could give up to 8 repeats in this time.
    Seconds(1.0);
    EXPECT_EQ(repeats, 0);
}

}  // namespace
}  // namespace widget_test

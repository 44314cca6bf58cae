// The game's slider and toggle: the selection pulse, and the outline that exists only once
// the control has been selected with a gamepad present.

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "framework/input/controller_input_manager.h"
#include "framework/ui/game_slider.h"
#include "framework/ui/game_toggle.h"
#include "framework/ui/selection_pulse.h"
#include "widget_fixture.h"

namespace widget_test {
namespace {

using Vornhelm::Input::ControllerInputManager;
using Vornhelm::UI::GameSlider;
using Vornhelm::UI::GameToggle;

// The gamepad state and its event are static and shared by all tests in the process, so the
// fixture clears the flag before and after each one.
class PulseTest : public WidgetTest {
protected:
    PulseTest() { ControllerInputManager::connected = false; }
    ~PulseTest() override { ControllerInputManager::connected = false; }

    GameSlider& MakeSlider() {
        auto& slider = Control<GameSlider>("Volume", {500, 300}, {400, 40});
        eng::SceneObject& handle = Box("Handle", {0, 0}, {20, 40}, &slider.gameObject());
        handle.AddComponent<eng::ui::Image>();
        // The handle is handed over after the slider has woken, so the slider has to look it up
        // when it is selected and not only once at the start.
        slider.SetHandleRect(eng::ui::RectOf(handle));
        return slider;
    }
    // The flag is set before the event is raised, so that a listener that reads the flag sees the
    // new state.
    void SetGamepad(bool connected) {
        ControllerInputManager::connected = connected;
        ControllerInputManager::OnControllerConnectionUpdate.Raise(connected);
    }
};

TEST_F(PulseTest, ToggleSettlesAtATenthLargerWhileSelectedAndBackAfter) {
    auto& toggle = Control<GameToggle>("Bloom", {300, 300}, {80, 80});
    Select(&toggle.gameObject());
    EXPECT_TRUE(toggle.IsSelected());
    Seconds(0.15);
    // The pulse goes past its goal first: about 1.15 after 0.15 s, then back to 1.1, where it
    // stays.
    EXPECT_NEAR(toggle.transform().LocalScale().x, 1.15f, 0.02f);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.1f);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.1f);

    Select(nullptr);
    EXPECT_FALSE(toggle.IsSelected());
    Seconds(0.1);
    // The way back overshoots as well, to about 0.95 after 0.1 s, before it ends at exactly 1.
    EXPECT_NEAR(toggle.transform().LocalScale().x, 0.95f, 0.02f);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.0f);
}

TEST_F(PulseTest, SliderPulsesItsHandleNotItself) {
    GameSlider& slider = MakeSlider();
    Select(&slider.gameObject());
    Seconds(0.5);
    EXPECT_FLOAT_EQ(slider.HandleRect()->transform().LocalScale().x, 1.1f);
    // The slider's own scale must stay at 1, or the whole track would grow along with the handle.
    EXPECT_FLOAT_EQ(slider.transform().LocalScale().x, 1.0f);
}

TEST_F(PulseTest, NoGamepadMeansAPulseButNoOutline) {
    GameSlider& slider = MakeSlider();
    auto& toggle = Control<GameToggle>("Bloom", {300, 600}, {80, 80});
    Select(&slider.gameObject());
    // This also deselects the slider, so both controls have been through a selection without a
    // gamepad.
    Select(&toggle.gameObject());
    EXPECT_EQ(slider.SelectionOutline(), nullptr);
    EXPECT_EQ(toggle.SelectionOutline(), nullptr);

    // Connecting while selected shows only an outline that was made before: here none.
    SetGamepad(true);
    EXPECT_EQ(toggle.SelectionOutline(), nullptr);
}

TEST_F(PulseTest, OutlineIsMadeOnceAndFollowsTheGamepad) {
    // Connected before the selection, because selecting is what makes the outline.
    SetGamepad(true);
    GameSlider& slider = MakeSlider();
    // Differs from the 20x40 of the handle's rect, so the size check below shows that the outline
    // takes handleSize.
    slider.handleSize = {30, 50};
    Select(&slider.gameObject());
    eng::SceneObject* outline = slider.SelectionOutline();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->Name(), Vornhelm::UI::SelectionPulse::kOutlineName);
    EXPECT_EQ(outline->Parent(), &slider.HandleRect()->gameObject());
    EXPECT_TRUE(outline->ActiveSelf());
    EXPECT_EQ(eng::ui::RectOf(*outline)->SizeDelta(), eng::Vec2(30, 50));

    SetGamepad(false);
    EXPECT_FALSE(outline->ActiveSelf());
    SetGamepad(true);
    EXPECT_TRUE(outline->ActiveSelf());

    // The gamepad is still connected, so it is the deselection alone that hides the outline.
    Select(nullptr);
    EXPECT_FALSE(outline->ActiveSelf());
    Select(&slider.gameObject());
    EXPECT_EQ(slider.SelectionOutline(), outline) << "made once, then only shown and hidden";
    // The handle had no children of its own, so a count of 1 proves that the second selection made
    // no second outline.
    EXPECT_EQ(slider.HandleRect()->gameObject().ChildCount(), 1);

    // The outline keeps to the size it is given, every frame.
    slider.handleSize = {40, 60};
    // Writing the field raises no event, so the new size can arrive only through the per-frame
    // update.
    Frame();
    EXPECT_EQ(eng::ui::RectOf(*outline)->SizeDelta(), eng::Vec2(40, 60));
}

TEST_F(PulseTest, ToggleOutlineIsSizedLikeTheToggle) {
    SetGamepad(true);
    // Width and height differ, so swapped sides would show in the outline's size.
    auto& toggle = Control<GameToggle>("Bloom", {300, 300}, {90, 70});
    Select(&toggle.gameObject());
    ASSERT_NE(toggle.SelectionOutline(), nullptr);
    EXPECT_EQ(toggle.SelectionOutline()->Parent(), &toggle.gameObject());
    EXPECT_EQ(eng::ui::RectOf(*toggle.SelectionOutline())->SizeDelta(), eng::Vec2(90, 70));
}

TEST_F(PulseTest, DisabledSelectionShowsNoOutline) {
    SetGamepad(true);
    auto& toggle = Control<GameToggle>("Bloom", {300, 300}, {80, 80});
    // Set before the selection, since the outline would be made there. The flag holds back the
    // outline only, not the pulse.
    toggle.disableSelection = true;
    Select(&toggle.gameObject());
    EXPECT_EQ(toggle.SelectionOutline(), nullptr);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.1f) << "it still pulses";
}

TEST_F(PulseTest, DisablingPullsTheControlBackAndStopsListeningToTheGamepad) {
    SetGamepad(true);
    auto& toggle = Control<GameToggle>("Bloom", {300, 300}, {80, 80});
    Select(&toggle.gameObject());
    eng::SceneObject* outline = toggle.SelectionOutline();
    ASSERT_NE(outline, nullptr);
    // Other listeners may be on this static event, so the test compares with the count before the
    // change and not with a fixed number.
    size_t listeners = ControllerInputManager::OnControllerConnectionUpdate.Count();
    // Switches off the component and leaves its object active. The selected state, the outline and
    // the listener have to be gone at once, before a frame runs.
    toggle.SetEnabled(false);
    EXPECT_FALSE(toggle.IsSelected());
    EXPECT_FALSE(outline->ActiveSelf());
    EXPECT_EQ(ControllerInputManager::OnControllerConnectionUpdate.Count(), listeners - 1);
    // The scale still has to travel from 1.1 back to 1 after the toggle is disabled, so that
    // movement must not depend on the toggle's own updates.
    Seconds(0.3);
    EXPECT_FLOAT_EQ(toggle.transform().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace widget_test

// Buttons, toggles, sliders and scroll views driven through the event system, and the
// selection that presses and gamepad navigation move.

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace eng::ui::testing {
namespace {

// A button as the game subclasses it: it counts the hooks and still calls the base.
class CountingButton : public Button {
public:
    int selects = 0, deselects = 0, downs = 0, ups = 0;
    // Counts first and then passes the event on, so Button's own handling still takes place; the
    // other hooks do the same.
    void OnSelect(BaseEvent& e) override {
        ++selects;
        Button::OnSelect(e);
    }
    void OnDeselect(BaseEvent& e) override {
        ++deselects;
        Button::OnDeselect(e);
    }
    void OnPointerDown(PointerEvent& e) override {
        ++downs;
        Button::OnPointerDown(e);
    }
    void OnPointerUp(PointerEvent& e) override {
        ++ups;
        Button::OnPointerUp(e);
    }
};

class WidgetsTest : public UiTest {
protected:
    // Builds a box with an Image and puts the widget on the same object. The Image goes on first,
    // so it is already there when the widget is added. The default size reaches 100 to each side
    // of the centre and 40 up and down.
    template <typename T>
    T& Control(const std::string& name, Vec2 center, Vec2 size = {200, 80}) {
        SceneObject& o = ScreenBox(name, center, size);
        WithImage(o);
        return o.AddComponent<T>();
    }
    EventSystem& events() { return ui->Events(); }
};

TEST_F(WidgetsTest, PressSelectsReleaseClicksAndPressingNothingDeselects) {
    auto& play = Control<CountingButton>("Play", {300, 300});
    auto& quit = Control<CountingButton>("Quit", {300, 500});
    int clicks = 0;
    play.onClick.Add([&] { ++clicks; });
    Click({300, 300});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(play.selects, 1);
    EXPECT_EQ(play.downs, 1);
    EXPECT_EQ(play.ups, 1);
    // The press alone moves the selection; no test code calls SetSelected() here.
    EXPECT_EQ(events().CurrentSelected(), &play.gameObject());

    Click({300, 500});
    EXPECT_EQ(play.deselects, 1);
    EXPECT_EQ(events().CurrentSelected(), &quit.gameObject());

    // Neither button reaches this point: they cover x 200 to 400, with y 260 to 340 and 460 to
    // 540. A press that hits no widget clears the selection and tells the old one.
    Click({1500, 900});
    EXPECT_EQ(quit.deselects, 1);
    EXPECT_EQ(events().CurrentSelected(), nullptr);

    // The button keeps working without listeners; the count staying at 1 shows that the removed
    // one is not called.
    play.onClick.RemoveAll();
    Click({300, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, NonInteractableButtonsNeitherClickNorSelect) {
    auto& play = Control<CountingButton>("Play", {300, 300});
    int clicks = 0;
    play.onClick.Add([&] { ++clicks; });
    // The click below still passes through hover, press and release, so each of those steps has to
    // respect the flag.
    play.SetInteractable(false);
    Click({300, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events().CurrentSelected(), nullptr);
    EXPECT_EQ(play.CurrentState(), Selectable::State::Disabled);
}

TEST_F(WidgetsTest, ReleasingAfterDraggingOffStillSendsUpToThePressedButton) {
    auto& play = Control<CountingButton>("Play", {300, 300});
    int clicks = 0;
    play.onClick.Add([&] { ++clicks; });
    MouseTo({300, 300});
    Frame();
    MouseDown();
    Frame();
    // Leaves the button, which ends at 400 in both directions' reach of this point, while the
    // mouse is still down. The up event belongs to the object that was pressed, but a click also
    // needs the release to happen over it.
    MouseTo({900, 900});
    Frame();
    MouseUp();
    Frame();
    EXPECT_EQ(play.ups, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetsTest, GamepadNavigatesBetweenNeighboursAndSubmitClicks) {
    auto& top = Control<CountingButton>("Top", {500, 700});
    auto& middle = Control<CountingButton>("Middle", {500, 500});
    auto& right = Control<CountingButton>("Right", {900, 500});
    auto& bottom = Control<CountingButton>("Bottom", {500, 300});
    int clicks = 0;
    bottom.onClick.Add([&] { ++clicks; });
    // The pad has to be known under id 1 before its buttons are injected under that id.
    input->InjectGamepadAdded(1, "Pad", GamepadFamily::XInput);
    Frame();
    events().SetSelected(&middle.gameObject());
    // Checked without a frame in between: SetSelected() calls the hook immediately.
    EXPECT_EQ(middle.selects, 1);

    // Holds the button for one frame and releases it for another, so that two presses in a row, as
    // with DpadDown below, count as separate moves.
    auto press = [&](GamepadButton b) {
        input->InjectGamepadButton(1, b, true);
        Frame();
        input->InjectGamepadButton(1, b, false);
        Frame();
    };
    press(GamepadButton::DpadRight);
    EXPECT_EQ(events().CurrentSelected(), &right.gameObject());
    // Goes back to the middle button first, because the next step up has to start from there to
    // reach the top one.
    press(GamepadButton::DpadLeft);
    press(GamepadButton::DpadUp);
    EXPECT_EQ(events().CurrentSelected(), &top.gameObject());
    press(GamepadButton::DpadUp);  // nothing above: stays
    EXPECT_EQ(events().CurrentSelected(), &top.gameObject());
    press(GamepadButton::DpadDown);
    press(GamepadButton::DpadDown);
    EXPECT_EQ(events().CurrentSelected(), &bottom.gameObject());
    press(GamepadButton::South);
    EXPECT_EQ(clicks, 1);
    // Enter on the keyboard submits to the selected button just as the pad's south button does.
    input->InjectKey(Key::Enter, true);
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetsTest, HeldDirectionRepeatsAfterADelay) {
    std::vector<CountingButton*> column;
    // Twelve rows, 85 apart and 60 high, run from y = 1000 down to 65, which leaves plenty of
    // buttons below the last index the test expects.
    for (int i = 0; i < 12; ++i)
        column.push_back(
            &Control<CountingButton>(Format("B{0}", i), {500, 1000 - i * 85.0f}, {200, 60}));
    events().SetSelected(&column[0]->gameObject());
    input->InjectKey(Key::Down, true);
    // Gives the position of the selected button in the column, or -1 when the selection is none of
    // them.
    auto selectedIndex = [&] {
        for (size_t i = 0; i < column.size(); ++i)
            if (events().CurrentSelected() == &column[i]->gameObject())
                return int(i);
        return -1;
    };
    Frame();
    EXPECT_EQ(selectedIndex(), 1);  // at once
    // The checks fall between the expected repeats, at about 0.45, 0.55 and 0.85 s, so a frame
    // more or less does not change the result.
    harness.AdvanceSeconds(0.45);
    EXPECT_EQ(selectedIndex(), 1);  // still inside the delay
    harness.AdvanceSeconds(0.1);
    EXPECT_EQ(selectedIndex(), 2);  // first repeat after half a second
    harness.AdvanceSeconds(0.3);
    // Repeats at about 0.6, 0.7 and 0.8 s add three steps to index 2.
    EXPECT_EQ(selectedIndex(), 5);  // then ten a second
}

TEST_F(WidgetsTest, AKeyOrPadTapWithinOneFrameStillMovesTheSelectionOnce) {
    std::vector<CountingButton*> column;
    for (int i = 0; i < 4; ++i)
        column.push_back(
            &Control<CountingButton>(Format("B{0}", i), {500, 900 - i * 100.0f}, {200, 60}));
    events().SetSelected(&column[0]->gameObject());
    // At a low frame rate a light tap goes down and up between two frames.
    input->InjectKey(Key::Down, true);
    // By the time the frame runs, the key is up again. Looking only at whether it is held would
    // miss the tap, so the press itself has to be remembered until the frame handles it.
    input->InjectKey(Key::Down, false);
    Frame();
    EXPECT_EQ(events().CurrentSelected(), &column[1]->gameObject());
    // A second frame without input shows that the remembered press was used up.
    Frame();
    EXPECT_EQ(events().CurrentSelected(), &column[1]->gameObject()) << "once, not held";
    input->InjectKey(Key::Down, true);
    input->InjectKey(Key::Down, false);
    Frame();
    EXPECT_EQ(events().CurrentSelected(), &column[2]->gameObject()) << "a second tap moves again";
    input->InjectGamepadAdded(1, "Pad", GamepadFamily::XInput);
    // Lets the system take in the new pad first, so the tap below is tested alone. It must move up
    // from index 2 to 1.
    Frame();
    input->InjectGamepadButton(1, GamepadButton::DpadUp, true);
    input->InjectGamepadButton(1, GamepadButton::DpadUp, false);
    Frame();
    EXPECT_EQ(events().CurrentSelected(), &column[1]->gameObject());
}

TEST_F(WidgetsTest, ToggleGroupSwitchesTheOldOneOffWithItsNotification) {
    SceneObject& groupObject = ScreenBox("Group", {500, 500}, {10, 10});
    auto& group = groupObject.AddComponent<ToggleGroup>();
    auto& en = Control<Toggle>("English", {300, 300});
    auto& fr = Control<Toggle>("French", {700, 300});
    std::vector<std::string> changes;
    // Both listeners write to one list, so the test can check the order of the notifications as
    // well as their number.
    en.onValueChanged.Add([&](bool on) { changes.push_back(on ? "en on" : "en off"); });
    fr.onValueChanged.Add([&](bool on) { changes.push_back(on ? "fr on" : "fr off"); });
    en.SetGroup(&group);
    fr.SetGroup(&group);
    // The list must still be empty after this, which also covers joining the group: neither step
    // may notify.
    en.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(changes.empty());

    Click({700, 300});
    EXPECT_TRUE(fr.IsOn());
    EXPECT_FALSE(en.IsOn());
    // The old toggle reports off before the new one reports on, so a listener does not hear of two
    // being on.
    EXPECT_EQ(changes, (std::vector<std::string>{"en off", "fr on"}));

    // Clicking the one that is on cannot leave the group empty.
    changes.clear();
    Click({700, 300});
    EXPECT_TRUE(fr.IsOn());
    // With this set, a click on the toggle that is on may turn it off and leave the group with
    // none.
    group.allowSwitchOff = true;
    Click({700, 300});
    EXPECT_FALSE(fr.IsOn());
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetsTest, SliderValueFollowsEveryDragFrame) {
    // Track 400 wide from x=300 to x=700, handle area the same, range 0..10.
    auto& slider = Control<Slider>("Volume", {500, 300}, {400, 40});
    SceneObject& area = Box(slider.gameObject(), "HandleArea", {0, 0}, {0, 0});
    // Replaces the zero size given above: the area now fills the slider, so the handle travels
    // over the full 400 pixels.
    RectOf(area)->Stretch();
    SceneObject& handle = Box(area, "Handle", {0, 0}, {20, 40});
    WithImage(handle);
    slider.SetHandleRect(RectOf(handle));
    slider.SetRange(0.0f, 10.0f);
    slider.SetValueWithoutNotify(2.0f);
    // The value 2 of 10 puts the handle a fifth of the way along: 300 + 0.2 * 400 = 380. No layout
    // pass or frame is needed for that.
    EXPECT_NEAR(RectOf(handle)->WorldCenter().x, 380.0f, 1e-3f);

    std::vector<float> values;
    slider.onValueChanged.Add([&](float v) { values.push_back(v); });
    MouseTo({500, 300});
    Frame();
    MouseDown();
    Frame();
    ASSERT_EQ(values.size(), 1u);  // pressing the track jumps there
    // The press is halfway along the track and outside the handle, which covers 370 to 390, so the
    // value becomes (500 - 300) / 400 * 10 = 5.
    EXPECT_NEAR(values.back(), 5.0f, 1e-4f);
    for (float x : {520.0f, 540.0f, 560.0f}) {
        MouseTo({x, 300});
        Frame();
    }
    // One change from the press and one from each of the three drag frames; 20 pixels are worth
    // 0.5, so the last value is 5 + 3 * 0.5.
    EXPECT_EQ(values.size(), 4u);
    EXPECT_NEAR(values.back(), 6.5f, 1e-4f);
    MouseTo({2000, 300});  // beyond the end: clamped
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    MouseUp();
    Frame();

    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(3.4f);
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    // Taken after the setup calls, so that only the key press counts towards the extra
    // notification.
    size_t before = values.size();
    events().SetSelected(&slider.gameObject());
    input->InjectKey(Key::Right, true);
    Frame();
    // With whole numbers on, one press of the key moves the value by exactly 1.
    EXPECT_FLOAT_EQ(slider.Value(), 4.0f);
    EXPECT_EQ(values.size(), before + 1);
}

TEST_F(WidgetsTest, ScrollViewDragsContentButNotThroughItsButtons) {
    SceneObject& view = ScreenBox("Scroll", {500, 500}, {300, 300});
    WithImage(view);
    view.AddComponent<Mask>();
    auto& scroll = view.AddComponent<ScrollView>();
    // Clamped movement without inertia keeps the content from overshooting or drifting after
    // release, so exact positions can be expected.
    scroll.movement = ScrollView::Movement::Clamped;
    scroll.inertia = false;
    // The content hangs from the view's top edge at y = 650 and is 900 tall in a 300 tall view,
    // which leaves 600 to scroll. It is as wide as the view.
    SceneObject& content = Box(view, "Content", {0, 0}, {300, 900}, {0.5f, 1.0f});
    RectOf(content)->SetPivot({0.5f, 1.0f});
    RectOf(content)->SetAnchoredPosition({0, 0});
    scroll.SetContent(RectOf(content));
    // Placed by its centre 50 below the content's top, the item covers y 550 to 650 on the screen
    // until something scrolls.
    SceneObject& item = Box(content, "Item", {0, -50}, {300, 100}, {0.5f, 1.0f});
    WithImage(item);
    int clicks = 0;
    item.AddComponent<Button>().onClick.Add([&] { ++clicks; });
    // Vertically, 1 means the top of the content and 0 its end.
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);

    // Press the item and drag up: the content scrolls and the item does not click.
    MouseTo({500, 600});
    Frame();
    MouseDown();
    Frame();
    // The first step of 20 pixels is enough to turn the press into a drag, and the remaining 180,
    // from 620 to 800, move the content.
    for (float y : {620.0f, 700.0f, 800.0f}) {
        MouseTo({500, y});
        Frame();
    }
    MouseUp();
    Frame();
    EXPECT_EQ(clicks, 0);
    // The content follows from where the drag began (past the threshold), not from the press.
    EXPECT_NEAR(RectOf(content)->AnchoredPosition().y, 180.0f, 1e-3f);
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f - 180.0f / 600.0f, 1e-4f);

    // Dragging far past the end stops at the end.
    MouseTo({500, 500});
    Frame();
    MouseDown();
    Frame();
    // Starts the drag with a small step, since movement counts only from there; the next jump then
    // asks for far more than the 420 that are left.
    MouseTo({500, 520});
    Frame();
    MouseTo({500, 3000});
    Frame();
    MouseUp();
    Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);

    // The wheel scrolls back up; a plain click on the item still clicks.
    scroll.SetNormalizedPosition({0.0f, 1.0f});
    // Back at the top, the item lies under (500, 600) again, so the click that follows can reach
    // it.
    EXPECT_NEAR(RectOf(content)->AnchoredPosition().y, 0.0f, 1e-3f);
    Click({500, 600});
    // Exactly 1: neither of the two drags has added a click.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::ui::testing

// States and their views: a view made on the first entry as the second child of the canvas
// its isOverlay flag picks, reused later; a missing template; button bindings; the view's
// show and hide fades.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app_fixture.h"
#include "engine/base/log.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/state/base_state.h"
#include "framework/state/game_base_view.h"

namespace {

using Vornhelm::State::BaseViewState;
using Vornhelm::UI::GameBaseView;

// Leaves isOverlay at its default, and the placement test expects it under the world's overlay
// object. HudView, whose template sets the flag, is expected under screenSpace.
class PanelView : public GameBaseView {
public:
    static constexpr std::string_view ViewName() { return "PanelView"; }
    eng::ui::Button* button = nullptr;
};

class HudView : public GameBaseView {
public:
    static constexpr std::string_view ViewName() { return "HudView"; }
};

// Has no template registered in RegisterViews, which makes it the case of a view that cannot be
// built.
class GhostView : public GameBaseView {
public:
    static constexpr std::string_view ViewName() { return "GhostView"; }
};

// A state that builds its view on first entry, then shows it on entering and hides it on leaving.
// The base class depends on the template parameter, so its members are only found through
// "this->".
template <typename View>
class ShowingState : public BaseViewState<View> {
public:
    void OnStateEnter() override {
        // A view that exists is kept, which is what makes re-entry reuse it. If an earlier setup
        // produced none, the next entry tries again.
        if (!this->View())
            this->SetupView();
        // Checked a second time because SetupView can leave the state without a view, as it does
        // for GhostView.
        if (this->View())
            this->View()->OnViewShow(0.0f);
    }
    void OnStateLeave() override {
        if (this->View())
            this->View()->OnViewHide();
    }
};

struct PanelState : ShowingState<PanelView> {};
struct HudState : ShowingState<HudView> {};
struct GhostState : ShowingState<GhostView> {};

// The registered names are "Views/" followed by the view's ViewName(). Each builder puts the
// CanvasGroup on the root before the view, so it is already there when the view component is
// added.
void RegisterViews(eng::Templates& templates) {
    templates.Register("Views/PanelView", [](eng::SceneObject& root) {
        root.AddComponent<eng::ui::CanvasGroup>();
        auto& view = root.AddComponent<PanelView>();
        eng::SceneObject& button = root.scene().Create("Button", &root);
        view.button = &button.AddComponent<eng::ui::Button>();
    });
    templates.Register("Views/HudView", [](eng::SceneObject& root) {
        root.AddComponent<eng::ui::CanvasGroup>();
        root.AddComponent<HudView>().isOverlay = true;
    });
}

// The states go in through the callback given to AppWorld, while the templates are registered
// afterwards in the constructor body. That order works because a view is only made when its state
// is entered, which the tests do later.
class StateViewTest : public ::testing::Test {
protected:
    StateViewTest()
        : world([](Vornhelm::State::StateMachine& states) {
              states.Add(std::make_unique<PanelState>());
              states.Add(std::make_unique<HudState>());
              states.Add(std::make_unique<GhostState>());
          }) {
        RegisterViews(world.h.engine().templates());
    }

    // Makes T the current state and returns it. The result is null if T is already current, so a
    // test that enters the same state twice has to go through another one in between.
    template <typename T>
    T* Enter() {
        return world.app->ChangeApplicationState<T>(true);
    }
    float Alpha(GameBaseView& view) { return view.canvas->alpha; }

    test::AppWorld world;
};

TEST_F(StateViewTest, AViewGoesSecondUnderTheCanvasItsFlagPicks) {
    PanelView* panel = Enter<PanelState>()->View();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gameObject().Parent(), &world.overlay->gameObject());
    // Sibling indexes count from 0, so 1 is the second child.
    EXPECT_EQ(panel->gameObject().SiblingIndex(), 1);

    HudView* hud = Enter<HudState>()->View();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->gameObject().Parent(), &world.screenSpace->gameObject());
    EXPECT_EQ(hud->gameObject().SiblingIndex(), 1);
}

TEST_F(StateViewTest, EnteringAgainReusesTheView) {
    PanelView* first = Enter<PanelState>()->View();
    Enter<HudState>();
    // Long enough for the panel's hide fade to end, so the second entry has to bring back a view
    // that was switched off.
    world.h.AdvanceSeconds(0.5);
    PanelView* second = Enter<PanelState>()->View();
    EXPECT_EQ(first, second);
    // Equal pointers alone would not reveal a stray second copy, so the children with the panel's
    // name are counted too; each match adds 1.
    int panels = 0;
    for (int i = 0; i < world.overlay->gameObject().ChildCount(); ++i)
        panels += world.overlay->gameObject().Child(i)->Name() == "PanelView";
    EXPECT_EQ(panels, 1);
}

TEST_F(StateViewTest, AMissingTemplateLeavesTheStateWithoutAView) {
    // The warning count is shared by the whole process, so only its growth during this test means
    // anything.
    int warnings = eng::log::WarningCount();
    GhostState* ghost = Enter<GhostState>();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(ghost->View(), nullptr);
    EXPECT_GT(eng::log::WarningCount(), warnings);
}

TEST_F(StateViewTest, ABindingReplacesEveryListener) {
    PanelState* state = Enter<PanelState>();
    int clicks = 0;
    eng::ui::Button* button = state->View()->button;
    // The amounts tell the listeners apart: a surviving first listener would add 100, and a
    // surviving first binding would make the count 2. Only the last binding alone gives 1.
    button->onClick.Add([&] { clicks += 100; });
    state->BindButtonEvent(button, [&] { ++clicks; });
    state->BindButtonEvent(button, [&] { ++clicks; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(StateViewTest, AChangeBoundWhileAnimatingNeverChangesState) {
    PanelState* state = Enter<PanelState>();
    eng::ui::Button* button = state->View()->button;
    // Passing true marks the binding as made during an animation, and the click then leaves the
    // state as it was.
    state->BindButtonEventToChangeState<HudState>(button, true);
    button->onClick.Invoke();
    EXPECT_EQ(world.app->CurrentState(), state);

    int extra = 0;
    // Binding the same button again with false replaces the blocked listener. The click now
    // changes the state and also runs the extra callback once.
    state->BindButtonEventToChangeState<HudState>(button, false, [&] { ++extra; });
    button->onClick.Invoke();
    EXPECT_EQ(world.app->CurrentState(), world.app->GetState<HudState>());
    EXPECT_EQ(extra, 1);
}

TEST_F(StateViewTest, AViewStartsInvisibleAndFadesInOverASecond) {
    PanelView* view = Enter<PanelState>()->View();
    EXPECT_EQ(Alpha(*view), 0.0f);
    EXPECT_FALSE(view->ViewShowing());
    // At 60 frames a second this is 30 frames; with the 30 below, 60 frames have run but only
    // 59/60 s has counted. The 61st frame completes the fade, and only then does ViewShowing turn
    // true.
    world.h.AdvanceSeconds(0.5);
    EXPECT_GT(Alpha(*view), 0.0f);
    EXPECT_LT(Alpha(*view), 1.0f);
    // A tween made between frames starts counting at the next one.
    world.h.StepFrames(30);
    EXPECT_FALSE(view->ViewShowing());
    world.h.StepFrames(1);
    EXPECT_FLOAT_EQ(Alpha(*view), 1.0f);
    EXPECT_TRUE(view->ViewShowing());
}

TEST_F(StateViewTest, TheFadeInFollowsTheCubicEaseIn) {
    PanelView* view = Enter<PanelState>()->View();
    // The fade counts from the frame after it was made: after n frames, (n - 1) / 60 s.
    struct Point {
        int frames;
        float alpha;
    };
    // The points give frames since the start, so each pass steps only the difference: 16, then 15,
    // then 15. After 31 frames the fade is at 30/60 = 0.5, and 0.5 cubed is 0.125.
    int stepped = 0;
    for (Point p : {Point{16, 0.015625f}, Point{31, 0.125f}, Point{46, 0.421875f}}) {
        world.h.StepFrames(p.frames - stepped);
        stepped = p.frames;
        EXPECT_NEAR(Alpha(*view), p.alpha, 1e-4f) << "after " << p.frames << " frames";
    }
}

TEST_F(StateViewTest, WithoutAnimationAViewIsShownAtOnce) {
    PanelView* view = Enter<PanelState>()->View();
    // Hiding first and letting that fade run out means the show below starts from a view that is
    // switched off and has to turn it on again itself.
    view->OnViewHide();
    world.h.AdvanceSeconds(0.2);
    view->animateIn = false;
    view->OnViewShow(0.0f);
    EXPECT_EQ(Alpha(*view), 1.0f);
    EXPECT_TRUE(view->ViewShowing());
    EXPECT_TRUE(view->gameObject().ActiveSelf());
}

TEST_F(StateViewTest, ADelayedShowStaysInvisibleThroughItsDelay) {
    PanelView* view = Enter<PanelState>()->View();
    // Entering the state has already started a fade without delay. It is killed and the alpha
    // reset, so that only the delayed show can change the alpha from here on.
    view->animationIn.Kill();
    view->canvas->alpha = 0.0f;
    view->OnViewShow(0.5f);
    world.h.AdvanceSeconds(0.5);
    EXPECT_EQ(Alpha(*view), 0.0f);
    world.h.AdvanceSeconds(0.5);
    EXPECT_GT(Alpha(*view), 0.0f);
    // Brings the total to 1.55 s: 0.5 s of delay, 1 s of fade, and a few spare frames for the late
    // start of the tween.
    world.h.AdvanceSeconds(0.55);
    EXPECT_FLOAT_EQ(Alpha(*view), 1.0f);
    EXPECT_TRUE(view->ViewShowing());
}

TEST_F(StateViewTest, HidingFadesOutAndThenSwitchesTheViewOff) {
    PanelView* view = Enter<PanelState>()->View();
    // 66 frames, past the 61 that the fade in needs, so hiding starts from a fully shown view.
    world.h.AdvanceSeconds(1.1);
    Enter<HudState>();
    // ViewShowing drops as soon as hiding starts, but the object has to stay active until the fade
    // is over or nothing of it would be drawn.
    EXPECT_FALSE(view->ViewShowing());
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    world.h.AdvanceSeconds(0.1);
    // The extra frame makes up for the tween counting only from the frame after it was made.
    world.h.StepFrames(1);
    EXPECT_EQ(Alpha(*view), 0.0f);
    EXPECT_FALSE(view->gameObject().ActiveSelf());
}

TEST_F(StateViewTest, AShowRightAfterAHideKeepsTheViewOn) {
    PanelView* view = Enter<PanelState>()->View();
    world.h.AdvanceSeconds(1.1);
    Enter<HudState>();
    // Two frames leave the hide fade unfinished. If it were still running after the new show, its
    // end would switch the object off; the 1.2 s wait below gives that time to happen.
    world.h.StepFrames(2);
    Enter<PanelState>();
    world.h.AdvanceSeconds(1.2);
    EXPECT_TRUE(view->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(*view), 1.0f);
    EXPECT_TRUE(view->ViewShowing());
}

// With no CanvasGroup there is no alpha to fade. Showing still activates the object but does not
// report it as showing, and hiding leaves it active.
TEST_F(StateViewTest, AViewWithoutCanvasGroupStillComesOn) {
    eng::SceneObject& object = world.h.scene().Create("Bare", &world.overlay->gameObject());
    auto& view = object.AddComponent<PanelView>();
    object.SetActive(false);
    view.OnViewShow(0.0f);
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_FALSE(view.ViewShowing());
    view.OnViewHide();
    EXPECT_TRUE(object.ActiveSelf());
}

}  // namespace

// The black cover, the white flash and the screen transition: start values, hold and
// completion times, input ending the cover's hold, and the transition shader's coverage.
#include <gtest/gtest.h>

#include <memory>

#include "app_fixture.h"
#include "engine/core/scene_object.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/transitions/game_black_fade.h"
#include "framework/transitions/game_transition_animation.h"
#include "framework/transitions/game_white_fade.h"
#include "framework/transitions/transition_shader.h"

namespace {

using Vornhelm::UI::GameBlackFade;
using Vornhelm::UI::GameTransitionAnimation;
using Vornhelm::UI::GameWhiteFade;

// Checks the fades and the transition by stepping a world frame by frame and comparing alpha,
// progress, active flags and callback counts at exact frames. The cover belongs to the world,
// while the flash and the transition are built by their fixtures. An effect started between frames
// counts from the next one, so the expected frame numbers are one more than the duration at 60
// frames a second. The shader test at the end calls the coverage function directly and needs no
// world.
class CoverTest : public ::testing::Test {
protected:
    CoverTest() {
        cover().gameObject().SetActive(true);
        world.h.StepFrames(1);
    }
    GameBlackFade& cover() { return *world.fade; }
    // Reads through the canvas pointer, so a test that clears it must not call this.
    float Alpha() { return cover().canvas->alpha; }

    test::AppWorld world;
    // A count and not a flag, so a callback that runs twice is noticed.
    int completed = 0;
};

TEST_F(CoverTest, AnInstantCoverIsOpaqueAtOnceAndHoldsForASecond) {
    cover().AnimateIn([this] { ++completed; }, true);
    EXPECT_EQ(Alpha(), 1.0f);
    // Made between frames, the hold counts from the next one: 60 steps of 1/60 s.
    world.h.StepFrames(60);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(cover().FadeInSequence().IsActive());
    world.h.StepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(cover().FadeInSequence().IsActive());
}

TEST_F(CoverTest, AFadedCoverTakesItsFadeInTimeBeforeTheHold) {
    cover().AnimateIn([this] { ++completed; }, false);
    EXPECT_EQ(Alpha(), 0.0f);
    // One frame to begin and 30 for the half-second fade. The hold adds 60, so the callback is due
    // at frame 91, not at 90.
    world.h.StepFrames(31);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    world.h.StepFrames(59);
    EXPECT_EQ(completed, 0);
    world.h.StepFrames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoverTest, AnyInputEndsTheHoldAtTheNextFrameWithoutTheCallback) {
    struct Press {
        const char* what;
        void (*inject)(eng::InputSystem&);
    };
    const Press presses[] = {
        {"key", [](eng::InputSystem& in) { in.InjectKey(eng::Key::Space, true); }},
        {"touch",
         [](eng::InputSystem& in) {
             in.InjectTouchDown(0, {100.0f, 100.0f});
         }},
        {"mouse release",
         [](eng::InputSystem& in) {
             // Press and release arrive before the same frame. The release is what counts, as the
             // test of a press alone shows.
             in.InjectMouseButton(eng::MouseButton::Left, true);
             in.InjectMouseButton(eng::MouseButton::Left, false);
         }},
    };
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        completed = 0;
        cover().AnimateIn([this] { ++completed; }, true);
        world.h.StepFrames(10);
        press.inject(world.input());
        world.h.StepFrames(1);
        EXPECT_FALSE(cover().FadeInSequence().IsActive());
        // Uninterrupted, the hold would complete at frame 61. Going on to frame 81 shows that the
        // callback is dropped and not just late.
        world.h.StepFrames(70);
        EXPECT_EQ(completed, 0);
        // Let go again before the next case.
        world.input().InjectKey(eng::Key::Space, false);
        world.input().InjectTouchUp(0, {100.0f, 100.0f});
        // Lets the releases pass before the next cover starts.
        world.h.StepFrames(2);
    }
}

TEST_F(CoverTest, AMousePressAloneDoesNotEndTheHold) {
    cover().AnimateIn({}, true);
    world.input().InjectMouseButton(eng::MouseButton::Left, true);
    world.h.StepFrames(2);
    EXPECT_TRUE(cover().FadeInSequence().IsActive());
}

TEST_F(CoverTest, WaitingForTheFadeEndsAtOnceWhenNoneRuns) {
    eng::Routine wait = cover().WaitForFadeToComplete();
    bool ended = false;
    // The lambda captures nothing and takes what it needs as parameters. Those are kept in the
    // coroutine's frame, whereas captures would belong to the lambda object. The flag is still a
    // reference, so it must outlive the routine.
    auto host = [](eng::Routine inner, bool& done) -> eng::Routine {
        co_await inner;
        done = true;
    };
    cover().StartRoutine(host(std::move(wait), ended));
    // No frame is stepped: with no fade running, the inner wait finishes without suspending and
    // the host runs to its end inside StartRoutine.
    EXPECT_TRUE(ended);
}

TEST_F(CoverTest, WaitingForTheFadeEndsTheFrameAfterTheHoldEnds) {
    cover().AnimateIn({}, true);
    std::int64_t endedAt = -1;
    auto host = [](GameBlackFade& fade, test::Harness& h, std::int64_t& at) -> eng::Routine {
        co_await fade.WaitForFadeToComplete();
        at = h.FrameCount();
    };
    std::int64_t start = world.h.FrameCount();
    cover().StartRoutine(host(cover(), world.h, endedAt));
    world.h.StepFrames(62);
    // The hold ends at frame 61 and the waiting routine goes on one frame later.
    EXPECT_EQ(endedAt, start + 62);
}

TEST_F(CoverTest, ANewFadeStopsTheRunningOneWithoutItsCallback) {
    int first = 0;
    cover().AnimateIn([&] { ++first; }, true);
    world.h.StepFrames(5);
    cover().AnimateOut([this] { ++completed; }, false);
    // Fading out takes half a second and has no hold, so 31 frames are enough for its callback.
    world.h.StepFrames(31);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Alpha(), 0.0f);

    int out = 0;
    cover().AnimateOut([&] { ++out; }, false);
    world.h.StepFrames(5);
    cover().AnimateIn({}, true);
    // The stopped fade-out would have finished at frame 31; 45 frames in all show that its
    // callback is gone.
    world.h.StepFrames(40);
    EXPECT_EQ(out, 0);
}

TEST_F(CoverTest, InAndOutSwitchesTheCoverOffAtTheEndAndIgnoresInput) {
    cover().AnimateInOut(true);
    world.h.StepFrames(10);
    world.input().InjectKey(eng::Key::Space, true);
    world.h.StepFrames(2);
    EXPECT_TRUE(cover().gameObject().ActiveSelf());
    EXPECT_EQ(Alpha(), 1.0f);
    // This makes 92 frames in all, enough for a one-second hold and a half-second fade-out, 91
    // with the starting frame.
    world.h.StepFrames(80);
    EXPECT_FALSE(cover().gameObject().ActiveSelf());
    EXPECT_EQ(Alpha(), 0.0f);
}

class FlashTest : public ::testing::Test {
protected:
    FlashTest() {
        eng::SceneObject& object = world.h.scene().Create("WhiteFlash");
        auto& group = object.AddComponent<eng::ui::CanvasGroup>();
        group.alpha = 0.0f;
        flash = &object.AddComponent<GameWhiteFade>();
        flash->canvas = &group;
        // Switched off last, so the test shows that AnimateInFlash switches the object on itself.
        object.SetActive(false);
    }
    test::AppWorld world;
    GameWhiteFade* flash = nullptr;
};

TEST_F(FlashTest, TheFlashShowsAtFullAndGoesAfterAFifthOfASecond) {
    flash->AnimateInFlash();
    EXPECT_TRUE(flash->gameObject().ActiveSelf());
    EXPECT_EQ(flash->canvas->alpha, 1.0f);
    // A fifth of a second is 12 frames, so the flash is still on here and goes with the
    // thirteenth.
    world.h.StepFrames(12);
    EXPECT_TRUE(flash->gameObject().ActiveSelf());
    world.h.StepFrames(1);
    EXPECT_FALSE(flash->gameObject().ActiveSelf());
    EXPECT_EQ(flash->canvas->alpha, 0.0f);
}

class TransitionTest : public ::testing::Test {
protected:
    TransitionTest() {
        eng::SceneObject& object = world.h.scene().Create("Transition");
        // Switched off before the components are added, so that Animate is what brings the object
        // to life.
        object.SetActive(false);
        image = &object.AddComponent<eng::ui::Image>();
        // The fixture keeps the material it gave the image, so that a test can tell it from the
        // copy made later.
        shared = Vornhelm::UI::MakeTransitionMaterial();
        image->SetMaterial(shared);
        transition = &object.AddComponent<GameTransitionAnimation>();
        transition->image = image;
    }
    test::AppWorld world;
    eng::ui::Image* image = nullptr;
    std::shared_ptr<eng::Material> shared;
    GameTransitionAnimation* transition = nullptr;
};

TEST_F(TransitionTest, ItStartsFromTheOtherEndOfItsTarget) {
    struct Case {
        float value;
        float start;
    };
    // Targets 1 and 2 start from 0, while 0 and 0.5 start from 1.
    for (Case c : {Case{0.0f, 1.0f}, Case{1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{0.5f, 1.0f}}) {
        transition->Animate(c.value, 1.0f, 0.0f, {});
        EXPECT_EQ(transition->Progress(), c.start) << c.value;
        world.h.StepFrames(61);
        EXPECT_FLOAT_EQ(transition->Progress(), c.value) << c.value;
        // The transition holds for a second after its tween. Stepping past that keeps one case
        // from running into the next.
        world.h.StepFrames(61);
    }
}

TEST_F(TransitionTest, ItCoversWithTheQuadraticEaseInAndOut) {
    transition->Animate(0.0f, 1.0f, 0.0f, {});
    // The tween counts from the frame after the call: after n frames, (n - 1) / 60 s. Going
    // from 1 to 0, the progress is 1 minus the eased time.
    struct Point {
        int frames;
        float progress;
    };
    int stepped = 0;
    // At frame 16 the time is 0.25, eased to 2 * 0.25 * 0.25 = 0.125, so the progress is 0.875.
    // Frame 46 mirrors it: time 0.75 is eased to 0.875, leaving 0.125.
    for (Point p : {Point{16, 0.875f}, Point{31, 0.5f}, Point{46, 0.125f}}) {
        // The frames in the table count from the call to Animate, so only the difference is
        // stepped.
        world.h.StepFrames(p.frames - stepped);
        stepped = p.frames;
        EXPECT_NEAR(transition->Progress(), p.progress, 1e-4f) << "after " << p.frames;
    }
}

TEST_F(TransitionTest, ItTweensItsOwnCopyOfTheMaterial) {
    transition->Animate(0.0f, 1.0f, 0.0f, {});
    EXPECT_TRUE(transition->gameObject().ActiveSelf());
    EXPECT_NE(image->GetMaterial(), shared);
    EXPECT_EQ(image->GetMaterial(), transition->materialTransition);
    world.h.StepFrames(61);
    // The tween took the copy to 0, while the shared material still reads 1, so another image
    // using it would not change.
    EXPECT_FLOAT_EQ(shared->GetFloat(Vornhelm::UI::kTransitionProgress), 1.0f);
}

TEST_F(TransitionTest, ItCompletesOneSecondAfterItsTweenAndItsDelay) {
    struct Case {
        float time;
        float delay;
    };
    for (Case c : {Case{1.0f, 0.0f}, Case{0.5f, 0.0f}, Case{1.0f, 0.5f}}) {
        // The callbacks hold references to these locals, so each case must run to its completion
        // before the loop body ends.
        int started = 0;
        int completed = 0;
        std::int64_t startedAt = -1;
        transition->Animate(
            0.0f, c.time, c.delay, [&] { ++completed; },
            [&] {
                ++started;
                startedAt = world.h.FrameCount();
            });
        std::int64_t begin = world.h.FrameCount();
        // Tween, delay and the closing second in frames: 1 + 0.5 + 1 seconds make 150. Adding 0.5
        // rounds to the nearest frame instead of cutting off.
        int total = static_cast<int>((c.time + c.delay + 1.0f) * 60.0f + 0.5f);
        world.h.StepFrames(total);
        EXPECT_EQ(completed, 0) << c.time << " " << c.delay;
        world.h.StepFrames(1);
        EXPECT_EQ(completed, 1) << c.time << " " << c.delay;
        EXPECT_EQ(started, 1);
        // The start callback waits for the delay as well: half a second puts it at begin + 31.
        EXPECT_EQ(startedAt, begin + 1 + static_cast<int>(c.delay * 60.0f + 0.5f));
        // The transition leaves itself on: its callers switch it off.
        EXPECT_TRUE(transition->gameObject().ActiveSelf());
    }
}

TEST_F(TransitionTest, WithoutAnImageItStillKeepsItsTimeAndCompletes) {
    eng::SceneObject& object = world.h.scene().Create("BareTransition");
    auto& bare = object.AddComponent<GameTransitionAnimation>();
    int completed = 0;
    bare.Animate(0.0f, 1.0f, 0.0f, [&] { ++completed; });
    // One second of tween and one of hold are 120 frames, plus the starting one.
    world.h.StepFrames(121);
    EXPECT_EQ(completed, 1);
}

TEST_F(CoverTest, WithoutItsCanvasGroupTheCoverStillHolds) {
    cover().canvas = nullptr;
    cover().AnimateIn([this] { ++completed; }, false);
    // The same 91 frames as with a canvas group: the fade's time still passes although there is no
    // alpha to change.
    world.h.StepFrames(91);
    EXPECT_EQ(completed, 1);
}

TEST(TransitionShaderTest, CoversFullyAtZeroAndShowsFullyAtOne) {
    // Integer steps make u and v reach exactly 0 and 1, so the edges and corners of the screen are
    // tested too. The comparison is exact, as even a slight remainder of cover would fail.
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 20; ++j) {
            float u = i / 20.0f;
            float v = j / 20.0f;
            EXPECT_EQ(Vornhelm::UI::TransitionCoverage(0.0f, u, v), 1.0f) << u << "," << v;
            EXPECT_EQ(Vornhelm::UI::TransitionCoverage(1.0f, u, v), 0.0f) << u << "," << v;
        }
    }
    // Half way, part of the screen is open and part still covered.
    EXPECT_EQ(Vornhelm::UI::TransitionCoverage(0.5f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(Vornhelm::UI::TransitionCoverage(0.5f, 1.0f, 1.0f), 1.0f);
}

}  // namespace

// Waiting for a tween or sequence to end, however it ends.

#include <gtest/gtest.h>

#include <string>

#include "engine/routine/routine.h"
#include "engine/routine/wait_tween.h"
#include "engine/tween/tweens.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;

// The ways a tween can end. Killed and CompletedEarly act at once in the update hook; the other
// two come to light in the tween update, after the routine pass.
enum class Ending { Completes, Killed, CompletedEarly, TargetGone };

struct TweenCase {
    const char* name;
    bool sequence;
    Ending ending;
};

class WaitTweenTest : public ::testing::TestWithParam<TweenCase> {
protected:
    // The engine is made current before the test body builds its tweens, and cleared again before
    // the fixture, and the engine with it, is destroyed.
    void SetUp() override { eng::TweenEngine::SetCurrent(&tweens_); }
    void TearDown() override { eng::TweenEngine::SetCurrent(nullptr); }

    eng::TweenEngine tweens_;
};

TEST_P(WaitTweenTest, ResumesInTheFrameAfterTheTweenEnded) {
    const TweenCase c = GetParam();
    FrameDriver d;
    // The tweens advance after the routine pass, by one sixtieth of a second a frame. This order
    // is what makes a natural end visible to routines only one frame later.
    d.afterRoutines = [&](int) { tweens_.Update(1.0f / 60.0f, 1.0f / 60.0f); };

    float value = 0.0f;
    eng::Lifetime target;
    int endedAt = -1;
    eng::Tween tween =
        eng::tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    // OnKill serves as the witness for every kind of ending: it notes the frame in which the tween
    // really ended, and the resume is measured against that.
    tween.SetTarget(&value, target.Handle()).OnKill([&] { endedAt = d.frame; });
    if (c.sequence) {
        eng::Sequence s = eng::tween::Sequence();
        s.Append(tween).AppendInterval(0.1f).OnKill([&] { endedAt = d.frame; });
        // From here on the variable stands for the whole sequence, so the wait, the kill and the
        // final check apply to it and not to the tween inside.
        tween = s;
    }

    int resumedAt = -1;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitTween(tween);
        resumedAt = d.frame;
    };
    d.scheduler.Start(routine());
    // Frame 5 is well before the natural end, so the early endings cannot be mistaken for a
    // completion.
    d.update = [&](int frame) {
        if (frame != 5)
            return;
        switch (c.ending) {
            case Ending::Completes:
                break;
            case Ending::Killed:
                tween.Kill();
                break;
            case Ending::CompletedEarly:
                tween.Complete();
                break;
            case Ending::TargetGone:
                // Ends only the target's lifetime; the tween itself is not touched. It is ended by
                // the tween update later in this frame, so the routine goes on in the next one.
                target.End();
                break;
        }
    };
    d.StepTo(60);
    // Guards the comparisons below: had the tween never ended, endedAt would still be -1 and
    // endedAt + 1 would be a meaningless frame.
    ASSERT_GT(endedAt, 0);
    EXPECT_FALSE(tween.IsActive());
    // Ended during the updates of a frame: this frame's routine pass sees it. Ended in the
    // tween update: the next frame's does.
    const bool endedBeforeRoutines =
        c.ending == Ending::Killed || c.ending == Ending::CompletedEarly;
    EXPECT_EQ(resumedAt, endedBeforeRoutines ? endedAt : endedAt + 1);
    if (c.ending == Ending::Completes) {
        // 0.5 s is 30 updates, and the 0.1 s interval adds 6. Only a lower bound is checked, since
        // summing a float step of 1/60 may take an update more.
        EXPECT_GE(endedAt, c.sequence ? 36 : 30);
    } else {
        EXPECT_LE(endedAt, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, WaitTweenTest,
                         ::testing::Values(TweenCase{"TweenCompletes", false, Ending::Completes},
                                           TweenCase{"TweenKilled", false, Ending::Killed},
                                           TweenCase{"TweenCompletedEarly", false,
                                                     Ending::CompletedEarly},
                                           TweenCase{"TweenTargetGone", false, Ending::TargetGone},
                                           TweenCase{"SequenceCompletes", true, Ending::Completes},
                                           TweenCase{"SequenceKilled", true, Ending::Killed}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both waits are over before they begin, one on a tween already killed and one on an empty handle.
// No Step() is called, so waits == 2 shows that neither suspended.
TEST(WaitTween, EndedOrEmptyTweenDoesNotSuspend) {
    eng::TweenEngine tweens;
    eng::TweenEngine::SetCurrent(&tweens);
    FrameDriver d;
    float value = 0.0f;
    eng::Tween killed =
        eng::tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    killed.Kill();
    int waits = 0;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitTween(killed);
        ++waits;
        co_await eng::WaitTween(eng::Tween());
        ++waits;
    };
    const eng::RoutineHandle h = d.scheduler.Start(routine());
    EXPECT_EQ(waits, 2);
    EXPECT_FALSE(d.scheduler.IsRunning(h));
    // Cleared before the local engine goes out of scope, so that no later test finds a pointer to
    // it.
    eng::TweenEngine::SetCurrent(nullptr);
}

}  // namespace

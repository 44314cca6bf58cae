// Stopping routines: by handle, by owner, when the owner dies, and from inside routines.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;
using routine_test::FrameGuard;

// Counts frames until stopped; its frame flags its own destruction.
eng::Routine Ticker(int& ticks, bool& destroyed) {
    // The loop below has no exit, so this flag is set only when the suspended frame is destroyed
    // from outside.
    FrameGuard guard(destroyed);
    for (;;) {
        co_await eng::NextFrame{};
        // Counts after the wait: a ticker started before frame 1 has exactly n ticks after frame
        // n.
        ++ticks;
    }
}

// Gives each ticker its own counter and flag. Ticker keeps references to both, so the object must
// stay in place while the ticker runs.
struct Ticking {
    int ticks = 0;
    bool destroyed = false;
};

// Two equal tickers, one stopped after frame 3: its count stays at 3 while the other reaches 6, so
// the stop touches only the routine the handle names.
TEST(Stop, ByHandleDestroysTheFrameAtOnceAndNothingMoreRuns) {
    FrameDriver d;
    Ticking a;
    Ticking b;
    const eng::RoutineHandle ha = d.scheduler.Start(Ticker(a.ticks, a.destroyed));
    d.scheduler.Start(Ticker(b.ticks, b.destroyed));
    d.StepTo(3);
    d.scheduler.Stop(ha);
    EXPECT_TRUE(a.destroyed);
    EXPECT_FALSE(d.scheduler.IsRunning(ha));
    d.StepTo(6);
    EXPECT_EQ(a.ticks, 3);
    EXPECT_EQ(b.ticks, 6);
    // Stopping again, or stopping nothing, is harmless.
    d.scheduler.Stop(ha);
    d.scheduler.Stop(eng::RoutineHandle{});
    // Only b is left. Neither the stale handle nor the empty one took another routine down with
    // it.
    EXPECT_EQ(d.scheduler.RunningCount(), 1);
}

// The owners' routines are started interleaved, so stopping owner A has to pick out the first and
// the third and leave their neighbours alone.
TEST(Stop, StopAllStopsOnlyThatOwnersRoutines) {
    FrameDriver d;
    eng::Lifetime ownerA;
    eng::Lifetime ownerB;
    Ticking a1, a2, b, unowned;
    d.scheduler.Start(Ticker(a1.ticks, a1.destroyed), &ownerA, ownerA.Handle());
    d.scheduler.Start(Ticker(b.ticks, b.destroyed), &ownerB, ownerB.Handle());
    d.scheduler.Start(Ticker(a2.ticks, a2.destroyed), &ownerA, ownerA.Handle());
    d.scheduler.Start(Ticker(unowned.ticks, unowned.destroyed));
    d.Step();
    d.scheduler.StopAll(&ownerA);
    // A null owner is not a name for "routines without an owner": the unowned ticker must survive
    // this call.
    d.scheduler.StopAll(nullptr);
    EXPECT_TRUE(a1.destroyed);
    EXPECT_TRUE(a2.destroyed);
    EXPECT_FALSE(b.destroyed);
    EXPECT_FALSE(unowned.destroyed);
    d.StepTo(4);
    EXPECT_EQ(a1.ticks, 1);
    EXPECT_EQ(b.ticks, 4);
    EXPECT_EQ(unowned.ticks, 4);
}

TEST(Stop, DeadOwnerStopsItsRoutines) {
    FrameDriver d;
    eng::Lifetime owner;
    Ticking t;
    const eng::RoutineHandle h =
        d.scheduler.Start(Ticker(t.ticks, t.destroyed), &owner, owner.Handle());
    d.StepTo(2);
    owner.End();
    // Asked before any further Step(): the handle stops counting as running as soon as the owner
    // has ended, without waiting for a pass.
    EXPECT_FALSE(d.scheduler.IsRunning(h));
    d.StepTo(5);
    // Frames 3 to 5 add no tick, since the routine is not resumed once its owner is gone.
    EXPECT_EQ(t.ticks, 2);
    EXPECT_TRUE(t.destroyed);
}

// Calling routine() only creates the frame; the body first runs under Start. That is why a dead
// owner can be turned down before any of the code has run, and the handle returned is empty.
TEST(Stop, StartingOnADeadOwnerRunsNothing) {
    FrameDriver d;
    eng::Lifetime owner;
    owner.End();
    bool ran = false;
    auto routine = [&]() -> eng::Routine {
        ran = true;
        co_return;
    };
    EXPECT_FALSE(d.scheduler.Start(routine(), &owner, owner.Handle()));
    EXPECT_FALSE(ran);
}

// The owner is destroyed by the very code it owns, while that code is on the stack. A running body
// cannot be cut off in the middle, so the second increment still happens; the wait after it is
// where the routine ends, giving 2 steps and never 3.
TEST(Stop, OwnerDyingWhileItsRoutineRunsEndsItAtItsNextWait) {
    FrameDriver d;
    auto owner = std::make_unique<eng::Lifetime>();
    int steps = 0;
    auto routine = [&]() -> eng::Routine {
        ++steps;
        owner.reset();
        ++steps;
        co_await eng::NextFrame{};
        ++steps;
    };
    const eng::RoutineHandle h = d.scheduler.Start(routine(), owner.get(), owner->Handle());
    d.StepTo(3);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(d.scheduler.IsRunning(h));
}

TEST(StopFromInside, ARoutineStoppingItselfGoesOnToItsNextWaitOnly) {
    FrameDriver d;
    eng::RoutineHandle self;
    int steps = 0;
    bool destroyed = false;
    auto routine = [&]() -> eng::Routine {
        FrameGuard guard(destroyed);
        // This first wait lets Start return, so that self holds the handle by the time Stop(self)
        // runs in frame 1.
        co_await eng::NextFrame{};
        d.scheduler.Stop(self);
        // The handle reads as stopped at once, though the body is still executing.
        EXPECT_FALSE(d.scheduler.IsRunning(self));
        ++steps;
        co_await eng::NextFrame{};
        ++steps;
    };
    self = d.scheduler.Start(routine());
    d.Step();
    EXPECT_EQ(steps, 1);
    // The frame is destroyed within the same Step(), when the body reaches its next wait, and not
    // one frame later.
    EXPECT_TRUE(destroyed);
    d.StepTo(4);
    EXPECT_EQ(steps, 1);
}

// The victim is suspended and not on the stack, so its frame can be destroyed inside Stop itself.
// The flag is copied right after the call to show that this does not wait for the end of the pass.
TEST(StopFromInside, StoppingAWaitingRoutineDestroysItAtOnce) {
    FrameDriver d;
    Ticking victim;
    const eng::RoutineHandle hv = d.scheduler.Start(Ticker(victim.ticks, victim.destroyed));
    bool destroyedWhenStopped = false;
    auto stopper = [&]() -> eng::Routine {
        co_await eng::WaitSeconds(0.05f);  // frame 3
        d.scheduler.Stop(hv);
        destroyedWhenStopped = victim.destroyed;
    };
    d.scheduler.Start(stopper());
    d.StepTo(6);
    EXPECT_TRUE(destroyedWhenStopped);
    // The victim was started first and is resumed before the stopper in frame 3, so it still gets
    // its third tick there.
    EXPECT_EQ(victim.ticks, 3);
}

// In frame 1 the parent is inside its call to Start when the child stops it. Its frame must not be
// destroyed under that call: Start returns, parentSteps becomes 1, and the parent ends at its next
// wait. The child is a routine of its own and ends normally in frame 2.
TEST(StopFromInside, RoutineStoppingTheRoutineThatStartedIt) {
    FrameDriver d;
    eng::RoutineHandle parent;
    int parentSteps = 0;
    bool parentGone = false;
    auto child = [&]() -> eng::Routine {
        d.scheduler.Stop(parent);  // the parent is on the stack below us
        co_await eng::NextFrame{};
    };
    auto starter = [&]() -> eng::Routine {
        FrameGuard guard(parentGone);
        co_await eng::NextFrame{};
        d.scheduler.Start(child());
        ++parentSteps;
        co_await eng::NextFrame{};
        ++parentSteps;
    };
    parent = d.scheduler.Start(starter());
    d.StepTo(4);
    EXPECT_EQ(parentSteps, 1);
    EXPECT_TRUE(parentGone);
    EXPECT_EQ(d.scheduler.RunningCount(), 0);
}

// The child starts inside the routine pass of frame 1 and runs to its wait at once. Were it
// resumed by the same pass, NextFrame would take no frame at all and the list would read 1, 1.
TEST(StopFromInside, RoutineStartedDuringAPassIsNotResumedInThatPass) {
    FrameDriver d;
    std::vector<int> childFrames;
    auto child = [&]() -> eng::Routine {
        childFrames.push_back(d.frame);
        co_await eng::NextFrame{};
        childFrames.push_back(d.frame);
    };
    auto starter = [&]() -> eng::Routine {
        co_await eng::NextFrame{};
        d.scheduler.Start(child());
    };
    d.scheduler.Start(starter());
    d.StepTo(4);
    EXPECT_EQ(childFrames, (std::vector<int>{1, 2}));
}

// StopAll meets both kinds of routine under one owner: the waiting ticker, which is destroyed, and
// the caller itself, which is running and so goes on to its next wait.
TEST(StopFromInside, StopAllOfItsOwnOwnerFromInside) {
    FrameDriver d;
    eng::Lifetime owner;
    Ticking other;
    int steps = 0;
    d.scheduler.Start(Ticker(other.ticks, other.destroyed), &owner, owner.Handle());
    auto routine = [&]() -> eng::Routine {
        co_await eng::NextFrame{};
        d.scheduler.StopAll(&owner);
        ++steps;
        co_await eng::NextFrame{};
        ++steps;
    };
    d.scheduler.Start(routine(), &owner, owner.Handle());
    d.StepTo(4);
    EXPECT_EQ(steps, 1);
    EXPECT_TRUE(other.destroyed);
    EXPECT_EQ(d.scheduler.RunningCount(), 0);
}

// A routine whose frame, when destroyed, starts another: StopAll must survive the scheduler
// growing under it.
TEST(StopFromInside, FrameDestructorStartingARoutineDuringStopAll) {
    FrameDriver d;
    eng::Lifetime owner;
    int followUps = 0;
    auto followUp = [&]() -> eng::Routine {
        ++followUps;
        co_await eng::NextFrame{};
        ++followUps;
    };
    // Lives inside a routine's frame, so its destructor calls Start while the scheduler is still
    // busy destroying that frame.
    struct StartsOnDestroy {
        eng::RoutineScheduler& scheduler;
        std::function<eng::Routine()> make;
        ~StartsOnDestroy() { scheduler.Start(make()); }
    };
    auto routine = [&]() -> eng::Routine {
        // Calls the named lambda: a copy of it would die with this frame.
        StartsOnDestroy onDestroy{d.scheduler, [&] { return followUp(); }};
        co_await eng::WaitSeconds(10.0f);
    };
    // Each of the twenty frames starts a follow-up as it is destroyed, so twenty calls to Start
    // come in while StopAll is at work.
    for (int i = 0; i < 20; ++i)
        d.scheduler.Start(routine(), &owner, owner.Handle());
    d.scheduler.StopAll(&owner);
    // Each follow-up ran to its first wait inside the destructor. They are started without an
    // owner, so this StopAll does not take them, and the next frame brings the count from 20 to
    // 40.
    EXPECT_EQ(followUps, 20);
    d.Step();
    EXPECT_EQ(followUps, 40);
    EXPECT_EQ(d.scheduler.RunningCount(), 0);
}

TEST(StopFromInside, ConditionStoppingItsOwnRoutine) {
    FrameDriver d;
    eng::RoutineHandle self;
    bool resumed = false;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitUntil([&] {
            // The condition is first checked inside Start, at frame 0, when self is not yet
            // assigned. Holding back until frame 2 makes sure that the handle is valid when it is
            // stopped.
            if (d.frame < 2)
                return false;
            d.scheduler.Stop(self);
            // The condition reports true in the same check that stopped the routine. The stop has
            // to win: the code after the wait must not run.
            return true;
        });
        resumed = true;
    };
    self = d.scheduler.Start(routine());
    d.StepTo(4);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(d.scheduler.IsRunning(self));
}

// The flag is declared outside the block because the guard writes to it during the scheduler's
// destruction and the check reads it afterwards.
TEST(Stop, DestroyingTheSchedulerDestroysWaitingFrames) {
    Ticking t;
    {
        FrameDriver d;
        d.scheduler.Start(Ticker(t.ticks, t.destroyed));
        d.StepTo(2);
    }
    EXPECT_TRUE(t.destroyed);
}

}  // namespace

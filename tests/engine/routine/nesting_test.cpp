// Starting runs a routine at once; awaiting a routine starts it, and the awaiting routine goes
// on in the same frame when it ends without waiting.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;
using routine_test::FrameGuard;
using Log = std::vector<std::string>;

// The name is taken by value, so it lives in the coroutine's own frame, while the log is held by
// reference and must outlive the routine.
eng::Routine Leaf(Log& log, std::string name) {
    log.push_back(name);
    co_return;
}

// Neither this routine nor Leaf ever suspends for a frame, so each co_await here comes back before
// the outermost Start returns.
eng::Routine Middle(Log& log) {
    log.push_back("middle in");
    co_await Leaf(log, "leaf");
    log.push_back("middle out");
}

eng::Routine Outer(Log& log) {
    log.push_back("outer in");
    co_await Middle(log);
    co_await Leaf(log, "second leaf");
    log.push_back("outer out");
}

// The order of the log is the proof: "after start" comes last, so the whole tree ran inside Start,
// depth first. No Step() is called, so nothing here can depend on a frame pass.
TEST(Nesting, StartRunsNestedRoutinesThatNeverWaitToTheEnd) {
    FrameDriver d;
    Log log;
    const eng::RoutineHandle h = d.scheduler.Start(Outer(log));
    log.push_back("after start");
    EXPECT_EQ(log, (Log{"outer in", "middle in", "leaf", "middle out", "second leaf", "outer out",
                        "after start"}));
    // The handle of a routine that ended within Start already reads as not running, and no entry
    // for it stays in the count.
    EXPECT_FALSE(d.scheduler.IsRunning(h));
    EXPECT_EQ(d.scheduler.RunningCount(), 0);
}

TEST(Nesting, StartReturnsAtTheFirstWaitAndTheStartedCodeHasRun) {
    FrameDriver d;
    bool flagSet = false;
    auto routine = [&]() -> eng::Routine {
        flagSet = true;
        co_await eng::NextFrame{};
    };
    const eng::RoutineHandle h = d.scheduler.Start(routine());
    EXPECT_TRUE(flagSet);
    EXPECT_TRUE(d.scheduler.IsRunning(h));
    // The routine has nothing after its wait, so the one resume in this frame also ends it.
    d.Step();
    EXPECT_FALSE(d.scheduler.IsRunning(h));
}

// The frame counter comes in by reference, so the value logged is the one at the time of the
// resume and not the one at the start. With frames = 0 the loop is skipped and the child would end
// without waiting.
eng::Routine WaitsFrames(const int& frame, Log& log, int frames) {
    for (int i = 0; i < frames; ++i)
        co_await eng::NextFrame{};
    log.push_back("child done " + std::to_string(frame));
}

// The child starts at frame 0 and waits three times, so it ends in frame 3, and the parent logs
// frame 3 too. The parent's 0.2 s then count from 50'000 us, the time of frame 3, and are up at
// 250'000 us, which is frame 15.
TEST(Nesting, AwaitingRoutineGoesOnInTheFrameTheChildEnds) {
    FrameDriver d;
    Log log;
    auto parent = [&]() -> eng::Routine {
        co_await WaitsFrames(d.frame, log, 3);
        log.push_back("parent goes on " + std::to_string(d.frame));
        co_await eng::WaitSeconds(0.2f);
        log.push_back("parent waited " + std::to_string(d.frame));
    };
    d.scheduler.Start(parent());
    d.StepTo(20);
    EXPECT_EQ(log, (Log{"child done 3", "parent goes on 3", "parent waited 15"}));
}

// The child is a named object, so it is still there for the second await. That await finds it
// ended and goes straight on: one "child" in the log, and the parent ends within Start.
TEST(Nesting, NamedRoutineAwaitedTwiceRunsOnce) {
    FrameDriver d;
    Log log;
    auto parent = [&]() -> eng::Routine {
        eng::Routine child = Leaf(log, "child");
        co_await child;
        co_await child;
        log.push_back("parent");
    };
    d.scheduler.Start(parent());
    EXPECT_EQ(log, (Log{"child", "parent"}));
}

// The co_await makes this a coroutine even when suspendFirst is false, so the throw happens when
// the body is run and not in the call Throws(...).
eng::Routine Throws(bool suspendFirst) {
    if (suspendFirst)
        co_await eng::NextFrame{};
    throw std::runtime_error("broken");
}

// Covers both ways an exception can reach the parent: while the child is first being run inside
// the parent's await, and later, when a frame pass resumes the child.
TEST(Nesting, ChildExceptionReachesTheAwaitingRoutine) {
    for (bool suspendFirst : {false, true}) {
        SCOPED_TRACE(suspendFirst ? "child waits first" : "child throws at once");
        FrameDriver d;
        std::string caught;
        bool parentWentOn = false;
        auto parent = [&]() -> eng::Routine {
            try {
                co_await Throws(suspendFirst);
            } catch (const std::runtime_error& e) {
                caught = e.what();
            }
            // A further wait after the catch shows that the parent is still a working routine that
            // can suspend and be resumed.
            co_await eng::NextFrame{};
            parentWentOn = true;
        };
        d.scheduler.Start(parent());
        d.StepTo(3);
        EXPECT_EQ(caught, "broken");
        EXPECT_TRUE(parentWentOn);
    }
}

// With no routine awaiting it, the exception has nowhere to go but the scheduler. It must leave
// neither Start, for the first routine, nor Step, for the second, or one broken routine would
// break the frame loop.
TEST(Nesting, UncaughtExceptionEndsTheRoutineAndIsLogged) {
    FrameDriver d;
    const int errorsBefore = eng::log::WarningCount();
    eng::RoutineHandle atOnce;
    eng::RoutineHandle later;
    EXPECT_NO_THROW(atOnce = d.scheduler.Start(Throws(false)));
    EXPECT_NO_THROW(later = d.scheduler.Start(Throws(true)));
    EXPECT_FALSE(d.scheduler.IsRunning(atOnce));
    EXPECT_TRUE(d.scheduler.IsRunning(later));
    EXPECT_NO_THROW(d.Step());
    EXPECT_FALSE(d.scheduler.IsRunning(later));
    // One log entry for each of the two routines.
    EXPECT_EQ(eng::log::WarningCount(), errorsBefore + 2);
}

// Only the parent's handle is stopped. The child hangs on the parent's await, so its frame has to
// go as well, and both guards must have run by the time Stop returns.
TEST(Nesting, StoppingTheParentDestroysTheWaitingChild) {
    FrameDriver d;
    bool parentGone = false;
    bool childGone = false;
    auto child = [&]() -> eng::Routine {
        FrameGuard guard(childGone);
        co_await eng::WaitSeconds(10.0f);
    };
    auto parent = [&]() -> eng::Routine {
        FrameGuard guard(parentGone);
        co_await child();
    };
    const eng::RoutineHandle h = d.scheduler.Start(parent());
    d.StepTo(2);
    // Two frames into a ten-second wait the child is still alive, so the flag checked below can
    // only have been set by Stop.
    EXPECT_FALSE(childGone);
    d.scheduler.Stop(h);
    EXPECT_TRUE(childGone);
    EXPECT_TRUE(parentGone);
}

// An empty Routine has no body to run. Start answers with a handle that tests false, and awaiting
// one does not suspend: "went on" is logged without a single Step().
TEST(Nesting, EmptyRoutineGivesAnEmptyHandle) {
    FrameDriver d;
    EXPECT_FALSE(d.scheduler.Start(eng::Routine()));
    Log log;
    auto parent = [&]() -> eng::Routine {
        co_await eng::Routine();
        log.push_back("went on");
    };
    d.scheduler.Start(parent());
    EXPECT_EQ(log, Log{"went on"});
}

}  // namespace

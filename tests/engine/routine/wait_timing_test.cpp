// When timed, frame and end-of-frame waits resume, counted in frames at 60 Hz.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;

// Where in the frame the wait begins. It matters because a wait begun in the update or at the end
// of frame 5 counts from the time of frame 5, and the pass that could first end it differs.
enum class StartAt { BetweenFrames, InUpdate, AtEndOfFrame };

struct TimedCase {
    const char* name;
    double seconds;
    bool real;
    // For BetweenFrames, the last frame finished before the start; otherwise the frame whose
    // update starts the routine.
    int startFrame;
    StartAt startAt;
    int expectedFrame;
};

// The case is copied into the coroutine's frame, while the frame counter and the result are
// references, read and written only when the wait is over.
eng::Routine WaitThenMark(TimedCase c, const int& frame, int& resumedAt) {
    // The routine is always started before the end-of-frame pass of startFrame, so this wait ends
    // in that same frame and the timed wait begins there.
    if (c.startAt == StartAt::AtEndOfFrame)
        co_await eng::WaitEndOfFrame{};
    if (c.real) {
        co_await eng::WaitRealSeconds(c.seconds);
    } else {
        co_await eng::WaitSeconds(static_cast<float>(c.seconds));
    }
    resumedAt = frame;
}

class TimedWaitTest : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedWaitTest, ResumesOnTheFirstFrameWithEnoughElapsed) {
    const TimedCase c = GetParam();
    FrameDriver d;
    int resumedAt = -1;
    if (c.startAt == StartAt::BetweenFrames) {
        d.StepTo(c.startFrame);
        d.scheduler.Start(WaitThenMark(c, d.frame, resumedAt));
    } else {
        // AtEndOfFrame cases are started here too; their routine makes its own way to the end of
        // the frame.
        d.update = [&](int frame) {
            if (frame == c.startFrame)
                d.scheduler.Start(WaitThenMark(c, d.frame, resumedAt));
        };
    }
    // The limit of 200 frames lets a wait that never ends fail the check below, with resumedAt
    // still -1, instead of hanging the test.
    while (resumedAt < 0 && d.frame < 200)
        d.Step();
    EXPECT_EQ(resumedAt, c.expectedFrame);
}

// Expected frames follow from time(n). From frame 5, 83'333 + 200'000 = 283'333 us, exactly the
// time of frame 17, so reaching the deadline is enough. 17'000 us lies past frame 1 at 16'666,
// hence frame 2, while 10'000 us is covered by frame 1. Zero and negative waits still take one
// frame: from the update of frame 3 they end in frame 4, not in the pass of frame 3.
INSTANTIATE_TEST_SUITE_P(
    Waits, TimedWaitTest,
    ::testing::Values(TimedCase{"Fifth_From0", 0.2, false, 0, StartAt::BetweenFrames, 12},
                      TimedCase{"Half_From0", 0.5, false, 0, StartAt::BetweenFrames, 30},
                      TimedCase{"OneSecond_From0", 1.0, false, 0, StartAt::BetweenFrames, 60},
                      TimedCase{"Fifth_InUpdate5", 0.2, false, 5, StartAt::InUpdate, 17},
                      TimedCase{"Fifth_AtEndOfFrame5", 0.2, false, 5, StartAt::AtEndOfFrame, 17},
                      TimedCase{"Fifth_Real_InUpdate1", 0.2, true, 1, StartAt::InUpdate, 13},
                      TimedCase{"UnderOneFrame", 0.01, false, 0, StartAt::BetweenFrames, 1},
                      TimedCase{"JustOverOneFrame", 0.017, false, 0, StartAt::BetweenFrames, 2},
                      TimedCase{"Zero_StillWaitsAFrame", 0.0, false, 3, StartAt::InUpdate, 4},
                      TimedCase{"Negative_StillWaitsAFrame", -1.0, false, 3, StartAt::InUpdate, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// A wait object kept in a member, as a component keeps its pause between steps.
struct Pauser {
    eng::WaitSeconds waitFor02{0.2f};
    std::vector<int> marks;

    eng::Routine Loop(const int& frame, int times) {
        for (int i = 0; i < times; ++i) {
            co_await waitFor02;
            marks.push_back(frame);
        }
    }
};

// The wait object holds only a length; each co_await counts from its own moment. A start time kept
// from the first pause would let the second and third end too early, instead of at 24 and 36.
TEST(CachedWait, ReusedOneWaitMeasuresEachPauseAfresh) {
    FrameDriver d;
    Pauser p;
    d.scheduler.Start(p.Loop(d.frame, 3));
    d.StepTo(40);
    EXPECT_EQ(p.marks, (std::vector<int>{12, 24, 36}));
}

// The second loop begins its wait while the first is still in its own, so the shared object must
// not carry the state of either. Twelve frames each: 0 to 12 and 5 to 17.
TEST(CachedWait, SharedByTwoRoutinesEachCountsFromItsOwnStart) {
    FrameDriver d;
    Pauser shared;
    Pauser a;
    Pauser b;
    // Both loops await the same wait object.
    auto loop = [&](Pauser& into) -> eng::Routine {
        co_await shared.waitFor02;
        into.marks.push_back(d.frame);
    };
    d.scheduler.Start(loop(a));
    d.StepTo(5);
    d.scheduler.Start(loop(b));
    d.StepTo(30);
    EXPECT_EQ(a.marks, std::vector<int>{12});
    EXPECT_EQ(b.marks, std::vector<int>{17});
}

// At scale 0 the scaled clock stands still for 50 frames while the real one runs, so only the real
// wait ends, at frame 12.
TEST(TimeScale, ScaledWaitsStopAtScaleZeroWhileRealWaitsGoOn) {
    FrameDriver d;
    d.timeScale = 0.0;
    int scaledAt = -1;
    int realAt = -1;
    auto scaled = [&]() -> eng::Routine {
        co_await eng::WaitSeconds(0.2f);
        scaledAt = d.frame;
    };
    auto real = [&]() -> eng::Routine {
        co_await eng::WaitRealSeconds(0.2f);
        realAt = d.frame;
    };
    d.scheduler.Start(scaled());
    d.scheduler.Start(real());
    d.StepTo(50);
    EXPECT_EQ(realAt, 12);
    EXPECT_EQ(scaledAt, -1);

    // The scaled wait has used up none of its 0.2 s so far. It needs twelve more frames from frame
    // 50, hence 62.
    d.timeScale = 1.0;
    d.StepTo(100);
    EXPECT_EQ(scaledAt, 62);
}

// Started in the update of frame 1, the routine still catches that frame's end. A second
// end-of-frame wait begun in the end-of-frame pass goes to the next frame, from "end 2" to "end
// 3", and a NextFrame begun there resumes in the following routine pass, after its update.
TEST(FrameWaits, NextFrameAndEndOfFrameFollowTheFrameOrder) {
    FrameDriver d;
    std::vector<std::string> log;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitEndOfFrame{};
        log.push_back("end " + std::to_string(d.frame));
        co_await eng::NextFrame{};
        log.push_back("frame " + std::to_string(d.frame));
        co_await eng::WaitEndOfFrame{};
        log.push_back("end " + std::to_string(d.frame));
        co_await eng::WaitEndOfFrame{};
        log.push_back("end " + std::to_string(d.frame));
        co_await eng::NextFrame{};
        log.push_back("frame " + std::to_string(d.frame));
        co_await eng::NextFrame{};
        log.push_back("frame " + std::to_string(d.frame));
    };
    d.update = [&](int frame) {
        log.push_back("update " + std::to_string(frame));
        if (frame == 1)
            d.scheduler.Start(routine());
    };
    d.StepTo(6);
    EXPECT_EQ(log, (std::vector<std::string>{"update 1", "end 1", "update 2", "frame 2", "end 2",
                                             "update 3", "end 3", "update 4", "frame 4", "update 5",
                                             "frame 5", "update 6"}));
}

}  // namespace

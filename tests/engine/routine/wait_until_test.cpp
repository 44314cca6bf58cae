// A condition wait is checked at the wait, then once per frame.

#include <gtest/gtest.h>

#include <string>

#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;

// One row gives the frame in which the condition turns true and what the wait should make of it:
// the frame of the resume, -1 for none, and the number of calls to the condition.
struct UntilCase {
    const char* name;
    int holdsFromFrame;  // set during this frame's update; 0: holds already at the wait
    int expectedFrame;
    int expectedChecks;
};

class WaitUntilTest : public ::testing::TestWithParam<UntilCase> {};

// The flag is set in the update, before the routine pass, so the check in that same frame already
// sees it. Counting the calls also catches a condition that is polled twice in a frame or skipped
// at the wait.
TEST_P(WaitUntilTest, ChecksAtTheWaitThenOncePerFrame) {
    const UntilCase c = GetParam();
    FrameDriver d;
    bool holds = c.holdsFromFrame == 0;
    int checks = 0;
    int resumedAt = -1;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitUntil([&] {
            ++checks;
            return holds;
        });
        resumedAt = d.frame;
    };
    d.update = [&](int frame) {
        if (frame == c.holdsFromFrame)
            holds = true;
    };
    d.scheduler.Start(routine());
    d.StepTo(10);
    EXPECT_EQ(resumedAt, c.expectedFrame);
    EXPECT_EQ(checks, c.expectedChecks);
}

// The checks are one at the wait plus one for each frame up to the resume: frame 4 gives 1 + 4 =
// 5. Frame 99 lies beyond the ten frames run, so that row gives 1 + 10 = 11 checks and no resume.
INSTANTIATE_TEST_SUITE_P(Conditions, WaitUntilTest,
                         ::testing::Values(UntilCase{"HoldsAtTheWait", 0, 0, 1},
                                           UntilCase{"HoldsInFrame1", 1, 1, 2},
                                           UntilCase{"HoldsInFrame4", 4, 4, 5},
                                           UntilCase{"NeverHolds", 99, -1, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first check happens at the wait itself, and a true result does not suspend, so the routine
// has ended before Start returns and no frame is needed.
TEST(WaitUntil, ConditionThatHoldsGoesOnWithinStart) {
    FrameDriver d;
    bool after = false;
    auto routine = [&]() -> eng::Routine {
        co_await eng::WaitUntil([] { return true; });
        after = true;
    };
    const eng::RoutineHandle h = d.scheduler.Start(routine());
    EXPECT_TRUE(after);
    EXPECT_FALSE(d.scheduler.IsRunning(h));
}

}  // namespace

// The one-slot async semaphore: strict arrival order, and a slot that is never lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/routine/async_semaphore.h"
#include "engine/routine/routine.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;

struct Slot {
    eng::AsyncSemaphore semaphore;
    std::vector<int> order;
    int holders = 0;
    int mostHolders = 0;

    // Takes the slot, keeps it for `frames` frames, gives it back.
    eng::Routine Use(int id, int frames) {
        co_await semaphore.Wait();
        order.push_back(id);
        mostHolders = std::max(mostHolders, ++holders);
        for (int i = 0; i < frames; ++i)
            co_await eng::NextFrame{};
        --holders;
        semaphore.Release();
    }
};

class SemaphoreOrderTest : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(SemaphoreOrderTest, GrantsInArrivalOrderOneAtATime) {
    const std::vector<int> arrivals = GetParam();
    FrameDriver d;
    Slot slot;
    // Arrivals spread over frames: every other one comes a frame later, while the slot is
    // busy.
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        if (i % 2 == 1)
            d.Step();
        d.scheduler.Start(slot.Use(arrivals[i], 2));
    }
    d.StepTo(60);
    EXPECT_EQ(slot.order, arrivals);
    EXPECT_EQ(slot.mostHolders, 1);
    EXPECT_FALSE(slot.semaphore.Taken());
    EXPECT_EQ(slot.semaphore.WaitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Arrivals, SemaphoreOrderTest,
                         ::testing::Values(std::vector<int>{1, 2, 3, 4},
                                           std::vector<int>{4, 3, 2, 1},
                                           std::vector<int>{3, 1, 4, 2, 5}));

TEST(Semaphore, FreeSlotIsTakenWithoutSuspending) {
    FrameDriver d;
    Slot slot;
    d.scheduler.Start(slot.Use(1, 0));
    EXPECT_EQ(slot.order, std::vector<int>{1});
    EXPECT_FALSE(slot.semaphore.Taken());
}

TEST(Semaphore, StoppedWaitersNeitherKeepNorLoseTheSlot) {
    FrameDriver d;
    Slot slot;
    ASSERT_TRUE(slot.semaphore.TryAcquire());
    const eng::RoutineHandle queued = d.scheduler.Start(slot.Use(2, 1));
    const eng::RoutineHandle granted = d.scheduler.Start(slot.Use(3, 1));
    d.scheduler.Start(slot.Use(4, 1));
    // Stopped while queued: leaves the queue.
    d.scheduler.Stop(queued);
    EXPECT_EQ(slot.semaphore.WaitingCount(), 2u);
    // Given the slot, then stopped before it could resume: the slot goes on to the next.
    slot.semaphore.Release();
    d.scheduler.Stop(granted);
    EXPECT_TRUE(slot.semaphore.Taken());
    EXPECT_EQ(slot.semaphore.WaitingCount(), 0u);
    d.StepTo(5);
    EXPECT_EQ(slot.order, std::vector<int>{4});
    EXPECT_FALSE(slot.semaphore.Taken());
}

TEST(Semaphore, ReleasingAFreeSlotIsIgnored) {
    eng::AsyncSemaphore semaphore;
    semaphore.Release();
    EXPECT_FALSE(semaphore.Taken());
    EXPECT_TRUE(semaphore.TryAcquire());
    EXPECT_FALSE(semaphore.TryAcquire());
    semaphore.Release();
    EXPECT_FALSE(semaphore.Taken());
}

TEST(Semaphore, DestroyedWhileRoutinesWaitOnIt) {
    FrameDriver d;
    auto slot = std::make_unique<Slot>();
    d.scheduler.Start(slot->Use(1, 5));
    d.scheduler.Start(slot->Use(2, 5));
    d.StepTo(2);
    slot.reset();
    // The waiting frames are destroyed with the scheduler, after the semaphore: no touch of
    // it may follow.
}

}  // namespace

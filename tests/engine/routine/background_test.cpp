// Work on the background worker, awaited by routines that go on on the main thread.

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/routine/background_worker.h"
#include "engine/routine/main_thread_queue.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "engine/routine/wait_task.h"
#include "engine/routine/waits.h"
#include "frame_driver.h"

namespace {

using routine_test::FrameDriver;

// Steps frames until `done`, letting the worker finish between frames.
void StepUntil(FrameDriver& d, eng::BackgroundWorker& worker, const bool& done) {
    // The cap of ten makes a job that never finishes its routine fail the caller's checks instead
    // of looping forever. The flag is a reference, so a change made by the routine during Step
    // ends the loop.
    for (int i = 0; i < 10 && !done; ++i) {
        // Waiting first means the job's result is ready when the frame's routine pass looks for
        // it.
        worker.WaitIdle();
        d.Step();
    }
}

TEST(WaitTask, JobRunsOnTheWorkerAndTheRoutineGoesOnOnTheMainThread) {
    FrameDriver d;
    eng::BackgroundWorker worker;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id jobThread;
    std::thread::id afterThread;
    int result = 0;
    bool done = false;
    // A coroutine lambda reaches its captures through the closure object, so the closure is kept
    // in a named local that outlives the wait. Calling a temporary lambda would leave the captures
    // dangling after the first suspension.
    auto routine = [&]() -> eng::Routine {
        result = co_await eng::WaitTask(worker.Run([&] {
            jobThread = std::this_thread::get_id();
            return 42;
        }));
        afterThread = std::this_thread::get_id();
        done = true;
    };
    d.scheduler.Start(routine());
    StepUntil(d, worker, done);
    ASSERT_TRUE(done);
    EXPECT_EQ(result, 42);
    // The ids are compared only after the routine has resumed, when the worker has finished
    // writing jobThread.
    EXPECT_NE(jobThread, mainThread);
    EXPECT_EQ(afterThread, mainThread);
}

TEST(WaitTask, JobExceptionIsRethrownInTheRoutine) {
    FrameDriver d;
    eng::BackgroundWorker worker;
    std::string caught;
    bool done = false;
    auto routine = [&]() -> eng::Routine {
        try {
            // The exception is thrown on the worker, kept in the task and thrown again at the
            // co_await, so an ordinary catch around the wait is enough.
            co_await eng::WaitTask(
                worker.Run([]() -> void { throw std::runtime_error("disk full"); }));
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
        done = true;
    };
    d.scheduler.Start(routine());
    StepUntil(d, worker, done);
    EXPECT_EQ(caught, "disk full");
}

TEST(WaitTask, FinishedTaskDoesNotSuspend) {
    FrameDriver d;
    bool value = false;
    bool voidDone = false;
    auto routine = [&]() -> eng::Routine {
        value = co_await eng::WaitTask(eng::Task<bool>::FromResult(true));
        co_await eng::WaitTask(eng::Task<>::Completed());
        voidDone = true;
    };
    // Start runs the routine at once up to its first suspension. Both tasks are already complete,
    // so it reaches its end inside this call, without a Step, and the handle is no longer running.
    const eng::RoutineHandle h = d.scheduler.Start(routine());
    EXPECT_TRUE(value);
    EXPECT_TRUE(voidDone);
    EXPECT_FALSE(d.scheduler.IsRunning(h));
}

TEST(WaitTask, MoveOnlyResultAndMoveOnlyJob) {
    FrameDriver d;
    eng::BackgroundWorker worker;
    std::unique_ptr<int> got;
    bool done = false;
    auto routine = [&]() -> eng::Routine {
        // Made before the co_await statement: see the note in routine.h.
        auto job = [p = std::make_unique<int>(7)]() mutable { return std::move(p); };
        // The closure owns a unique_ptr and cannot be copied, so it has to be moved into the
        // worker, and the result has to be moved out of the task. A job held in a std::function
        // would not compile here.
        got = co_await eng::WaitTask(worker.Run(std::move(job)));
        done = true;
    };
    d.scheduler.Start(routine());
    StepUntil(d, worker, done);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(*got, 7);
}

TEST(WaitTask, TasksThatCannotSucceedEndTheWaitWithAnError) {
    FrameDriver d;
    std::vector<std::string> errors;
    auto routine = [&](eng::Task<int> task) -> eng::Routine {
        try {
            co_await eng::WaitTask(task);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    };
    // A default-made task has no source that could ever complete it, so the wait throws instead of
    // suspending forever.
    d.scheduler.Start(routine(eng::Task<int>()));
    eng::Task<int> abandoned;
    {
        eng::TaskSource<int> source;
        abandoned = source.GetTask();
        // The routine begins to wait while the source still lives. The source then leaves scope
        // without a result, which turns the pending wait into the "task abandoned" error.
        d.scheduler.Start(routine(abandoned));
    }
    d.Step();
    EXPECT_EQ(errors, (std::vector<std::string>{"empty task", "task abandoned"}));
}

TEST(WaitTask, TaskCompletedByItsSourceInAnUpdate) {
    FrameDriver d;
    eng::TaskSource<std::string> source;
    std::string got;
    int resumedAt = -1;
    auto routine = [&]() -> eng::Routine {
        got = co_await eng::WaitTask(source.GetTask());
        resumedAt = d.frame;
    };
    d.update = [&](int frame) {
        if (frame == 3) {
            // The first result wins: a second one is refused with false and does not replace "ok".
            EXPECT_TRUE(source.SetResult("ok"));
            EXPECT_FALSE(source.SetResult("late"));
        }
    };
    d.scheduler.Start(routine());
    d.StepTo(5);
    EXPECT_EQ(got, "ok");
    // The update runs before the routine pass of the same frame, so a result set in frame 3
    // resumes the routine in frame 3, not 4.
    EXPECT_EQ(resumedAt, 3);
}

TEST(WaitTask, StandardFutureIsPolledOncePerFrame) {
    FrameDriver d;
    std::promise<int> promise;
    int got = 0;
    int resumedAt = -1;
    auto routine = [&]() -> eng::Routine {
        got = co_await eng::WaitTask(promise.get_future());
        resumedAt = d.frame;
    };
    d.update = [&](int frame) {
        // A std::future offers no callback, so the wait has to look at it each frame; the look in
        // frame 4 comes after this update and already finds the value.
        if (frame == 4)
            promise.set_value(9);
    };
    d.scheduler.Start(routine());
    d.StepTo(6);
    EXPECT_EQ(got, 9);
    EXPECT_EQ(resumedAt, 4);
}

TEST(WaitTask, StoppingTheWaitingRoutineLeavesTheJobToFinish) {
    FrameDriver d;
    std::atomic<bool> ran{false};
    bool resumed = false;
    {
        eng::BackgroundWorker worker;
        std::promise<void> gate;
        // This job holds the worker until the gate opens, so the awaited job is still queued when
        // its routine is stopped.
        worker.Post([f = gate.get_future().share()] { f.wait(); });
        auto routine = [&]() -> eng::Routine {
            co_await eng::WaitTask(worker.Run([&] { ran = true; }));
            resumed = true;
        };
        const eng::RoutineHandle h = d.scheduler.Start(routine());
        d.Step();
        d.scheduler.Stop(h);
        // The gate opens only after Stop, so the job runs with nobody waiting for it. It must also
        // open before WaitIdle, which would otherwise never return.
        gate.set_value();
        worker.WaitIdle();
        // Gives a routine that had survived Stop the chance to resume and be noticed.
        d.Step();
    }
    EXPECT_TRUE(ran);
    EXPECT_FALSE(resumed);
}

TEST(BackgroundWorker, RunsJobsOneAtATimeInPostOrder) {
    std::vector<int> order;
    std::atomic<int> running{0};
    std::atomic<int> mostRunning{0};
    {
        eng::BackgroundWorker worker;
        for (int i = 0; i < 200; ++i) {
            worker.Post([&, i] {
                // Two overlapping jobs would make this 2 and show up in mostRunning.
                const int now = ++running;
                if (now > mostRunning)
                    mostRunning = now;
                // The vector has no lock; it relies on jobs never overlapping and on WaitIdle
                // before the main thread reads it.
                order.push_back(i);
                --running;
            });
        }
        worker.WaitIdle();
        EXPECT_EQ(order.size(), 200u);
    }
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(order[i], i);
    EXPECT_EQ(mostRunning, 1);
}

TEST(BackgroundWorker, DestructionRunsWhatIsQueuedThenJoins) {
    std::atomic<int> ran{0};
    // Declared outside the block so that the gate outlives the worker, whose destructor may still
    // be running the job that waits on it.
    std::promise<void> gate;
    {
        eng::BackgroundWorker worker;
        worker.Post([f = gate.get_future().share()] { f.wait(); });
        for (int i = 0; i < 50; ++i)
            worker.Post([&] { ++ran; });
        // Without this the destructor would join a thread that never wakes. Jobs still queued when
        // it starts must run too, which makes 50.
        gate.set_value();
    }
    EXPECT_EQ(ran, 50);
}

TEST(BackgroundWorker, ThrowingJobDoesNotStopTheWorker) {
    eng::BackgroundWorker worker;
    bool after = false;
    // Post returns no task to carry the exception, so the worker itself has to catch it; one that
    // escaped the thread would end the process.
    worker.Post([] { throw std::runtime_error("bad job"); });
    worker.Post([&] { after = true; });
    worker.WaitIdle();
    EXPECT_TRUE(after);
}

TEST(MainThreadQueue, WorkerPostsRunAtTheNextRoutinePassOnTheMainThread) {
    FrameDriver d;
    eng::BackgroundWorker worker;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> log;
    worker.Post([&] {
        d.scheduler.MainThread().Post([&] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            log.push_back("continuation " + std::to_string(d.frame));
            // Posted while the queue runs: waits for the next frame.
            d.scheduler.MainThread().Post(
                [&] { log.push_back("follow-up " + std::to_string(d.frame)); });
        });
    });
    worker.WaitIdle();
    // The worker has finished, yet nothing is logged: its post only queued the continuation, which
    // waits for a frame.
    EXPECT_TRUE(log.empty());
    // Frame 1 runs the continuation and frame 2 its follow-up; frame 3 shows that neither runs
    // again.
    d.StepTo(3);
    EXPECT_EQ(log, (std::vector<std::string>{"continuation 1", "follow-up 2"}));
}

TEST(MainThreadQueue, ThrowingJobIsLoggedAndTheOthersRun) {
    eng::MainThreadQueue queue;
    int ran = 0;
    queue.Post([&] { ++ran; });
    queue.Post([] { throw std::runtime_error("bad continuation"); });
    queue.Post([&] { ++ran; });
    // The count covers the jobs taken from the queue, the throwing one included, so it is 3 while
    // only 2 reach their increment.
    EXPECT_EQ(queue.RunPending(), 3);
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(queue.Empty());
}

}  // namespace

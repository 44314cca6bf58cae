// The frame loop: the documented order of phases within one frame, and time as the fixed
// clock counts it (timed waits resume on an exact frame).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/engine.h"
#include "engine/core/engine_module.h"
#include "engine/core/platform.h"
#include "engine/core/time.h"
#include "engine/routine/waits.h"
#include "engine/tween/factories.h"
#include "recorder.h"
#include "support/harness.h"

namespace {

using test::Journal;
using test::Recorder;

// Writes to the same journal as the recorders, so module phases and component hooks can be
// compared in one sequence.
struct JournalModule : eng::EngineModule {
    explicit JournalModule(Journal& j) : journal(j) {}
    Journal& journal;
    void EarlyUpdate() override { journal.push_back("module.EarlyUpdate"); }
    void PostLateUpdate() override { journal.push_back("module.PostLateUpdate"); }
    void Render() override { journal.push_back("module.Render"); }
    void EndOfFrame() override { journal.push_back("module.EndOfFrame"); }
};

// Notes only after its wait, so starting it writes nothing. The coroutine keeps a reference, so
// the journal must outlive it.
eng::Routine EveryFrame(Journal& journal) {
    for (;;) {
        co_await eng::NextFrame{};
        journal.push_back("routine");
    }
}

eng::Routine EveryEndOfFrame(Journal& journal) {
    for (;;) {
        co_await eng::WaitEndOfFrame{};
        journal.push_back("endOfFrame");
    }
}

TEST(FrameOrder, PhasesRunInTheDocumentedOrder) {
    Journal journal;
    test::Harness h;
    h.engine().AddModule<JournalModule>(journal);
    auto& c = h.scene().Create("c").AddComponent<Recorder>(journal, "c");
    // Only c asks for this, which is why d and n have no FixedUpdate entry below.
    c.noteFixedSteps = true;
    c.StartRoutine(EveryFrame(journal));
    c.StartRoutine(EveryEndOfFrame(journal));
    float value = 0;
    // Ten seconds long, so it is still running in the frame that is checked.
    eng::tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f)
        .OnUpdate([&] { journal.push_back("tween"); });
    // Gets c's start out of the way and leaves both routines in their waits, so the next frame
    // shows them in steady state.
    h.StepFrames(1);

    auto& doomed = h.scene().Create("doomed").AddComponent<Recorder>(journal, "d");
    // Destroyed before its first frame, d still gets Start, Update and LateUpdate; its OnDisable
    // and OnDestroy come after PostLateUpdate and before Render.
    eng::Destroy(&doomed.gameObject());
    h.scene().Create("n").AddComponent<Recorder>(journal, "n");
    journal.clear();
    h.StepFrames(1);  // the second frame has a fixed step (1/30 s > 0.02 s)
    EXPECT_EQ(journal,
              (Journal{"module.EarlyUpdate", "c.FixedUpdate", "d.Start", "n.Start", "c.Update",
                       "d.Update", "n.Update", "routine", "tween", "c.LateUpdate", "d.LateUpdate",
                       "n.LateUpdate", "module.PostLateUpdate", "d.OnDisable", "d.OnDestroy",
                       "module.Render", "endOfFrame", "module.EndOfFrame"}));
}

eng::Routine WaitThenNote(float seconds, std::int64_t& frame) {
    co_await eng::WaitSeconds(seconds);
    frame = eng::Time::FrameCount();
}

struct WaitCase {
    int hz;
    float seconds;
    std::int64_t frame;  // the frame the wait resumes in, started before the first frame
};

class TimedWaits : public ::testing::TestWithParam<WaitCase> {};

TEST_P(TimedWaits, ResumeOnTheFirstFrameAtWhichTheTimeHasPassed) {
    const WaitCase& c = GetParam();
    Journal journal;
    test::Harness h(c.hz);
    auto& host = h.scene().Create("host").AddComponent<Recorder>(journal, "host");
    std::int64_t resumed = -1;
    host.StartRoutine(WaitThenNote(c.seconds, resumed));
    // Stops one frame short to catch an early resume. Where the expected frame is 1 this steps
    // nothing, and so checks that even a wait of zero does not resume inside StartRoutine.
    h.StepFrames(static_cast<int>(c.frame) - 1);
    EXPECT_EQ(resumed, -1) << "resumed a frame early";
    h.StepFrames(1);
    EXPECT_EQ(resumed, c.frame);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimedWaits,
                         ::testing::Values(WaitCase{60, 0.2f, 12}, WaitCase{60, 0.5f, 30},
                                           WaitCase{60, 0.016f, 1}, WaitCase{60, 0.0f, 1},
                                           WaitCase{30, 0.2f, 6}, WaitCase{144, 0.1f, 15}),
                         [](const auto& info) {
                             // Names must be unique and may hold only letters, digits and
                             // underscores, hence milliseconds: 60 and 0.5f give "60Hz_500ms".
                             return std::to_string(info.param.hz) + "Hz_" +
                                    std::to_string(static_cast<int>(info.param.seconds * 1000)) +
                                    "ms";
                         });

TEST(FrameTime, WaitBegunMidFrameCountsFromThatFrame) {
    Journal journal;
    test::Harness h;
    auto& host = h.scene().Create("host").AddComponent<Recorder>(journal, "host");
    std::int64_t resumed = -1;
    host.onUpdate = [&](Recorder& self) {
        // Update runs every frame; the check starts the routine just once.
        if (eng::Time::FrameCount() == 5)
            self.StartRoutine(WaitThenNote(0.2f, resumed));
    };
    h.StepFrames(30);
    // 0.2 s is 12 frames, and 5 + 12 = 17: the frame the wait began in is not counted towards it.
    EXPECT_EQ(resumed, 17);
}

TEST(FrameTime, FixedClockCountsExactMicroseconds) {
    for (int hz : {60, 30, 144, 7}) {
        test::Harness h(hz);
        for (int n : {1, hz, 2 * hz + 5, 3 * hz + 1}) {
            // Steps only the frames still to go, so the list of counts must rise.
            h.StepFrames(n - static_cast<int>(h.FrameCount()));
            // Computed from the frame number, not summed: adding 16,666 sixty times would give
            // 999,960 instead of 1,000,000, and timed waits would drift off their frames.
            const eng::Micros expected = static_cast<eng::Micros>(n) * 1'000'000 / hz;
            EXPECT_EQ(eng::Time::ElapsedMicros(), expected) << hz << " Hz, frame " << n;
            EXPECT_EQ(eng::Time::UnscaledElapsedMicros(), expected);
            EXPECT_EQ(eng::Time::RealMicros(), expected);
            EXPECT_EQ(eng::Time::FrameCount(), n);
        }
    }
}

TEST(FrameTime, AdvanceSecondsStepsTheFewestFrames) {
    test::Harness h;
    EXPECT_EQ(h.AdvanceSeconds(0.2), 12);
    EXPECT_EQ(h.AdvanceSeconds(1.0 / 3.0), 20);
    // A time shorter than a frame still costs a whole one, while zero costs none. With 12 and 20
    // before it the total is 33.
    EXPECT_EQ(h.AdvanceSeconds(0.001), 1);
    EXPECT_EQ(h.AdvanceSeconds(0), 0);
    EXPECT_EQ(h.FrameCount(), 33);
}

eng::Routine WaitRealThenNote(float seconds, std::int64_t& frame) {
    co_await eng::WaitRealSeconds(seconds);
    frame = eng::Time::FrameCount();
}

TEST(FrameTime, TimeScaleSlowsScaledTimeOnly) {
    Journal journal;
    test::Harness h;
    auto& host = h.scene().Create("host").AddComponent<Recorder>(journal, "host");
    eng::Time::SetTimeScale(0.5f);
    std::int64_t scaledFrame = -1, realFrame = -1;
    host.StartRoutine(WaitThenNote(0.2f, scaledFrame));
    host.StartRoutine(WaitRealThenNote(0.2f, realFrame));
    h.StepFrames(60);
    EXPECT_EQ(eng::Time::ElapsedMicros(), 500'000);
    EXPECT_EQ(eng::Time::UnscaledElapsedMicros(), 1'000'000);
    EXPECT_FLOAT_EQ(eng::Time::RealtimeSinceStartup(), 1.0f);
    EXPECT_EQ(realFrame, 12);
    // At half speed 0.2 s of scaled time takes 0.4 s of real time, 24 frames, twice as many as the
    // unscaled wait.
    EXPECT_EQ(scaledFrame, 24);

    // Zero freezes scaled time altogether, while unscaled time runs on.
    eng::Time::SetTimeScale(0.0f);
    h.StepFrames(10);
    EXPECT_EQ(eng::Time::ElapsedMicros(), 500'000);
    EXPECT_EQ(eng::Time::DeltaTime(), 0.0f);
    EXPECT_GT(eng::Time::UnscaledDeltaTime(), 0.0f);

    eng::Time::SetTimeScale(-1.0f);  // refused
    // The refused value leaves the scale at the zero set before.
    EXPECT_EQ(eng::Time::TimeScale(), 0.0f);
}

TEST(FrameTime, StallIsCappedToOneLongFrame) {
    eng::FrameClock clock;
    // BeginFrame takes the clock's absolute reading, not the time since the last frame.
    clock.BeginFrame(16'666);
    clock.BeginFrame(16'666 + 5'000'000);  // five seconds at a breakpoint
    EXPECT_EQ(clock.UnscaledDelta(), clock.MaximumDelta());
    // The cap holds for the frame's delta only; the real clock keeps the full five seconds.
    EXPECT_EQ(clock.Real(), 5'016'666);
    int steps = 0;
    // Each call that returns true uses up one fixed step, so the loop drains what is due.
    while (clock.NextFixedStep())
        ++steps;
    // No steps were taken after the first frame, so its 16,666 are still owed on top of the capped
    // delta.
    EXPECT_EQ(steps, static_cast<int>((16'666 + clock.MaximumDelta()) / clock.FixedDelta()));
    clock.BeginFrame(1'000);  // a clock that went backwards gives no negative time
    EXPECT_EQ(clock.UnscaledDelta(), 0);
}

TEST(FrameSettings, FrameRateAndVSyncAreStoredAsGiven) {
    test::Harness h;
    eng::Engine& e = h.engine();
    e.SetVSyncCount(0);
    e.SetTargetFrameRate(30);
    EXPECT_EQ(e.VSyncCount(), 0);
    EXPECT_EQ(e.TargetFrameRate(), 30);
    e.platform().SetResolution(1280, 720, true);
    EXPECT_EQ(e.platform().ScreenSize(), eng::Int2(1280, 720));
    EXPECT_TRUE(e.platform().FullScreen());
    e.platform().SetResolution(0, 720, false);  // refused
    // One side of zero is enough for refusal, and the size set before stays.
    EXPECT_EQ(e.platform().ScreenSize(), eng::Int2(1280, 720));
    EXPECT_TRUE(e.platform().Headless());
}

TEST(FrameSettings, QuitStopsTheRunLoop) {
    Journal journal;
    test::Harness h;
    auto& c = h.scene().Create("c").AddComponent<Recorder>(journal, "c");
    c.onUpdate = [&](Recorder&) {
        if (eng::Time::FrameCount() == 3)
            h.engine().RequestQuit();
    };
    h.engine().Run();
    // The frame that asks to quit is still finished and counted, and no other begins.
    EXPECT_EQ(h.FrameCount(), 3);
}

TEST(FrameSettings, SteppingFromInsideAFrameIsRefused) {
    Journal journal;
    test::Harness h;
    auto& c = h.scene().Create("c").AddComponent<Recorder>(journal, "c");
    // Asks for a nested frame in each Update. Two outer frames therefore give two warnings, and
    // the count stays at 2 instead of growing by the nested ones.
    c.onUpdate = [&](Recorder&) { h.engine().Step(); };
    int before = eng::log::WarningCount();
    h.StepFrames(2);
    EXPECT_EQ(h.FrameCount(), 2);
    EXPECT_EQ(eng::log::WarningCount(), before + 2);
}

}  // namespace

// A platform whose picture nobody can see (a hidden or minimised window): the game goes on,
// nothing is drawn or presented.
class ShutterPlatform final : public eng::Platform {
public:
    // The test flips this between frames, while the engine owns the platform.
    bool visible = true;
    int presents = 0;
    const eng::Clock& clock() const override { return clock_; }
    // Time moves on whether or not the picture is visible, so hiding the window does not freeze
    // the game.
    void BeginFrame() override { clock_.Step(); }
    void Present() override { ++presents; }
    bool Visible() const override { return visible; }
    eng::Int2 ScreenSize() const override { return {640, 360}; }
    void SetResolution(int, int, bool) override {}
    bool Headless() const override { return true; }

private:
    eng::FixedStepClock clock_;
};

TEST(FrameOrder, NothingIsDrawnWhileNobodyCanSeeThePicture) {
    // Made before the engine: the scene's teardown still writes to it.
    Journal journal;
    auto platform = std::make_unique<ShutterPlatform>();
    // Taken before the pointer is moved away. The move hands over ownership but leaves the object
    // in place, so the reference holds as long as the engine does.
    ShutterPlatform& shutter = *platform;
    eng::Engine engine(std::move(platform));
    engine.AddModule<JournalModule>(journal);
    engine.scene().Create("c").AddComponent<Recorder>(journal, "c");
    auto count = [&](const std::string& what) {
        return std::count(journal.begin(), journal.end(), what);
    };
    engine.Step();
    EXPECT_EQ(count("module.Render"), 1);
    EXPECT_EQ(shutter.presents, 1);

    shutter.visible = false;
    for (int i = 0; i < 5; ++i)
        engine.Step();
    // Still the single draw from the visible frame: the five hidden ones added neither a Render
    // nor a Present.
    EXPECT_EQ(count("module.Render"), 1);
    EXPECT_EQ(shutter.presents, 1);
    // One visible frame and five hidden ones; EndOfFrame below runs in all six as well.
    EXPECT_EQ(count("c.Update"), 6) << "the game itself goes on";
    EXPECT_EQ(count("module.EndOfFrame"), 6);

    shutter.visible = true;
    engine.Step();
    // Showing the window again draws once for this frame and does not make up for the skipped
    // ones.
    EXPECT_EQ(count("module.Render"), 2);
    EXPECT_EQ(shutter.presents, 2);
}

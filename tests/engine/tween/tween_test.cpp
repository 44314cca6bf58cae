// Single tweens: values, timing, callbacks, control and the engine's bulk operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"
#include "tween_fixture.h"

namespace {

using eng::Ease;
using tween_test::kFrame;
using tween_test::TweenTest;

using TweenValues = TweenTest;

// Drives single tweens by whole frames and compares the values they write, the callbacks they run
// and the state of their handles with times worked out by hand. The tweens read and write the
// test's locals by reference, so those locals must stay in place while frames run. Where a tweened
// value is compared with EXPECT_EQ it is untouched, at its start or at its end; points on the way
// get a tolerance. Later tests call back into the engine from inside an update, where the order in
// which tweens were made decides what each one sees.
TEST_F(TweenValues, EveryKindBlendsFromItsStartToItsEnd) {
    float f = 2.0f;
    // Needs real double arithmetic. Near 1e12 neighbouring floats are 65536 apart, so a blend done
    // in float would lose the whole change of 10.
    double d = 1e12;
    eng::Vec2 v2{0.0f, 0.0f};
    eng::Vec3 v3{1.0f, 1.0f, 1.0f};
    eng::Quat q{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Color c = eng::Color::Clear();
    using eng::tween::To;
    // The returned handle is dropped at once. The engine keeps the tween running without it, here
    // and in the calls below.
    To([&] { return f; }, [&](float v) { f = v; }, 4.0f, 1.0f).SetEase(Ease::Linear);
    To([&] { return d; }, [&](double v) { d = v; }, 1e12 + 10.0, 1.0f).SetEase(Ease::Linear);
    To([&] { return v2; }, [&](eng::Vec2 v) { v2 = v; }, eng::Vec2{10.0f, -2.0f}, 1.0f)
        .SetEase(Ease::Linear);
    To([&] { return v3; }, [&](eng::Vec3 v) { v3 = v; }, eng::Vec3{3.0f, 1.0f, -1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    const eng::Quat quarterTurn = eng::EulerToQuat({0.0f, 90.0f, 0.0f});
    To([&] { return q; }, [&](eng::Quat v) { q = v; }, quarterTurn, 1.0f).SetEase(Ease::Linear);
    To([&] { return c; }, [&](eng::Color v) { c = v; }, eng::Color::White(), 1.0f)
        .SetEase(Ease::Linear);

    Frames(1 + 5);  // half-way
    EXPECT_FLOAT_EQ(f, 3.0f);
    EXPECT_DOUBLE_EQ(d, 1e12 + 5.0);
    EXPECT_NEAR(v2.x, 5.0f, 1e-5f);
    EXPECT_NEAR(v2.y, -1.0f, 1e-5f);
    EXPECT_NEAR(v3.x, 2.0f, 1e-5f);
    EXPECT_NEAR(v3.z, 0.0f, 1e-5f);
    // A rotation blends along the arc: half of a quarter turn, still a unit quaternion.
    const eng::Vec3 euler = eng::QuatToEuler(q);
    EXPECT_NEAR(euler.y, 45.0f, 1e-3f);
    // Separates a true arc from a plain average of components. Averaging no rotation with a
    // quarter turn also gives 45 degrees, but its length is cos(22.5 degrees), about 0.924.
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    EXPECT_NEAR(c.a, 0.5f, 1e-5f);
    EXPECT_NEAR(c.g, 0.5f, 1e-5f);

    // Five more frames make 1 s. The ends are compared exactly, so the last write has to be the
    // end value itself and not a blend with rounding left in it.
    Frames(5);
    EXPECT_EQ(f, 4.0f);
    EXPECT_EQ(d, 1e12 + 10.0);
    EXPECT_EQ(v2, (eng::Vec2{10.0f, -2.0f}));
    EXPECT_EQ(q, quarterTurn);
    EXPECT_EQ(c, eng::Color::White());
    // Finished tweens leave the engine by themselves; nothing here kills them.
    EXPECT_EQ(engine.TweenCount(), 0);
}

// From 350 to 10 degrees the short way is 20 degrees through 0, the long way 340 degrees through
// 180. Half-way the angle must therefore be 0, where the long way would give 180.
TEST_F(TweenValues, RotationTakesTheShorterWayRound) {
    eng::Quat q = eng::EulerToQuat({0.0f, 350.0f, 0.0f});
    eng::tween::To([&] { return q; }, [&](eng::Quat v) { q = v; },
                   eng::EulerToQuat({0.0f, 10.0f, 0.0f}), 1.0f)
        .SetEase(Ease::Linear);
    Frames(1 + 5);
    const eng::Vec3 euler = eng::QuatToEuler(q);
    // 0 and 360 are the same rotation, and the conversion back to angles may give a value next to
    // either one.
    EXPECT_TRUE(std::abs(euler.y) < 1e-2f || std::abs(euler.y - 360.0f) < 1e-2f) << euler.y;
}

// Calls To directly because Move always sets an ease, which would hide the default. At half time
// the curve gives 1 - (1 - 0.5)^2 = 0.75.
TEST_F(TweenValues, DefaultEaseIsOutQuad) {
    float x = 0.0f;
    eng::tween::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    Frames(1 + 5);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenValues, CustomCurveShapesTheProgress) {
    float x = 0.0f;
    // This second SetEase replaces the linear ease that Move has already set. At t = 0.5 the cube
    // is 0.125, and 0.125 of 10 is 1.25.
    Move(x, 10.0f, 1.0f).SetEase([](float t) { return t * t * t; });
    Frames(1 + 5);
    EXPECT_FLOAT_EQ(x, 1.25f);
    float y = 0.0f;
    Move(y, 1.0f, 1.0f).SetEase(eng::KeyCurve::Linear());
    // The tween on x is still running and finishes during these frames, so x has to stay in scope.
    // The one on y is at 4 of its 10 frames.
    Frames(1 + 4);
    EXPECT_NEAR(y, 0.4f, 1e-6f);
}

using TweenTiming = TweenTest;

// The delay is five frames, and the checks stand at 4, 5, 10 and 15 frames. Since the start is
// read at frame 5, the tween runs from 4 to 10 and is at 4 + 6 * 0.5 = 7 half-way. A start read
// when the tween was made would give 5 there.
TEST_F(TweenTiming, StartValueIsTakenWhenTheDelayEnds) {
    float x = 0.0f;
    int starts = 0;
    Move(x, 10.0f, 1.0f).SetDelay(0.5f).OnStart([&] {
        ++starts;
        EXPECT_EQ(x, 4.0f);  // already taken over the delay's changes
    });
    Frames(1 + 2);
    x = 4.0f;  // something else moves it during the delay
    Frames(2);
    EXPECT_EQ(x, 4.0f);  // not started yet: nothing written
    EXPECT_EQ(starts, 0);
    Frames(1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(x, 4.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(x, 7.0f);
    Frames(5);
    EXPECT_EQ(x, 10.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTiming, ClockStartsAtTheFrameItWasMade) {
    // 0.2 s at 60 Hz is exactly 12 frames after the frame that made the tween.
    float x = 0.0f;
    bool done = false;
    Move(x, 1.0f, 0.2f).OnComplete([&] { done = true; });
    // Three steps add up to exactly 50000 microseconds, so twelve make 200000, which is 0.2 s.
    // After eleven the sum is 183333 and the tween must still be running.
    const eng::Micros frames60[] = {16667, 16666, 16667};  // a fixed 60 Hz clock's steps
    engine.Advance(16667, 16667);                          // the frame that made it
    for (int i = 0; i < 11; ++i) {
        engine.Advance(frames60[i % 3], frames60[i % 3]);
        EXPECT_FALSE(done) << "frame " << i + 1;
    }
    // The twelfth step has index 11, and 11 % 3 = 2 picks 16667, which brings the sum to 200000
    // with nothing missing or left over.
    engine.Advance(frames60[11 % 3], frames60[11 % 3]);
    EXPECT_TRUE(done);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTiming, ZeroDurationCompletesAtTheNextUpdate) {
    float x = 0.0f;
    int completed = 0;
    Move(x, 5.0f, 0.0f).OnComplete([&] { ++completed; });
    // Making the tween writes nothing, even with no duration. The value changes in the first
    // update, although that update adds no time.
    EXPECT_EQ(x, 0.0f);
    Frames(1);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, LoopsRestartFromTheStartValue) {
    float x = 0.0f;
    int completed = 0;
    Move(x, 1.0f, 1.0f).SetLoops(2).OnComplete([&] { ++completed; });
    // 1.5 s is half-way through the second loop. If that loop started from the value the first one
    // reached, x would stay at 1 instead of being 0.5.
    Frames(1 + 15);
    EXPECT_NEAR(x, 0.5f, 1e-6f);
    // The end of the first loop does not count as completion; the callback runs once, after the
    // last loop at 20 frames.
    EXPECT_EQ(completed, 0);
    Frames(5);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTiming, EndlessLoopsWaitTheDelayOnce) {
    float x = 0.0f;
    bool completed = false;
    eng::Tween t =
        Move(x, 1.0f, 1.0f).SetLoops(-1).SetDelay(0.5f).OnComplete([&] { completed = true; });
    struct Check {
        int frames;  // since the start frame
        float x;
    };
    // Take off the five delay frames and keep the rest modulo 10: 17 gives 12, so 0.2 into the
    // second loop, and 203 gives 198, so 0.8. If each loop waited again, frame 17 would still read
    // 0. At frame 15 a loop has just ended and x is already back at the start value.
    const Check checks[] = {{3, 0.0f}, {7, 0.2f}, {15, 0.0f}, {17, 0.2f}, {28, 0.3f}, {203, 0.8f}};
    Frames(1);
    int at = 0;
    for (const Check& c : checks) {
        // Runs only the difference from the last check, so the frame numbers in the table must
        // rise.
        Frames(c.frames - at);
        at = c.frames;
        EXPECT_NEAR(x, c.x, 1e-5f) << "at frame " << c.frames;
    }
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(completed);
    // Completing an endless tween ends its current loop.
    t.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTiming, IndependentTweensIgnoreTheTimeScale) {
    float scaled = 0.0f, real = 0.0f;
    Move(scaled, 1.0f, 1.0f);
    Move(real, 1.0f, 1.0f).SetUpdate(true);
    // Advance takes the scaled step first and the real step second. This first call only starts
    // the clocks of both tweens.
    engine.Advance(0, kFrame);
    for (int i = 0; i < 5; ++i) {
        engine.Advance(0, kFrame);  // time scale 0: the game is paused
    }
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(real, 0.5f);
    for (int i = 0; i < 5; ++i) {
        // Five scaled steps of 0.2 s make the whole second for the scaled tween, while the real
        // one adds 0.5 s to the 0.5 s it already has. Both end in the same update.
        engine.Advance(2 * kFrame, kFrame);  // time scale 2
    }
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(real, 1.0f);
}

TEST_F(TweenTiming, PausedTweensHoldTheirPlace) {
    float x = 0.0f;
    eng::Tween t = Move(x, 1.0f, 1.0f);
    Frames(1 + 2);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Frames(5);
    EXPECT_FLOAT_EQ(x, 0.2f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    // Two frames before the pause and three after it make 0.5. If the five paused frames counted,
    // the tween would have reached its end at ten.
    Frames(3);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(t.Duration(), 1.0f);
}

using TweenCallbacks = TweenTest;

TEST_F(TweenCallbacks, RunInOrderWithProgressReadable) {
    float x = 0.0f;
    std::vector<std::string> calls;
    // Declared before the chain because the update callback reads the handle through a reference.
    // It is assigned by the time the first update runs.
    eng::Tween t;
    t = Move(x, 1.0f, 0.2f, Ease::InSine)
            .SetDelay(0.1f)
            .OnStart([&] { calls.push_back("start"); })
            .OnUpdate([&] { calls.push_back("update " + std::to_string(t.EasedProgress())); })
            .OnComplete([&] { calls.push_back("complete"); })
            .OnKill([&] { calls.push_back("kill"); });
    // One frame of delay, then updates at 0, 0.5 and 1. The last of these four frames comes after
    // the end and must add no further call.
    Frames(1 + 4);
    // Formatted in the same way as the callback formats its progress, so the two strings can be
    // compared as they are.
    const std::string half = std::to_string(eng::Evaluate(Ease::InSine, 0.5f));
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update 0.000000", "update " + half,
                                               "update 1.000000", "complete", "kill"}));
}

TEST_F(TweenCallbacks, CallbackMayReplaceItselfWhileRunning) {
    float x = 0.0f;
    int first = 0, second = 0;
    eng::Tween t = Move(x, 1.0f, 1.0f);
    std::string held(64, 'x');  // a capture large enough to live on the heap
    // The string is captured by copy and so lives inside the callback itself. If SetUpdate's
    // replacement destroyed the running callback at once, reading it afterwards would touch freed
    // memory.
    t.OnUpdate([&, held] {
        ++first;
        t.OnUpdate([&] { ++second; });
        EXPECT_EQ(held.size(), 64u);  // still intact after being replaced
    });
    Frames(3);
    // The first of the three updates runs the old callback, and the other two run the new one. A
    // replacement made during an update does not run in that same update.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

// Kill stops where it stands without the completion; Complete jumps to the end and runs it.
struct StopCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    bool complete;
    // Expected right after the stop and again five frames later. The tween is stopped at three of
    // its ten frames, hence 0.3 for a plain kill.
    float x;
    bool completed;
};

class TweenStop : public TweenTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(TweenStop, KillOrComplete) {
    const StopCase& c = GetParam();
    float x = 0.0f;
    bool completed = false, killed = false;
    eng::Tween t =
        Move(x, 1.0f, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Frames(1 + 3);
    t.Kill(c.complete);
    EXPECT_FLOAT_EQ(x, c.x);
    EXPECT_EQ(completed, c.completed);
    // No frame runs between Kill and this check, so the kill callback must have run inside the
    // call. It runs in both cases, with or without completion.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_FLOAT_EQ(x, c.x);  // nothing moves it afterwards
    t.Kill();
    t.Complete();  // ended handles accept calls and do nothing
    EXPECT_EQ(completed, c.completed);
}

INSTANTIATE_TEST_SUITE_P(Control, TweenStop,
                         ::testing::Values(StopCase{"Kill", false, 0.3f, false},
                                           StopCase{"Complete", true, 1.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No update runs at all. Complete must skip the 2 s delay, read the start value and call OnStart
// before it writes the end, which is why the callback still sees 3.
TEST_F(TweenCallbacks, CompleteBeforeStartTakesTheStartAndRunsOnStart) {
    float x = 3.0f;
    std::vector<std::string> calls;
    eng::Tween t = Move(x, 1.0f, 1.0f)
                       .SetDelay(2.0f)
                       .OnStart([&] { calls.push_back("start " + std::to_string(int(x))); })
                       .OnComplete([&] { calls.push_back("complete"); });
    t.Complete();
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start 3", "complete"}));
}

using TweenTargets = TweenTest;

TEST_F(TweenTargets, DeadTargetDiesQuietlyAtTheNextUpdate) {
    struct Box {
        float x = 0.0f;
        eng::Lifetime life{this};
    };
    auto box = std::make_unique<Box>();
    Box* raw = box.get();
    int writes = 0;
    bool completed = false, killed = false;
    eng::Tween t = eng::tween::To([raw] { return raw->x; },
                                  [raw, &writes](float v) {
                                      raw->x = v;
                                      // Writes are counted so that the checks after the object is
                                      // gone need not read through raw.
                                      ++writes;
                                  },
                                  1.0f, 1.0f)
                       .SetTarget(raw, raw->life.Handle())
                       .OnComplete([&] { completed = true; })
                       .OnKill([&] { killed = true; });
    Frames(1 + 2);
    const int before = writes;
    box.reset();  // the object is gone; the tween still holds pointers to it
    // Destroying the target does not reach the tween by itself. The handle stays active until the
    // next update looks at the lifetime.
    EXPECT_TRUE(t.IsActive());
    Frames(1);
    EXPECT_EQ(writes, before);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
    // Runs well past the 1 s duration, so a tween that had only skipped a write would show itself
    // here.
    Frames(20);
    EXPECT_EQ(writes, before);
}

TEST_F(TweenTargets, DeadTargetDiesDuringTheDelayWithoutReadingIt) {
    eng::Lifetime life;
    int reads = 0;
    eng::Tween t = eng::tween::To(
                       [&] {
                           ++reads;
                           return 0.0f;
                       },
                       [](float) {}, 1.0f, 1.0f)
                       .SetDelay(0.5f)
                       .SetTarget(&life, life.Handle());
    Frames(1 + 2);
    // Ends the lifetime by hand at two of the five delay frames while the object still exists. The
    // next ten frames pass the end of the delay, where a live tween would read its start value.
    life.End();
    Frames(10);
    EXPECT_EQ(reads, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargets, KillByTargetAndByIdCountWhatTheyStop) {
    // Only the addresses are used, as targets to match; the values are never read.
    int a = 0, b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    bool xCompleted = false;
    Move(x, 1.0f, 1.0f).SetTarget(&a).OnComplete([&] { xCompleted = true; });
    Move(y, 1.0f, 1.0f).SetTarget(&a);
    Move(z, 1.0f, 1.0f).SetTarget(&b).SetId("FloatingText7");
    Frames(1 + 2);
    EXPECT_EQ(engine.KillTarget(&a, /*complete=*/true), 2);
    EXPECT_TRUE(xCompleted);
    EXPECT_EQ(x, 1.0f);
    // The two tweens ended in the call above, so the same target now matches nothing. A null
    // target matches nothing either, although z is still running.
    EXPECT_EQ(engine.KillTarget(&a), 0);
    EXPECT_EQ(engine.KillTarget(nullptr), 0);
    // Differs from the real id only in its last character, so the id has to match as a whole.
    EXPECT_EQ(engine.KillId("FloatingText8"), 0);
    EXPECT_EQ(engine.KillId("FloatingText7"), 1);
    Frames(3);
    EXPECT_FLOAT_EQ(z, 0.2f);
    EXPECT_EQ(engine.TweenCount(), 0);
}

using TweenEngineOps = TweenTest;

TEST_F(TweenEngineOps, KillAllCountsTopLevelTweensAndSequences) {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    int completed = 0;
    Move(x, 1.0f, 1.0f).OnComplete([&] { ++completed; });
    eng::tween::Sequence().Append(Move(y, 1.0f, 1.0f)).Append(Move(z, 1.0f, 1.0f));
    EXPECT_EQ(engine.TweenCount(), 1);
    EXPECT_EQ(engine.SequenceCount(), 1);
    Frames(1 + 2);
    // The sequence counts as one and its two tweens are not counted again: one tween plus one
    // sequence gives 2, not 4.
    EXPECT_EQ(engine.KillAll(), 2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(engine.TweenCount() + engine.SequenceCount(), 0);
    EXPECT_EQ(engine.KillAll(), 0);

    Move(x, 5.0f, 1.0f).OnComplete([&] { ++completed; });
    // This tween has not had an update yet. Completing it still takes it to its end and runs its
    // callback within the call.
    EXPECT_EQ(engine.KillAll(/*complete=*/true), 1);
    EXPECT_EQ(x, 5.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenEngineOps, CapacityIsARoomReservationNotALimit) {
    engine.SetCapacity(500, 200);
    EXPECT_EQ(engine.TweenCapacity(), 500);
    EXPECT_EQ(engine.SequenceCapacity(), 200);
    // Given its full size up front because each tween holds a reference to its element; growing
    // the vector later could move the elements away.
    std::vector<float> values(600, 0.0f);
    for (float& v : values) {
        Move(v, 1.0f, 0.5f);
    }
    EXPECT_EQ(engine.TweenCount(), 600);
    Frames(1 + 5);
    EXPECT_EQ(values.front(), 1.0f);
    EXPECT_EQ(values.back(), 1.0f);
    EXPECT_EQ(engine.TweenCount(), 0);
}

TEST_F(TweenEngineOps, EmptyHandlesAndNoEngineAreSafe) {
    eng::Tween empty;
    empty.SetEase(Ease::InBack).SetDelay(1.0f).OnComplete([] {}).Kill();
    empty.Complete();
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Duration(), 0.0f);

    // With no engine current, making a tween or a sequence gives an empty handle, and the calls
    // chained on it do nothing.
    eng::TweenEngine::SetCurrent(nullptr);
    float x = 0.0f;
    eng::Tween none = Move(x, 1.0f, 1.0f);
    eng::Sequence seq = eng::tween::Sequence().Append(none);
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_TRUE(none.SameAs(eng::Tween()));
    eng::TweenEngine::SetCurrent(&engine);
}

TEST_F(TweenEngineOps, DestroyedEngineIsNoLongerCurrent) {
    {
        eng::TweenEngine other;
        eng::TweenEngine::SetCurrent(&other);
        EXPECT_EQ(&eng::TweenEngine::Current(), &other);
    }
    // Destroying the current engine leaves none current. It does not bring back the fixture's
    // engine, so the next line sets it by hand.
    EXPECT_FALSE(eng::TweenEngine::HasCurrent());
    eng::TweenEngine::SetCurrent(&engine);
}

// Callbacks run inside the update; they may make, kill and complete tweens freely.
using TweenReentry = TweenTest;

TEST_F(TweenReentry, CallbackKillsATweenLaterInTheSameUpdate) {
    float a = 0.0f, b = 0.0f;
    bool bCompleted = false;
    // Declared first and filled in later, because the tween on a must be made before the one on b
    // to run ahead of it in each update.
    eng::Tween tb;
    Move(a, 1.0f, 1.0f).OnUpdate([&] {
        if (a >= 0.2f) {
            tb.Kill();
        }
    });
    tb = Move(b, 1.0f, 1.0f).OnComplete([&] { bCompleted = true; });
    Frames(1 + 1);
    EXPECT_FLOAT_EQ(b, 0.1f);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 0.1f);  // killed before its turn in that update
    Frames(10);
    EXPECT_FLOAT_EQ(b, 0.1f);
    EXPECT_FALSE(bCompleted);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(TweenReentry, TweenMadeInACallbackStartsOnTheNextUpdateWithTimeCounted) {
    float a = 0.0f, b = 0.0f;
    // The update that makes b stands in for the one that adds no time. The next update therefore
    // counts in full: 0.1 s of 0.4 s gives 0.25.
    Move(a, 1.0f, 0.2f).OnComplete([&] { Move(b, 1.0f, 0.4f); });
    Frames(1 + 2);  // a completes here and makes b
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(engine.TweenCount(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 0.25f);  // one frame after it was made
    Frames(3);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(TweenReentry, KillAllFromACallbackSparesTweensMadeAfterIt) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    int counted = -1;
    Move(a, 1.0f, 1.0f);
    Move(b, 1.0f, 1.0f).OnUpdate([&] {
        // The counter starts at -1, meaning not called yet, so KillAll can run only once.
        if (b >= 0.2f && counted < 0) {
            counted = engine.KillAll();  // a, b itself, and c
            Move(c, 1.0f, 0.5f);
        }
    });
    // Made third, so it is killed before its turn in the second moving frame, with c at 0.05. The
    // replacement runs from there to 1 in the five frames that follow.
    Move(c, 0.5f, 1.0f);
    Frames(1 + 2);
    EXPECT_EQ(counted, 3);
    Frames(5);
    EXPECT_FLOAT_EQ(a, 0.2f);
    EXPECT_FLOAT_EQ(b, 0.2f);
    EXPECT_EQ(c, 1.0f);  // the new tween, from where the killed one had left c
}

TEST_F(TweenReentry, CompleteFromItsOwnUpdateFinishesAfterTheUpdate) {
    float x = 0.0f;
    int completed = 0, updates = 0;
    eng::Tween t;
    t = Move(x, 1.0f, 1.0f)
            .OnUpdate([&] {
                ++updates;
                // Skips the starting update, where x is still 0, so completion is asked for at
                // 0.1. The request waits for the running update to return and takes effect before
                // Advance ends.
                if (x > 0.0f) {
                    t.Complete();
                    EXPECT_TRUE(t.IsActive());  // still running its own update
                }
            })
            .OnComplete([&] { ++completed; });
    Frames(1 + 1);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenReentry, UpdateFromACallbackIsRefused) {
    float x = 0.0f;
    // Read beforehand so that warnings logged earlier do not count.
    const int warnings = eng::log::WarningCount();
    Move(x, 1.0f, 1.0f).OnUpdate([&] { engine.Advance(kFrame, kFrame); });
    Frames(1 + 1);
    // The nested calls must add no time; if they did, x would be past 0.1 after one moving frame.
    EXPECT_FLOAT_EQ(x, 0.1f);
    EXPECT_GT(eng::log::WarningCount(), warnings);
}

}  // namespace

// Sequences: layout on one clock, nested sequences under eases, loops, control and safety.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/log.h"
#include "tween_fixture.h"

namespace {

using eng::Ease;
using tween_test::kFrame;
using tween_test::TweenTest;

using SequenceLayout = TweenTest;

// Append places a step at the end, Join beside the step appended before it, and Insert at a given
// time. The inserted step ends at 0.2, before the current end, so it doesn't push back the step
// appended after it.
TEST_F(SequenceLayout, AppendJoinInsertIntervalAndCallbackShareOneClock) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    std::vector<int> calledAt;
    int frame = 0;
    bool completed = false;
    eng::Sequence seq = eng::tween::Sequence();
    seq.Append(Move(a, 1.0f, 0.2f))                          // 0.0 .. 0.2
        .Join(Move(b, 1.0f, 0.4f, Ease::InQuad))             // 0.0 .. 0.4, its own ease
        .AppendInterval(0.2f)                                // 0.4 .. 0.6
        .AppendCallback([&] { calledAt.push_back(frame); })  // at 0.6
        .Insert(0.1f, Move(c, 1.0f, 0.1f))                   // 0.1 .. 0.2
        .Append(Move(d, 1.0f, 0.2f))                         // 0.6 .. 0.8
        .OnComplete([&] { completed = true; });
    // 0.4 from the longer of the joined pair, 0.2 of interval and 0.2 for the last move. The
    // callback adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.8f);

    struct Row {
        float a, b, c, d;
        bool called, completed;
    };
    // One row per update, the first at time 0. At 0.1, for example, b is a quarter through its 0.4
    // s, and InQuad gives 0.25^2 = 0.0625.
    const Row rows[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, false, false},     // 0.0
        {0.5f, 0.0625f, 0.0f, 0.0f, false, false},  // 0.1
        {1.0f, 0.25f, 1.0f, 0.0f, false, false},    // 0.2
        {1.0f, 0.5625f, 1.0f, 0.0f, false, false},  // 0.3
        {1.0f, 1.0f, 1.0f, 0.0f, false, false},     // 0.4
        {1.0f, 1.0f, 1.0f, 0.0f, false, false},     // 0.5
        {1.0f, 1.0f, 1.0f, 0.0f, true, false},      // 0.6
        {1.0f, 1.0f, 1.0f, 0.5f, true, false},      // 0.7
        {1.0f, 1.0f, 1.0f, 1.0f, true, true},       // 0.8
    };
    for (const Row& row : rows) {
        Frames(1);
        SCOPED_TRACE(frame);
        EXPECT_NEAR(a, row.a, 1e-6f);
        EXPECT_NEAR(b, row.b, 1e-6f);
        EXPECT_NEAR(c, row.c, 1e-6f);
        EXPECT_NEAR(d, row.d, 1e-6f);
        EXPECT_EQ(!calledAt.empty(), row.called);
        EXPECT_EQ(completed, row.completed);
        // Raised only after the update and its checks, so the callback records the index of the
        // row being played.
        ++frame;
    }
    // Exactly one entry: the callback must not run again on later updates.
    EXPECT_EQ(calledAt, std::vector<int>{6});
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceLayout, LinearClockFiresEveryCallbackOnItsExactFrame) {
    // A long run of intervals: a clock rebuilt as length * (t / length) would land a hair
    // early on some of them and fire those callbacks a frame late.
    constexpr int kSteps = 39;
    int frame = 0;
    std::vector<int> firedAt;
    std::vector<int> want;
    eng::Sequence seq = eng::tween::Sequence();
    for (int i = 1; i <= kSteps; ++i) {
        // Callback i sits at i * 0.1 s, and since update 0 plays time 0 it belongs to frame i.
        seq.AppendInterval(0.1f).AppendCallback([&] { firedAt.push_back(frame); });
        want.push_back(i);
    }
    // Uses the outer frame rather than a loop variable of its own, because the callbacks hold a
    // reference to that one.
    for (frame = 0; frame <= kSteps; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(firedAt, want);
}

TEST_F(SequenceLayout, ChainedStepsStartFromThePreviousEnd) {
    // Start values are taken when each step starts, not when the sequence is built.
    eng::Vec3 p{0.0f};
    auto moveTo = [&](eng::Vec3 end) {
        return eng::tween::To([&] { return p; }, [&](eng::Vec3 v) { p = v; }, end, 0.1f)
            .SetEase(Ease::Linear);
    };
    eng::tween::Sequence()
        .Append(moveTo({1, 0, 0}))
        .Append(moveTo({1, 0, 2}))
        .Append(moveTo({3, 0, 2}));
    Frames(1);
    // One big step jumps over the first two moves; each still hands on its end value.
    engine.Advance(250'000, 250'000);
    // At 0.25 s the third move is half-way from (1, 0, 2) to (3, 0, 2). Had it taken its start
    // when built, at the origin, it would be at (1.5, 0, 1).
    EXPECT_NEAR(p.x, 2.0f, 1e-5f);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
    Frames(1);
    EXPECT_EQ(p, (eng::Vec3{3, 0, 2}));
}

TEST_F(SequenceLayout, NestedSequenceGrownAfterBeingAddedIsLaidOutAtTheStart) {
    float a = 0.0f, b = 0.0f;
    eng::Sequence inner = eng::tween::Sequence();
    // inner is still empty here, so the place of the step after it can't be settled yet: b has to
    // begin at 0.3, once inner has grown.
    eng::Sequence outer = eng::tween::Sequence().Append(inner).Append(Move(b, 1.0f, 0.2f));
    inner.Append(Move(a, 1.0f, 0.3f));
    EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
    // One update at time 0 and three of 0.1 s reach 0.3, where a ends and b is about to begin.
    Frames(1 + 3);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
}

// Slides along piecewise-straight paths, one inner sequence per item, all joined into an
// outer sequence: the outer ease remaps the clock, each inner ease applies on top of it.
class NestedEases : public TweenTest {
protected:
    static constexpr float kSlide = 0.4f;

    // Path position after s seconds of linear steps of kSlide / (points - 1) each.
    static eng::Vec3 PathAt(const std::vector<eng::Vec3>& path, double s) {
        // Must cut the path into the same equal steps as Slide, or the expected positions would
        // drift from the played ones.
        const int steps = static_cast<int>(path.size()) - 1;
        const double step = kSlide / steps;
        // The limit matters at the very end. With five points a step is 0.1 s, so s = 0.4 would
        // give index 4 and read past the last segment; held at 3 with f = 1 it yields the last
        // point.
        const int i = std::min(static_cast<int>(s / step), steps - 1);
        const float f = static_cast<float>((s - i * step) / step);
        return path[i] + (path[i + 1] - path[i]) * f;
    }

    // The tweens keep a reference to at, so the caller's vector has to outlive the sequence.
    eng::Sequence Slide(eng::Vec3& at, const std::vector<eng::Vec3>& path) {
        // Set while building, so the first step, which reads its start when it begins, leaves from
        // the front of the path.
        at = path.front();
        eng::Sequence inner = eng::tween::Sequence().SetEase(Ease::OutQuad);
        const float step = kSlide / static_cast<float>(path.size() - 1);
        for (std::size_t i = 1; i < path.size(); ++i) {
            // The steps are made linear because tweens otherwise ease by themselves; the only bend
            // inside the slide should come from the inner sequence's OutQuad.
            inner.Append(
                eng::tween::To([&at] { return at; }, [&at](eng::Vec3 v) { at = v; }, path[i], step)
                    .SetEase(Ease::Linear));
        }
        return inner;
    }
};

TEST_F(NestedEases, PositionFollowsInnerEaseOfOuterEaseOfTime) {
    const std::vector<eng::Vec3> pathA{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 3}};
    const std::vector<eng::Vec3> pathB{{5, 0, 5}, {5, 0, 4}, {4, 0, 4}};
    eng::Vec3 a, b;
    int completedAtFrame = -1;
    int frame = 0;
    eng::tween::Sequence()
        .Join(Slide(a, pathA))
        .Join(Slide(b, pathB))
        .SetEase(Ease::InCubic)
        .OnComplete([&] { completedAtFrame = frame; });

    constexpr eng::Micros kStep = 20'000;  // 20 frames over the slide
    for (frame = 0; frame <= 20; ++frame) {
        Frames(1, kStep);
        const double t = frame * kStep / 1e6;
        // Outer ease first, then the inner one. Frame 10 is t = 0.2: InCubic(0.5) = 0.125,
        // OutQuad(0.125) = 0.234375, so the clock stands at 0.09375 s and a is at x = 0.9375 on
        // its first segment.
        const double clock =
            kSlide *
            eng::EvaluatePrecise(Ease::OutQuad, eng::EvaluatePrecise(Ease::InCubic, t / kSlide));
        const eng::Vec3 wantA = PathAt(pathA, clock);
        const eng::Vec3 wantB = PathAt(pathB, clock);
        SCOPED_TRACE(frame);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(a[axis], wantA[axis], 1e-4f);
            EXPECT_NEAR(b[axis], wantB[axis], 1e-4f);
        }
        // Leaves the loop once the outer sequence reports completion; an early one shows up in the
        // frame number checked below.
        if (completedAtFrame >= 0) {
            break;
        }
    }
    EXPECT_EQ(completedAtFrame, 20);
    // The end must be hit exactly, without the tolerance used on the way.
    EXPECT_EQ(a, pathA.back());
    EXPECT_EQ(b, pathB.back());
}

TEST_F(NestedEases, NestedElementsStartAndCompleteOnTheRemappedClock) {
    // Outer InCubic over 0.4 s: the inner element at 0.2 starts once InCubic(t/0.4) >= 0.5,
    // that is at t = 0.4 * cbrt(0.5) = 0.3175 s, so on the frame at 0.32 s.
    float first = 0.0f, second = 0.0f;
    std::vector<std::string> events;
    double now = 0.0;
    eng::tween::Sequence()
        .Append(Move(first, 1.0f, 0.2f).OnComplete([&] {
            events.push_back("first done " + std::to_string(now));
        }))
        .Append(Move(second, 1.0f, 0.2f).OnStart([&] {
            events.push_back("second starts " + std::to_string(now));
        }))
        .SetEase(Ease::InCubic);
    constexpr eng::Micros kStep = 20'000;
    for (int frame = 0; frame <= 20; ++frame) {
        // Set before the update, so a callback notes the time of the update that runs it.
        now = frame * kStep / 1e6;
        Frames(1, kStep);
    }
    // At 0.30 s the clock is 0.4 * 0.75^3 = 0.169, still inside the first move; at 0.32 s it is
    // 0.4 * 0.8^3 = 0.205, past 0.2. One update therefore ends the first move and starts the
    // second, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"first done " + std::to_string(0.32),
                                                "second starts " + std::to_string(0.32)}));
}

using SequenceTiming = TweenTest;

TEST_F(SequenceTiming, DelayHoldsEverythingIncludingOnStart) {
    float x = 0.0f;
    std::vector<std::string> calls;
    eng::tween::Sequence()
        .Append(Move(x, 1.0f, 0.2f).OnStart([&] { calls.push_back("element start"); }))
        .SetDelay(0.2f)
        .OnStart([&] { calls.push_back("sequence start"); });
    // Times 0 and 0.1, both inside the 0.2 s delay.
    Frames(1 + 1);
    x = 0.5f;  // moved by something else while the sequence waits
    Frames(1);
    // The sequence announces its start before any of its elements does.
    EXPECT_EQ(calls, (std::vector<std::string>{"sequence start", "element start"}));
    Frames(1);
    // Half-way from 0.5 to 1. A start of 0 read at build time would give 0.5 here.
    EXPECT_FLOAT_EQ(x, 0.75f);  // took 0.5 as its start
}

TEST_F(SequenceTiming, EndlessLoopWaitsTheDelayOnceAndRestartsEachPass) {
    // A wiggle: +5 to -5 and back, repeating without end, after a one-time delay.
    float z = 5.0f;
    int starts = 0, passes = 0;
    eng::Sequence seq = eng::tween::Sequence()
                            .Append(Move(z, -5.0f, 1.0f).OnStart([&] { ++starts; }))
                            .Append(Move(z, 5.0f, 1.0f).OnComplete([&] { ++passes; }))
                            .SetLoops(-1)
                            .SetDelay(0.3f);
    struct Check {
        int frames;
        float z;
    };
    // Delay 0.3 s, then a 2 s pass: +5 → -5 (1 s), -5 → +5 (1 s).
    const Check checks[] = {{2, 5.0f}, {8, 0.0f}, {13, -5.0f}, {18, 0.0f}, {28, 0.0f}, {33, -5.0f}};
    Frames(1);
    int at = 0;
    for (const Check& c : checks) {
        // Frames advances by a number of updates, so the total already played is taken off.
        Frames(c.frames - at);
        at = c.frames;
        EXPECT_NEAR(z, c.z, 1e-5f) << "at frame " << c.frames;
    }
    EXPECT_EQ(starts, 1);  // OnStart runs once, when the element first starts
    EXPECT_EQ(passes, 1);  // each pass completes the element again
    EXPECT_TRUE(seq.IsActive());
    Frames(200);
    // 233 frames are 23.3 s, or 23 s after the delay: eleven full passes of 2 s and half of the
    // twelfth.
    EXPECT_EQ(passes, 11);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTiming, UnscaledSequenceRunsWhileTheGameIsPaused) {
    float x = 0.0f;
    eng::tween::Sequence().Append(Move(x, 1.0f, 0.5f)).SetUpdate(true);
    for (int i = 0; i < 6; ++i) {
        // The scaled step is zero, as in a paused game. Six updates play 0 to 0.5 s of unscaled
        // time, the whole move.
        engine.Advance(0, kFrame);
    }
    EXPECT_EQ(x, 1.0f);
}

// Sequences with no length complete at the next update, running their callbacks in order.
struct InstantCase {
    const char* name;
    int callbacks;
    bool zeroTween;
};

// Takes the engine and its helpers from TweenTest and its row from the parameter interface.
class InstantSequence : public TweenTest, public ::testing::WithParamInterface<InstantCase> {};

TEST_P(InstantSequence, CompletesAtTheNextUpdate) {
    const InstantCase& c = GetParam();
    std::vector<std::string> calls;
    float x = 0.0f;
    eng::Sequence seq = eng::tween::Sequence();
    for (int i = 0; i < c.callbacks; ++i) {
        // i is copied, since the callback runs after the loop variable is gone.
        seq.AppendCallback([&calls, i] { calls.push_back("callback " + std::to_string(i)); });
    }
    if (c.zeroTween) {
        seq.Append(Move(x, 2.0f, 0.0f));
    }
    seq.OnComplete([&] { calls.push_back("complete"); });
    // Building alone must not run anything, even though nothing has a length to wait for.
    EXPECT_TRUE(calls.empty());
    Frames(1);
    std::vector<std::string> want;
    for (int i = 0; i < c.callbacks; ++i) {
        want.push_back("callback " + std::to_string(i));
    }
    // The sequence's own completion comes after its callbacks.
    want.push_back("complete");
    EXPECT_EQ(calls, want);
    // A move of zero length still has to write its end value.
    EXPECT_EQ(x, c.zeroTween ? 2.0f : 0.0f);
    EXPECT_FALSE(seq.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Empty, InstantSequence,
                         ::testing::Values(InstantCase{"Empty", 0, false},
                                           InstantCase{"OnlyCallbacks", 3, false},
                                           InstantCase{"ZeroLengthTween", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kill leaves everything where it stands; Complete jumps every element (nested ones too) to
// its end and runs the completions still due.
struct SequenceStopCase {
    const char* name;
    bool complete;
    float a, b, c;
    std::vector<std::string> calls;
};

class SequenceStop : public TweenTest, public ::testing::WithParamInterface<SequenceStopCase> {};

TEST_P(SequenceStop, KillOrComplete) {
    const SequenceStopCase& param = GetParam();
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::vector<std::string> calls;
    // Builds a callback that records its label. The pointer is copied and must stay valid until
    // the call, which string literals do.
    auto note = [&calls](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // Held by seq as its last step, so it has not begun when the stop comes and shows what happens
    // to elements still waiting.
    eng::Sequence inner =
        eng::tween::Sequence().Append(Move(c, 1.0f, 0.2f)).OnComplete(note("inner complete"));
    eng::Sequence seq = eng::tween::Sequence()
                            .Append(Move(a, 1.0f, 0.2f).OnComplete(note("a complete")))
                            .Append(Move(b, 2.0f, 0.2f).OnComplete(note("b complete")))
                            .AppendCallback(note("callback"))
                            .Append(inner)
                            .OnComplete(note("sequence complete"))
                            .OnKill(note("sequence kill"));
    Frames(1 + 3);  // a done, b half-way
    // "a complete" has already run by now; from here the list holds only what the stop causes.
    calls.clear();
    seq.Kill(param.complete);
    EXPECT_FLOAT_EQ(a, param.a);
    EXPECT_FLOAT_EQ(b, param.b);
    EXPECT_FLOAT_EQ(c, param.c);
    EXPECT_EQ(calls, param.calls);
    EXPECT_FALSE(seq.IsActive());
    // The handle to the nested sequence dies together with its holder.
    EXPECT_FALSE(inner.IsActive());
    // More updates must change nothing: a stopped sequence may not go on playing.
    Frames(10);
    EXPECT_FLOAT_EQ(c, param.c);
    EXPECT_EQ(calls, param.calls);
}

// Complete reports in clock order, then the sequence's own completion, then its kill, which runs
// in both cases. "a complete" is missing because it must not run twice.
INSTANTIATE_TEST_SUITE_P(
    Control, SequenceStop,
    ::testing::Values(SequenceStopCase{"Kill", false, 1.0f, 1.0f, 0.0f, {"sequence kill"}},
                      SequenceStopCase{"Complete",
                                       true,
                                       1.0f,
                                       2.0f,
                                       1.0f,
                                       {"b complete", "callback", "inner complete",
                                        "sequence complete", "sequence kill"}}),
    [](const auto& info) { return std::string(info.param.name); });

using SequenceSafety = TweenTest;

TEST_F(SequenceSafety, DeadElementTargetDropsOnlyThatElement) {
    eng::Lifetime item;
    float doomed = 0.0f, other = 0.0f;
    // Counts calls of the setter, because comparing values alone would miss a write of the same
    // number.
    int doomedWrites = 0;
    bool completed = false;
    eng::Tween element = eng::tween::To([&] { return doomed; },
                                        [&](float v) {
                                            doomed = v;
                                            ++doomedWrites;
                                        },
                                        1.0f, 0.4f)
                             .SetTarget(&item, item.Handle());
    eng::Sequence seq =
        eng::tween::Sequence().Append(element).Join(Move(other, 1.0f, 0.4f)).OnComplete([&] {
            completed = true;
        });
    Frames(1 + 1);
    const int writes = doomedWrites;
    // Ends the lifetime whose handle was given to the element. From here on its setter must not be
    // called, as the thing it writes to counts as gone.
    item.End();  // destroyed while the sequence runs (e.g. by another tween's completion)
    // Plays up to 0.5 s, past the 0.4 s of the joined move.
    Frames(4);
    EXPECT_EQ(doomedWrites, writes);
    EXPECT_FALSE(element.IsActive());
    EXPECT_EQ(other, 1.0f);
    // A dropped element doesn't hold up the completion of the sequence.
    EXPECT_TRUE(completed);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceSafety, KillTargetStopsMatchingElementsAndTheSequenceGoesOn) {
    // Only the address is used, as the key that ties a tween to its target.
    int canvas = 0;
    float alpha = 0.0f, hold = 0.0f;
    bool alphaCompleted = false, completed = false;
    eng::tween::Sequence()
        .Append(
            Move(alpha, 1.0f, 0.4f).SetTarget(&canvas).OnComplete([&] { alphaCompleted = true; }))
        .Join(Move(hold, 1.0f, 0.4f))
        .OnComplete([&] { completed = true; });
    Frames(1 + 2);
    // The count covers the one matching element inside the sequence, which has no entry for the
    // other move.
    EXPECT_EQ(engine.KillTarget(&canvas), 1);
    Frames(3);
    // Stays where it was at 0.2 s, half-way, and is neither finished nor reported as complete.
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    EXPECT_FALSE(alphaCompleted);
    EXPECT_EQ(hold, 1.0f);
    EXPECT_TRUE(completed);
}

TEST_F(SequenceSafety, NestedCallbackKillingItsSequenceStopsTheRest) {
    float a = 0.0f, b = 0.0f;
    bool completed = false;
    // Declared before it is built, so that the callback can capture the variable and find the
    // running sequence in it later.
    eng::Sequence seq;
    // The kill, the callback and the start of b are all due at 0.1 s, so on the same update. The
    // sequence has to notice the kill between two elements, not just at its next update.
    seq = eng::tween::Sequence()
              .Append(Move(a, 1.0f, 0.1f).OnComplete([&] { seq.Kill(); }))
              .AppendCallback([&] { ADD_FAILURE() << "ran after its sequence was killed"; })
              .Join(Move(b, 1.0f, 0.1f))
              .OnComplete([&] { completed = true; });
    Frames(1 + 5);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceSafety, KilledElementLeavesTheRestRunning) {
    float a = 0.0f, b = 0.0f;
    bool completed = false;
    // The handle still controls the tween after it has been appended.
    eng::Tween first = Move(a, 1.0f, 0.4f);
    eng::tween::Sequence().Append(first).Join(Move(b, 1.0f, 0.4f)).OnComplete([&] {
        completed = true;
    });
    Frames(1 + 2);
    first.Kill();
    Frames(2);
    // Killed at 0.2 s of 0.4, so it keeps half of its move while b runs on to the end.
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_TRUE(completed);
}

struct RefusedCase {
    const char* name;
    int build;  // which mistake to make
};

class SequenceRefuses : public TweenTest, public ::testing::WithParamInterface<RefusedCase> {};

// Whatever the mistake, both moves must still finish: the refused call may not damage the sequence
// or the tween handed to it.
TEST_P(SequenceRefuses, WithAWarningAndNoHarm) {
    float x = 0.0f, y = 0.0f;
    eng::Sequence seq = eng::tween::Sequence().Append(Move(x, 1.0f, 0.2f));
    // Belongs to no sequence yet, so it plays on its own unless a case adds it to one.
    eng::Tween extra = Move(y, 1.0f, 0.2f);
    // Taken before the mistake, so that warnings from earlier tests don't count.
    const int warnings = eng::log::WarningCount();
    switch (GetParam().build) {
        case 0:  // added after the sequence started
            // This update starts both the sequence and extra, which then goes on alone.
            Frames(1);
            seq.Append(extra);
            break;
        case 1:  // held by two sequences
            // The first holder keeps extra and plays it; the second Append is the one refused.
            eng::tween::Sequence().Append(extra);
            seq.Append(extra);
            break;
        case 2:  // holding itself
            seq.Append(seq);
            break;
        case 3: {  // holding the sequence that holds it
            eng::Sequence inner = eng::tween::Sequence();
            // This first Append is allowed. Only the one after it would close the circle.
            seq.Append(inner);
            inner.Append(seq);
            break;
        }
        case 4:  // a tween already running on its own
            // Lets extra begin by itself, after which no sequence may take it.
            Frames(1);
            eng::tween::Sequence().Append(extra);
            break;
    }
    EXPECT_GT(eng::log::WarningCount(), warnings);
    // Up to 0.4 s of play, enough for the 0.2 s moves whether or not the case has already played
    // an update.
    Frames(1 + 4);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);  // the refused tween still ran wherever it already belonged
}

INSTANTIATE_TEST_SUITE_P(Building, SequenceRefuses,
                         ::testing::Values(RefusedCase{"AfterStart", 0},
                                           RefusedCase{"InTwoSequences", 1},
                                           RefusedCase{"Itself", 2}, RefusedCase{"ItsHolder", 3},
                                           RefusedCase{"RunningTween", 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

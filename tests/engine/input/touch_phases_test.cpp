// The touch phase builder, fed with SDL finger events as SDL delivers them.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_system.h"

namespace eng {
namespace {

// A window of 400x300 points drawn at twice the pixel density.
constexpr Int2 kWindow{400, 300};
constexpr Int2 kPixels{800, 600};

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing down. The
// touch id is an ordinary device number; it must differ from SDL_MOUSE_TOUCHID, whose fingers are
// dropped.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
SDL_Event Down(SDL_FingerID f, float x, float y) {
    return Finger(SDL_FINGERDOWN, f, x, y);
}
SDL_Event Move(SDL_FingerID f, float x, float y) {
    return Finger(SDL_FINGERMOTION, f, x, y);
}
SDL_Event Up(SDL_FingerID f, float x, float y) {
    return Finger(SDL_FINGERUP, f, x, y);
}

// Feeds each frame's events, then builds that frame and keeps its touches.
std::vector<std::vector<Touch>> Play(const std::vector<std::vector<SDL_Event>>& frames) {
    // Each call starts with no fingers down, so streams can't affect one another.
    InputSystem input;
    input.SetWindowMetrics(kWindow, kPixels);
    std::vector<std::vector<Touch>> out;
    for (const auto& events : frames) {
        for (const auto& e : events)
            input.HandleSdlEvent(e);
        // An empty event list still builds a frame; that is how a resting finger turns Stationary
        // and an ended one disappears. The touches are copied out because the next frame replaces
        // them.
        input.BeginFrame();
        out.push_back(input.Snapshot().touches);
    }
    return out;
}

// Keeps the order of the touches, so comparing the result checks their order too.
std::vector<TouchPhase> Phases(const std::vector<Touch>& touches) {
    std::vector<TouchPhase> p;
    for (const auto& t : touches)
        p.push_back(t.phase);
    return p;
}

using P = TouchPhase;

TEST(TouchPhases, RecordedStreamsGiveOnePhasePerFrame) {
    struct Case {
        const char* name;
        std::vector<std::vector<SDL_Event>> frames;
        std::vector<std::vector<TouchPhase>> expected;
    };
    // A touch has one phase per frame, so a finger that goes down and up within one frame shows
    // Began first and Ended in the next. Otherwise Ended outranks Moved when both happen in a
    // frame. When an id goes down, up and down again in one frame, the two contacts are separate
    // touches: next frame the first reports Ended while the second is already Stationary.
    const std::vector<Case> cases = {
        {"tap over several frames",
         {{Down(1, 0.5f, 0.5f)}, {}, {Up(1, 0.5f, 0.5f)}, {}},
         {{P::Began}, {P::Stationary}, {P::Ended}, {}}},
        {"tap inside one frame is still seen",
         {{Down(1, 0.5f, 0.5f), Up(1, 0.5f, 0.5f)}, {}, {}},
         {{P::Began}, {P::Ended}, {}}},
        {"drag",
         {{Down(1, 0.1f, 0.1f)},
          {Move(1, 0.2f, 0.1f)},
          {},
          {Move(1, 0.3f, 0.1f), Up(1, 0.3f, 0.1f)}},
         {{P::Began}, {P::Moved}, {P::Stationary}, {P::Ended}}},
        {"motion to the same place is not movement",
         {{Down(1, 0.1f, 0.1f)}, {Move(1, 0.1f, 0.1f)}, {Up(1, 0.1f, 0.1f)}},
         {{P::Began}, {P::Stationary}, {P::Ended}}},
        {"second finger joins and leaves first",
         {{Down(1, 0.1f, 0.1f)}, {Down(2, 0.9f, 0.9f)}, {Up(2, 0.9f, 0.9f)}, {Up(1, 0.1f, 0.1f)}},
         {{P::Began}, {P::Stationary, P::Began}, {P::Stationary, P::Ended}, {P::Ended}}},
        {"same finger id tapping twice in one frame gives two touches",
         {{Down(1, 0.1f, 0.1f), Up(1, 0.1f, 0.1f), Down(1, 0.2f, 0.2f)}, {}, {Up(1, 0.2f, 0.2f)}},
         {{P::Began, P::Began}, {P::Ended, P::Stationary}, {P::Ended}}},
        {"motion of an unknown finger is ignored",
         {{Move(9, 0.1f, 0.1f), Up(9, 0.1f, 0.1f)}},
         {{}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto frames = Play(c.frames);
        // Must stop the test on a mismatch, since the loop indexes both lists with the same i.
        ASSERT_EQ(frames.size(), c.expected.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Phases(frames[i]), c.expected[i]);
        }
    }
}

TEST(TouchPhases, PositionsAreScreenPixelsWithYUp) {
    // In 800x600 pixels: x = 0.25 * 800 = 200 and y = (1 - 0.25) * 600 = 450, then x = 0.5 * 800 =
    // 400 and y = (1 - 0.75) * 600 = 150. The delta is the difference, (200, -300).
    auto frames = Play({{Down(1, 0.25f, 0.25f)}, {Move(1, 0.5f, 0.75f)}, {}});
    const Touch& began = frames[0][0];
    EXPECT_FLOAT_EQ(began.position.x, 200.0f);
    EXPECT_FLOAT_EQ(began.position.y, 450.0f);  // a quarter down from the top
    EXPECT_EQ(began.startPosition, began.position);

    const Touch& moved = frames[1][0];
    EXPECT_EQ(moved.phase, P::Moved);
    EXPECT_EQ(moved.position, Vec2(400.0f, 150.0f));
    // The start position stays where the finger went down; only position and delta follow the
    // motion.
    EXPECT_EQ(moved.startPosition, Vec2(200.0f, 450.0f));
    EXPECT_EQ(moved.delta, Vec2(200.0f, -300.0f));
    // The finger is still down but didn't move, so the last delta must not be reported again.
    EXPECT_EQ(frames[2][0].delta, Vec2(0.0f));
}

TEST(TouchPhases, IdsAreUniqueAndFingerIndicesReuseFreeSlots) {
    auto frames = Play({{Down(10, 0.1f, 0.1f), Down(11, 0.2f, 0.2f)},
                        {Up(10, 0.1f, 0.1f)},
                        {},
                        {Down(12, 0.3f, 0.3f)}});
    // Ids tell touches apart over time, while finger indices number the fingers that are down at
    // the moment and are handed out again.
    int first = frames[0][0].id, second = frames[0][1].id;
    EXPECT_NE(first, second);
    EXPECT_EQ(frames[0][0].fingerIndex, 0);
    EXPECT_EQ(frames[0][1].fingerIndex, 1);
    // Finger 10 is gone; the new finger takes its slot but not its id.
    ASSERT_EQ(frames[3].size(), 2u);
    // Finger 11 is still down and comes first in the list; the new finger is second there but gets
    // index 0. The place in the list is therefore not the finger index.
    EXPECT_EQ(frames[3][1].fingerIndex, 0);
    EXPECT_NE(frames[3][1].id, first);
    EXPECT_NE(frames[3][1].id, second);
}

TEST(TouchPhases, MouseMirrorsAreDroppedAndFocusLossCancels) {
    InputSystem input;
    input.SetWindowMetrics(kWindow, kPixels);
    // SDL can make mouse events out of touches and touches out of mouse events, marked by these
    // two special ids. Taking both would report one press twice. Only finger 2 is a real touch
    // here, so one touch is expected.
    SDL_Event mirrored{};
    mirrored.type = SDL_MOUSEBUTTONDOWN;
    mirrored.button.which = SDL_TOUCH_MOUSEID;
    mirrored.button.button = SDL_BUTTON_LEFT;
    input.HandleSdlEvent(mirrored);
    SDL_Event fakeFinger = Down(1, 0.5f, 0.5f);
    fakeFinger.tfinger.touchId = SDL_MOUSE_TOUCHID;
    input.HandleSdlEvent(fakeFinger);
    input.HandleSdlEvent(Down(2, 0.5f, 0.5f));
    input.BeginFrame();
    EXPECT_FALSE(input.Snapshot().Mouse(MouseButton::Left).down);
    ASSERT_EQ(input.Snapshot().touches.size(), 1u);

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No finger-up follows, so the touch must be closed here: Canceled for one frame, which lets a
    // drag be told apart from one that ended normally, then gone.
    input.HandleSdlEvent(focus);
    input.BeginFrame();
    EXPECT_EQ(Phases(input.Snapshot().touches), std::vector<TouchPhase>{P::Canceled});
    input.BeginFrame();
    EXPECT_TRUE(input.Snapshot().touches.empty());
}

}  // namespace
}  // namespace eng

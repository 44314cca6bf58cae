/*
 * Checks two effects that shift the quads of a label's text, one by character and one by word. The
 * offset curves are first compared with worked values at given times; the frame tests then use the
 * same Wobble and Shake functions to say how far a quad should have moved from its plain layout.
 * The character effect waits half a second and then counts its own time, while the word effect
 * moves at once on the engine's clock. A frame test must set its text through the fixture, because
 * that call also stores the plain layout used for comparison.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/text/effects/text_character_wobble.h"
#include "framework/text/effects/text_word_wobble.h"
#include "text_effect_fixture.h"

namespace text_effect_test {
namespace {

using Vornhelm::Text::TextCharacterWobble;
using Vornhelm::Text::TextWordWobble;

// All corners must share one offset, so a quad that was turned or scaled would fail even if its
// middle were in the right place.
void ExpectQuadMovedBy(const std::vector<eng::Vec2>& moved, eng::Vec2 offset) {
    for (const eng::Vec2& m : moved) {
        EXPECT_NEAR(m.x, offset.x, 1e-3f);
        EXPECT_NEAR(m.y, offset.y, 1e-3f);
    }
}

// The amounts scale time, not distance: sway is (sin(t * x), cos(t * y)), so it stays within 1
// unit on each axis. At t = 0.25 with amounts 2 and 0.5 the phases are 0.5 and 0.125, and the
// triangle wave gives 0 and -0.75. The negative time shows that the wave is mirrored about 0.
TEST(TextWobbleCurves, CharacterSwayAndShakeAtGivenPhases) {
    TextCharacterWobble wobble;
    wobble.wobbleXAmount = 2.0f;
    wobble.wobbleYAmount = 0.5f;
    struct Case {
        float t;
        eng::Vec2 sway;
        eng::Vec2 shake;
    };
    // The shake is a triangle wave of period 2: -1 at 0, 1 at 1, through 0 half way.
    const std::vector<Case> cases = {
        {0.0f, {0.0f, 1.0f}, {-1.0f, -1.0f}},
        {0.25f, {std::sin(0.5f), std::cos(0.125f)}, {0.0f, -0.75f}},
        {0.5f, {std::sin(1.0f), std::cos(0.25f)}, {1.0f, -0.5f}},
        {1.0f, {std::sin(2.0f), std::cos(0.5f)}, {-1.0f, 0.0f}},
        {3.0f, {std::sin(6.0f), std::cos(1.5f)}, {-1.0f, 0.0f}},
        {-0.5f, {std::sin(-1.0f), std::cos(-0.25f)}, {1.0f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(wobble.Wobble(c.t).x, c.sway.x, 1e-5f);
        EXPECT_NEAR(wobble.Wobble(c.t).y, c.sway.y, 1e-5f);
        EXPECT_NEAR(wobble.Shake(c.t).x, c.shake.x, 1e-5f);
        EXPECT_NEAR(wobble.Shake(c.t).y, c.shake.y, 1e-5f);
    }
}

TEST(TextWobbleCurves, CharacterWobbleDefaults) {
    TextCharacterWobble wobble;
    EXPECT_FLOAT_EQ(wobble.wobbleXAmount, 2.1f);
    EXPECT_FLOAT_EQ(wobble.wobbleYAmount, 1.6f);
    EXPECT_TRUE(wobble.startWobble);
    EXPECT_FALSE(wobble.shake);
    TextWordWobble words;
    EXPECT_FLOAT_EQ(words.wobbleXAmount, 2.1f);
    EXPECT_FLOAT_EQ(words.wobbleYAmount, 1.6f);
    EXPECT_TRUE(words.startWobble);
}

using CharacterWobbleTest = TextEffectTest;

// The half-second wait: the frames whose time is counted into it, up to and including the
// one that passes 0.5 s, show plain text (33 frames at 64 Hz).
constexpr int kWaitFrames = 33;

TEST_F(CharacterWobbleTest, EachCharacterMovesOnItsOwnPhaseAfterHalfASecond) {
    struct Case {
        bool shake;
        float x, y;
        int framesMoving;
    };
    const std::vector<Case> cases = {
        {false, 2.1f, 1.6f, 1},
        {false, 2.1f, 1.6f, 40},
        {true, 2.1f, 1.6f, 17},
        {true, 3.0f, 0.7f, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "shake " << c.shake << " frames " << c.framesMoving);
        // A space at 2: it has no quad, but counts for its neighbours' phases.
        SetText("Ma rsh");
        // A new component for each case starts with a wait and a clock of its own; it is removed
        // at the end of the pass so that two effects do not move the same label.
        auto& wobble = labelObject->AddComponent<TextCharacterWobble>();
        wobble.shake = c.shake;
        wobble.wobbleXAmount = c.x;
        wobble.wobbleYAmount = c.y;

        Frames(kWaitFrames);
        EXPECT_TRUE(AllPlain());
        Frames(c.framesMoving);
        // Time() starts from 0 when the wait is over, so the 33 waiting frames are not in it: 17
        // moving frames give 17/64 = 0.265625 s.
        const float time = c.framesMoving * kFrame;
        EXPECT_FLOAT_EQ(wobble.Time(), time);
        for (int i = 0; i < plain.CharacterCount(); ++i) {
            if (!plain.chars[i].visible)
                continue;
            SCOPED_TRACE(i);
            // The phase is the character's index in the whole text, spaces included: the "r" of
            // "Ma rsh" has index 3 and moves as if 3 s ahead of the "M".
            const float t = time + i;
            ExpectQuadMovedBy(Moved(i), c.shake ? wobble.Shake(t) : wobble.Wobble(t));
        }
        labelObject->RemoveComponent(wobble);
        Frames(1);
    }
}

TEST_F(CharacterWobbleTest, DisablingAndEnablingRestartsTheWait) {
    SetText("Reed");
    auto& wobble = labelObject->AddComponent<TextCharacterWobble>();
    Frames(kWaitFrames + 10);
    EXPECT_FALSE(AllPlain());

    wobble.SetEnabled(false);
    EXPECT_FLOAT_EQ(wobble.Time(), 0.0f);
    EXPECT_FLOAT_EQ(wobble.CurrentWobbleTime(), 0.0f);
    wobble.SetEnabled(true);
    // A forced rebuild puts the vertices back in their plain places. Without it, offsets left from
    // before the disabling could fail the check below, which is meant to test the new wait.
    label->ForceMeshUpdate(true);
    Frames(kWaitFrames);
    EXPECT_TRUE(AllPlain());
    Frames(1);
    EXPECT_FLOAT_EQ(wobble.Time(), kFrame);
    ExpectQuadMovedBy(Moved(0), wobble.Wobble(kFrame));
}

TEST_F(CharacterWobbleTest, OffsetsDoNotAddUpFromFrameToFrame) {
    SetText("Fen");
    auto& wobble = labelObject->AddComponent<TextCharacterWobble>();
    Frames(kWaitFrames + 200);
    // 200 frames are 3.125 s, and character 2 adds 2, so t is 5.125. Offsets piled up over 200
    // frames would not match the single offset expected here.
    const float t = 200 * kFrame + 2.0f;
    ExpectQuadMovedBy(Moved(2), wobble.Wobble(t));
}

TEST_F(CharacterWobbleTest, StoppedWobbleFreezesUntilTheLabelIsRebuilt) {
    SetText("Bog");
    auto& wobble = labelObject->AddComponent<TextCharacterWobble>();
    Frames(kWaitFrames + 5);
    wobble.startWobble = false;
    // Taken before another frame runs. Moved asks for the layout without forcing a rebuild, so the
    // shifted vertices are still in it.
    const std::vector<eng::Vec2> frozen = Moved(1);
    Frames(10);
    EXPECT_EQ(Moved(1), frozen);
    // The new size changes the layout, and SetText then forces a rebuild and stores the result as
    // the plain one. The stopped effect must leave these fresh vertices alone.
    label->SetFontSize(41.0f);
    SetText("Bog");
    EXPECT_TRUE(AllPlain());
    Frames(3);
    EXPECT_TRUE(AllPlain());
}

// There is nothing to compare here; the test passes if both components get through their frames on
// an object without a label.
TEST_F(CharacterWobbleTest, WithoutALabelNothingHappens) {
    eng::SceneObject& bare = harness.scene().Create("Bare");
    bare.AddComponent<TextCharacterWobble>();
    bare.AddComponent<TextWordWobble>();
    Frames(kWaitFrames + 5);
    SUCCEED();
}

// Indexes hold the position of each word's first character. In "a  b" the second space follows the
// first directly, so an empty word starts at 2 and "b" at 3.
TEST(TextWordSplit, WordsAreSplitAtEverySpace) {
    struct Case {
        std::string text;
        std::vector<std::int32_t> indexes;
        std::vector<std::int32_t> lengths;
    };
    // Leading, trailing and doubled spaces make words of length 0; positions count
    // characters, so "é" takes one place.
    const std::vector<Case> cases = {
        {"Moss Hollow", {0, 5}, {4, 6}},
        {"one", {0}, {3}},
        {"", {0}, {0}},
        {" lead", {0, 1}, {0, 4}},
        {"trail ", {0, 6}, {5, 0}},
        {"a  b", {0, 2, 3}, {1, 0, 1}},
        {"Café au lait", {0, 5, 8}, {4, 2, 4}},
    };
    test::Harness harness;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        eng::SceneObject& o = harness.scene().Create("Words");
        eng::ui::EnsureRect(o);
        o.AddComponent<eng::ui::Label>().SetText(c.text);
        auto& words = o.AddComponent<TextWordWobble>();
        // No frame has been stepped, so the split has to be ready as soon as the component is
        // added to a label that already has text.
        EXPECT_EQ(words.WordIndexes(), c.indexes);
        EXPECT_EQ(words.WordLengths(), c.lengths);
        EXPECT_EQ(words.LastText(), c.text);
    }
}

using WordWobbleTest = TextEffectTest;

TEST_F(WordWobbleTest, EachWordMovesAsOneOnTheEnginesClock) {
    SetText("Old mill  road");
    auto& words = labelObject->AddComponent<TextWordWobble>();
    words.wobbleXAmount = 1.3f;
    words.wobbleYAmount = 0.9f;
    Frames(50);
    // The harness is new for this test, so the engine's clock is just the frames stepped: 50/64 =
    // 0.78125 s, with no half-second taken off.
    const float now = 50 * kFrame;
    // Words: "Old" (0), "mill" (1), "" (2), "road" (3).
    struct Char {
        int index;
        int word;
    };
    // The first and last character of each visible word. The empty word between the two spaces
    // still takes a number, so "road" moves on phase 3, not 2.
    const std::vector<Char> cases = {{0, 0}, {2, 0}, {4, 1}, {7, 1}, {10, 3}, {13, 3}};
    for (const Char& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectQuadMovedBy(Moved(c.index), words.Wobble(now + c.word));
    }
}

TEST_F(WordWobbleTest, ChangedTextIsSplitAgainAtTheNextFrame) {
    SetText("Reeds");
    auto& words = labelObject->AddComponent<TextWordWobble>();
    Frames(2);
    SetText("Tall reeds");
    // Still the split of "Reeds": setting the label's text does not reach the component until a
    // frame runs.
    EXPECT_EQ(words.WordLengths(), (std::vector<std::int32_t>{5}));
    Frames(1);
    EXPECT_EQ(words.WordIndexes(), (std::vector<std::int32_t>{0, 5}));
    EXPECT_EQ(words.WordLengths(), (std::vector<std::int32_t>{4, 5}));
    const float now = 3 * kFrame;
    // Character 6 is the first "e" of "reeds", the second letter of word 1. It gets the word's
    // phase of 1, not one from its own index.
    ExpectQuadMovedBy(Moved(6), words.Wobble(now + 1.0f));
}

}  // namespace
}  // namespace text_effect_test

// The pool of floating texts and coins: copies made up front, handed out idle first, grown
// when all are busy, and each rise with its ease, fade and switch-off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_engine.h"
#include "engine/ui/world_text.h"
#include "support/harness.h"
#include "world/decorations/game_floating_coin.h"
#include "world/decorations/game_floating_text.h"
#include "world/decorations/game_pool.h"

namespace {

using eng::Vec3;

// Names under which the templates are registered; the pool is given the name and not an object.
constexpr const char* kText = "Tests/FloatingText";
constexpr const char* kCoin = "Tests/FloatingCoin";

// Registers a minimal text and coin template, so the pool can be tested without any assets.
class FloatingTest : public ::testing::Test {
protected:
    FloatingTest() {
        harness.engine().templates().Register(kText, [](eng::SceneObject& root) {
            auto& text = root.AddComponent<eng::ui::WorldText>();
            root.AddComponent<GameFloatingText>().textMesh = &text;
        });
        harness.engine().templates().Register(kCoin, [](eng::SceneObject& root) {
            auto& sprite = root.AddComponent<eng::SpriteRenderer>();
            root.AddComponent<GameFloatingCoin>().sprite = &sprite;
        });
    }

    // The pool is set up while its object is switched off, because it makes its copies when the
    // object is switched on and needs the template names and the amount by then. It stands away
    // from the origin so that mixing up local and world positions would show.
    GamePool& MakePool(int amount = 5, bool texts = true, bool coins = true) {
        eng::SceneObject& o = harness.scene().Create("Pool");
        o.transform().SetPosition({50, 0, 50});
        o.SetActive(false);
        auto& pool = o.AddComponent<GamePool>();
        if (texts)
            pool.floatingText = kText;
        if (coins)
            pool.floatingCoin = kCoin;
        pool.amount = amount;
        o.SetActive(true);
        return pool;
    }

    // 60 Hz: a tween started between frames starts its clock at the next frame.
    void Seconds(double s) { harness.StepFrames(1 + static_cast<int>(std::lround(s * 60.0))); }
    void Frames(int n) { harness.StepFrames(n); }

    test::Harness harness;
};

TEST_F(FloatingTest, PoolMakesItsCopiesUpFrontAllSwitchedOff) {
    GamePool& pool = MakePool();
    ASSERT_EQ(pool.PoolText().size(), 5u);
    ASSERT_EQ(pool.PoolCoin().size(), 5u);
    // Five texts and five coins, all children of the pool.
    EXPECT_EQ(pool.gameObject().ChildCount(), 10);
    for (const auto& p : pool.PoolText()) {
        EXPECT_FALSE(p.item->gameObject().ActiveSelf());
        EXPECT_EQ(p.item->gameObject().Parent(), &pool.gameObject());
    }
    for (const auto& p : pool.PoolCoin())
        EXPECT_FALSE(p.item->gameObject().ActiveSelf());

    // Without template names there is nothing to copy, so the lists stay empty and a request
    // returns null, even though the amount is 5.
    GamePool& empty = MakePool(5, false, false);
    EXPECT_TRUE(empty.PoolText().empty());
    EXPECT_EQ(empty.MakeFloatText("a", "+1", {0, 0, 0}, 0.0f), nullptr);
    EXPECT_EQ(empty.MakeFloatCoin("a", {0, 0, 0}, 0.0f), nullptr);
    EXPECT_EQ(empty.gameObject().ChildCount(), 0);

    // A negative amount counts as zero.
    GamePool& none = MakePool(-3);
    EXPECT_TRUE(none.PoolText().empty());
}

TEST_F(FloatingTest, TextRisesTwoUnitsWithSineEaseInAndFadesOut) {
    GamePool& pool = MakePool();
    GameFloatingText* text = pool.MakeFloatText("7", "+25", {3, 4, 5}, 0.0f);
    ASSERT_EQ(text, pool.PoolText()[0].item);
    EXPECT_TRUE(text->gameObject().ActiveSelf());
    EXPECT_EQ(text->textMesh->Text(), "+25");
    // The rise begins one unit above the point asked for, so (3, 4, 5) becomes (3, 5, 5), in world
    // space although the pool sits at (50, 0, 50).
    const Vec3 start{3, 5, 5};
    EXPECT_EQ(text->transform().Position(), start);

    // A moment in the rise and the share of it done by then. At 1.0 s that is 1 - cos(45 degrees)
    // = 0.293: a lift of 0.586 and an alpha of 0.707.
    struct Step {
        double at;
        float eased;  // 1 - cos(t pi / 2) at t = at / 2 s
    };
    const float quarter = 3.14159265f / 2.0f;
    int stepped = 0;
    for (const Step& s :
         {Step{0.5, 1.0f - std::cos(0.25f * quarter)}, Step{1.0, 1.0f - std::cos(0.5f * quarter)},
          Step{1.5, 1.0f - std::cos(0.75f * quarter)}}) {
        SCOPED_TRACE(s.at);
        const int frame = 1 + static_cast<int>(std::lround(s.at * 60.0));
        // The frames are counted from the start of the rise (31, 61, 91) and just the difference
        // is stepped, so the extra first frame is not added again at every step.
        Frames(frame - stepped);
        stepped = frame;
        EXPECT_NEAR(text->transform().Position().y, start.y + 2.0f * s.eased, 1e-4f);
        EXPECT_NEAR(text->textMesh->Alpha(), 1.0f - s.eased, 1e-4f);
        EXPECT_TRUE(text->gameObject().ActiveSelf());
    }
    // Brings the total to 121 frames: the starting frame plus 2 s.
    harness.StepFrames(30);
    EXPECT_NEAR(text->transform().Position().y, start.y + 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(text->textMesh->Alpha(), 0.0f);
    EXPECT_FALSE(text->gameObject().ActiveSelf());
}

TEST_F(FloatingTest, CoinLiftsALittleWithCubicEaseOutAndFades) {
    GamePool& pool = MakePool();
    GameFloatingCoin* coin = pool.MakeFloatCoin("c", {0, 0, 0}, 0.0f);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->transform().Position(), Vec3(0, 1, 0));
    Seconds(0.5);
    // Half way through the coin's one second, 1 + (-0.5)^3 = 0.875 of the move is done: y is 1 +
    // 0.2 * 0.875 = 1.175 and alpha 0.125.
    const float eased = 1.0f + std::pow(0.5f - 1.0f, 3.0f);
    EXPECT_NEAR(coin->transform().Position().y, 1.0f + 0.2f * eased, 1e-4f);
    EXPECT_EQ(coin->sprite->color.r, 1.0f);
    EXPECT_NEAR(coin->sprite->color.a, 1.0f - eased, 1e-4f);
    Frames(30);
    EXPECT_NEAR(coin->transform().Position().y, 1.2f, 1e-4f);
    EXPECT_FALSE(coin->gameObject().ActiveSelf());
}

// During the delay the text is already visible at its starting height. The rise then has its full
// two seconds, so the switch-off comes 2.5 s after the request: still on at frame 91, off by frame
// 152.
TEST_F(FloatingTest, DelayHoldsTheRiseInPlace) {
    GamePool& pool = MakePool();
    GameFloatingText* text = pool.MakeFloatText("d", "+3", {0, 0, 0}, 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(text->transform().Position().y, 1.0f);
    Frames(60);
    EXPECT_GT(text->transform().Position().y, 1.1f);
    EXPECT_TRUE(text->gameObject().ActiveSelf());
    Frames(61);
    EXPECT_FALSE(text->gameObject().ActiveSelf());
}

TEST_F(FloatingTest, IdleCopiesGoFirstInListOrderAndABusyPoolGrows) {
    GamePool& pool = MakePool(2);
    GameFloatingText* a = pool.MakeFloatText("a", "1", {0, 0, 0}, 0.0f);
    GameFloatingText* b = pool.MakeFloatText("b", "2", {0, 0, 0}, 0.0f);
    EXPECT_EQ(a, pool.PoolText()[0].item);
    EXPECT_EQ(b, pool.PoolText()[1].item);

    // Both copies are still rising, so a third is made and added at the end of the list, under the
    // same parent, instead of cutting one short.
    GameFloatingText* c = pool.MakeFloatText("c", "3", {0, 0, 0}, 0.0f);
    ASSERT_EQ(pool.PoolText().size(), 3u);
    EXPECT_EQ(c, pool.PoolText()[2].item);
    EXPECT_EQ(c->gameObject().Parent(), &pool.gameObject());
    EXPECT_TRUE(c->gameObject().ActiveSelf());

    // Once all have finished, the first in the list is handed out again.
    Seconds(2.0);
    EXPECT_FALSE(a->gameObject().ActiveSelf());
    EXPECT_EQ(pool.MakeFloatText("d", "4", {0, 0, 0}, 0.0f), a);
    EXPECT_EQ(pool.MakeFloatText("e", "5", {0, 0, 0}, 0.0f), b);
    EXPECT_EQ(pool.PoolText().size(), 3u);
}

// The key is a prefix for the kind followed by the caller's own, so a text and a coin that share
// "42" are stopped separately: the coin's rise is still there to be counted after the text's is
// killed.
TEST_F(FloatingTest, RisesCarryTheirKeySoTheyCanBeStoppedByName) {
    GamePool& pool = MakePool();
    GameFloatingText* text = pool.MakeFloatText("42", "+1", {0, 0, 0}, 0.0f);
    GameFloatingCoin* coin = pool.MakeFloatCoin("42", {0, 0, 0}, 0.0f);
    Frames(10);
    eng::TweenEngine& tweens = harness.engine().tweens();
    EXPECT_EQ(tweens.KillId("FloatingText42"), 1);
    EXPECT_EQ(tweens.KillId("FloatingCoin42"), 1);
    EXPECT_FALSE(text->PositionTween().IsActive());
    EXPECT_FALSE(coin->PositionTween().IsActive());
}

TEST_F(FloatingTest, RestartedCopyIsNotSwitchedOffByItsEarlierRise) {
    GamePool& pool = MakePool(1);
    GameFloatingText* text = pool.MakeFloatText("a", "1", {0, 0, 0}, 0.0f);
    Seconds(1.5);
    // Here the text comes before the key, the other way round from MakeFloatText.
    text->SetText("2", "b", 0.0f);
    // That makes 152 frames since the first rise began, past the 121 at which it would have
    // switched the copy off. The second rise is only half done, so the copy must still be on.
    Seconds(1.0);
    EXPECT_TRUE(text->gameObject().ActiveSelf());
    EXPECT_EQ(text->textMesh->Text(), "2");
}

// A copy destroyed by other code leaves an entry that must not be handed out. The next request
// drops it, which leaves the idle second copy as the whole list; the request after that finds it
// busy and grows the pool back to two.
TEST_F(FloatingTest, CopiesRemovedFromOutsideAreReplaced) {
    GamePool& pool = MakePool(2);
    GameFloatingText* first = pool.PoolText()[0].item;
    harness.scene().Destroy(first->gameObject());
    Frames(1);
    GameFloatingText* text = pool.MakeFloatText("a", "1", {0, 0, 0}, 0.0f);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(pool.PoolText().size(), 1u);
    EXPECT_EQ(text, pool.PoolText()[0].item);
    EXPECT_NE(pool.MakeFloatText("b", "2", {0, 0, 0}, 0.0f), nullptr);
    EXPECT_EQ(pool.PoolText().size(), 2u);
}

}  // namespace

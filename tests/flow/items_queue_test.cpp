// The item queue: the tier roll with its forced tiers, new, saved and consumed queues, the
// reward replacement, clearing, and the cards' slot animations.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/transform.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "queue_fixture.h"

namespace flow_test {
namespace {

// Exercises the item queue with scripted generators, so each draw is known in advance. A roll
// picks a tier and type unless a turn counter forces one, and the queue turns the results into
// cards in two slots, each card holding an inactive item. Consuming the first slot hands its item
// to the caller, moves the second card up and draws a replacement. Items that are not handed over
// go with their cards. Tests let the animations settle before reading final sizes and scales.
struct RollCase {
    int roll;
    int tier;
    // Which counter the roll resets: 1, 2 or 0 for none.
    int resets;
};

// Each case runs on a fresh fixture, so counters left by one roll cannot force the next.
class TierRollTable : public QueueFixture, public testing::WithParamInterface<RollCase> {};

TEST_P(TierRollTable, RollPicksTheVillageTierAndResetsItsCounter) {
    const RollCase& c = GetParam();
    // Starting at 3, a counter that is not reset reads 4 after the draw. That is one short of
    // forcing tier 1, so the result comes from the roll alone.
    queue->turnsSince1 = 3;
    queue->turnsSince2 = 3;
    Grid::GameRandom random = ScriptedRandom({WordForRoll(c.roll)});
    auto [tier, type] = queue->RollIndex(random);
    EXPECT_EQ(type, GameItemType::Village);
    EXPECT_EQ(tier, c.tier);
    EXPECT_EQ(queue->turnsSince1, c.resets == 1 ? 0 : 4);
    EXPECT_EQ(queue->turnsSince2, c.resets == 2 ? 0 : 4);
}

// The cases sit on both edges of each band: 1 to 60 gives tier 0, 61 to 80 tier 1, 81 to 90 tier
// 2, and 91 to 100 tier 0 again. Tier 0 has no counter to reset.
INSTANTIATE_TEST_SUITE_P(Rolls, TierRollTable,
                         testing::Values(RollCase{1, 0, 0}, RollCase{60, 0, 0}, RollCase{61, 1, 1},
                                         RollCase{80, 1, 1}, RollCase{81, 2, 2}, RollCase{90, 2, 2},
                                         RollCase{91, 0, 0}, RollCase{100, 0, 0}));

// When several forces fall due together, the obstacle wins over tier 2 and tier 2 over tier 1. A
// displaced tier keeps its count and restarts only when it is drawn, so the tier 1 delayed to draw
// 16 is next due on 21. Obstacle draws count as turns for the other tiers too: tier 1 comes on 26
// and again on 31, with the obstacle on 30 in between.
TEST_F(QueueFixture, ForcedTiersComeOnTheirTurnAndADisplacedForceComesNext) {
    // Every free roll is a tier 0, so only the forces bring anything else.
    Grid::GameRandom random = LowestRandom();
    std::vector<std::string> drawn;
    for (int draw = 1; draw <= 45; ++draw) {
        auto [tier, type] = queue->RollIndex(random);
        std::string name = type == GameItemType::Obstacle ? "O" : "";
        name += std::to_string(tier);
        drawn.push_back(std::move(name));
    }
    // Tier 1 on the 5th draw since the last, tier 2 on the 12th, an obstacle on every 15th;
    // on draw 15 the obstacle displaces a tier 1 (it comes on 16), on draw 36 the tier 2
    // displaces one (37).
    const std::vector<std::string> expected{
        "0", "0", "0", "0", "1", "0", "0", "0", "0", "1", "0", "2", "0", "0", "O0",
        "1", "0", "0", "0", "0", "1", "0", "0", "2", "0", "1", "0", "0", "0", "O0",
        "1", "0", "0", "0", "0", "2", "1", "0", "0", "0", "0", "1", "0", "0", "O0"};
    EXPECT_EQ(drawn, expected);
}

TEST_F(QueueFixture, ObstacleTierComesFromTheSample) {
    // One turn short of the limit, so the very next draw is forced to be an obstacle.
    queue->turnsObstacle = ItemsQueue::ForceObstacleAfterTurns - 1;
    Grid::GameRandom high = ScriptedRandom({static_cast<std::int32_t>(0.75 * kSampleRange)});
    auto [tier, type] = queue->RollIndex(high);
    EXPECT_EQ(type, GameItemType::Obstacle);
    // The lowest sample gives obstacle tier 0 in the test above, while a sample three quarters up
    // the range gives tier 1.
    EXPECT_EQ(tier, 1);
    EXPECT_EQ(queue->turnsObstacle, 0);
}

TEST_F(QueueFixture, NewQueueHoldsTwoDrawsFirstSlotFirst) {
    int changes = 0;
    queue->QueueChanged.Add([&] { ++changes; });
    // Roll 85 gives tier 2 for the first slot and roll 70 gives tier 1 for the second, so swapped
    // slots would show up.
    Grid::GameRandom random = ScriptedRandom({WordForRoll(85), WordForRoll(70)});
    queue->RollItems(random);
    EXPECT_EQ(Describe(queue->firstNextItem), "V2");
    EXPECT_EQ(Describe(queue->secondItem), "V1");
    // Filling both slots raises the event once, not once per slot.
    EXPECT_EQ(changes, 1);

    Grid::Tier::GameTierItem* item = Item(queue->firstNextItem);
    // The queued item itself stays switched off; the card stands in for it on screen.
    EXPECT_FALSE(item->gameObject().ActiveSelf());
    // The label shows the tier plus one, so tier 2 reads "3".
    EXPECT_EQ(Card(queue->firstNextItem)->label->Text(), "3");

    // Both cards pop in from nothing to their slot's size and scale.
    EXPECT_EQ(Card(queue->secondItem)->transform().LocalScale(), eng::Vec3(0.0f));
    SettleAnimations();
    CardElement* first = Card(queue->firstNextItem);
    CardElement* second = Card(queue->secondItem);
    EXPECT_FLOAT_EQ(first->transform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(second->transform().LocalScale().x, ItemsQueue::SecondSlotScale);
    EXPECT_EQ(eng::ui::RectOf(first->gameObject())->Size(), eng::Vec2(ItemsQueue::FirstSlotSize));
    EXPECT_EQ(eng::ui::RectOf(second->gameObject())->Size(), eng::Vec2(ItemsQueue::SecondSlotSize));
}

TEST_F(QueueFixture, ConsumingHandsOverTheFirstItemAndMovesTheSecondUp) {
    // Rolls 1 and 70 fill the queue with V0 and V1, and 85 is the V2 drawn when V0 is consumed.
    Grid::GameRandom random = ScriptedRandom({WordForRoll(1), WordForRoll(70), WordForRoll(85)});
    queue->RollItems(random);
    SettleAnimations();
    Grid::Tier::GameTierItem* firstItem = Item(queue->firstNextItem);
    CardElement* firstCard = Card(queue->firstNextItem);
    CardElement* secondCard = Card(queue->secondItem);
    // A handle can still be asked whether the card is alive after the card is destroyed, when the
    // raw pointer must no longer be followed.
    eng::LifeHandle firstCardAlive = firstCard->Handle();

    Grid::Tier::GameTierItem* handed = queue->ConsumeAt(0, random);
    EXPECT_EQ(handed, firstItem);
    // The same card object moves up; it is not rebuilt for the first slot.
    EXPECT_EQ(Card(queue->firstNextItem), secondCard);
    EXPECT_EQ(Describe(queue->firstNextItem), "V1");
    EXPECT_EQ(Describe(queue->secondItem), "V2");

    // The moved card slides and grows into the first slot's size and scale.
    SettleAnimations();
    EXPECT_FLOAT_EQ(secondCard->transform().LocalScale().x, 1.0f);
    EXPECT_EQ(eng::ui::RectOf(secondCard->gameObject())->Size(),
              eng::Vec2(ItemsQueue::FirstSlotSize));
    EXPECT_EQ(secondCard->gameObject().Parent(),
              &queue->firstNextItem->moveTransform->gameObject());
    // The used card is gone; the item it handed over is not.
    EXPECT_FALSE(firstCardAlive.Alive());
    ASSERT_TRUE(handed->Handle().Alive());
    // ConsumeAt gives the item up to its caller, so the test has to destroy it.
    eng::Destroy(&handed->gameObject());
}

TEST_F(QueueFixture, CardsDestroyedWithoutHandingOverTakeTheirItems) {
    Grid::GameRandom random = LowestRandom();
    queue->RollItems(random);
    // Handles are collected from each stage because replacing, rolling again and clearing each
    // discard cards by a different path. Five items are tracked in all.
    std::vector<eng::LifeHandle> items{Item(queue->firstNextItem)->Handle(),
                                       Item(queue->secondItem)->Handle()};
    queue->ReplaceFirstItem(GameItemType::Village, GameTier::Tier3);
    items.push_back(Item(queue->firstNextItem)->Handle());
    queue->RollItems(random);
    items.push_back(Item(queue->firstNextItem)->Handle());
    items.push_back(Item(queue->secondItem)->Handle());
    queue->Clear();
    // Destruction is given a frame to finish before the handles are checked.
    harness.StepFrames(1);
    for (const eng::LifeHandle& item : items)
        EXPECT_FALSE(item.Alive());
}

TEST_F(QueueFixture, RewardReplacesTheFirstItemOnly) {
    Grid::GameRandom random = LowestRandom();
    queue->RollItems(random);
    CardElement* second = Card(queue->secondItem);
    std::vector<std::int32_t> before = random.GetState();
    queue->ReplaceFirstItem(GameItemType::Obstacle, GameTier::Tier1);
    EXPECT_EQ(Describe(queue->firstNextItem), "O1");
    EXPECT_EQ(Card(queue->firstNextItem)->label->Text(), "2");
    EXPECT_EQ(Card(queue->secondItem), second);
    // A reward must not use up any random numbers, or the draws that follow it would change.
    EXPECT_EQ(random.GetState(), before);
}

TEST_F(QueueFixture, SavedQueueRestoresWhatItHasAndNothingMore) {
    Save::Structs::SaveSession session;
    Save::Structs::SaveItem saved;
    saved.type = GameItemType::Village;
    saved.tier = GameTier::Tier4;
    saved.bonus = true;
    // Only one entry is saved, so the second slot must stay empty instead of being filled by a
    // draw.
    session.itemQueue = {saved};
    queue->InitializeFromSave(session);
    EXPECT_EQ(Describe(queue->firstNextItem), "V4");
    EXPECT_EQ(Card(queue->secondItem), nullptr);
    // A queued item never shows a bonus mark.
    EXPECT_FALSE(Item(queue->firstNextItem)->GetItemData().bonus);

    // Placing from it leaves the first slot empty and draws a new second item.
    Grid::GameRandom random = LowestRandom();
    Grid::Tier::GameTierItem* handed = queue->ConsumeAt(0, random);
    ASSERT_NE(handed, nullptr);
    // The empty second slot is what moves up, and the new draw goes to the second slot as usual.
    // The first slot therefore stays empty for a turn.
    EXPECT_EQ(Card(queue->firstNextItem), nullptr);
    EXPECT_EQ(Describe(queue->secondItem), "V0");
    eng::Destroy(&handed->gameObject());
}

TEST_F(QueueFixture, MissingModelThrowsAndLeavesTheQueueAsItWas) {
    Grid::GameRandom random = LowestRandom();
    queue->RollItems(random);
    CardElement* first = Card(queue->firstNextItem);
    CardElement* second = Card(queue->secondItem);
    // Keeps the list's length but empties each entry, so a tier still indexes a valid place and
    // finds no model there.
    database.tierItems.assign(database.tierItems.size(), {});

    try {
        queue->ConsumeAt(0, random);
        // Reached only when ConsumeAt returns normally; the expected exception skips it.
        ADD_FAILURE() << "no error for a missing item model";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ItemsQueue: No itemPrefabs assigned.");
    }
    EXPECT_THROW(queue->RollItems(random), std::logic_error);
    // Both calls have to fail before they touch a slot, so the original cards are still in place.
    EXPECT_EQ(Card(queue->firstNextItem), first);
    EXPECT_EQ(Card(queue->secondItem), second);
    // The first card also still holds its item, so the failed ConsumeAt has not given it away.
    ASSERT_NE(Item(queue->firstNextItem), nullptr);
}

TEST_F(QueueFixture, ClearEmptiesBothSlotsAndRestartsTheCounters) {
    Grid::GameRandom random = LowestRandom();
    queue->RollItems(random);
    // Each counter is set one turn short of its force (5, 12 and 15), so any value left over would
    // soon force a tier in the next game.
    queue->turnsSince1 = 4;
    queue->turnsSince2 = 11;
    queue->turnsObstacle = 14;
    queue->Clear();
    EXPECT_EQ(Card(queue->firstNextItem), nullptr);
    EXPECT_EQ(Card(queue->secondItem), nullptr);
    EXPECT_EQ(queue->turnsSince1, 0);
    EXPECT_EQ(queue->turnsSince2, 0);
    EXPECT_EQ(queue->turnsObstacle, 0);
}

}  // namespace
}  // namespace flow_test

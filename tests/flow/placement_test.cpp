// Placing the first queued item: by dragging its card onto the board and by a tap with
// ClickCards on; the refusals; and the drop distance.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "running_fixture.h"

namespace flow_test {
namespace {

using UI::Elements::DraggableElement;

// The card's events in the order they came: "Dragged 1", "Dragged 0", "Dropped".
class CardEvents {
public:
    // Both handlers capture this and write to lines, so the recorder must stay where it was built
    // for as long as it is subscribed. It sees only what is raised after its construction.
    CardEvents() {
        dragged_ = DraggableElement::OnDraggableElementDragged.Add(
            [this](bool down, Grid::Tier::GameTierItem*) {
                lines.push_back(down ? "Dragged 1" : "Dragged 0");
            });
        dropped_ = DraggableElement::OnDraggableElementDropped.Add(
            [this](Grid::Tier::GameTierItem*, eng::Vec3) { lines.push_back("Dropped"); });
    }
    // The events are static and outlive a test. A handler left behind would push into a destroyed
    // vector when a later test drags a card.
    ~CardEvents() {
        DraggableElement::OnDraggableElementDragged.Remove(dragged_);
        DraggableElement::OnDraggableElementDropped.Remove(dropped_);
    }
    std::vector<std::string> lines;

private:
    eng::HandlerId dragged_ = 0;
    eng::HandlerId dropped_ = 0;
};

using PlacementTest = RunningGameFixture;

TEST_F(PlacementTest, DropOnAFreeTilePlacesTheFirstItemAndRunsTheBoard) {
    BeginGame(4, 4, 2024);
    Grid::Tier::GameTierItem* first = queue->firstNextItem->HeldItem();
    // Taken before the drag, because a successful drop moves the queue up: this card must then be
    // in the first slot.
    UI::Elements::CardElement* second = queue->secondItem->cardElement;
    ASSERT_NE(first, nullptr);

    DragFirstCardTo(ScreenOf(2, 1));
    Grid::GameGridTile* tile = Tile(2, 1);
    ASSERT_TRUE(tile->HasItem());
    EXPECT_EQ(tile->SpawnedItem(), first);
    EXPECT_TRUE(first->gameObject().ActiveSelf());
    EXPECT_TRUE(board->CheckingMerges());
    EXPECT_EQ(queue->firstNextItem->cardElement, second);
    EXPECT_FALSE(state->isDragging);
    EXPECT_EQ(PlaceFailSounding(), 0);

    // The drop only starts the merge run, which then goes on over several frames. The score and
    // the saved session are read once it has ended.
    Settle();
    EXPECT_FALSE(board->CheckingMerges());
    // The closing pass paid the placed item's tier + 1.
    EXPECT_EQ(view->scoreElement->totalScore, static_cast<int>(first->tier) + 1);
    // One session, stored under the id that BeginGame gave the state.
    ASSERT_EQ(app->SaveFile->levelSessions.size(), 1u);
    EXPECT_EQ(app->SaveFile->levelSessions[0].id, state->SaveId);
}

enum class Refusal { OccupiedTile, BesideBoard, DuringMergeRun };

class DropRefusals : public RunningGameFixture, public testing::WithParamInterface<Refusal> {};

TEST_P(DropRefusals, PlayThePlaceFailSoundAndChangeNothing) {
    BeginGame(4, 4, 77);
    // The obstacle is there in all three cases: it is the occupied tile in one and the starting
    // cell of the merge run in another.
    Put(1, 1, GameItemType::Obstacle, 2);
    // Tile (2, 1) would do as well; what matters is that this one is free. The merge-run case
    // keeps it as its target, so only the run itself can be the reason for that refusal.
    eng::Vec2 target = ScreenOf(2, 2);
    switch (GetParam()) {
        case Refusal::OccupiedTile:
            target = ScreenOf(1, 1);
            break;
        case Refusal::BesideBoard:
            target = ScreenBesideBoard();
            break;
        case Refusal::DuringMergeRun:
            // The drag takes nine frames (one to move, one to press, six steps, one to release),
            // and the run has to outlast them for the drop to meet it.
            app->StartRoutine(board->CheckForMerges({1, 1, 0}, nullptr));
            ASSERT_TRUE(board->CheckingMerges());
            break;
    }
    UI::Elements::CardElement* first = queue->firstNextItem->cardElement;
    // The whole generator state is compared, so even one draw for a new queue item during a
    // refused drop would show.
    std::vector<std::int32_t> generator = board->Random()->GetState();

    DragFirstCardTo(target);
    EXPECT_EQ(PlaceFailSounding(), 1);
    EXPECT_EQ(queue->firstNextItem->cardElement, first);
    EXPECT_EQ(board->Random()->GetState(), generator);
    EXPECT_FALSE(Tile(2, 2)->HasItem());
    EXPECT_EQ(Tile(1, 1)->SpawnedItem()->type, GameItemType::Obstacle);
}

INSTANTIATE_TEST_SUITE_P(Drops, DropRefusals,
                         testing::Values(Refusal::OccupiedTile, Refusal::BesideBoard,
                                         Refusal::DuringMergeRun));

struct DropDistance {
    float pulled;
    bool dropped;
};

class DropDistanceRule : public RunningGameFixture,
                         public testing::WithParamInterface<DropDistance> {};

// The limit itself is not enough: a pull of 150 gives the two drag events, and 151 gives those two
// followed by "Dropped".
TEST_P(DropDistanceRule, OnlyACardPulledMoreThan150UnitsIsDropped) {
    BeginGame(4, 4, 5);
    CardEvents events;
    eng::Vec2 rest = queue->firstNextItem->moveTransform->AnchoredPosition();
    DragFirstCardTo(FirstCardOnScreen() + eng::Vec2(0.0f, GetParam().pulled));

    std::vector<std::string> expected{"Dragged 1", "Dragged 0"};
    if (GetParam().dropped)
        expected.push_back("Dropped");
    EXPECT_EQ(events.lines, expected);
    // Either way the card is back at rest.
    EXPECT_EQ(queue->firstNextItem->moveTransform->AnchoredPosition(), rest);
    // A pull that is too short is no attempt to place, so it stays silent. For the longer pull the
    // sound is left open, as the result depends on what lies under the release point.
    if (!GetParam().dropped) {
        EXPECT_EQ(PlaceFailSounding(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, DropDistanceRule,
                         testing::Values(DropDistance{150.0f, false}, DropDistance{151.0f, true}));

TEST_F(PlacementTest, CardFollowsThePointerAndBoardInputPausesWhileHeld) {
    BeginGame(4, 4, 9);
    eng::Vec2 start = FirstCardOnScreen();
    // The pointer has to rest on the card for a frame before the button goes down, so that the
    // press finds the card.
    Input().InjectMouseMove(start);
    harness.StepFrames(1);
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    harness.StepFrames(1);
    EXPECT_TRUE(state->isDragging);
    Input().InjectMouseMove(start + eng::Vec2(-40.0f, 90.0f));
    harness.StepFrames(1);
    EXPECT_EQ(FirstCardOnScreen(), start + eng::Vec2(-40.0f, 90.0f));

    // A reward offer while the card is held puts it back and lets go of the board.
    UI::Elements::PowerUpMeter::OnGoalAchieved.Raise();
    // Checked without stepping a frame: the offer must end the drag within the Raise call itself.
    EXPECT_FALSE(state->isDragging);
    EXPECT_FALSE(queue->IsDragging());
    EXPECT_EQ(FirstCardOnScreen(), start);
    // Letting go afterwards drops nothing.
    CardEvents events;
    // The scripted button is still down after the offer. Its release reports the end of the drag
    // but must not lead to a drop; "Dragged 1" is absent because the recorder was made after the
    // press.
    Input().InjectMouseButton(eng::MouseButton::Left, false);
    harness.StepFrames(1);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Dragged 0"}));
}

TEST_F(PlacementTest, RewardItemOfferLeavesAHeldCardHeld) {
    BeginGame(4, 4, 9);
    Input().InjectMouseMove(FirstCardOnScreen());
    harness.StepFrames(1);
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    harness.StepFrames(1);
    // Unlike the meter's goal event, this one must leave both the state's flag and the queue's
    // flag set.
    Grid::Clicky::ClickyReward::OnReward.Raise(2);
    EXPECT_TRUE(state->isDragging);
    EXPECT_TRUE(queue->IsDragging());
}

// PlaceNextCard is called directly with world positions, so neither the pointer nor the ClickCards
// option takes part.
TEST_F(PlacementTest, TapPlacementUsesTheSameChecksAsADrop) {
    BeginGame(4, 4, 31);
    Grid::Tier::GameTierItem* first = queue->firstNextItem->HeldItem();
    Put(0, 0, GameItemType::Obstacle, 3);

    state->PlaceNextCard(Tile(0, 0)->transform().Position());
    EXPECT_EQ(PlaceFailSounding(), 1);
    EXPECT_EQ(queue->firstNextItem->HeldItem(), first);

    // The refused tap must not use up the item: the same one now goes to the free tile.
    state->PlaceNextCard(Tile(3, 3)->transform().Position());
    EXPECT_EQ(Tile(3, 3)->SpawnedItem(), first);
    Settle();
}

TEST_F(PlacementTest, TapWithAnEmptyFirstSlotDoesNothingAtAll) {
    BeginGame(4, 4, 31);
    // A session with nothing in it leaves the first slot without a card.
    Save::Structs::SaveSession empty;
    queue->InitializeFromSave(empty);
    harness.StepFrames(1);
    state->PlaceNextCard(Tile(3, 3)->transform().Position());
    // This point is 50 units to the side of the corner tile. With a card waiting it would be
    // refused with a sound; silence shows that the empty slot is noticed before the target is
    // judged.
    state->PlaceNextCard(Tile(0, 0)->transform().Position() + eng::Vec3(-50.0f, 0.0f, 0.0f));
    EXPECT_EQ(PlaceFailSounding(), 0);
    EXPECT_FALSE(Tile(3, 3)->HasItem());
    EXPECT_FALSE(board->CheckingMerges());
}

}  // namespace
}  // namespace flow_test

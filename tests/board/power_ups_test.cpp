// Taps on the board: tap reactions with nothing armed, each power-up by what it is tapped on,
// the order of its events around the merge runs it starts, and the refusals while the board
// is busy.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/core/scene.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/grid_highlight_marker.h"

namespace board_test {
namespace {

using Grid::Enums::PowerUp;

// The power-up events as lines; a trailing " *" marks one raised while a merge run was going
// and " busy" one raised while the board counted as busy.
class PowerUpLog {
public:
    // Takes the pointer itself by reference, because it is still null when the fixture builds the
    // log and is filled in afterwards.
    explicit PowerUpLog(const GameGrid*& board) : board_(board) {
        listener_.Listen(GameGrid::OnUsedPowerUp, "Used");
        listener_.Listen(GameGrid::OnMove, "Move");
        listener_.Listen(GameGrid::OnRemove, "Remove");
        listener_.Listen(GameGrid::OnLevelUp, "LevelUp");
        listener_.Listen(GameGrid::OnPullMerge, "PullMerge");
        listener_.Listen(GameGrid::CheckSpace, "CheckSpace");
        listener_.Listen(GameGrid::OnQuest, "Quest");
        listener_.Listen(GameGrid::OnScore, "Score");
        listener_.Listen(GameTierItem::OnInteract, "Interact");
    }

    std::vector<std::string> lines;

private:
    // The merge run is tested first because the board also counts as busy during a run; the other
    // way round, a line such as "Score 10 *" would read "Score 10 busy". The state is read while
    // the event is being raised, so the mark shows what a handler would see at that moment.
    void Add(std::string line) {
        if (board_ && board_->CheckingMerges())
            line += " *";
        else if (board_ && board_->BoardBusy())
            line += " busy";
        lines.push_back(std::move(line));
    }

    const GameGrid*& board_;
    // Must stay the last member: it is then destroyed first, while the lines and the board
    // reference its callback uses are still there.
    EventLines listener_{[this](std::string line) { Add(std::move(line)); }};
};

class PowerUps : public BoardFixture {
protected:
    PowerUps() {
        // Gives the log its board; until this line it sees null and adds no marks.
        observed = board;
        BuildRect(3, 3);
    }

    // Returns the board's own answer. In these tests that is true for an empty tile with nothing
    // armed and for a point beside the board, and false for an item or for an armed tap on a tile.
    bool TapAt(int x, int y) {
        eng::Vec3 point = board->GetWorldPositionFromTile({x, y, 0}) + eng::Vec3(5.0f, 0.0f, 5.0f);
        return board->OnGridPosition(point);
    }

    // Steps until neither a merge run nor a Merge pull is going, then one frame more.
    void SettleAll() {
        // The limit of 1800 frames keeps a board that stays busy from hanging the test; the checks
        // that follow then run on whatever state it reached.
        for (int i = 0; i < 60 * 30 && board->BoardBusy(); ++i)
            harness.StepFrames(1);
        harness.StepFrames(1);
    }

    // Reads x from 0 to 2, which fits the 3 x 3 board of the constructor. Tiles the board gains
    // when it grows are not included.
    std::vector<std::string> Row(int y) {
        std::vector<std::string> row;
        for (int x = 0; x < 3; ++x)
            row.push_back(ItemAt(x, y));
        return row;
    }

    const GameGrid* observed = nullptr;
    // Must stay below observed, since it binds a reference to it.
    PowerUpLog log{observed};
};

// One tap and what it leaves behind. For example, a LevelUp on V1 at (2,0) beside V2 at (0,0) and
// (1,0) makes three of tier 2, which merge to V3 on the tapped tile. The log gets "Score 25 *" for
// the merge and "Score 3 *" for the closing pass, the raised tier 2 plus one.
struct TapCase {
    std::string name;
    std::vector<Placement> items;
    PowerUp armed;
    int x, y;
    bool result;
    // The board's three rows, top (y 2) first, once everything has settled.
    std::vector<std::vector<std::string>> after;
    std::vector<std::string> events;
    // A tap that does its work disarms the board, while a refused one leaves the power-up armed
    // and so unspent.
    PowerUp armedAfter;
};

// PowerUps already brings in the test base class, so only the parameter interface is added.
class PowerUpTaps : public PowerUps, public testing::WithParamInterface<TapCase> {};

// In the Merge cases the result is one above the highest tier of the tapped kind: V2 with V1, V4
// and O3 around it gives V5 with a bonus. "PullMerge 3" counts the pulled neighbours, including
// the obstacle and the diagonal one. Obstacles stop at tier 4, so O1 with O4 gives O4.
TEST_P(PowerUpTaps, ActOnTheTappedTileAndReportInOrder) {
    const TapCase& c = GetParam();
    PutAll(c.items);
    board->SetPowerUp(c.armed);
    EXPECT_EQ(TapAt(c.x, c.y), c.result);
    SettleAll();
    EXPECT_EQ(Row(2), c.after[0]);
    EXPECT_EQ(Row(1), c.after[1]);
    EXPECT_EQ(Row(0), c.after[2]);
    // The whole list is compared, so an extra event fails a case just as a missing one does.
    EXPECT_EQ(log.lines, c.events);
    EXPECT_EQ(board->powerUp, c.armedAfter);
}

const std::vector<std::string> kEmptyRow{"", "", ""};

// Columns: name; items; armed; tapped x, y; the tap's result; rows after (top first); events;
// armed after.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Targets, PowerUpTaps,
    testing::Values(
        TapCase{"NothingArmedEmptyTile", {}, PowerUp::None, 1, 1, true,
                {kEmptyRow, kEmptyRow, kEmptyRow}, {}, PowerUp::None},
        TapCase{"NothingArmedOnItemPlaysItsReactions", {{1, 1, V, 3}}, PowerUp::None, 1, 1, false,
                {kEmptyRow, {"", "V3", ""}, kEmptyRow}, {"Interact 3 0"}, PowerUp::None},
        TapCase{"DeleteOnEmptyStaysArmed", {}, PowerUp::Delete, 1, 1, false,
                {kEmptyRow, kEmptyRow, kEmptyRow}, {}, PowerUp::Delete},
        TapCase{"DeleteRemovesTheItemWithoutARun", {{1, 1, O, 2}, {0, 1, O, 2}, {2, 1, O, 2}},
                PowerUp::Delete, 1, 1, false,
                {kEmptyRow, {"O2", "", "O2"}, kEmptyRow}, {"Used 2", "Remove"}, PowerUp::None},
        TapCase{"LevelUpLeavesTier9Alone", {{1, 1, V, 9}}, PowerUp::LevelUp, 1, 1, false,
                {kEmptyRow, {"", "V9", ""}, kEmptyRow}, {}, PowerUp::LevelUp},
        TapCase{"LevelUpRaisesVillage8To9ThenRuns", {{1, 1, V, 8}}, PowerUp::LevelUp, 1, 1, false,
                {kEmptyRow, {"", "V9", ""}, kEmptyRow},
                {"Used 3", "LevelUp", "Score 10 *", "CheckSpace *"}, PowerUp::None},
        TapCase{"LevelUpRaisesObstacle3To4", {{1, 1, O, 3}}, PowerUp::LevelUp, 1, 1, false,
                {kEmptyRow, {"", "O4", ""}, kEmptyRow},
                {"Used 3", "LevelUp", "Score 5 *", "CheckSpace *"}, PowerUp::None},
        TapCase{"LevelUpOnObstacle4KeepsTier4AndClearsTheBonus", {{1, 1, O, 4}}, PowerUp::LevelUp,
                1, 1, false, {kEmptyRow, {"", "O4", ""}, kEmptyRow},
                {"Used 3", "LevelUp", "Score 5 *", "CheckSpace *"}, PowerUp::None},
        TapCase{"LevelUpThatCompletesAGroupMerges", {{0, 0, V, 2}, {1, 0, V, 2}, {2, 0, V, 1}},
                PowerUp::LevelUp, 2, 0, false, {kEmptyRow, kEmptyRow, {"", "", "V3"}},
                {"Used 3", "LevelUp", "Score 25 *", "Score 3 *", "CheckSpace *"}, PowerUp::None},
        TapCase{"MergePullsEveryNeighbourAndTakesTheHighestSameKindTier",
                {{1, 1, V, 2}, {1, 2, V, 1}, {2, 0, V, 4}, {0, 1, O, 3}}, PowerUp::Merge, 1, 1,
                false, {kEmptyRow, {"", "V5+", ""}, kEmptyRow},
                {"Used 4 busy", "PullMerge 3 busy", "CheckSpace busy"}, PowerUp::None},
        TapCase{"MergeWithOnlyTheOtherKindAroundIsRefused", {{1, 1, V, 2}, {1, 2, O, 1}},
                PowerUp::Merge, 1, 1, false, {{"", "O1", ""}, {"", "V2", ""}, kEmptyRow}, {},
                PowerUp::Merge},
        TapCase{"MergeOfObstaclesStopsAtTier4", {{1, 1, O, 1}, {0, 0, O, 4}}, PowerUp::Merge, 1, 1,
                false, {kEmptyRow, {"", "O4+", ""}, kEmptyRow},
                {"Used 4 busy", "PullMerge 1 busy", "CheckSpace busy"}, PowerUp::None}),
    [](const testing::TestParamInfo<TapCase>& info) { return info.param.name; });
// clang-format on

TEST_F(PowerUps, ATapBesideTheBoardLeavesRoomToPlace) {
    board->SetPowerUp(PowerUp::Delete);
    EXPECT_TRUE(TapAt(5, 5));
    EXPECT_EQ(board->powerUp, PowerUp::Delete);
}

TEST_F(PowerUps, AnItemStillGrowingInIgnoresTheTap) {
    GameTierItem* item = MakeItem(V, 1, &Tile(1, 1)->gameObject());
    // No frame is stepped after this, so the item is still growing when the tap comes.
    Tile(1, 1)->SetItem(item, true);
    EXPECT_FALSE(TapAt(1, 1));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PowerUps, AMoveTakesASourceThenAnEmptyTargetAndRunsFromIt) {
    // Once moved to (1,1), the V1 from (0,0) touches the V1 above it and the one to its right,
    // which makes a group of three. The obstacle at (2,2) serves as the taken target.
    PutAll({{0, 0, V, 1}, {2, 2, O, 0}, {1, 2, V, 1}, {2, 1, V, 1}});
    board->SetPowerUp(PowerUp::Move);
    EXPECT_FALSE(TapAt(1, 1));  // no source yet: an empty tile is nothing
    EXPECT_EQ(board->moveTile, nullptr);
    EXPECT_FALSE(TapAt(0, 0));
    EXPECT_EQ(board->moveTile, Tile(0, 0));
    EXPECT_FALSE(TapAt(2, 2));  // taken target: the source stays
    EXPECT_EQ(board->moveTile, Tile(0, 0));
    EXPECT_FALSE(TapAt(0, 0));  // the source again: forgotten
    EXPECT_EQ(board->moveTile, nullptr);
    EXPECT_TRUE(log.lines.empty());

    EXPECT_FALSE(TapAt(0, 0));
    EXPECT_FALSE(TapAt(1, 1));
    // Both lines carry the star, so the run from the target has already been started when the move
    // is reported.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Used 1 *", "Move *"}));
    EXPECT_EQ(ItemAt(0, 0), "");
    EXPECT_EQ(board->powerUp, PowerUp::None);
    SettleAll();
    EXPECT_EQ(log.lines.back(), "CheckSpace *");
    EXPECT_EQ(ItemAt(1, 1), "V2");
    // A run started by a tap closes with CheckSpace, where one started through StartRun closes
    // with Complete.
    EXPECT_EQ(events.Lines().back(), "CheckSpace");
}

TEST_F(PowerUps, AMoveWhoseSourceWasMergedAwayStartsOverAndSpendsNothing) {
    PutAll({{0, 0, V, 1}, {2, 2, V, 3}});
    board->SetPowerUp(PowerUp::Move);
    ASSERT_FALSE(TapAt(0, 0));
    // A card dropped meanwhile merged the source's item away.
    Tile(0, 0)->ClearItem(true);
    // The target is empty and would be valid, but the source has nothing left to move. The tap
    // drops the source and keeps Move armed.
    EXPECT_FALSE(TapAt(1, 1));
    EXPECT_EQ(board->moveTile, nullptr);
    EXPECT_EQ(board->powerUp, PowerUp::Move);
    EXPECT_TRUE(log.lines.empty());
    // The next tap on an item is a first tap again.
    EXPECT_FALSE(TapAt(2, 2));
    EXPECT_EQ(board->moveTile, Tile(2, 2));
}

TEST_F(PowerUps, ArmingAnythingForgetsTheMoveSource) {
    Put(0, 0, V, 1);
    board->SetPowerUp(PowerUp::Move);
    TapAt(0, 0);
    // Arming the same power-up again still counts as arming, so the chosen source is dropped.
    board->SetPowerUp(PowerUp::Move);
    EXPECT_EQ(board->moveTile, nullptr);
    EXPECT_TRUE(board->PowerUpActive());
    board->SetPowerUp(PowerUp::None);
    EXPECT_FALSE(board->PowerUpActive());
}

// The marker on a chosen Move source goes with the source, whatever disarms or re-arms the
// board; it is never left on a tile that nothing will move.
TEST_F(PowerUps, DisarmingMoveHidesTheMarkerOnItsSource) {
    eng::SceneObject& marker = harness.scene().Create("Highlight");
    board->gridHighlight = &marker.AddComponent<GameGridHighlight>();
    Vornhelm::Managers::BuildGridHighlightMarker(*board->gridHighlight);
    Put(0, 0, V, 1);
    // Covers disarming, switching to another power-up and arming Move again.
    for (PowerUp next : {PowerUp::None, PowerUp::Delete, PowerUp::Move}) {
        SCOPED_TRACE(static_cast<int>(next));
        // Arming afresh on each turn clears the source, so the tap below chooses the tile and does
        // not undo an earlier choice.
        board->SetPowerUp(PowerUp::Move);
        ASSERT_FALSE(TapAt(0, 0));
        ASSERT_TRUE(board->gridHighlight->IsShown());
        board->SetPowerUp(next);
        EXPECT_FALSE(board->gridHighlight->IsShown());
    }
    // Nothing chosen: arming leaves the marker to whoever shows it (a dragged card).
    board->gridHighlight->ShowAt({5.0f, 0.0f, 5.0f}, false, true);
    board->SetPowerUp(PowerUp::Delete);
    board->SetPowerUp(PowerUp::None);
    // With no source chosen the board has no marker of its own to hide, so a change of power-up
    // must leave this one up.
    EXPECT_TRUE(board->gridHighlight->IsShown());
}

TEST_F(PowerUps, ArmedTapsDuringAMergeRunChangeNothing) {
    PutAll({{0, 0, V, 1}, {2, 2, V, 3}});
    StartRun(2, 2);
    ASSERT_TRUE(board->CheckingMerges());
    // No frame is stepped inside the loop, so the same run is going for each of the four. Arming
    // is accepted during a run; it is the tap that is refused, and nothing is spent.
    for (PowerUp p : {PowerUp::Delete, PowerUp::LevelUp, PowerUp::Merge, PowerUp::Move}) {
        board->SetPowerUp(p);
        EXPECT_FALSE(TapAt(0, 0));
        EXPECT_EQ(board->powerUp, p);
        EXPECT_EQ(board->moveTile, nullptr);
    }
    EXPECT_EQ(ItemAt(0, 0), "V1");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PowerUps, TheMergePullKeepsTheBoardBusyUntilItsCompletionHasRun) {
    PutAll({{1, 1, V, 2}, {1, 2, V, 2}, {0, 0, O, 1}});
    board->SetPowerUp(PowerUp::Merge);
    ASSERT_FALSE(TapAt(1, 1));
    EXPECT_TRUE(board->BoardBusy());
    EXPECT_FALSE(board->CheckingMerges());
    // The pull has not finished: an armed tap meanwhile is refused.
    board->SetPowerUp(PowerUp::Delete);
    EXPECT_FALSE(TapAt(0, 0));
    EXPECT_EQ(ItemAt(0, 0), "O1");
    // Twelve frames in, the tapped tile still holds its old V2; the V3 with its bonus appears when
    // the pull completes.
    harness.StepFrames(12);
    EXPECT_TRUE(board->BoardBusy());
    EXPECT_EQ(ItemAt(1, 1), "V2");
    SettleAll();
    EXPECT_FALSE(board->BoardBusy());
    EXPECT_EQ(ItemAt(1, 1), "V3+");
    // CheckSpace is still marked busy, so the flag clears after the completion has run and a
    // handler cannot slip an armed tap in before that.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Used 4 busy", "PullMerge 2 busy", "CheckSpace busy"}));
    EXPECT_TRUE(TapAt(0, 0) == false && ItemAt(0, 0).empty()) << "Delete works again";
}

// The V4 above lifts the tapped V2 to V5, just what the quest asks for. Quest comes before
// CheckSpace, so the space check follows the growth of the board.
TEST_F(PowerUps, AMergeOntoAQuestThatWantsTheResultFinishesItAfterPlacing) {
    PutAll({{0, 0, V, 2}, {0, 1, V, 4}});
    Tile(0, 0)->SpawnQuest(T(5), V, &database);
    board->SetPowerUp(PowerUp::Merge);
    ASSERT_FALSE(TapAt(0, 0));
    SettleAll();
    EXPECT_EQ(ItemAt(0, 0), "V5+");
    EXPECT_FALSE(Tile(0, 0)->HasQuest());
    EXPECT_GT(board->Tiles().size(), 9u) << "the board grew";
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Used 4 busy", "PullMerge 1 busy", "Quest busy",
                                                   "CheckSpace busy"}));
}

}  // namespace
}  // namespace board_test

// The merge run driven the way placement drives it: items on a 5 x 5 board, a run started on
// the application object from one cell, frames stepped at 60 Hz until it ends.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/clicky/clicky_reward.h"
#include "board/game_quest_item.h"
#include "board_fixture.h"

namespace board_test {
namespace {

struct MergeCase {
    const char* name;
    std::vector<Placement> items;
    eng::Int3 anchor;
    // Board events and the caller's completion, in the order they came.
    std::vector<std::string> events;
    // Cells and what they hold afterwards ("" for empty).
    std::vector<std::pair<eng::Int2, std::string>> after;
    // Frame of the completion: 12 for the first 0.2 s, then 37 per merge (0.4 s of slide, the
    // frame in which the run sees it end, 0.2 s of pause).
    std::int64_t completeFrame;
};

class MergeRunTable : public BoardFixture, public testing::WithParamInterface<MergeCase> {};

TEST_P(MergeRunTable, PaysMergesAndReportsInOrder) {
    const MergeCase& c = GetParam();
    BuildRect(5, 5);
    PutAll(c.items);
    StartRun(c.anchor.x, c.anchor.y);
    EXPECT_TRUE(board->CheckingMerges());
    Settle();
    EXPECT_FALSE(board->CheckingMerges());
    EXPECT_EQ(events.Lines(), c.events);
    for (const auto& [cell, item] : c.after)
        EXPECT_EQ(ItemAt(cell.x, cell.y), item) << "at " << cell.x << "," << cell.y;
    EXPECT_EQ(events.FrameOf("Complete"), c.completeFrame);
}

std::vector<Placement> Column(int x, int y0, int count, GameItemType type, int tier) {
    std::vector<Placement> out;
    for (int i = 0; i < count; ++i)
        out.push_back({x, y0 + i, type, tier});
    return out;
}

std::vector<Placement> Join(std::vector<std::vector<Placement>> parts) {
    std::vector<Placement> out;
    for (auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeRunTable,
    testing::Values(
        MergeCase{"LoneItemPaysItsTierPlusOne",
                  {{2, 2, V, 0}},
                  {2, 2, 0},
                  {"Score 1", "Save", "Complete"},
                  {{{2, 2}, "V0"}},
                  12},
        MergeCase{"ThreeInAnLMergeOnThePlacedCorner",
                  {{1, 1, V, 0}, {2, 1, V, 0}, {1, 2, V, 0}},
                  {1, 1, 0},
                  {"Merge 1 0", "Score 5", "Score 1", "Save", "Complete"},
                  {{{1, 1}, "V1"}, {{2, 1}, ""}, {{1, 2}, ""}},
                  49},
        MergeCase{"FourInARowPayDoubleWithABonusMark",
                  {{0, 2, V, 1}, {1, 2, V, 1}, {2, 2, V, 1}, {3, 2, V, 1}},
                  {0, 2, 0},
                  {"Merge 2 0", "Bonus 2 0", "Score 30", "Score 2", "Save", "Complete"},
                  {{{0, 2}, "V2+"}, {{1, 2}, ""}, {{3, 2}, ""}},
                  49},
        MergeCase{"ObstaclesStayAtTheirTopTier",
                  {{0, 0, O, 4}, {1, 0, O, 4}, {2, 0, O, 4}},
                  {1, 0, 0},
                  {"Merge 4 1", "Score 50", "Score 5", "Save", "Complete"},
                  {{{1, 0}, "O4"}, {{0, 0}, ""}, {{2, 0}, ""}},
                  49},
        MergeCase{"VillagesStayAtTheirTopTier",
                  {{4, 0, V, 9}, {4, 1, V, 9}, {4, 2, V, 9}},
                  {4, 0, 0},
                  {"Merge 9 0", "Score 10000", "Score 10", "Save", "Complete"},
                  {{{4, 0}, "V9"}},
                  49},
        MergeCase{"AGroupAwayFromTheAnchorLandsOnItsLowestXThenY",
                  {{4, 4, V, 0}, {1, 3, V, 2}, {1, 2, V, 2}, {2, 2, V, 2}},
                  {4, 4, 0},
                  {"Merge 3 0", "Score 25", "Score 1", "Save", "Complete"},
                  {{{1, 2}, "V3"}, {{1, 3}, ""}, {{2, 2}, ""}, {{4, 4}, "V0"}},
                  49},
        MergeCase{"AResultJoiningItsNeighboursChains",
                  {{2, 2, V, 0}, {2, 3, V, 0}, {3, 2, V, 0}, {1, 2, V, 1}, {1, 1, V, 1}},
                  {2, 2, 0},
                  {"Merge 1 0", "Score 5", "Merge 2 0", "Cascade 2", "Score 15", "Score 1", "Save",
                   "Complete"},
                  {{{2, 2}, "V2"}, {{1, 2}, ""}, {{1, 1}, ""}, {{2, 3}, ""}},
                  86},
        MergeCase{
            "TwoGroupsOfAHundredPay240",
            Join({Column(0, 0, 3, V, 4), Column(2, 0, 3, V, 4)}),
            {0, 0, 0},
            {"Merge 5 0", "Merge 5 0", "Cascade 2", "Score 240", "Score 5", "Save", "Complete"},
            {{{0, 0}, "V5"}, {{2, 0}, "V5"}, {{0, 1}, ""}, {{2, 2}, ""}},
            86},
        MergeCase{"ThreeGroupsOfFivePay20",
                  Join({Column(0, 0, 3, V, 0), Column(2, 0, 3, V, 0), Column(4, 0, 3, V, 0)}),
                  {0, 0, 0},
                  {"Merge 1 0", "Merge 1 0", "Cascade 2", "Merge 1 0", "Cascade 3", "Score 20",
                   "Score 1", "Save", "Complete"},
                  {{{0, 0}, "V1"}, {{2, 0}, "V1"}, {{4, 0}, "V1"}},
                  123}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

// ---- order, anchors and the whole-board check

TEST_F(BoardFixture, TheGroupHoldingTheAnchorMergesFirstThenTableOrder) {
    BuildRect(5, 5);
    PutAll(Join({Column(0, 0, 3, V, 0), Column(2, 0, 3, V, 1), Column(4, 0, 3, V, 2)}));
    auto groups = board->FindMergeGroups({2, 1, 0});
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].front()->key, eng::Int3(2, 0, 0));
    EXPECT_EQ(groups[1].front()->key, eng::Int3(0, 0, 0));
    EXPECT_EQ(groups[2].front()->key, eng::Int3(4, 0, 0));
}

TEST_F(BoardFixture, GroupsListTheirTilesBreadthFirstNorthEastSouthWest) {
    BuildRect(5, 5);
    // A plus shape around (2, 2) with one more cell beyond the north arm.
    PutAll({{2, 2, V, 3}, {2, 3, V, 3}, {3, 2, V, 3}, {2, 1, V, 3}, {1, 2, V, 3}, {2, 4, V, 3}});
    Put(0, 0, V, 3);
    auto group = board->CollectConnectedSameTier({2, 2, 0}, T(3), V);
    std::vector<eng::Int3> cells;
    for (auto* tile : group)
        cells.push_back(tile->key);
    EXPECT_EQ(cells, (std::vector<eng::Int3>{
                         {2, 2, 0}, {2, 3, 0}, {3, 2, 0}, {2, 1, 0}, {1, 2, 0}, {2, 4, 0}}));
    EXPECT_TRUE(board->CollectConnectedSameTier({2, 2, 0}, T(3), O).empty());
    EXPECT_TRUE(board->CollectConnectedSameTier({9, 9, 0}, T(3), V).empty());
}

TEST_F(BoardFixture, ANewBoardsCheckMergesEveryStartingGroupAndReportsSpace) {
    BuildRect(5, 5);
    // Two separate pairs-plus-one of tier 0, and a lone tier 2 first in the table.
    PutAll(Join({{{0, 4, V, 2}}, Column(1, 0, 3, V, 0), Column(3, 0, 3, V, 0)}));
    board->CheckForMerges();
    EXPECT_TRUE(board->CheckingMerges());
    Settle();
    // 5 + 5 at 1.2 is 12; the closing pass pays the first item's tier + 1.
    EXPECT_EQ(events.Lines(),
              (std::vector<std::string>{"Merge 1 0", "Merge 1 0", "Cascade 2", "Score 12",
                                        "Score 3", "Save", "CheckSpace"}));
}

TEST_F(BoardFixture, ABoardWithoutItemsOrTilesStartsNothing) {
    board->CheckForMerges();
    StartRun(0, 0);
    EXPECT_FALSE(board->CheckingMerges());
    BuildRect(3, 3);
    board->CheckForMerges();
    EXPECT_FALSE(board->CheckingMerges());
    harness.AdvanceSeconds(1.0);
    EXPECT_TRUE(events.Lines().empty());
}

TEST_F(BoardFixture, CheckingMergesHoldsThroughTheCompletionAndClearsAfterIt) {
    BuildRect(3, 3);
    Put(1, 1, V, 0);
    bool seenDuringCompletion = false;
    app->StartRoutine(
        board->CheckForMerges({1, 1, 0}, [&] { seenDuringCompletion = board->CheckingMerges(); }));
    EXPECT_TRUE(board->CheckingMerges());
    Settle();
    EXPECT_TRUE(seenDuringCompletion);
    EXPECT_FALSE(board->CheckingMerges());
}

TEST_F(BoardFixture, MergeSoundsRotateAcrossRuns) {
    BuildRect(5, 5);
    // First run: a chain of two merges.
    PutAll({{2, 2, V, 0}, {2, 3, V, 0}, {3, 2, V, 0}, {1, 2, V, 1}, {1, 1, V, 1}});
    StartRun(2, 2);
    Settle();
    ASSERT_EQ(board->MergeCount(), 2);  // Merge1, Merge2 played; Merge3 is next
    // Second run: one merge, which plays Merge3 and brings the counter round to 0.
    PutAll({{4, 0, V, 0}, {4, 1, V, 0}, {3, 0, V, 0}});
    StartRun(4, 0);
    Settle();
    EXPECT_EQ(board->MergeCount(), 0);
}

TEST_F(BoardFixture, ARunOutlivesTheBoardBeingClearedUnderIt) {
    BuildRect(5, 5);
    PutAll(Join({Column(0, 0, 3, V, 0), Column(2, 0, 3, V, 0)}));
    StartRun(0, 0);
    harness.StepFrames(20);
    board->ClearGrid();
    Settle();
    EXPECT_FALSE(board->CheckingMerges());
    ASSERT_FALSE(events.Lines().empty());
    EXPECT_EQ(events.Lines().back(), "Complete");
    EXPECT_TRUE(board->Tiles().empty());
}

// ---- slides

TEST_F(BoardFixture, OuterItemsOfARowSlideIntoThePlacedMiddle) {
    BuildRect(5, 5);
    PutAll({{1, 2, V, 0}, {2, 2, V, 0}, {3, 2, V, 0}});
    GameTierItem* west = Tile(1, 2)->SpawnedItem();
    GameTierItem* east = Tile(3, 2)->SpawnedItem();
    eng::Vec3 middle = Tile(2, 2)->transform().Position();
    eng::Vec3 westAtMerge{-1.0f}, eastAtMerge{-1.0f};
    eng::HandlerId id = GameGrid::OnMerge.Add([&](GameTier, GameItemType) {
        westAtMerge = west->transform().Position();
        eastAtMerge = east->transform().Position();
    });
    StartRun(2, 2);
    harness.StepFrames(24);
    // Half way through the slide both are still between their tiles and the middle.
    EXPECT_GT(west->transform().Position().x, Tile(1, 2)->transform().Position().x);
    EXPECT_LT(west->transform().Position().x, middle.x);
    EXPECT_LT(east->transform().Position().x, Tile(3, 2)->transform().Position().x);
    Settle();
    GameGrid::OnMerge.Remove(id);
    EXPECT_NEAR(glm::distance(westAtMerge, middle), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(eastAtMerge, middle), 0.0f, 1e-3f);
    EXPECT_EQ(events.FrameOf("Merge"), 36);
}

TEST_F(BoardFixture, TheFarEndOfABentRowFollowsThePathRoundTheCorner) {
    BuildRect(5, 5);
    // (0,0) placed; the row runs east to (2,0), then north to (2,2).
    PutAll({{0, 0, V, 0}, {1, 0, V, 0}, {2, 0, V, 0}, {2, 1, V, 0}, {2, 2, V, 0}});
    GameTierItem* far = Tile(2, 2)->SpawnedItem();
    std::vector<eng::Vec3> corners{Tile(2, 2)->transform().Position(),
                                   Tile(2, 0)->transform().Position(),
                                   Tile(0, 0)->transform().Position()};
    eng::Vec3 farAtMerge{-1.0f};
    eng::HandlerId id = GameGrid::OnMerge.Add(
        [&](GameTier, GameItemType) { farAtMerge = far->transform().Position(); });
    StartRun(0, 0);
    // The slide runs from frame 12 to frame 36, where the item is taken off.
    std::vector<eng::Vec3> samples;
    for (int frame = 1; frame <= 35; ++frame) {
        harness.StepFrames(1);
        samples.push_back(far->transform().Position());
    }
    // Every sample lies on the two legs of the path, and the far item never cuts the corner.
    auto onSegment = [](eng::Vec3 p, eng::Vec3 a, eng::Vec3 b) {
        eng::Vec3 ab = b - a;
        float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::distance(p, a + t * ab) < 1e-3f;
    };
    bool passedCorner = false;
    for (const eng::Vec3& p : samples) {
        EXPECT_TRUE(onSegment(p, corners[0], corners[1]) || onSegment(p, corners[1], corners[2]))
            << p.x << "," << p.z;
        if (onSegment(p, corners[1], corners[2]) && !onSegment(p, corners[0], corners[1]))
            passedCorner = true;
    }
    EXPECT_TRUE(passedCorner);
    Settle();
    GameGrid::OnMerge.Remove(id);
    EXPECT_NEAR(glm::distance(farAtMerge, corners[2]), 0.0f, 1e-3f);
    Settle();
    EXPECT_EQ(ItemAt(0, 0), "V1+");
}

TEST(MergePaths, TheFewestStepsRunFromTheTargetsNeighbourBackToTheStart) {
    test::Harness harness;
    auto& scene = harness.scene();
    std::vector<GameGridTile*> tiles;
    for (eng::Int3 cell : {eng::Int3(0, 0, 0), eng::Int3(0, 1, 0), eng::Int3(0, 2, 0),
                           eng::Int3(1, 2, 0), eng::Int3(1, 0, 0)}) {
        auto& tile = scene.Create("t").AddComponent<GameGridTile>();
        tile.key = cell;
        tiles.push_back(&tile);
    }
    EXPECT_EQ(GameGrid::GetConnectionPositions({0, 0, 0}, tiles[2], tiles),
              (std::vector<eng::Int3>{{0, 1, 0}, {0, 0, 0}}));
    EXPECT_EQ(GameGrid::GetConnectionPositions({0, 0, 0}, tiles[3], tiles),
              (std::vector<eng::Int3>{{0, 2, 0}, {0, 1, 0}, {0, 0, 0}}));
    EXPECT_TRUE(GameGrid::GetConnectionPositions({0, 0, 0}, tiles[0], tiles).empty());
    EXPECT_TRUE(GameGrid::GetConnectionPositions({5, 5, 0}, tiles[2], tiles).empty());
    EXPECT_TRUE(GameGrid::GetConnectionPositions({0, 0, 0}, nullptr, tiles).empty());
}

// ---- quests

TEST_F(BoardFixture, AMergeLandingOnAQuestThatWantsItFinishesTheQuestWhenItLands) {
    BuildRect(3, 3);
    Tile(0, 0)->SpawnQuest(T(1), V, &database);
    PutAll({{0, 0, V, 0}, {1, 0, V, 0}, {0, 1, V, 0}});
    StartRun(0, 0);
    Settle();
    // The corner grows by two or three tiles around (0, 0) before the closing pass.
    ASSERT_GE(events.Lines().size(), 4u);
    EXPECT_EQ(events.Lines()[0], "Merge 1 0");
    EXPECT_EQ(events.Lines()[1], "Quest");
    int size = static_cast<int>(board->Tiles().size());
    EXPECT_TRUE(size == 11 || size == 12) << size;
    EXPECT_EQ(events.Lines()[2], "BoardSize " + std::to_string(size));
    EXPECT_EQ(events.Lines()[3], "Score 5");
    EXPECT_TRUE(Tile(0, -1) && Tile(-1, 0));
    EXPECT_FALSE(Tile(0, 0)->HasQuest());
}

TEST_F(BoardFixture, AnItemPlacedOnAQuestThatWantsItFinishesItAtTheEndOfTheRun) {
    BuildRect(3, 3);
    Tile(1, 1)->SpawnQuest(T(2), V, &database);
    Put(1, 1, V, 2);
    StartRun(1, 1);
    Settle();
    EXPECT_EQ(events.Lines(),
              (std::vector<std::string>{"Score 3", "Quest", "BoardSize 9", "Save", "Complete"}));
    EXPECT_FALSE(Tile(1, 1)->HasQuest());
}

TEST_F(BoardFixture, AQuestWantingAnotherTierOrKindStaysOpen) {
    BuildRect(3, 3);
    Tile(0, 0)->SpawnQuest(T(1), O, &database);
    PutAll({{0, 0, V, 0}, {1, 0, V, 0}, {0, 1, V, 0}});
    StartRun(0, 0);
    Settle();
    EXPECT_TRUE(Tile(0, 0)->HasQuest());
    EXPECT_EQ(board->Tiles().size(), 9u);
}

// ---- the starting item gone during the first pause

TEST_F(BoardFixture, ARunWhoseStartingItemWasClaimedMeanwhilePaysTheTierItHad) {
    BuildRect(3, 3);
    // Obstacle tier 3 is a reward item: a tap claims it and takes it off the board.
    GameTierItem* reward = Put(1, 1, O, 3);
    StartRun(1, 1);
    harness.StepFrames(2);
    reward->OnClickyThing(true);
    Settle();
    EXPECT_EQ(events.Lines(), (std::vector<std::string>{"Score 4", "Save", "Complete"}));
    EXPECT_FALSE(Tile(1, 1)->HasItem());
}

// ---- a later group of the pass losing an item while it waits

TEST_F(BoardFixture, AWaitingGroupThatLostAnItemToAClaimKeepsItsTwoAndPaysNothing) {
    BuildRect(5, 5);
    // The anchor's group merges first; the obstacle column waits for its turn meanwhile.
    PutAll(Join({Column(0, 0, 3, V, 0), Column(2, 0, 3, O, 3)}));
    StartRun(0, 0);
    harness.StepFrames(16);
    // Obstacle tier 3 is a reward item: the middle one is claimed during the first slide.
    ASSERT_TRUE(Tile(2, 1)->HasItem());
    Tile(2, 1)->SpawnedItem()->OnClickyThing(true);
    Settle();
    // Two groups were found, so the pass keeps its multiplier; the one that could not merge
    // adds nothing.
    EXPECT_EQ(events.Lines(),
              (std::vector<std::string>{"Merge 1 0", "Score 6", "Score 1", "Save", "Complete"}));
    EXPECT_EQ(ItemAt(2, 0), "O3");
    EXPECT_EQ(ItemAt(2, 1), "");
    EXPECT_EQ(ItemAt(2, 2), "O3");
    EXPECT_EQ(ItemAt(0, 0), "V1");
}

}  // namespace
}  // namespace board_test

// Quests: candidates, the kind and tier draws, the raise on a same-kind item, the open quest
// count growing with the board, and growth around a finished quest.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/game_quest_item.h"
#include "board/game_quest_manager.h"
#include "board_fixture.h"

namespace board_test {
namespace {

using Game::GameQuestManager;
using Grid::GameQuestItem;
using Grid::GameRandom;
using Save::Structs::CustomInt3;
using Save::Structs::SaveQuest;

// The first seed whose generator passes the test on a fresh copy.
int FindSeed(const std::function<bool(GameRandom&)>& test) {
    // Seeds 1 to 99999 are tried in order, so the same seed is found on each run and a test's
    // draws can be repeated.
    for (int seed = 1; seed < 100000; ++seed) {
        GameRandom random(seed);
        // The test may draw from this generator and so move it on. The caller therefore gets the
        // seed back, not the generator, and builds a new one that stands at its first draw.
        if (test(random))
            return seed;
    }
    // A non-fatal failure, since the function returns a value. The test is marked failed and
    // carries on with seed 1.
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Takes one float from the generator and checks it against a half-open range. 0.8 lies in [0.8,
// 0.81) but not in [0.79, 0.8), so neighbouring ranges never share a value.
bool FirstFloatIn(GameRandom& random, float lo, float hi) {
    float f = random.NextFloat(0.0f, 1.0f);
    return f >= lo && f < hi;
}

class Quests : public BoardFixture {
protected:
    // A board of the given tiles with quests, its generator from the seed, and the saved
    // quests shown and taken over (so nothing is drawn yet).
    void Board(const std::vector<eng::Int3>& cells, int seed,
               const std::vector<SaveQuest>& saved = {}) {
        // Tests call this in loops, so the tiles of the last round have to go before the new ones
        // are made.
        board->ClearGrid();
        for (const eng::Int3& cell : cells)
            board->CreateTile(cell);
        board->GridGenerateBorders();
        board->SetRandom(GameRandom(seed));
        // The markers must stand on their tiles before the manager starts, because it is handed
        // the same saved list and takes over what is shown.
        for (const SaveQuest& quest : saved)
            board->GetTileFromPosition(quest.position.ToCell())
                ->SpawnQuest(quest.tier, quest.type, &database);
        // Without saved quests the manager gets a null pointer, not an empty list. Tests that need
        // an exact draw then set the generator again after this call.
        board->InitializeQuestManager(true, saved.empty() ? nullptr : &saved);
    }

    // Cells come column by column: Rect(2, 2) gives (0,0), (0,1), (1,0), (1,1).
    static std::vector<eng::Int3> Rect(int w, int h) {
        std::vector<eng::Int3> cells;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                cells.push_back({x, y, 0});
        return cells;
    }

    // Dereferences without a check, so it may be called only once a quest manager exists, which
    // Board and InitializeGrid see to here.
    GameQuestManager& Manager() { return *board->QuestManager(); }

    // Every marker the tiles show is listed, once, and nothing else is.
    void ExpectListedAreShown() {
        // Markers are compared by address. A multiset keeps repeats, so a marker listed twice but
        // shown once makes the two sides differ.
        std::multiset<const GameQuestItem*> shown;
        for (const auto& entry : board->Tiles()) {
            if (entry.Present() && entry.tile->HasQuest())
                shown.insert(entry.tile->SpawnedQuest());
        }
        std::multiset<const GameQuestItem*> listed(Manager().Quests().begin(),
                                                   Manager().Quests().end());
        EXPECT_EQ(listed, shown);
        // Catches what the comparison above lets through: one marker both listed twice and shown
        // by two tiles.
        EXPECT_EQ(std::set<const GameQuestItem*>(listed.begin(), listed.end()).size(),
                  listed.size());
    }
};

TEST_F(Quests, TheAverageTierRoundsUpAndIsZeroWithoutItems) {
    Board(Rect(4, 1), 1);
    EXPECT_EQ(Manager().GetAverageTier(), 0);
    // The tiers 0, 0, 1 and 2 add up to 3 over four items. Whole-number division would give 0
    // here.
    PutAll({{0, 0, V, 0}, {1, 0, V, 0}, {2, 0, O, 1}, {3, 0, V, 2}});
    EXPECT_EQ(Manager().GetAverageTier(), 1);  // 0.75
}

// One forced draw: the kind, the average tier handed in, the range the offset float must fall in,
// and the tier that has to come out.
struct DrawCase {
    std::string name;
    std::optional<GameItemType> forced;
    int average;
    // Where the offset draw lands.
    float lo, hi;
    GameTier tier;
};

class QuestDraws : public Quests, public testing::WithParamInterface<DrawCase> {};

TEST_P(QuestDraws, ScaleOffsetAndCapTheTier) {
    const DrawCase& c = GetParam();
    // With the kind forced, no float is spent on choosing it, so the first one drawn decides the
    // offset.
    int seed = FindSeed([&](GameRandom& r) { return FirstFloatIn(r, c.lo, c.hi); });
    Board(Rect(1, 1), 1);
    // Set again after Board, so that GetQuests starts at the seed's first float whatever the setup
    // has drawn.
    board->SetRandom(GameRandom(seed));
    GameQuestManager::QuestDraw draw = Manager().GetQuests(c.average, c.forced);
    EXPECT_EQ(draw.first, c.tier);
    // The kind is dereferenced unchecked, so a case added to the table must force one.
    EXPECT_EQ(draw.second, *c.forced);
}

// The four ranges stand for offsets of -1, 0, +1 and +2. Village average 3 in [0.08, 0.7) gives 3
// + 1 = 4, and 6 + 2 = 8 is cut to 7. Obstacle averages are scaled down first: 5 becomes 2, and
// the offset -1 makes it 1. Village results below 1 are raised to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestDraws,
    testing::Values(DrawCase{"ObstacleAverage5ScalesTo2Minus1", O, 5, 0.0f, 0.03f, T(1)},
                    DrawCase{"ObstacleAverage5ScalesTo2", O, 5, 0.03f, 0.08f, T(2)},
                    DrawCase{"ObstacleAverage2ScalesTo1", O, 2, 0.03f, 0.08f, T(1)},
                    DrawCase{"ObstacleCappedAt2", O, 9, 0.7f, 1.0f, T(2)},
                    DrawCase{"VillageNeverTier0", V, 0, 0.0f, 0.03f, T(1)},
                    DrawCase{"VillageOffset0RaisedTo1", V, 0, 0.03f, 0.08f, T(1)},
                    DrawCase{"VillageOffsetPlus1", V, 3, 0.08f, 0.7f, T(4)},
                    DrawCase{"VillagePlus2", V, 0, 0.7f, 1.0f, T(2)},
                    DrawCase{"VillageCappedAt7", V, 6, 0.7f, 1.0f, T(7)}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

TEST_F(Quests, AnUnforcedDrawIsAVillageBelowFourFifths) {
    // The two seeds sit just below and just above 0.8, which pins the threshold closely. Unforced,
    // the first float picks the kind.
    int village = FindSeed([](GameRandom& r) { return FirstFloatIn(r, 0.79f, 0.8f); });
    int obstacle = FindSeed([](GameRandom& r) { return FirstFloatIn(r, 0.8f, 0.81f); });
    Board(Rect(1, 1), 1);
    board->SetRandom(GameRandom(village));
    EXPECT_EQ(Manager().GetQuests(0, std::nullopt).second, V);
    board->SetRandom(GameRandom(obstacle));
    EXPECT_EQ(Manager().GetQuests(0, std::nullopt).second, O);
}

TEST_F(Quests, ANewFourByFourBoardAsksForOneVillageOrAnObstacleAndAVillageOnEdgeTiles) {
    std::set<std::size_t> counts;
    for (int seed = 1; seed <= 60; ++seed) {
        board->ClearGrid();
        // Objects given to Destroy live until the frame ends, so one frame passes before the next
        // board is built.
        harness.StepFrames(1);
        board->InitializeGrid({4, 4}, true, seed);
        const auto& quests = Manager().Quests();
        counts.insert(quests.size());
        std::set<const GameGridTile*> tiles;
        int villages = 0;
        for (const GameQuestItem* quest : quests) {
            // A marker is a child of its tile's object, so the tile is found through the parent.
            auto* tile = quest->gameObject().Parent()->GetComponent<GameGridTile>();
            ASSERT_NE(tile, nullptr);
            tiles.insert(tile);
            // In a 4 by 4 board the inner cells have both coordinates in 1 to 2: (1,2) is inner,
            // (0,2) is on the edge.
            bool inner =
                tile->key.x >= 1 && tile->key.x <= 2 && tile->key.y >= 1 && tile->key.y <= 2;
            EXPECT_FALSE(inner) << "seed " << seed;
            EXPECT_NE(quest->questTier, T(0));
            villages += quest->questType == V;
        }
        // Fewer tiles than quests would mean that two quests share a tile.
        EXPECT_EQ(tiles.size(), quests.size());
        if (quests.size() == 1)
            EXPECT_EQ(villages, 1) << "seed " << seed;
        else
            EXPECT_TRUE(quests.size() == 2 && villages == 1 && quests[0]->questType == O)
                << "seed " << seed;
    }
    // Comparing the whole set demands that sizes 1 and 2 both turned up over the 60 seeds, and no
    // other size.
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2})) << "both outcomes seen";
}

TEST_F(Quests, AQuestOnASameKindItemIsRaisedOneOrTwoAboveIt) {
    for (int seed = 1; seed <= 40; ++seed) {
        for (GameItemType held : {V, O}) {
            Board(Rect(1, 1), seed);
            // On a single tile, a quest already showing would leave no candidate, so the list is
            // emptied before the draw under test.
            Manager().ResetQuests();
            Put(0, 0, held, 3);
            board->SetRandom(GameRandom(seed));
            Manager().GenerateQuests(true);
            ASSERT_EQ(Manager().Quests().size(), 1u);
            const GameQuestItem* quest = Manager().Quests()[0];
            int tier = static_cast<int>(quest->questTier);
            // The item's tier 3 is also the average. A village draw alone could give 2 to 5, so
            // seeing only 4 or 5 shows the raise above the item.
            if (quest->questType == held && held == V) {
                EXPECT_TRUE(tier == 4 || tier == 5) << "seed " << seed << " tier " << tier;
            } else if (quest->questType == held) {
                // An unraised obstacle stops at 2, so 4 can only come from the raise: 3 + 1 is 4,
                // and 3 + 2 is cut to 4.
                EXPECT_EQ(tier, 4) << "obstacles stop at 4, seed " << seed;
            } else if (quest->questType == O) {
                EXPECT_LE(tier, 2) << "not raised over a village, seed " << seed;
            } else {
                // The plain village draw reaches at most 3 + 2 = 5.
                EXPECT_LE(tier, 5) << "not raised over an obstacle, seed " << seed;
            }
            board->ClearGrid();
            harness.StepFrames(1);
        }
    }
}

TEST_F(Quests, ATopUpLeavesTilesShowingAQuestAlone) {
    // Seeds whose draw would land on the corner that already shows the open quest.
    for (int seed : {9, 19, 29}) {
        // The open quest is a village, so a drawn obstacle brings no third quest and the count
        // stays at two.
        Board(Rect(5, 4), seed, {{CustomInt3(0, 0, 0), T(3), V}});
        ASSERT_EQ(Manager().Quests().size(), 1u);
        GameQuestItem* open = Manager().Quests()[0];
        // Twenty tiles want two quests: one more is drawn, on another tile.
        Manager().GenerateQuests(false);
        ASSERT_EQ(Manager().Quests().size(), 2u) << "seed " << seed;
        EXPECT_EQ(Manager().Quests()[0], open);
        EXPECT_EQ(Tile(0, 0)->SpawnedQuest(), open);
        // A tile reuses its marker when a quest is spawned on it again, so the same address proves
        // little. An overwritten quest would show in its tier or kind.
        EXPECT_EQ(open->questTier, T(3)) << "seed " << seed;
        EXPECT_EQ(open->questType, V);
        ExpectListedAreShown();
        board->ClearGrid();
        harness.StepFrames(1);
    }
}

TEST_F(Quests, ANewGamesDrawWithEveryCandidateShowingAQuestDrawsNothing) {
    // Tier 9 is above the 7 where village draws stop, so a redraw could not leave it in place by
    // chance.
    Board(Rect(1, 1), 3, {{CustomInt3(0, 0, 0), T(9), V}});
    ASSERT_EQ(Manager().Quests().size(), 1u);
    GameQuestItem* marker = Manager().Quests()[0];
    const auto before = board->Random()->GetState();
    Manager().GenerateQuests(true);
    ASSERT_EQ(Manager().Quests().size(), 1u);
    EXPECT_EQ(Manager().Quests()[0], marker);
    EXPECT_EQ(marker->questTier, T(9));
    EXPECT_EQ(board->Random()->GetState(), before) << "no candidate, no draw";
    ExpectListedAreShown();
}

TEST_F(Quests, FinishingOnACornerGrowsTheSidesFirstThenTheDiagonal) {
    for (int k : {2, 3}) {
        // The growth count is the first thing drawn when the quest finishes, so this seed makes
        // the board grow by exactly k tiles.
        int seed = FindSeed([k](GameRandom& r) { return r.NextRange(2, 4) == k; });
        Board(Rect(4, 4), seed, {{CustomInt3(0, 0, 0), T(2), V}});
        events.Add("--");
        board->FinishQuest(Tile(0, 0));
        const int size = 16 + k;
        ASSERT_EQ(static_cast<int>(board->Tiles().size()), size);
        // New tiles are appended after the 16 old ones, so their indexes show the order of growth.
        // Corner (0,0) has two free sides, and only a third tile goes to a diagonal.
        EXPECT_EQ(board->Tiles()[16].key, eng::Int3(0, -1, 0));
        EXPECT_EQ(board->Tiles()[17].key, eng::Int3(-1, 0, 0));
        if (k == 3) {
            EXPECT_EQ(board->Tiles()[18].key, eng::Int3(1, -1, 0));
        }
        EXPECT_EQ(board->Tiles()[16].tile->gameObject().Name(), "Tile_0_-1");
        EXPECT_FALSE(Tile(0, 0)->HasQuest());
        // The size is reported last, after the quest: with k = 2 the log ends in "Quest",
        // "BoardSize 18".
        EXPECT_EQ(events.Lines().back(), "BoardSize " + std::to_string(size));
        EXPECT_EQ(events.Lines()[events.Lines().size() - 2], "Quest");
        ExpectListedAreShown();
        board->ClearGrid();
        harness.StepFrames(1);
    }
}

TEST_F(Quests, AQuestWithNoFreeCellAroundStillDrawsTheGrowth) {
    board->SetRandom(GameRandom(17));
    BuildRect(3, 3);
    Tile(1, 1)->SpawnQuest(T(2), V, &database);
    // A second generator with the same seed makes one growth draw. Equal states at the end mean
    // the board made that draw and no other.
    GameRandom expected(17);
    expected.NextRange(2, 4);
    board->FinishQuest(Tile(1, 1));  // no quest manager: the growth draw is the only one
    EXPECT_EQ(board->Tiles().size(), 9u);
    EXPECT_EQ(board->Random()->GetState(), expected.GetState());
}

TEST_F(Quests, NineteenTilesGrowingToTwentyOneDrawTwoQuests) {
    std::vector<eng::Int3> cells = Rect(4, 4);
    // Adds three cells of a fifth column: 16 + 3 = 19, one short of the twenty that want two
    // quests.
    cells.insert(cells.end(), {{4, 0, 0}, {4, 1, 0}, {4, 2, 0}});
    int seed = FindSeed([](GameRandom& r) { return r.NextRange(2, 4) == 2; });
    Board(cells, seed, {{CustomInt3(4, 1, 0), T(3), V}});
    ASSERT_EQ(board->Tiles().size(), 19u);
    board->FinishQuest(board->GetTileFromPosition({4, 1, 0}));
    EXPECT_EQ(board->Tiles().size(), 21u);
    // Around (4,1) the only free side is (5,1), so the second new tile has to take a diagonal,
    // here (5,2).
    EXPECT_TRUE(board->GetTileFromPosition({5, 1, 0}));
    EXPECT_TRUE(board->GetTileFromPosition({5, 2, 0}));
    const auto& quests = Manager().Quests();
    EXPECT_GE(quests.size(), 2u);
    int villages = 0;
    for (const GameQuestItem* quest : quests)
        villages += quest->questType == V;
    EXPECT_EQ(quests.size(), villages == 0 ? 3u : 2u);
    ExpectListedAreShown();
}

TEST_F(Quests, OnlyObstacleQuestsBringAnExtraVillageQuest) {
    for (GameItemType open : {O, V}) {
        for (int seed = 1; seed <= 40; ++seed) {
            // On an inner tile, which no new quest can take over.
            Board(Rect(5, 4), seed, {{CustomInt3(1, 1, 0), T(1), open}});
            Manager().GenerateQuests(false);
            const auto& quests = Manager().Quests();
            ASSERT_GE(quests.size(), 2u);
            // Entry 0 is the saved quest and entry 1 the new draw. A third quest follows only when
            // both are obstacles.
            const bool drewObstacle = quests[1]->questType == O;
            std::size_t expected = (open == O && drewObstacle) ? 3u : 2u;
            EXPECT_EQ(quests.size(), expected) << "seed " << seed;
            if (expected == 3u) {
                EXPECT_EQ(quests[2]->questType, V);
            }
            board->ClearGrid();
            harness.StepFrames(1);
        }
    }
}

TEST_F(Quests, AMarkersRecordLeavesThePositionForTheSaver) {
    Board(Rect(2, 2), 1);
    GameQuestItem* marker = Tile(1, 1)->SpawnQuest(T(2), O, &database);
    SaveQuest data = marker->GetQuestData();
    // The marker stands on (1,1) yet reports (0,0,0), so whoever saves it must fill in the cell.
    EXPECT_EQ(data.position, CustomInt3(0, 0, 0));
    EXPECT_EQ(data.tier, T(2));
    EXPECT_EQ(data.type, O);
}

}  // namespace
}  // namespace board_test

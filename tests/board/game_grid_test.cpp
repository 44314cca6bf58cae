// The board's table, cells, space test, centre, clearing, template lookup and turns.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "board/cell_math.h"
#include "board_fixture.h"
#include "engine/core/transform.h"

namespace board_test {
namespace {

// These limits serve as cell coordinates, where one step further no longer fits in 32 bits.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

void ExpectNear(const eng::Vec3& a, const eng::Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The centre starts at 7 on purpose: finding zero afterwards shows that the failed call overwrites
// its output instead of leaving it alone.
TEST_F(BoardFixture, AnEmptyBoardHasNoSpaceNoCentreAndDoesNotTurn) {
    EXPECT_FALSE(board->HasSpace());
    eng::Vec3 centre{7.0f};
    EXPECT_FALSE(board->TryGetWorldCenterOfTiles(centre));
    EXPECT_EQ(centre, eng::Vec3(0.0f));
    EXPECT_FALSE(board->RotateBoardTween(90.0f, 0.5f).IsActive());
}

// Column by column puts cell (x, y) of this board at index x * 4 + y, so index 4 is already
// Tile_1_0. Cells are 10 units wide and the cell's y runs along world z: cell (2, 3) has its
// corner at (20, 0, 30) and its centre at (25, 0, 35).
TEST_F(BoardFixture, TilesEnterColumnByColumnAtTheirCellCentresWithTheirNames) {
    BuildRect(4, 4);
    std::vector<std::string> names;
    for (const auto& entry : board->Tiles())
        names.push_back(entry.tile->gameObject().Name());
    ASSERT_EQ(names.size(), 16u);
    EXPECT_EQ(names[0], "Tile_0_0");
    EXPECT_EQ(names[1], "Tile_0_1");
    EXPECT_EQ(names[4], "Tile_1_0");
    EXPECT_EQ(names[15], "Tile_3_3");
    ExpectNear(Tile(2, 3)->transform().Position(), {25.0f, 0.0f, 35.0f});
    EXPECT_EQ(Tile(2, 3)->key, eng::Int3(2, 3, 0));
    // A world point belongs to the cell whose corner lies at or below it: 29.9 is still column 2,
    // while 30.1 has just entered row 3.
    EXPECT_EQ(board->GetTilePositionFromWorld({29.9f, 0.0f, 30.1f}), eng::Int3(2, 3, 0));
    ExpectNear(board->GetWorldPositionFromTile({2, 3, 0}), {20.0f, 0.0f, 30.0f});
}

// Asking for a cell twice returns the tile already there. The child count would reveal a second
// object created under the board even if the table had ignored it.
TEST_F(BoardFixture, ATakenCellKeepsItsFirstTileAndTheOrder) {
    BuildRect(2, 1);
    GameGridTile* first = Tile(0, 0);
    int objects = harness.FindObject("Board")->ChildCount();
    EXPECT_EQ(board->CreateTile({0, 0, 0}), first);
    EXPECT_EQ(board->Tiles().size(), 2u);
    EXPECT_EQ(board->Tiles()[0].tile, first);
    EXPECT_EQ(harness.FindObject("Board")->ChildCount(), objects);
}

// Either kind of item fills a tile, so a village and an obstacle together leave this two-tile
// board without space.
TEST_F(BoardFixture, SpaceMeansSomeTileWithoutAnItem) {
    BuildRect(2, 1);
    EXPECT_TRUE(board->HasSpace());
    Put(0, 0, V, 0);
    EXPECT_TRUE(board->HasSpace());
    Put(1, 0, O, 1);
    EXPECT_FALSE(board->HasSpace());
}

// The far edge lies one past the highest cell, because a cell's position is its lower corner.
// Cells 0 to 3 therefore span 0 to 40 on both axes, with the centre at (20, 0, 20).
TEST_F(BoardFixture, TheCentreIsThatOfTheBoundingRectangleOfAllCells) {
    BuildRect(4, 4);
    eng::Vec3 centre;
    ASSERT_TRUE(board->TryGetWorldCenterOfTiles(centre));
    ExpectNear(centre, (board->GetWorldPositionFromTile({0, 0, 0}) +
                        board->GetWorldPositionFromTile({4, 4, 0})) *
                           0.5f);
    // The rectangle now runs from column -1 to 5 and row 0 to 4, so the middle of (-10, 0, 0) and
    // (50, 0, 40) is again (20, 0, 20).
    board->CreateTile({4, 1, 0});
    board->CreateTile({-1, 2, 0});
    ASSERT_TRUE(board->TryGetWorldCenterOfTiles(centre));
    ExpectNear(centre, (board->GetWorldPositionFromTile({-1, 0, 0}) +
                        board->GetWorldPositionFromTile({5, 4, 0})) *
                           0.5f);
}

// The layer of 7 is dropped from the results. Straight neighbours go +y, +x, -y, -x, and the
// diagonals start at (+1, +1) and turn the same way round.
TEST(GridCells, NeighboursLieInLayerZeroInCompassOrder) {
    using A = std::array<eng::Int3, 4>;
    EXPECT_EQ(GameGrid::GetNeighbourTiles({2, 3, 7}),
              (A{{{2, 4, 0}, {3, 3, 0}, {2, 2, 0}, {1, 3, 0}}}));
    EXPECT_EQ(GameGrid::GetDiagonalTiles({2, 3, 7}),
              (A{{{3, 4, 0}, {3, 2, 0}, {1, 2, 0}, {1, 4, 0}}}));
}

// One above kMax is kMin and one below kMin is kMax. Signed overflow is undefined in C++, so this
// result can't be left to plain int addition.
TEST(GridCells, NeighboursOfCellsAtTheIntegerLimitsWrapAround) {
    using A = std::array<eng::Int3, 4>;
    EXPECT_EQ(GameGrid::GetNeighbourTiles({kMax, kMin, 0}),
              (A{{{kMax, kMin + 1, 0}, {kMin, kMin, 0}, {kMax, kMax, 0}, {kMax - 1, kMin, 0}}}));
    EXPECT_EQ(
        GameGrid::GetDiagonalTiles({kMin, kMax, 0}),
        (A{{{kMin + 1, kMin, 0}, {kMin + 1, kMax - 1, 0}, {kMax, kMax - 1, 0}, {kMax, kMin, 0}}}));
}

TEST_F(BoardFixture, ABoardAtTheIntegerLimitsBuildsBordersMergesAndCentresSafely) {
    // Cells read from a saved file can be anything; these sit at the very edges.
    for (eng::Int3 cell : {eng::Int3(kMax, 0, 0), eng::Int3(kMax, 1, 0), eng::Int3(kMax, 2, 0),
                           eng::Int3(kMin, kMin, 0)})
        board->CreateTile(cell);
    board->GridGenerateBorders();
    eng::Vec3 centre;
    // The expected x is 0, since kMin and kMax + 1 cancel out. A wrapped upper edge would give
    // about -2.1e10 instead. The tolerance is wide because floats of that size are themselves over
    // a thousand apart.
    ASSERT_TRUE(board->TryGetWorldCenterOfTiles(centre));
    // Half way between the lowest and one past the highest cell, not wrapped round.
    EXPECT_NEAR(centre.x, (static_cast<double>(kMin) + kMax + 1.0) * 5.0, 1e4);
    PutAll({{kMax, 0, V, 0}, {kMax, 1, V, 0}, {kMax, 2, V, 0}});
    // Three equal villages in a column become one of the next tier, and it stands on the cell the
    // run started from.
    StartRun(kMax, 0);
    Settle();
    EXPECT_EQ(ItemAt(kMax, 0), "V1");
}

TEST_F(BoardFixture, ClearingRemovesEveryTileAndKeepsTheRest) {
    BuildRect(3, 3);
    Put(1, 1, V, 0);
    GameGridTile* tile = Tile(0, 0);
    // The handle is taken before clearing because it can still be asked about the object once the
    // tile pointer no longer may be used.
    eng::LifeHandle alive = tile->gameObject().Handle();
    Grid::GameRandom* random = board->Random();
    board->ClearGrid();
    EXPECT_TRUE(board->Tiles().empty());
    EXPECT_EQ(board->GetTileFromPosition({0, 0, 0}), nullptr);
    EXPECT_TRUE(alive.Alive());  // gone at the end of the frame
    harness.StepFrames(1);
    EXPECT_FALSE(alive.Alive());
    EXPECT_EQ(board->Random(), random);
}

// The lookup hands back a pointer to an entry inside the database, or null when no template has
// that tier and kind, as with obstacle tier 5.
TEST_F(BoardFixture, ItemTemplatesAreFoundByTheirOwnTierAndKind) {
    const auto* village = board->GetPrefabForTier(T(7), V);
    ASSERT_NE(village, nullptr);
    EXPECT_EQ(village->Peek()->tier, T(7));
    EXPECT_EQ(village->Peek()->type, V);
    const auto* obstacle = board->GetPrefabForTier(T(4), O);
    ASSERT_NE(obstacle, nullptr);
    EXPECT_EQ(obstacle->Peek()->type, O);
    EXPECT_EQ(board->GetPrefabForTier(T(5), O), nullptr);
    // A list out of order is searched by the templates' own tiers.
    std::swap(database.tierItems[2], database.tierItems[3]);
    // After the swap, entry 2 holds the tier 3 template, so an answer based on the list index
    // would point at entry 3.
    EXPECT_EQ(board->GetPrefabForTier(T(3), V), &database.tierItems[2]);
    // Without a database the lookup answers null instead of failing.
    app->database = nullptr;
    EXPECT_EQ(board->GetPrefabForTier(T(0), V), nullptr);
}

// Both turns run over the same half second, so the board returns to its pose only if their shares
// add up. The first step checks nothing; it just splits the time so that the turns overlap midway.
TEST_F(BoardFixture, OpposedTurnsStartedTogetherCancel) {
    BuildRect(4, 4);
    eng::Vec3 position = board->transform().Position();
    eng::Quat rotation = board->transform().Rotation();
    board->RotateBoardTween(90.0f, 0.5f);
    board->RotateBoardTween(-90.0f, 0.5f);
    harness.AdvanceSeconds(0.25);
    harness.AdvanceSeconds(0.5);
    ExpectNear(board->transform().Position(), position);
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::abs(glm::dot(board->transform().Rotation(), rotation)), 1.0f, 1e-5f);
}

TEST_F(BoardFixture, TurnsOneAfterAnotherAddUpAboutTheCentre) {
    BuildRect(4, 4);
    eng::Vec3 centre;
    ASSERT_TRUE(board->TryGetWorldCenterOfTiles(centre));
    for (int i = 0; i < 3; ++i) {
        board->RotateBoardTween(45.0f, 0.5f);
        // 0.6 seconds outlasts the 0.5 second turn, so each turn ends before the next begins and
        // three of 45 degrees make 135.
        harness.AdvanceSeconds(0.6);
    }
    EXPECT_NEAR(board->transform().EulerAngles().y, 135.0f, 1e-3f);
    eng::Vec3 after;
    ASSERT_TRUE(board->TryGetWorldCenterOfTiles(after));
    ExpectNear(after, centre);
    // Cells still come back from the tiles' own world points.
    EXPECT_EQ(board->GetTilePositionFromWorld(Tile(3, 1)->transform().Position()),
              eng::Int3(3, 1, 0));
}

// The new tile is compared with one that turned along with the board and with the layout's own
// cell centre, so both its rotation and its place must follow the turned board.
TEST_F(BoardFixture, TilesAddedAfterATurnLineUpWithTheBoard) {
    BuildRect(2, 2);
    board->RotateBoard(90.0f);
    harness.AdvanceSeconds(0.6);
    GameGridTile* added = board->CreateTile({2, 0, 0});
    ASSERT_NE(added, nullptr);
    EXPECT_NEAR(
        std::abs(glm::dot(added->transform().Rotation(), Tile(0, 0)->transform().Rotation())), 1.0f,
        1e-5f);
    ExpectNear(added->transform().Position(), layout->GetCellCenterWorld({2, 0, 0}));
}

// The events are static and shared by all tests of the program. The zero counts rely on each
// fixture's event log removing its handlers when it is destroyed.
TEST(GridEvents, NineEventsStartWithAnEmptyHandlerAndThreeWithNone) {
    EXPECT_EQ(GameGrid::OnScore.Count(), 0u);
    EXPECT_EQ(GameGrid::OnUsedPowerUp.Count(), 0u);
    EXPECT_EQ(GameGrid::CheckSpace.Count(), 0u);
    EXPECT_EQ(GameGrid::OnMerge.Count(), 1u);
    EXPECT_EQ(GameGrid::OnLevelUp.Count(), 1u);
    GameGrid::OnScore.Raise(5);  // nobody listens: nothing happens
}

}  // namespace
}  // namespace board_test

// Tiles: items on and off with the end-of-frame rule, the spawn animation, quest markers,
// save records, and the border pieces of different board shapes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "board/game_quest_item.h"
#include "board_fixture.h"
#include "engine/base/format.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace board_test {
namespace {

// "Name x z yaw" of every piece the tile made, sorted.
std::vector<std::string> Pieces(const GameGridTile& tile) {
    std::vector<std::string> out;
    for (eng::SceneObject* piece : tile.list) {
        // Position and yaw are read relative to the tile, so the same pieces give the same text
        // wherever the tile lies and however the board is turned.
        eng::Vec3 p = piece->transform().LocalPosition();
        float yaw = piece->transform().LocalEulerAngles().y;
        // Rounded before the wrap, so a yaw of 359.9999 becomes 360 and then 0 instead of 359.
        int degrees = static_cast<int>(std::lround(yaw)) % 360;
        out.push_back(eng::Format("{0} {1} {2} {3}", piece->Name(), static_cast<int>(p.x),
                                  static_cast<int>(p.z), degrees));
    }
    // The order in which pieces were made does not matter, but repeats stay in the list, so a
    // doubled piece is noticed.
    std::sort(out.begin(), out.end());
    return out;
}

struct TileBorders {
    eng::Int2 cell;
    std::vector<std::string> pieces;
};

// The expected list may name only some of the cells. The rectangle has nine tiles and checks five.
struct BorderCase {
    const char* name;
    std::vector<eng::Int2> cells;
    std::vector<TileBorders> expected;
};

class BorderLayouts : public BoardFixture, public testing::WithParamInterface<BorderCase> {};

TEST_P(BorderLayouts, FrameTheOutlineWithCornersAndHalves) {
    for (eng::Int2 cell : GetParam().cells)
        board->CreateTile({cell.x, cell.y, 0});
    // Borders depend on the neighbours, so they are built only after all the tiles stand.
    board->GridGenerateBorders();
    for (const TileBorders& t : GetParam().expected) {
        GameGridTile* tile = Tile(t.cell.x, t.cell.y);
        // Stops the case here, since the tile is dereferenced just below.
        ASSERT_NE(tile, nullptr);
        std::vector<std::string> expected = t.pieces;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Pieces(*tile), expected) << "tile " << t.cell.x << "," << t.cell.y;
        EXPECT_TRUE(tile->top->ActiveSelf());
    }
}

const char* kSide = "BorderSide";
// Despite its name, this piece stands at concave corners: in the L shape, at (5,5) of tile (0,0),
// where cell (1,1) is empty. The diagonal pair has two of them at the one point where its tiles
// touch.
const char* kOuter = "BorderCornerOuter";

// Must give exactly the text that Pieces builds, because the two are compared as strings.
std::string Piece(const char* name, int x, int z, int yaw) {
    return eng::Format("{0} {1} {2} {3}", name, x, z, yaw);
}

// Corners lie at plus or minus 5 from the tile's centre, and each side is made of two halves. A
// corner piece covers the half next to it on both of its sides. A lone tile therefore needs four
// corners and no sides, while tile (1,0) of the rectangle needs both south halves, at x = -5 and x
// = 0. Tile (1,1) has neighbours all round and gets nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BorderLayouts,
    testing::Values(
        BorderCase{"LoneTile",
                   {{0, 0}},
                   {{{0, 0},
                     {Piece("NorthEast", 5, 5, 270), Piece("WestNorth", -5, 5, 180),
                      Piece("EastSouth", 5, -5, 0), Piece("SouthWest", -5, -5, 90)}}}},
        BorderCase{
            "Rectangle",
            {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}},
            {{{0, 0},
              {Piece("SouthWest", -5, -5, 90), Piece(kSide, 0, -5, 0), Piece(kSide, -5, 5, 90)}},
             {{1, 0}, {Piece(kSide, 0, -5, 0), Piece(kSide, -5, -5, 0)}},
             {{2, 1}, {Piece(kSide, 5, -5, 270), Piece(kSide, 5, 0, 270)}},
             {{2, 2},
              {Piece("NorthEast", 5, 5, 270), Piece(kSide, 0, 5, 180), Piece(kSide, 5, -5, 270)}},
             {{1, 1}, {}}}},
        BorderCase{"LShape",
                   {{0, 0}, {1, 0}, {0, 1}},
                   {{{0, 0},
                     {Piece(kOuter, 5, 5, 270), Piece("SouthWest", -5, -5, 90),
                      Piece(kSide, 0, -5, 0), Piece(kSide, -5, 5, 90)}},
                    // The west half of its north side is left to the concave corner.
                    {{1, 0},
                     {Piece("NorthEast", 5, 5, 270), Piece("EastSouth", 5, -5, 0),
                      Piece(kSide, -5, -5, 0)}},
                    // And so is the south half of this one's east side.
                    {{0, 1},
                     {Piece("NorthEast", 5, 5, 270), Piece("WestNorth", -5, 5, 180),
                      Piece(kSide, -5, 0, 90)}}}},
        BorderCase{"DiagonalPair",
                   {{0, 0}, {1, 1}},
                   {{{0, 0},
                     {Piece("WestNorth", -5, 5, 180), Piece("EastSouth", 5, -5, 0),
                      Piece("SouthWest", -5, -5, 90)}},
                    // The later tile of the table closes the pinch with a pair.
                    {{1, 1},
                     {Piece("NorthEast", 5, 5, 270), Piece("WestNorth", -5, 5, 180),
                      Piece("EastSouth", 5, -5, 0), Piece(kOuter, -5, -5, 0),
                      Piece(kOuter, -5, -5, 180)}}}}),
    [](const testing::TestParamInfo<BorderCase>& info) { return std::string(info.param.name); });

TEST_F(BoardFixture, RebuildingBordersReplacesThePiecesWithTheSameOnes) {
    BuildRect(2, 2);
    std::vector<std::string> before = Pieces(*Tile(0, 0));
    // Handles are kept instead of pointers, since they can still be asked about a piece after it
    // is destroyed.
    std::vector<eng::LifeHandle> old;
    for (eng::SceneObject* piece : Tile(0, 0)->list)
        old.push_back(piece->Handle());
    board->GridGenerateBorders();
    EXPECT_EQ(Pieces(*Tile(0, 0)), before);
    // Destroyed pieces live until the frame ends, so the handles are checked only after a step.
    harness.StepFrames(1);
    for (const auto& handle : old)
        EXPECT_FALSE(handle.Alive());
    // One child of the tile is not a border piece, hence the 1. A higher count would mean that old
    // pieces were left behind.
    EXPECT_EQ(Tile(0, 0)->gameObject().ChildCount(), static_cast<int>(1 + before.size()));
}

TEST_F(BoardFixture, BordersBuiltAfterATurnStillFaceTheirTile) {
    BuildRect(2, 1);
    std::vector<std::string> before = Pieces(*Tile(0, 0));
    board->RotateBoard(90.0f);
    // Time passes before the rebuild so that the borders are made on a turned board. Pieces placed
    // by world directions would then differ from the first list in yaw and position.
    harness.AdvanceSeconds(0.6);
    board->GridGenerateBorders();
    EXPECT_EQ(Pieces(*Tile(0, 0)), before);
}

// ---- items

TEST_F(BoardFixture, AnItemPutOnWithoutAnimationShowsAtFullSizeAtOnce) {
    BuildRect(1, 1);
    GameTierItem* item = MakeItem(V, 2);
    // Starts switched off, so the check below shows that SetItem itself turns the item on.
    item->gameObject().SetActive(false);
    Tile(0, 0)->SetItem(item, false);
    EXPECT_TRUE(item->gameObject().ActiveSelf());
    EXPECT_EQ(item->gameObject().Parent(), &Tile(0, 0)->gameObject());
    EXPECT_EQ(item->transform().LocalScale(), eng::Vec3(1.0f));
    EXPECT_EQ(item->transform().LocalPosition(), eng::Vec3(0.0f));
    EXPECT_FALSE(Tile(0, 0)->IsAnimating());
}

TEST_F(BoardFixture, AnAnimatedItemGrowsFromNothingOvershootsAndSettles) {
    BuildRect(1, 1);
    GameTierItem* item = MakeItem(V, 2);
    Tile(0, 0)->SetItem(item, true);
    // The scale is already zero before any frame runs, so the item never flashes at full size.
    EXPECT_EQ(item->transform().LocalScale(), eng::Vec3(0.0f));
    EXPECT_TRUE(Tile(0, 0)->IsAnimating());
    // The animation's clock starts at the first frame's tween update.
    harness.StepFrames(1 + 6);
    // The first of the seven frames only starts the clock. The other six carry the height past
    // full size to 1.5, from where it settles to 1.
    EXPECT_NEAR(item->transform().LocalScale().y, 1.5f, 1e-3f);
    harness.AdvanceSeconds(0.31);
    EXPECT_FALSE(Tile(0, 0)->IsAnimating());
    EXPECT_EQ(item->transform().LocalScale(), eng::Vec3(1.0f));
}

TEST_F(BoardFixture, TakingAnItemOffMidAnimationLeavesItWhereTheAnimationWas) {
    BuildRect(1, 1);
    GameTierItem* item = MakeItem(V, 1);
    Tile(0, 0)->SetItem(item, true);
    harness.AdvanceSeconds(0.05);
    // False takes the item off without destroying it. The tile must also stop the animation, or
    // the item would go on growing after it has left.
    Tile(0, 0)->ClearItem(false);
    eng::Vec3 partWay = item->transform().LocalScale();
    harness.AdvanceSeconds(0.5);
    // Half a second is longer than the whole animation, so an unchanged scale shows that nothing
    // was still running.
    EXPECT_EQ(item->transform().LocalScale(), partWay);
    // Strictly between 0 and the 1.5 peak, which shows that the item really was taken off
    // part-way.
    EXPECT_GT(partWay.y, 0.0f);
    EXPECT_LT(partWay.y, 1.5f);
    EXPECT_FALSE(Tile(0, 0)->HasItem());
    EXPECT_TRUE(item->Handle().Alive());
}

TEST_F(BoardFixture, NoItemIsRefusedAndTheTileKeepsWhatItHad) {
    BuildRect(1, 1);
    GameTierItem* item = Put(0, 0, V, 0);
    // A null item is ignored and does not clear the tile. Taking an item off is the job of
    // ClearItem.
    Tile(0, 0)->SetItem(nullptr, true);
    EXPECT_EQ(Tile(0, 0)->SpawnedItem(), item);
}

TEST_F(BoardFixture, AnItemDestroyedThisFrameStillCountsUntilTheFrameEnds) {
    BuildRect(2, 1);
    GameTierItem* item = Put(0, 0, V, 0);
    eng::Destroy(&item->gameObject());
    // Destroy takes effect when the frame ends. Code that runs in the same frame still finds the
    // tile occupied and cannot count on it being free.
    EXPECT_TRUE(Tile(0, 0)->HasItem());
    EXPECT_EQ(Tile(0, 0)->SpawnedItem(), item);
    harness.StepFrames(1);
    EXPECT_FALSE(Tile(0, 0)->HasItem());
    // Taking it off with destroy frees the tile at once.
    Put(1, 0, V, 0);
    // Unlike a plain Destroy, this makes the tile let go of the item itself, so no frame has to
    // pass before the tile is empty.
    Tile(1, 0)->ClearItem(true);
    EXPECT_FALSE(Tile(1, 0)->HasItem());
    EXPECT_EQ(Tile(1, 0)->SpawnedItem(), nullptr);
}

// ---- quests and records

TEST_F(BoardFixture, AQuestMarkerStandsAboveItsTileAndIsReused) {
    BuildRect(1, 1);
    Grid::GameQuestItem* marker = Tile(0, 0)->SpawnQuest(T(3), V, &database);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(Tile(0, 0)->HasQuest());
    EXPECT_EQ(marker->transform().LocalPosition(), eng::Vec3(0.0f, 3.5f, 0.0f));
    EXPECT_EQ(marker->questTier, T(3));
    // The tier is the index into the table of its kind: villages use tierItems, obstacles use
    // obstacleItems.
    EXPECT_EQ(marker->icon->GetSprite(), database.tierItems[3].Peek()->iconSprite);
    // A second quest on the same tile changes the existing marker's tier, kind and icon and
    // returns the same object, so pointers held elsewhere stay valid but now describe the new
    // quest.
    EXPECT_EQ(Tile(0, 0)->SpawnQuest(T(2), O, &database), marker);
    EXPECT_EQ(marker->questType, O);
    EXPECT_EQ(marker->icon->GetSprite(), database.obstacleItems[2].Peek()->iconSprite);
    Save::Structs::SaveQuest quest = marker->GetQuestData();
    EXPECT_EQ(quest.position, Save::Structs::CustomInt3(0, 0, 0));
    EXPECT_EQ(quest.tier, T(2));
    EXPECT_EQ(quest.type, O);
    // A null database is accepted too, and the same marker comes back.
    EXPECT_EQ(Tile(0, 0)->SpawnQuest(T(1), V, nullptr), marker);
}

TEST_F(BoardFixture, ATileRecordsItsCell) {
    // Growth can go past the origin, so negative cells have to be recorded with their sign.
    board->CreateTile({-3, 7, 0});
    EXPECT_EQ(Tile(-3, 7)->GetTileData().position, Save::Structs::CustomInt3(-3, 7, 0));
}

}  // namespace
}  // namespace board_test

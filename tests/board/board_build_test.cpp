// New boards from a seed and boards restored from a saved session: tile order and names,
// starting items, determinism, and a restore that carries on exactly as the saved game would.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/game_quest_item.h"
#include "board/game_quest_manager.h"
#include "board_fixture.h"

namespace board_test {
namespace {

using Save::Structs::CustomInt3;
using Save::Structs::SaveItem;
using Save::Structs::SaveQuest;
using Save::Structs::SaveSession;
using Save::Structs::SaveTile;

// Turns the live board into values that can be compared: SessionOf gives a save record and Picture
// readable lines. Tests capture one or both, clear the board, build it again and compare.
class BoardBuild : public BoardFixture {
protected:
    // The record a save of this board would hold: tiles in table order, then what they hold.
    SaveSession SessionOf(bool hasQuests) {
        SaveSession session;
        // The rest of the config stays at its defaults, so sessions from here are for comparing
        // boards, not configs.
        session.config.hasQuests = hasQuests;
        session.randomState = board->Random()->GetState();
        for (const auto& entry : board->Tiles()) {
            GameGridTile* tile = entry.Present();
            if (!tile)
                continue;
            session.tiles.push_back(tile->GetTileData());
            if (tile->HasItem()) {
                SaveItem item = tile->SpawnedItem()->GetItemData();
                // The tile's key overwrites whatever position the item's data carried, so the
                // record says where the item stands. Quests below get the same.
                item.position = CustomInt3(tile->key);
                session.items.push_back(item);
            }
            if (tile->HasQuest()) {
                SaveQuest quest = tile->SpawnedQuest()->GetQuestData();
                quest.position = CustomInt3(tile->key);
                session.quests.push_back(quest);
            }
        }
        return session;
    }

    // Empties the board as a new game does, and lets the old tiles go.
    void Clear() {
        board->ClearGrid();
        harness.StepFrames(1);
    }

    // Every tile's cell and contents, "0,1:V2" or "0,1:" and "?V1" for a quest, in table order.
    std::vector<std::string> Picture() {
        std::vector<std::string> lines;
        for (const auto& entry : board->Tiles()) {
            GameGridTile* tile = entry.Present();
            std::string line = std::to_string(entry.key.x) + "," + std::to_string(entry.key.y) +
                               ":" + ItemAt(entry.key.x, entry.key.y);
            if (tile && tile->HasQuest()) {
                const auto* q = tile->SpawnedQuest();
                // Any quest type other than V is shown as "O".
                line += std::string("?") + (q->questType == V ? "V" : "O") +
                        std::to_string(int(q->questTier));
            }
            lines.push_back(line);
        }
        return lines;
    }

    // Also checks while counting: each item of the type must have a tier within the inclusive
    // bounds. A tier outside them fails the test but is still counted, so the caller's total is
    // not thrown off.
    int CountItems(GameItemType type, int minTier, int maxTier) {
        int count = 0;
        for (const auto& entry : board->Tiles()) {
            GameGridTile* tile = entry.Present();
            if (tile && tile->HasItem() && tile->SpawnedItem()->type == type) {
                int tier = static_cast<int>(tile->SpawnedItem()->tier);
                EXPECT_GE(tier, minTier);
                EXPECT_LE(tier, maxTier);
                ++count;
            }
        }
        return count;
    }
};

struct StartingCase {
    float columns;
    float rows;
    int tiles;
    int villages;
};

class StartingItems : public BoardBuild, public testing::WithParamInterface<StartingCase> {};

TEST_P(StartingItems, FillAThirdOfTheBoardAndTwoObstacles) {
    const StartingCase& c = GetParam();
    // Several seeds show that the counts do not depend on the draws. Clear comes first in each
    // round because the board of the round before is still standing.
    for (int seed : {1, 777, 424242}) {
        Clear();
        board->InitializeGrid({c.columns, c.rows}, false, seed);
        EXPECT_EQ(static_cast<int>(board->Tiles().size()), c.tiles);
        EXPECT_EQ(CountItems(V, 0, 2), c.villages) << "seed " << seed;
        EXPECT_EQ(CountItems(O, 0, 1), 2) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StartingItems,
                         testing::Values(StartingCase{4, 4, 16, 6}, StartingCase{5, 5, 25, 9},
                                         StartingCase{7, 7, 49, 17}, StartingCase{5, 6, 30, 10}));

// Columns run while x is below 4.5, so x goes from 0 to 4 and five columns of four rows make 20
// tiles. The table goes column by column: the tile at x, y has index x * 4 + y, so 4, 3 is the
// last, at 19.
TEST_F(BoardBuild, ANonIntegralSizeCountsColumnsAgainstTheFloat) {
    board->InitializeGrid({4.5f, 4.0f}, false, 99);
    ASSERT_EQ(board->Tiles().size(), 20u);
    EXPECT_EQ(board->Tiles()[0].key, eng::Int3(0, 0, 0));
    EXPECT_EQ(board->Tiles()[1].key, eng::Int3(0, 1, 0));
    EXPECT_EQ(board->Tiles()[4].key, eng::Int3(1, 0, 0));
    EXPECT_EQ(board->Tiles()[19].key, eng::Int3(4, 3, 0));
    EXPECT_EQ(board->Tiles()[19].tile->gameObject().Name(), "Tile_4_3");
    EXPECT_EQ(CountItems(V, 0, 2), 7);  // 0.35 x 20 = 7
}

TEST_F(BoardBuild, TheSameSeedGivesTheSameBoardQuestsAndGeneratorState) {
    board->InitializeGrid({5, 5}, true, 31337);
    std::vector<std::string> first = Picture();
    // The state is compared besides the picture because an extra draw could leave the board
    // looking the same and still change everything drawn later.
    std::vector<std::int32_t> firstState = board->Random()->GetState();
    Clear();
    board->InitializeGrid({5, 5}, true, 31337);
    EXPECT_EQ(Picture(), first);
    EXPECT_EQ(board->Random()->GetState(), firstState);
    EXPECT_EQ(board->Random()->Seed(), 31337);
    EXPECT_FALSE(board->QuestManager()->Quests().empty());
}

TEST_F(BoardBuild, StartingDrawsAlternateTileAndTemplateVillagesFirst) {
    board->InitializeGrid({4, 4}, false, 5);
    // The same draws made by hand from a fresh generator of the seed.
    Grid::GameRandom random(5);
    // Filled column by column, as the board's table is; another order would turn the same drawn
    // index into a different cell.
    std::vector<eng::Int3> free;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            free.push_back({x, y, 0});
    std::vector<std::string> expected(16);
    // One item takes two draws, first the cell and then the template, and the upper bound is
    // exclusive. With all 16 cells free, a first draw of 5 picks cell 1,1, and the next item draws
    // from 0 to 14.
    auto draw = [&](const char* kind, int pool) {
        int i = random.NextRange(0, static_cast<int>(free.size()));
        eng::Int3 cell = free[static_cast<std::size_t>(i)];
        // Erasing keeps the remaining cells in order. Filling the gap with the last cell instead
        // would send later draws elsewhere.
        free.erase(free.begin() + i);
        int t = random.NextRange(0, pool);
        expected[static_cast<std::size_t>(cell.x * 4 + cell.y)] = kind + std::to_string(t);
    };
    for (int n = 0; n < 6; ++n)
        draw("V", 3);
    for (int n = 0; n < 2; ++n)
        draw("O", 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(ItemAt(x, y), expected[static_cast<std::size_t>(x * 4 + y)]) << x << "," << y;
    // Equal states show that the board made no draws beyond these sixteen.
    EXPECT_EQ(board->Random()->GetState(), random.GetState());
}

TEST_F(BoardBuild, SeedMinusOneTakesASixDigitSeed) {
    board->InitializeGrid({4, 4}, false, -1);
    // Both bounds are inclusive, so 999999 would fail although it has six digits.
    EXPECT_GE(board->Random()->Seed(), 100000);
    EXPECT_LE(board->Random()->Seed(), 999998);
}

TEST_F(BoardBuild, WithoutVillageTemplatesTheBoardStartsEmpty) {
    database.tierItems.clear();
    board->InitializeGrid({4, 4}, false, 3);
    EXPECT_EQ(board->Tiles().size(), 16u);
    // Only the village templates were removed, yet obstacles must be missing too; the tiles are
    // still laid. The wide tier bounds keep the tier checks out of the way.
    EXPECT_EQ(CountItems(V, 0, 9) + CountItems(O, 0, 4), 0);
}

TEST_F(BoardBuild, ARestoredGrownBoardDrawsAndMergesAsTheSavedGameWould) {
    board->InitializeGrid({4, 4}, true, 2024);
    // Grow it at a corner so the tile order is no longer the plain column order.
    board->FinishQuest(Tile(0, 0));
    board->FinishQuest(Tile(3, 3));
    // Taken before playOn, which changes both the board and its generator.
    SaveSession saved = SessionOf(true);
    // If the board had not grown, its tiles would still be in plain column order and the restore
    // would prove nothing about keeping the order.
    ASSERT_GT(saved.tiles.size(), 16u);

    // The same move is played on the live board and again on the restored one. It grows the board
    // from a corner not used before, so it depends on tile order and generator state alike.
    auto playOn = [&] {
        std::vector<std::string> lines;
        board->FinishQuest(Tile(3, 0));
        lines.push_back(std::to_string(board->Tiles().size()));
        for (const auto& line : Picture())
            lines.push_back(line);
        return lines;
    };
    std::vector<std::string> uninterrupted = playOn();
    std::vector<std::int32_t> stateAfter = board->Random()->GetState();

    Clear();
    board->InitializeFromSave(saved);
    // Compared before playing on, so that a faulty restore shows up here and not just as a
    // different outcome later. The tile lists are compared in order.
    EXPECT_EQ(SessionOf(true).tiles, saved.tiles);
    EXPECT_EQ(SessionOf(true).items, saved.items);
    EXPECT_EQ(SessionOf(true).quests, saved.quests);
    EXPECT_EQ(board->QuestManager()->Quests().size(), saved.quests.size());
    EXPECT_EQ(playOn(), uninterrupted);
    EXPECT_EQ(board->Random()->GetState(), stateAfter);
}

TEST_F(BoardBuild, ARestoreKeepsBonusMarksAndSkipsWhatHasNoTileOrTemplate) {
    SaveSession session;
    session.randomState = Grid::GameRandom(8).GetState();
    for (int x = 0; x < 3; ++x)
        session.tiles.push_back({CustomInt3(x, 0, 7)});  // a stray z is ignored
    // The last three aim at 2,0, a tile that exists, so an empty tile there shows they were
    // skipped for their tier or kind and not for lack of a tile.
    session.items = {
        {CustomInt3(0, 0, 0), T(3), V, true},
        {CustomInt3(1, 0, 0), T(4), O, false},
        {CustomInt3(9, 9, 0), T(1), V, false},                             // no tile
        {CustomInt3(2, 0, 0), T(7), O, false},                             // no such obstacle
        {CustomInt3(2, 0, 0), static_cast<GameTier>(40), V, false},        // past the list
        {CustomInt3(2, 0, 0), T(1), static_cast<GameItemType>(5), false},  // no such kind
    };
    session.quests = {
        {CustomInt3(0, 0, 0), T(4), V},
        {CustomInt3(1, 0, 0), T(8), O},  // no template: no item could finish it
        {CustomInt3(5, 5, 0), T(2), V},  // no tile
    };
    session.config.hasQuests = true;
    std::vector<std::int32_t> state = session.randomState;
    board->InitializeFromSave(session);

    EXPECT_EQ(board->Tiles()[2].key, eng::Int3(2, 0, 0));
    EXPECT_EQ(ItemAt(0, 0), "V3+");
    EXPECT_EQ(ItemAt(1, 0), "O4");
    EXPECT_EQ(ItemAt(2, 0), "");
    EXPECT_TRUE(Tile(0, 0)->HasQuest());
    EXPECT_FALSE(Tile(1, 0)->HasQuest());
    // An assertion and not an expectation, because the next line reads the first quest.
    ASSERT_EQ(board->QuestManager()->Quests().size(), 1u);
    EXPECT_EQ(board->QuestManager()->Quests()[0], Tile(0, 0)->SpawnedQuest());
    // One quest out of three survived, and that is enough to keep new ones from being drawn. The
    // next test has none and does draw.
    EXPECT_EQ(board->Random()->GetState(), state) << "a restore with quests draws nothing";
}

TEST_F(BoardBuild, AnEndlessSessionSavedWithoutQuestsDrawsThemAtOnce) {
    SaveSession session;
    session.randomState = Grid::GameRandom(8).GetState();
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            session.tiles.push_back({CustomInt3(x, y, 0)});
    session.config.hasQuests = true;
    board->InitializeFromSave(session);
    EXPECT_FALSE(board->QuestManager()->Quests().empty());
    // The generator must have moved on, since the new quests are drawn from the restored state.
    EXPECT_NE(board->Random()->GetState(), session.randomState);
}

TEST_F(BoardBuild, ACorruptedStateIsRefusedBeforeTheBoardChanges) {
    SaveSession session;
    // Three numbers are no valid generator state. The session still has a tile, so the empty board
    // checked at the end shows that the state is refused before any tile is laid.
    session.randomState = {1, 2, 3};
    session.tiles.push_back({CustomInt3(0, 0, 0)});
    EXPECT_THROW(board->InitializeFromSave(session), std::runtime_error);
    EXPECT_TRUE(board->Tiles().empty());
}

TEST_F(BoardBuild, ABoardWithoutQuestsLeavesTheManagerOfAnEarlierGameAlone) {
    board->InitializeGrid({4, 4}, true, 11);
    Game::GameQuestManager* manager = board->QuestManager();
    ASSERT_NE(manager, nullptr);
    // Counted before the board is cleared. Neither the clearing nor the game without quests may
    // change this list.
    std::size_t open = manager->Quests().size();
    Clear();
    board->InitializeGrid({5, 5}, false, 11);
    EXPECT_EQ(board->QuestManager(), manager);
    EXPECT_EQ(manager->Quests().size(), open);
    Clear();
    board->InitializeGrid({4, 4}, true, 12);
    EXPECT_EQ(board->QuestManager(), manager) << "reused, not remade";
    // A quest left in the list from the first game, whose tiles have been cleared, should show up
    // here as a dead handle.
    for (Grid::GameQuestItem* quest : manager->Quests())
        EXPECT_TRUE(quest->Handle().Alive());
}

}  // namespace
}  // namespace board_test

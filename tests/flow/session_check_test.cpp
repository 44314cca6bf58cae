// The checks a saved session and a game's settings pass before a game starts on them.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "board/game_random.h"
#include "board/templates/board_templates.h"
#include "flow/game/session_check.h"
#include "framework/databases/game_resource_database.h"

namespace flow_test {
namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Save::Structs::SaveSession;

SaveSession PlayableSession() {
    SaveSession s;
    s.id = "6f1c2a9e-3b4d-4e5f-8a7b-0c1d2e3f4a5b";
    s.config.gridX = 4;
    s.config.gridY = 4;
    s.config.movePowerUps = 1;
    s.config.deletePowerUps = 2;
    s.config.levelUpPowerUps = 1;
    s.config.hasQuests = true;
    s.randomState = Grid::GameRandom(123456).GetState();
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            s.tiles.push_back({{x, y, 0}});
    }
    s.items.push_back({{1, 1, 0}, GameTier::Tier9, GameItemType::Village, true});
    s.items.push_back({{2, 1, 0}, GameTier::Tier4, GameItemType::Obstacle, false});
    s.itemQueue.push_back({{}, GameTier::Tier2, GameItemType::Village, false});
    s.quests.push_back({{3, 3, 0}, GameTier::Tier3, GameItemType::Village});
    s.powerUps = {{Grid::Enums::PowerUp::Move, 1}, {Grid::Enums::PowerUp::Delete, 2}};
    s.meter = {40.0f, 100.0f};
    s.score = 1234;
    return s;
}

struct Damage {
    const char* name;
    std::function<void(SaveSession&)> apply;
};

class DamagedSessions : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSessions, AreRefusedWithAReason) {
    SaveSession session = PlayableSession();
    GetParam().apply(session);
    std::optional<std::string> reason = Game::CheckSession(session, nullptr);
    ASSERT_TRUE(reason.has_value()) << GetParam().name;
    EXPECT_FALSE(reason->empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSessions,
    testing::Values(
        Damage{"ShortRandomState", [](SaveSession& s) { s.randomState.pop_back(); }},
        Damage{"RandomIndexPastTheTable", [](SaveSession& s) { s.randomState[1] = 56; }},
        Damage{"NoId", [](SaveSession& s) { s.id.reset(); }},
        Damage{"BlankId", [](SaveSession& s) { s.id = "  "; }},
        Damage{"NoTiles", [](SaveSession& s) { s.tiles.clear(); }},
        Damage{"ZeroColumns", [](SaveSession& s) { s.config.gridX = 0; }},
        Damage{"HugeBoard", [](SaveSession& s) { s.config.gridY = 65; }},
        Damage{"UnknownMode", [](SaveSession& s) { s.config.gameMode = 7; }},
        Damage{"VillageTier10", [](SaveSession& s) { s.items[0].tier = GameTier(10); }},
        Damage{"ObstacleTier5", [](SaveSession& s) { s.items[1].tier = GameTier::Tier5; }},
        Damage{"UnknownKind", [](SaveSession& s) { s.items[0].type = GameItemType(2); }},
        Damage{"NegativeTier", [](SaveSession& s) { s.itemQueue[0].tier = GameTier(-1); }},
        Damage{"QuestTier", [](SaveSession& s) { s.quests[0].tier = GameTier(12); }},
        Damage{"NegativeStock", [](SaveSession& s) { s.powerUps[1].amount = -3; }},
        Damage{"TileFarAway", [](SaveSession& s) { s.tiles[3].position.x = 100000; }},
        // One cell holds one tile, one item and one quest: a second one would be left
        // under the first, shown but never played or saved.
        Damage{"TwoTilesOnOneCell",
               [](SaveSession& s) {
                   s.tiles.push_back({{2, 2, 0}});
               }},
        Damage{"TwoItemsOnOneCell",
               [](SaveSession& s) {
                   s.items.push_back({{1, 1, 0}, GameTier::Tier3, GameItemType::Village, false});
               }},
        Damage{"TwoQuestsOnOneCell",
               [](SaveSession& s) {
                   s.quests.push_back({{3, 3, 0}, GameTier::Tier1, GameItemType::Obstacle});
               }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SessionCheck, APlayableSessionPasses) {
    EXPECT_EQ(Game::CheckSession(PlayableSession(), nullptr), std::nullopt);
}

TEST(SessionCheck, AnItemWithoutAModelInTheDatabaseIsRefused) {
    Vornhelm::Databases::GameResourceDatabase database;
    Grid::Templates::FillResourceDatabase(database);
    EXPECT_EQ(Game::CheckSession(PlayableSession(), &database), std::nullopt);
    database.tierItems.resize(5);
    EXPECT_TRUE(Game::CheckSession(PlayableSession(), &database).has_value());
}

// A meter that is not a number, endless or beyond what a game reaches is brought back in
// range before the session is continued; a sound one is left as it is.
TEST(SessionCheck, AMeterOutOfRangeIsBroughtBackIntoIt) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Save::Structs::SaveMeter stored;
        Save::Structs::SaveMeter continued;
        bool changed;
    };
    const Case cases[] = {
        {{40.0f, 100.0f}, {40.0f, 100.0f}, false},
        // Past its goal after a large step: the next step pays the reward.
        {{400.0f, 300.0f}, {400.0f, 300.0f}, false},
        // Stored while the meter was off, or below any goal a game has: it starts over.
        {{0.0f, 0.0f}, {0.0f, 100.0f}, true},
        {{20.0f, 50.0f}, {20.0f, 100.0f}, true},
        {{5.0f, nan}, {5.0f, 100.0f}, true},
        {{nan, 300.0f}, {0.0f, 300.0f}, true},
        // Beyond anything a game gathers: taken as a full meter.
        {{1e20f, 300.0f}, {300.0f, 300.0f}, true},
        {{inf, inf}, {10000.0f, 10000.0f}, true},
        {{-inf, -inf}, {0.0f, 100.0f}, true},
        {{-3.0f, 1e9f}, {0.0f, 10000.0f}, true},
    };
    for (const Case& c : cases) {
        Save::Structs::SaveMeter meter = c.stored;
        EXPECT_EQ(Game::ClampMeter(meter), c.changed) << c.stored.current << "/" << c.stored.goal;
        EXPECT_EQ(meter.current, c.continued.current) << c.stored.current << "/" << c.stored.goal;
        EXPECT_EQ(meter.goal, c.continued.goal) << c.stored.current << "/" << c.stored.goal;
    }
}

TEST(SessionCheck, SettingsOfANewGame) {
    Save::Structs::GameConfig config = PlayableSession().config;
    EXPECT_EQ(Game::CheckConfig(config), std::nullopt);
    config.gridX = 64;
    config.gridY = 1;
    EXPECT_EQ(Game::CheckConfig(config), std::nullopt);
    config.gridX = -4;
    EXPECT_TRUE(Game::CheckConfig(config).has_value());
}

}  // namespace
}  // namespace flow_test

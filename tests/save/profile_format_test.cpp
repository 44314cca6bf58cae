/*
 * Pins the text of a saved profile in both directions: what SerializeProfile writes, character by
 * character, and what DeserializeProfile accepts, fills in or refuses. Most reading tests go
 * through Read and then write the profile again, so a value lost on the way shows up as a
 * difference in the text. Two tables of named texts drive the rest: one whose entries must all
 * come out as the same canonical line, and one whose entries must all throw. The last tests cover
 * the cell type, its position text and the identity of sessions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "board/game_random.h"
#include "save/custom_int3_type_converter.h"
#include "save/json_document_reader.h"
#include "save/profile_codec.h"
#include "save/save_format_error.h"
#include "save_test_profiles.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Enums::PowerUp;
using Save::DeserializeProfile;
using Save::SaveFileSnapshot;
using Save::SerializeProfile;
using Save::Structs::CustomInt3;
using Save::Structs::SaveSession;
using Vornhelm::Achievements::GameAchievementData;
using Vornhelm::Achievements::Enums::AchievementType;

// For texts that must hold a profile. When there is none, the test is marked as failed with the
// text shown and goes on with an empty profile; an exception from the reader passes through and
// fails the test as well.
SaveFileSnapshot Read(const std::string& text) {
    std::optional<SaveFileSnapshot> profile = DeserializeProfile(text);
    EXPECT_TRUE(profile.has_value()) << text;
    return profile.value_or(SaveFileSnapshot{});
}

// ---- exact text

TEST(ProfileText, EmptyProfileIsTheDateAndThreeEmptyContainers) {
    SaveFileSnapshot profile;
    profile.saveDate = "2025/03/01 18:04:55";
    EXPECT_EQ(SerializeProfile(profile), R"({"saveDate":"2025/03/01 18:04:55","levelSessions":[],)"
                                         R"("achievementProgressionData":[],"scoresData":{}})");
    // A missing date is still written, as null, so the key is there in every file.
    profile.saveDate.reset();
    EXPECT_EQ(SerializeProfile(profile),
              R"({"saveDate":null,"levelSessions":[],"achievementProgressionData":[],)"
              R"("scoresData":{}})");
}

// Fills each kind of record once and compares the whole line, so a renamed, moved or dropped key
// fails here. Enumerations are written as their numbers: Tier3 as 3, Obstacle as 1, Move as 1 and
// Merge as 4.
TEST(ProfileText, EveryRecordListsItsKeysInFieldOrder) {
    SaveFileSnapshot profile;
    profile.saveDate = "2025/03/01 18:04:55";
    SaveSession s;
    s.id = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // In the order the keys are written: a 5 by 5 grid, 1 move, 2 delete, 1 level-up and 0 merge
    // power-ups, biom 3, night on, quests off and game mode 1.
    s.config = {5, 5, 1, 2, 1, 0, 3, true, false, 1};
    s.date = "2025/03/01 18:04:50";
    s.randomState = {7, 0, 21};
    s.tiles = {{CustomInt3(2, -1, 0)}};
    s.items = {{CustomInt3(2, -1, 0), GameTier::Tier3, GameItemType::Obstacle, true}};
    s.quests = {{CustomInt3(0, 4, 0), GameTier::Tier2, GameItemType::Village}};
    s.itemQueue = {{CustomInt3::Zero, GameTier::Tier1, GameItemType::Village, false}};
    s.powerUps = {{PowerUp::Move, 1}, {PowerUp::Merge, 0}};
    // Written as 0.7 and 100.0: the short form that reads back to the same float, not the longer
    // digits 0.7f has when widened to a double.
    s.meter = {0.7f, 100.0f};
    // This is 2 to the power 53, plus 1. Passed through a double it would come out as
    // 9007199254740992, so the score has to stay an integer all the way.
    s.score = 9007199254740993;  // beyond what a double holds exactly
    profile.levelSessions.push_back(s);
    GameAchievementData record(AchievementType::AllTheCombinations, 2, false);
    // The pair appears under the keys Item1 and Item2, tier first: 4 and then 1.
    record.SetItem(GameTier::Tier4, GameItemType::Obstacle);
    profile.achievementProgressionData.push_back(record);
    // The mode is a number in memory but a key in the text, so it is written in quotes as "1".
    profile.scoresData.Set(1, 120);

    EXPECT_EQ(SerializeProfile(profile),
              R"({"saveDate":"2025/03/01 18:04:55","levelSessions":[{)"
              R"("id":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
              R"("config":{"gridX":5,"gridY":5,"movePowerUps":1,"deletePowerUps":2,)"
              R"("levelUpPowerUps":1,"mergePowerUps":0,"biom":3,"night":true,"hasQuests":false,)"
              R"("gameMode":1},"date":"2025/03/01 18:04:50","randomState":[7,0,21],)"
              R"("tiles":[{"position":"x: 2 y: -1 z: 0"}],)"
              R"("items":[{"position":"x: 2 y: -1 z: 0","tier":3,"type":1,"bonus":true}],)"
              R"("quests":[{"position":"x: 0 y: 4 z: 0","tier":2,"type":0}],)"
              R"("itemQueue":[{"position":"x: 0 y: 0 z: 0","tier":1,"type":0,"bonus":false}],)"
              R"("powerUps":[{"type":1,"amount":1},{"type":4,"amount":0}],)"
              R"("meter":{"current":0.7,"goal":100.0},"score":9007199254740993}],)"
              R"("achievementProgressionData":[{"type":8,"currentValue":2,"unlocked":false,)"
              R"("items":[{"Item1":4,"Item2":1}]}],"scoresData":{"1":120}})");
}

TEST(ProfileText, TextsAreEscaped) {
    SaveFileSnapshot profile;
    // One character of each kind: a quote, a backslash, a newline and a control character with no
    // short escape. The first three take two characters each in the text and the last takes six,
    // which makes the compared start exactly 30 characters long.
    profile.saveDate = "a\"b\\c\n\x01";
    EXPECT_EQ(SerializeProfile(profile).substr(0, 30), R"({"saveDate":"a\"b\\c\n\u0001",)");
    EXPECT_EQ(Read(SerializeProfile(profile)).saveDate, profile.saveDate);
}

// Whole goals keep their ".0" and large ones are not written with an exponent. The comparisons are
// exact on purpose: the digits written must lead back to the very same float, 33.333336f included.
TEST(ProfileText, MeterGoalsKeepTheirPointAndReadBack) {
    for (float goal : {100.0f, 10000.0f, 150.5f}) {
        SaveFileSnapshot profile;
        SaveSession s;
        s.meter = {33.333336f, goal};
        profile.levelSessions.push_back(s);
        std::string text = SerializeProfile(profile);
        std::string expected = goal == 100.0f     ? R"("goal":100.0})"
                               : goal == 10000.0f ? R"("goal":10000.0})"
                                                  : R"("goal":150.5})";
        EXPECT_NE(text.find(R"("current":33.333336,)" + expected), std::string::npos) << text;
        EXPECT_EQ(Read(text).levelSessions[0].meter.goal, goal);
        EXPECT_EQ(Read(text).levelSessions[0].meter.current, 33.333336f);
    }
}

// JSON has no number for infinity or NaN, so they travel as the quoted words "Infinity" and "NaN".
// Other quoted text is no substitute for a number: a goal of "100" is among the refused files
// below.
TEST(ProfileText, NonFiniteMeterValuesSurviveARoundTrip) {
    SaveFileSnapshot profile;
    SaveSession s;
    s.meter = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    profile.levelSessions.push_back(s);
    std::string text = SerializeProfile(profile);
    EXPECT_NE(text.find(R"("meter":{"current":"Infinity","goal":"NaN"})"), std::string::npos);
    SaveFileSnapshot back = Read(text);
    EXPECT_TRUE(std::isinf(back.levelSessions[0].meter.current));
    // Tested with isnan because a NaN does not compare equal even to itself.
    EXPECT_TRUE(std::isnan(back.levelSessions[0].meter.goal));
}

// Mode 2 is stored before mode 0 and then raised from 500 to 700. A map sorted by key would write
// 0 first, and one that removed and added the entry again would move 2 to the end. The order also
// has to survive reading, or saving an unchanged profile would alter its text.
TEST(ProfileText, ScoreMapKeepsTheOrderKeysWereFirstStored) {
    SaveFileSnapshot profile;
    profile.scoresData.Set(2, 500);
    profile.scoresData.Set(0, 90);
    profile.scoresData.Set(2, 700);  // raising a best keeps its place
    std::string text = SerializeProfile(profile);
    EXPECT_NE(text.find(R"("scoresData":{"2":700,"0":90})"), std::string::npos) << text;
    SaveFileSnapshot back = Read(text);
    ASSERT_EQ(back.scoresData.size(), 2u);
    EXPECT_EQ(back.scoresData.begin()->first, 2);
    EXPECT_EQ(SerializeProfile(back), text);
}

// Compares the text and then the values. A field that is neither written nor read would leave both
// texts equal, and only the comparison with the original profile can show it.
TEST(ProfileText, RichProfileRoundTripsByteForByte) {
    SaveFileSnapshot profile = SaveTest::RichProfile();
    std::string text = SerializeProfile(profile);
    SaveFileSnapshot back = Read(text);
    EXPECT_EQ(SerializeProfile(back), text);
    ASSERT_EQ(back.levelSessions.size(), profile.levelSessions.size());
    for (std::size_t i = 0; i < back.levelSessions.size(); ++i) {
        // SameContent is needed here because == on sessions looks at their ids alone.
        EXPECT_TRUE(back.levelSessions[i].SameContent(profile.levelSessions[i])) << i;
    }
    EXPECT_EQ(back.achievementProgressionData, profile.achievementProgressionData);
    EXPECT_EQ(back.scoresData, profile.scoresData);
    // The restored generator state goes on drawing where the saved one stopped.
    Grid::GameRandom saved(profile.levelSessions[0].randomState);
    // Equal lists of numbers would not prove that the generator accepts them as its state, so both
    // generators are run and their next 20 draws compared.
    Grid::GameRandom restored(back.levelSessions[0].randomState);
    EXPECT_EQ(saved.NextIntegers(20), restored.NextIntegers(20));
}

TEST(ProfileText, IndentedLayoutReadsTheSame) {
    SaveFileSnapshot profile = SaveTest::RichProfile();
    std::string indented = SerializeProfile(profile, Save::JsonLayout::Indented);
    // Two spaces for each level and one after the colon. The layout must not change what is read,
    // so the compact text made from both must agree.
    EXPECT_NE(indented.find("\n  \"levelSessions\": [\n    {\n      \"id\": "), std::string::npos);
    EXPECT_EQ(SerializeProfile(Read(indented)), SerializeProfile(profile));
}

// ---- reading: texts that must read as the canonical one-line file

const std::string kCanonical =
    R"({"saveDate":"2025/03/01 18:04:55","levelSessions":[{"id":"a","config":{"gridX":4,)"
    R"("gridY":4,"movePowerUps":1,"deletePowerUps":2,"levelUpPowerUps":1,"mergePowerUps":0,)"
    R"("biom":0,"night":false,"hasQuests":true,"gameMode":0},"date":"2025/03/01 18:04:50",)"
    R"("randomState":[],"tiles":[{"position":"x: -3 y: 12 z: 0"}],"items":[],"quests":[],)"
    R"("itemQueue":[],"powerUps":[],"meter":{"current":0.0,"goal":100.0},"score":17}],)"
    R"("achievementProgressionData":[],"scoresData":{"2":5,"0":1}})";

// The name becomes the last part of the test's name, so it has to be unique and made of letters
// and digits. The text is one way of writing the canonical profile.
struct EquivalentText {
    const char* name;
    std::string text;
};

class ProfileReadsAsCanonical : public testing::TestWithParam<EquivalentText> {};

// Writing the profile again puts in every key, so a form that leaves some out passes only if the
// reader gives them the values of the canonical text: no night, biom 0, empty lists and a meter
// that starts at 0.0.
TEST_P(ProfileReadsAsCanonical, GivesTheSameProfile) {
    EXPECT_EQ(SerializeProfile(Read(GetParam().text)), kCanonical);
}

// The forms differ in a byte order mark, line breaks, key order, unknown keys at several levels,
// lists given as null, and positions with commas in place of spaces. The compact form also gives
// the goal as the integer 100, which must come out as 100.0. Each keeps "2" ahead of "0" in the
// scores, because that order is part of the result.
INSTANTIATE_TEST_SUITE_P(
    Forms, ProfileReadsAsCanonical,
    testing::Values(
        EquivalentText{"Canonical", kCanonical},
        EquivalentText{"WithByteOrderMark", "\xEF\xBB\xBF" + kCanonical},
        EquivalentText{"CompactPosition",
                       R"({"saveDate":"2025/03/01 18:04:55","levelSessions":[{"id":"a",)"
                       R"("config":{"gridX":4,"gridY":4,"movePowerUps":1,"deletePowerUps":2,)"
                       R"("levelUpPowerUps":1,"hasQuests":true},)"
                       R"("date":"2025/03/01 18:04:50","tiles":[{"position":"x:-3,y:12,z:0"}],)"
                       R"("meter":{"goal":100},"score":17}],"scoresData":{"2":5,"0":1}})"},
        EquivalentText{
            "IndentedWithLineBreaks",
            "{\r\n  \"saveDate\": \"2025/03/01 18:04:55\",\n  \"levelSessions\": [\n    {\n"
            "      \"id\": \"a\",\n      \"config\": { \"gridX\": 4, \"gridY\": 4,\n"
            "        \"movePowerUps\": 1, \"deletePowerUps\": 2, \"levelUpPowerUps\": 1,\n"
            "        \"hasQuests\": true },\n      \"date\": \"2025/03/01 18:04:50\",\n"
            "      \"tiles\": [ { \"position\": \"x: -3 y: 12 z: 0\" } ],\n"
            "      \"meter\": { \"goal\": 100.0 },\n      \"score\": 17\n    }\n  ],\n"
            "  \"scoresData\": { \"2\": 5, \"0\": 1 }\n}\n\n"},
        EquivalentText{"ReorderedKeys",
                       R"({"scoresData":{"2":5,"0":1},"levelSessions":[{"score":17,)"
                       R"("meter":{"goal":100.0,"current":0.0},"tiles":[{"position":)"
                       R"("x: -3 y: 12 z: 0"}],"date":"2025/03/01 18:04:50","config":{)"
                       R"("gameMode":0,"hasQuests":true,"levelUpPowerUps":1,)"
                       R"("deletePowerUps":2,"movePowerUps":1,"gridY":4,"gridX":4},)"
                       R"("id":"a"}],"saveDate":"2025/03/01 18:04:55"})"},
        EquivalentText{"UnknownKeysAnywhere",
                       R"({"version":3,"saveDate":"2025/03/01 18:04:55","extra":{"a":[1,)"
                       R"({"b":null}]},"levelSessions":[{"id":"a","thumbnail":"t.jpg",)"
                       R"("config":{"gridX":4,"gridY":4,"movePowerUps":1,)"
                       R"("deletePowerUps":2,"levelUpPowerUps":1,"hasQuests":true,)"
                       R"("difficulty":"hard"},"date":"2025/03/01 18:04:50","tiles":[{)"
                       R"("position":"x: -3 y: 12 z: 0","height":1.5}],"meter":{"goal":)"
                       R"(100.0,"speed":2},"score":17}],"scoresData":{"2":5,"0":1}})"},
        EquivalentText{"NullContainersAndLists",
                       R"({"saveDate":"2025/03/01 18:04:55","levelSessions":[{"id":"a",)"
                       R"("config":{"gridX":4,"gridY":4,"movePowerUps":1,"deletePowerUps":2,)"
                       R"("levelUpPowerUps":1,"hasQuests":true},"date":"2025/03/01 18:04:50",)"
                       R"("randomState":null,"tiles":[{"position":"x: -3 y: 12 z: 0"}],)"
                       R"("items":null,"quests":null,"itemQueue":null,"powerUps":null,)"
                       R"("meter":{"goal":100.0},"score":17}],)"
                       R"("achievementProgressionData":null,"scoresData":{"2":5,"0":1}})"}),
    [](const testing::TestParamInfo<EquivalentText>& info) { return info.param.name; });

// A container that is absent and one that is null are read alike, as empty. A missing date is
// different: it stays without a value instead of turning into an empty text.
TEST(ProfileRead, MissingContainersAreEmpty) {
    SaveFileSnapshot profile = Read(R"({"saveDate":"2025/01/01 00:00:00"})");
    EXPECT_TRUE(profile.levelSessions.empty());
    EXPECT_TRUE(profile.achievementProgressionData.empty());
    EXPECT_TRUE(profile.scoresData.empty());
    profile = Read(R"({"levelSessions":null,"scoresData":null})");
    EXPECT_FALSE(profile.saveDate.has_value());
    EXPECT_TRUE(profile.levelSessions.empty());
}

// Empty text, blanks, a lone byte order mark and null mean that there is no profile, which is an
// answer and not an error, so nothing is thrown. Other top-level values, such as 5 or [], are
// refused in the table below.
TEST(ProfileRead, NothingToReadGivesNoProfile) {
    for (const char* text :
         {"", "   \r\n\t", "null", " null ", "\xEF\xBB\xBF", "\xEF\xBB\xBFnull"}) {
        EXPECT_FALSE(DeserializeProfile(text).has_value()) << text;
    }
}

// The numbers are not checked against the enumeration: tier 12 and type 5 are held as they are and
// written back unchanged, so loading and saving does not alter them. Code that uses such a value
// has to expect it.
TEST(ProfileRead, ValuesOutsideAnEnumerationAreKept) {
    SaveFileSnapshot profile =
        Read(R"({"levelSessions":[{"items":[{"position":"x: 0 y: 0 z: 0","tier":12,"type":5}]}]})");
    EXPECT_EQ(static_cast<int>(profile.levelSessions[0].items[0].tier), 12);
    EXPECT_EQ(static_cast<int>(profile.levelSessions[0].items[0].type), 5);
    EXPECT_NE(SerializeProfile(profile).find(R"("tier":12,"type":5)"), std::string::npos);
}

// The second "0" replaces the 5 with 9; the key is neither refused nor are the values added.
TEST(ProfileRead, DuplicateKeyKeepsTheLastValue) {
    EXPECT_EQ(Read(R"({"scoresData":{"0":5,"0":9}})").scoresData.GetOrZero(0), 9);
}

// ---- reading: files that are not a profile this game wrote

struct Unreadable {
    const char* name;
    std::string text;
};

// Its tests get one refused text each, named in the same way as the accepted forms above.
class ProfileUnreadable : public testing::TestWithParam<Unreadable> {};

// Refusal means an exception derived from std::exception with a message that is not empty.
// Returning no profile is not enough: the call would then reach FAIL, which prints the accepted
// text.
TEST_P(ProfileUnreadable, IsRefusedWithAMessage) {
    try {
        DeserializeProfile(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const std::exception& e) {
        EXPECT_STRNE(e.what(), "");
    }
}

// The argument is put in as raw JSON, so a text brings its own quotes. That lets the same helper
// give a position as a number, an object or null: WithTile("5") gives "position":5.
std::string WithTile(const std::string& position) {
    return R"({"levelSessions":[{"tiles":[{"position":)" + position + "}]}]}";
}

// The object is the first level, hence depth - 1 brackets: Nested(3) ends in "deep":[[]]}. The
// depth must be at least 1.
std::string Nested(int depth) {
    // depth levels in all, counting the top-level object.
    return R"({"saveDate":null,"deep":)" + std::string(depth - 1, '[') +
           std::string(depth - 1, ']') + "}";
}

// Several entries sit just past a limit: 2147483648 is one more than a 32-bit integer holds,
// 9223372036854775808 one more than a 64-bit one, and 1e39 lies above the largest float, about
// 3.4e38. Others have the right shape with the wrong type, since the reader converts neither "12"
// to a score nor 1 to true. The last one opens 200000 arrays and closes none, so the reader must
// give up at its depth limit and not follow them all down.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileUnreadable,
    testing::Values(
        Unreadable{"PositionYBeforeX", WithTile(R"("y: 1 x: 2 z: 0")")},
        Unreadable{"PositionUpperCase", WithTile(R"("X: 1 Y: 2 Z: 0")")},
        Unreadable{"PositionOnlyNumbers", WithTile(R"("1 2 3")")},
        Unreadable{"PositionTwoAxes", WithTile(R"("x: 1 y: 2")")},
        Unreadable{"PositionFourAxes", WithTile(R"("x: 1 y: 2 z: 3 w: 4")")},
        Unreadable{"PositionNotANumber", WithTile(R"("x: a y: 2 z: 3")")},
        Unreadable{"PositionFraction", WithTile(R"("x: 1.5 y: 2 z: 3")")},
        Unreadable{"PositionTooLarge", WithTile(R"("x: 2147483648 y: 0 z: 0")")},
        Unreadable{"PositionAsObject", WithTile(R"({"x":1,"y":2,"z":3})")},
        Unreadable{"PositionAsNumber", WithTile("5")}, Unreadable{"PositionNull", WithTile("null")},
        Unreadable{"CutOff", kCanonical.substr(0, kCanonical.size() / 2)},
        Unreadable{"NotJson", "this is not a save file"},
        Unreadable{"TrailingText", kCanonical + "x"},
        Unreadable{"TwoDocuments", kCanonical + kCanonical}, Unreadable{"TopLevelArray", "[]"},
        Unreadable{"TopLevelNumber", "5"}, Unreadable{"SessionsNotAList", R"({"levelSessions":5})"},
        Unreadable{"SessionNotAnObject", R"({"levelSessions":[5]})"},
        Unreadable{"ScoreAsText", R"({"levelSessions":[{"score":"12"}]})"},
        Unreadable{"ScoreNull", R"({"levelSessions":[{"score":null}]})"},
        Unreadable{"GridXFraction", R"({"levelSessions":[{"config":{"gridX":1.5}}]})"},
        Unreadable{"GridXTooLarge", R"({"levelSessions":[{"config":{"gridX":2147483648}}]})"},
        Unreadable{"NightAsNumber", R"({"levelSessions":[{"config":{"night":1}}]})"},
        Unreadable{"TierAsBoolean", R"({"levelSessions":[{"items":[{"tier":true}]}]})"},
        Unreadable{"TierAsName", R"({"levelSessions":[{"items":[{"tier":"Tier3"}]}]})"},
        Unreadable{"StateWithText", R"({"levelSessions":[{"randomState":[1,"a"]}]})"},
        Unreadable{"IdAsNumber", R"({"levelSessions":[{"id":5}]})"},
        Unreadable{"GoalAsText", R"({"levelSessions":[{"meter":{"goal":"100"}}]})"},
        Unreadable{"GoalBeyondFloat", R"({"levelSessions":[{"meter":{"goal":1e39}}]})"},
        Unreadable{"ScoreKeyNotAMode", R"({"scoresData":{"endless":5}})"},
        Unreadable{"ScoreBeyond64Bits", R"({"scoresData":{"0":9223372036854775808}})"},
        Unreadable{"AchievementPairNull", R"({"achievementProgressionData":[{"items":[null]}]})"},
        Unreadable{"NestedDeeperThanTheLimit", Nested(Save::kMaxJsonDepth + 1)},
        Unreadable{"NestingBomb", std::string(200000, '[')}),
    [](const testing::TestParamInfo<Unreadable>& info) { return info.param.name; });

// The partner of the entry that is one level deeper and refused: together they fix the limit at
// exactly kMaxJsonDepth, with the top-level object counted.
TEST(ProfileRead, NestingUpToTheLimitIsAccepted) {
    EXPECT_TRUE(DeserializeProfile(Nested(Save::kMaxJsonDepth)).has_value());
}

// ---- the position converter and the cell type

TEST(CustomInt3, PositionTextRoundTrips) {
    // The lowest 32-bit integer is written as a subtraction because 2147483648 on its own does not
    // fit an int. Both ends of the range and a negative axis must survive the way to text and
    // back.
    for (CustomInt3 cell :
         {CustomInt3(2, -1, 0), CustomInt3(-2147483647 - 1, 2147483647, 5), CustomInt3::Zero}) {
        std::string text = Save::CustomInt3TypeConverter::ConvertTo(cell);
        EXPECT_EQ(Save::CustomInt3TypeConverter::ConvertFrom(text), cell) << text;
    }
    EXPECT_EQ(CustomInt3(2, -1, 0).ToString(), "x: 2 y: -1 z: 0");
    // The reader is looser than the writer: it takes a plus sign, commas, missing or extra blanks,
    // and -0 as plain 0. The order of the axes stays fixed, as the refused positions above show.
    EXPECT_EQ(Save::CustomInt3TypeConverter::ConvertFrom("x:+4, y:-0 ,z:  7"), CustomInt3(4, 0, 7));
}

TEST(CustomInt3, ArithmeticHashAndCellConversion) {
    CustomInt3 a(1, 2, 3);
    EXPECT_EQ(a + CustomInt3(1, 1, 1), CustomInt3(2, 3, 4));
    EXPECT_EQ(a - CustomInt3(1, 1, 1), CustomInt3(0, 1, 2));
    // An Int2 moves x and y only, so z stays 3: 1 + 5 = 6 and 2 - 5 = -3, and for the subtraction
    // 1 - 5 = -4 and 2 + 5 = 7.
    EXPECT_EQ(a + eng::Int2(5, -5), CustomInt3(6, -3, 3));
    EXPECT_EQ(a - eng::Int2(5, -5), CustomInt3(-4, 7, 3));
    // x counts 961 times (31 * 31), y 31 times and z once, on top of a constant: 961 + 62 + 3 +
    // 506447 = 507473.
    EXPECT_EQ(a.Hash(), 961 + 2 * 31 + 3 + 506447);
    // The sum wraps around in 32 bits. The product leaves 2147482687, adding the constant gives
    // 2147989134, and as a signed number that is -2146978162. The expected value is worked out
    // unsigned because signed overflow is undefined in C++.
    EXPECT_EQ(CustomInt3(2147483647, 0, 0).Hash(),
              static_cast<std::int32_t>(2147483647u * 961u + 506447u));
    EXPECT_EQ(CustomInt3(eng::Int3(4, -2, 0)).ToCell(), eng::Int3(4, -2, 0));
    EXPECT_NE(a, CustomInt3(1, 2, 4));
}

// Equality and hash both follow the id, as hashed containers need: sessions that compare equal
// must hash alike, even when their scores differ. To find out whether anything in a session
// changed, use SameContent.
TEST(SaveSessionIdentity, SessionsAreEqualByIdAlone) {
    SaveSession a, b;
    a.id = "same";
    b.id = "same";
    b.score = 99;
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<SaveSession>()(a), std::hash<SaveSession>()(b));
    EXPECT_FALSE(a.SameContent(b));
    b.id = "other";
    EXPECT_NE(a, b);
    // Sessions that were never given an id count as equal to one another, and their hash is fixed
    // at 0.
    SaveSession none1, none2;
    EXPECT_EQ(none1, none2);
    EXPECT_EQ(std::hash<SaveSession>()(none1), 0u);
}

}  // namespace

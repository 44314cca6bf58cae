// The achievement tracker driven through the board's and the items' own events: which
// achievements each event advances, the three rules, the percentages it reports, per-game
// achievements at a new game, completed ones left alone, and reports dropped while signed out.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/clicky/clicky_reward.h"
#include "board/game_grid.h"
#include "board/game_tier_item.h"
#include "engine/io/files.h"
#include "platform/achievement_names.h"
#include "platform/game_achievement_manager.h"
#include "platform/game_achievements.h"
#include "platform/implementation/android_platform.h"
#include "platform_fakes.h"
#include "save/save_file.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"

namespace PlatformTest {
namespace {

using Grid::GameGrid;
using Grid::Clicky::ClickyReward;
using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Tier::GameTierItem;
using Vornhelm::Achievements::AchievementName;
using Vornhelm::Achievements::AchievementServices;
using Vornhelm::Achievements::GameAchievementData;
using Vornhelm::Achievements::GameAchievementDatabase;
using Vornhelm::Achievements::GameAchievementEntry;
using Vornhelm::Achievements::GameAchievementManager;
using Vornhelm::Achievements::TileEntry;
using Vornhelm::Achievements::Enums::AchievementAction;
using Vornhelm::Achievements::Enums::AchievementType;

// The list of tiles stays at its default here, so the tracker moves such an entry by number and
// notes no items for it.
GameAchievementEntry Counted(AchievementType type, AchievementAction action, int total,
                             bool perMap = false) {
    GameAchievementEntry entry;
    entry.type = type;
    entry.action = action;
    entry.totalValue = total;
    entry.perMap = perMap;
    return entry;
}

// The total is derived from the list: two tiles give a totalValue of 2, which is also the value
// the record shows once the collection is complete.
GameAchievementEntry Collected(AchievementType type, AchievementAction action,
                               std::vector<TileEntry> items, bool perMap = false) {
    // The size has to be read before the next line moves the vector away.
    GameAchievementEntry entry = Counted(type, action, static_cast<int>(items.size()), perMap);
    entry.tileTypes = std::move(items);
    return entry;
}

std::string Name(AchievementType type) {
    return std::string(AchievementName(type));
}

// The tracker reaches everything through callables that capture the fixture, so a test can change
// the database, profile or platform in place. Its member is declared last and therefore destroyed
// first, while everything it may still reach is alive.
class TrackerTest : public ::testing::Test {
protected:
    // The tracker over this profile and platform, following the events.
    void Start(std::vector<GameAchievementEntry> entries) {
        // Start may be called again within one test. The new tracker is built before the
        // assignment destroys the old one, but Initialize runs after both, so two trackers never
        // follow the same event.
        database.achievements = std::move(entries);
        // The platform function is looked up at the moment of each call, so a test can swap it
        // without building another tracker. The last callable replaces real saving with a counter.
        tracker = std::make_unique<GameAchievementManager>(AchievementServices{
            [this] { return &database; }, [this] { return &profile; },
            [this]() -> Vornhelm::Platforms::IPlatformSystem* { return platform(); },
            [this](Save::SaveFile&) { ++saves; }});
        tracker->Initialize();
    }

    // The pointer goes into the profile's own vector, so an event that adds a record can leave it
    // dangling; look the record up again after raising one. It is null until the achievement has a
    // record, which its first event makes.
    const GameAchievementData* Record(AchievementType type) const {
        for (const GameAchievementData& record : profile.achievementProgressionData) {
            if (record.type == type)
                return &record;
        }
        return nullptr;
    }
    // A set hides an achievement that was reported twice, so a test that cares about repeats must
    // also check the number of reports. A report without an identifier shows up as "(none)"
    // instead of vanishing.
    std::set<std::string> ReportedIds() const {
        std::set<std::string> ids;
        for (const auto& report : recorder.reports)
            ids.insert(report.id.value_or("(none)"));
        return ids;
    }

    Save::SaveFile profile;
    RecordingPlatform recorder;
    std::function<Vornhelm::Platforms::IPlatformSystem*()> platform = [this] { return &recorder; };
    GameAchievementDatabase database;
    int saves = 0;
    std::unique_ptr<GameAchievementManager> tracker;
};

TEST_F(TrackerTest, EachEventAdvancesItsOwnAchievementsOfTheGame) {
    using T = AchievementType;
    struct Case {
        const char* event;
        std::function<void()> raise;
        std::set<T> advanced;
    };
    // Each row names the complete set for its event, so an achievement that moves without being
    // listed fails just like one that is listed and stays still.
    const std::vector<Case> cases = {
        {"move",
         [] { GameGrid::OnMove.Raise(); },
         {T::ATrustedHand, T::ShiftItOver, T::ThePerfectSpot}},
        {"merge",
         [] { GameGrid::OnMerge.Raise(GameTier::Tier3, GameItemType::Village); },
         {T::DrawnTogether, T::AProductiveDay, T::AQuarterThousandDeeds, T::LayerByLayer,
          T::APlaceToCallHome, T::VillageInTheMaking, T::ASettlementEstablished, T::ATollimereGrows,
          T::AllTheCombinations}},
        {"bonus",
         [] { GameGrid::OnBonus.Raise(GameTier::Tier4, GameItemType::Village); },
         {T::TheHeartofZozivovede}},
        {"quest", [] { GameGrid::OnQuest.Raise(); }, {T::TheQuestingSpirit, T::TheTirelessOne}},
        {"delete",
         [] { GameGrid::OnRemove.Raise(); },
         {T::Order66, T::ASmallOops, T::NoAttachments, T::ACleanSweep}},
        {"level up",
         [] { GameGrid::OnLevelUp.Raise(); },
         {T::OhTooLazy, T::TheFastTrack, T::AllergicToWaiting}},
        {"pull", [] { GameGrid::OnPullMerge.Raise(3); }, {T::NowThatsAPull}},
        {"board size", [] { GameGrid::OnBoardSize.Raise(20); }, {T::AGrowingSettlement}},
        {"cascade",
         [] { GameGrid::OnCascadeMerge.Raise(2); },
         {T::AChainReaction, T::ATripleThreat}},
        {"loot",
         [] { ClickyReward::OnLoot.Raise(GameTier::Tier1, GameItemType::Village); },
         {T::LootGoblin, T::AModestPrize}},
        {"tap",
         [] { GameTierItem::OnInteract.Raise(GameTier::Tier0, GameItemType::Obstacle); },
         {T::GiveItATap, T::NothingLeftUnpoked}},
    };
    // One tracker serves the whole table, with the definitions the game itself uses. Records
    // therefore pile up from row to row, and only the reports and the save counter start afresh.
    Start(Vornhelm::Achievements::GameAchievements());
    std::set<T> everyAdvanced;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        recorder.reports.clear();
        saves = 0;
        c.raise();
        std::set<std::string> expected;
        for (T type : c.advanced) {
            expected.insert(Name(type));
            // The insert fails if an earlier row already claimed the type, which keeps the sets
            // disjoint and makes the final count meaningful.
            EXPECT_TRUE(everyAdvanced.insert(type).second) << Name(type) << " has two events";
        }
        EXPECT_EQ(ReportedIds(), expected);
        // Comparing sets would miss one event reporting the same achievement twice; the plain
        // count catches it.
        EXPECT_EQ(recorder.reports.size(), c.advanced.size()) << "one step each";
        EXPECT_EQ(saves, static_cast<int>(c.advanced.size())) << "one save per step";
    }
    // The rows add up as 3 + 9 + 1 + 2 + 4 + 3 + 1 + 1 + 2 + 2 + 2. A newly defined achievement
    // needs a place in the table and a higher number here.
    EXPECT_EQ(everyAdvanced.size(), 30u) << "every achievement has an event that advances it";
    EXPECT_TRUE(database.Problems().empty());
    // After one of each: the tapped obstacle is the first of fifteen to collect.
    ASSERT_NE(Record(T::NothingLeftUnpoked), nullptr);
    EXPECT_EQ(Record(T::NothingLeftUnpoked)->items,
              (std::vector<GameAchievementData::Item>{{GameTier::Tier0, GameItemType::Obstacle}}));
    // A single merge was raised, and that is enough to complete this one.
    EXPECT_TRUE(Record(T::DrawnTogether)->unlocked);
    // The board size is stored as the amount that came with the event, 20, and not as one step.
    EXPECT_EQ(Record(T::AGrowingSettlement)->currentValue, 20);
}

TEST_F(TrackerTest, TheFirstMergeMakesEveryMergeAndBuildRecordAndStepsEach) {
    // A merge counts for both the Merge and the Build action, while Delete has its own event. The
    // entries cover all three, so the test sees which records a merge creates.
    Start({Counted(AchievementType::DrawnTogether, AchievementAction::Merge, 5),
           Collected(AchievementType::LayerByLayer, AchievementAction::Build,
                     {{GameItemType::Village, GameTier::Tier5}}),
           Counted(AchievementType::ASmallOops, AchievementAction::Delete, 1)});
    // Tier1 is not in the collection, which asks for Tier5, yet the merge still creates a record
    // for it.
    GameGrid::OnMerge.Raise(GameTier::Tier1, GameItemType::Village);
    ASSERT_EQ(profile.achievementProgressionData.size(), 2u) << "no record for Delete yet";
    // The records appear in the order of the definitions, which is why they can be checked by
    // index.
    EXPECT_EQ(profile.achievementProgressionData[0],
              GameAchievementData(AchievementType::DrawnTogether, 1, false));
    EXPECT_EQ(profile.achievementProgressionData[1].type, AchievementType::LayerByLayer);
    // A collection's value stays at 0 while it is incomplete; it does not show how many items have
    // been found.
    EXPECT_EQ(profile.achievementProgressionData[1].currentValue, 0);
    // One save for the counted step and one for the collection, although the latter's value did
    // not change.
    EXPECT_EQ(saves, 2);
}

TEST_F(TrackerTest, ACountReportsItsShareAndIsLeftAloneOnceComplete) {
    Start({Counted(AchievementType::ShiftItOver, AchievementAction::Move, 3)});
    // Five moves against a total of three: the last two arrive after completion and must cause
    // neither a report nor a save.
    for (int i = 0; i < 5; ++i)
        GameGrid::OnMove.Raise();
    // The floats are compared exactly, so the order of the arithmetic matters. Dividing first
    // gives 1 / 3 * 100 = 33.333336, whereas 100 / 3 would round to 33.333332.
    EXPECT_EQ(recorder.PercentsOf("ShiftItOver"),
              (std::vector<float>{33.333336f, 66.66667f, 100.0f}));
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(*Record(AchievementType::ShiftItOver),
              GameAchievementData(AchievementType::ShiftItOver, 3, true));
}

TEST_F(TrackerTest, AnAmountIsTakenAsItComesAndZeroCountsOneMore) {
    struct Case {
        int stored;
        int amount;
        int expected;
    };
    // An amount replaces the stored value even when it is lower, so 20 receiving 16 drops to 16.
    // Zero is the exception and adds one, turning 20 into 21. All results stay below the total of
    // 30, so no case completes the achievement.
    for (const Case& c : {Case{20, 16, 16}, Case{20, 0, 21}, Case{3, 29, 29}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " receives " + std::to_string(c.amount));
        // The stored value is put in place before Start, so the tracker finds an existing record
        // and does not begin from nothing.
        profile.achievementProgressionData = {
            GameAchievementData(AchievementType::AGrowingSettlement, c.stored, false)};
        recorder.reports.clear();
        Start({Counted(AchievementType::AGrowingSettlement, AchievementAction::BoardSize, 30)});
        GameGrid::OnBoardSize.Raise(c.amount);
        EXPECT_EQ(Record(AchievementType::AGrowingSettlement)->currentValue, c.expected);
        // The expected vector has one element, so this also proves that each amount causes exactly
        // one report.
        EXPECT_EQ(recorder.PercentsOf("AGrowingSettlement"),
                  std::vector<float>{static_cast<float>(c.expected) / 30.0f * 100.0f});
    }
}

TEST_F(TrackerTest, ACollectionNotesEveryItemAndReportsOnlyItsCompletion) {
    Start({Collected(
        AchievementType::APlaceToCallHome, AchievementAction::Build,
        {{GameItemType::Village, GameTier::Tier3}, {GameItemType::Village, GameTier::Tier4}})});
    // Step by step: Tier2 is noted though not asked for, Tier3 is noted, the second Tier3 is
    // reported but not noted again, Tier4 completes the pair, and Tier5 comes too late to be noted
    // or reported.
    GameGrid::OnMerge.Raise(GameTier::Tier2, GameItemType::Village);
    GameGrid::OnMerge.Raise(GameTier::Tier3, GameItemType::Village);
    GameGrid::OnMerge.Raise(GameTier::Tier3, GameItemType::Village);
    GameGrid::OnMerge.Raise(GameTier::Tier4, GameItemType::Village);
    GameGrid::OnMerge.Raise(GameTier::Tier5, GameItemType::Village);
    // Four reports for five merges. Having one of the two wanted tiles still reports 0 and not 50.
    EXPECT_EQ(recorder.PercentsOf("APlaceToCallHome"),
              (std::vector<float>{0.0f, 0.0f, 0.0f, 100.0f}));
    const GameAchievementData& record = *Record(AchievementType::APlaceToCallHome);
    EXPECT_TRUE(record.unlocked);
    // The value jumps from 0 straight to the total when the last wanted tile arrives.
    EXPECT_EQ(record.currentValue, 2) << "its total once complete";
    // Three items are held against a total of two, so completion depends on the wanted tiles being
    // present and not on how many were noted.
    EXPECT_EQ(record.items,
              (std::vector<GameAchievementData::Item>{{GameTier::Tier2, GameItemType::Village},
                                                      {GameTier::Tier3, GameItemType::Village},
                                                      {GameTier::Tier4, GameItemType::Village}}));
}

TEST_F(TrackerTest, ATapOnACountCountsEveryItem) {
    Start({Counted(AchievementType::GiveItATap, AchievementAction::Interact, 4)});
    // The same tier and type twice: a collection would note it once, but a count takes both taps,
    // giving 1 / 4 and then 2 / 4.
    GameTierItem::OnInteract.Raise(GameTier::Tier0, GameItemType::Village);
    GameTierItem::OnInteract.Raise(GameTier::Tier0, GameItemType::Village);
    EXPECT_EQ(Record(AchievementType::GiveItATap)->currentValue, 2);
    EXPECT_TRUE(Record(AchievementType::GiveItATap)->items.empty());
    EXPECT_EQ(recorder.PercentsOf("GiveItATap"), (std::vector<float>{25.0f, 50.0f}));
}

TEST_F(TrackerTest, AnUnlockedAchievementStaysUnlockedWhateverItsDefinitionAsksNow) {
    // Unlocked in an earlier version, which asked for less.
    profile.achievementProgressionData = {
        GameAchievementData(AchievementType::AProductiveDay, 10, true),
        GameAchievementData(AchievementType::LayerByLayer, 0, true)};
    // Neither record meets its definition: 10 is short of 30, and the collection holds no Tier9.
    // The stored unlocked flag alone must decide, because working it out again from the value
    // would lock both.
    Start({Counted(AchievementType::AProductiveDay, AchievementAction::Merge, 30, true),
           Collected(AchievementType::LayerByLayer, AchievementAction::Build,
                     {{GameItemType::Village, GameTier::Tier9}}, true)});
    GameGrid::OnMerge.Raise(GameTier::Tier1, GameItemType::Village);
    // Both entries carry the per-map mark, so this covers the reset as well as the merge.
    tracker->ResetMapAchievements();
    EXPECT_TRUE(recorder.reports.empty());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(profile.achievementProgressionData,
              (std::vector<GameAchievementData>{
                  GameAchievementData(AchievementType::AProductiveDay, 10, true),
                  GameAchievementData(AchievementType::LayerByLayer, 0, true)}));
}

TEST_F(TrackerTest, ANewGameCarriesEveryAchievementsProgressOverWhateverItsPerMapMark) {
    // The mix covers marked and unmarked entries, a marked one that is already complete, and a
    // marked collection, so a reset that touched any of these kinds would show.
    Start({Counted(AchievementType::NoAttachments, AchievementAction::Delete, 3, true),
           Counted(AchievementType::ACleanSweep, AchievementAction::Delete, 20),
           Counted(AchievementType::ASmallOops, AchievementAction::Delete, 1, true),
           Collected(
               AchievementType::LayerByLayer, AchievementAction::Build,
               {{GameItemType::Village, GameTier::Tier1}, {GameItemType::Village, GameTier::Tier2}},
               true)});
    // After two deletes NoAttachments stands at 2 of 3 and ACleanSweep at 2 of 20, while
    // ASmallOops was completed by the first.
    GameGrid::OnRemove.Raise();
    GameGrid::OnRemove.Raise();
    GameGrid::OnMerge.Raise(GameTier::Tier1, GameItemType::Village);
    // This has to be a copy, since a reference would follow any change the reset made and the
    // comparison would hold regardless.
    const auto before = profile.achievementProgressionData;
    saves = 0;
    recorder.reports.clear();

    tracker->ResetMapAchievements();
    EXPECT_EQ(profile.achievementProgressionData, before) << "no record changes";
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(recorder.reports.empty());

    // The next game goes on from there: the third Delete completes the per-game one.
    GameGrid::OnRemove.Raise();
    EXPECT_EQ(*Record(AchievementType::NoAttachments),
              GameAchievementData(AchievementType::NoAttachments, 3, true));
    // Had the count begun again, this delete would have reported a third and not 100.
    EXPECT_EQ(recorder.PercentsOf("NoAttachments"), std::vector<float>{100.0f});
    // Tier2 completes the collection only because Tier1, merged before the reset, is still noted.
    GameGrid::OnMerge.Raise(GameTier::Tier2, GameItemType::Village);
    EXPECT_TRUE(Record(AchievementType::LayerByLayer)->unlocked);
}

TEST_F(TrackerTest, ProgressIsStoredButNotReportedWhileSignedOut) {
    auto service = std::make_shared<FakeGamesService>();
    // With these settings an achievement's identifier is its own name, which the check on the
    // report's id relies on.
    Vornhelm::Platforms::Implementation::AndroidPlatform android(
        service, Vornhelm::Platforms::GamesServiceSettings::OwnNames());
    platform = [&android] { return &android; };
    (void)android.Authenticate();
    // The sign-in must have failed before the first event, because the platform counts as signed
    // in until an answer says otherwise.
    service->AnswerSignIn(SignInStatus::Canceled);
    Start({Counted(AchievementType::OhTooLazy, AchievementAction::LevelUp, 2)});

    GameGrid::OnLevelUp.Raise();
    EXPECT_EQ(Record(AchievementType::OhTooLazy)->currentValue, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(service->progress.empty());

    android.ManuallyAuthenticate();
    service->AnswerSignIn(SignInStatus::Success);
    GameGrid::OnLevelUp.Raise();
    // Signing in does not send the missed report later. The only one comes from the second level
    // up, and it carries the full 2 / 2 because the first step was stored.
    ASSERT_EQ(service->progress.size(), 1u);
    EXPECT_EQ(service->progress[0].id, "OhTooLazy");
    EXPECT_DOUBLE_EQ(service->progress[0].percent, 100.0);
}

TEST_F(TrackerTest, ASecondInitializeFollowsNothingTwiceAndAGoneTrackerHearsNothing) {
    Start({Counted(AchievementType::TheQuestingSpirit, AchievementAction::FinishQuest, 5)});
    tracker->Initialize();
    GameGrid::OnQuest.Raise();
    // If the second Initialize had added its handlers again, one quest would have counted twice.
    EXPECT_EQ(Record(AchievementType::TheQuestingSpirit)->currentValue, 1);

    // The event is static and may have other listeners, so the test compares counts before and
    // after instead of expecting a fixed number.
    std::size_t handlers = GameGrid::OnMerge.Count();
    tracker.reset();
    // The tracker holds two handlers on this event even after two calls to Initialize; had they
    // doubled, four would disappear here.
    EXPECT_EQ(GameGrid::OnMerge.Count(), handlers - 2);
    GameGrid::OnQuest.Raise();
    GameGrid::OnMerge.Raise(GameTier::Tier1, GameItemType::Village);
    // The record belongs to the profile and outlives the tracker, so it can still be read to show
    // that nothing moved it.
    EXPECT_EQ(Record(AchievementType::TheQuestingSpirit)->currentValue, 1);
}

TEST(TrackerSaveTest, EachStepReachesTheSaveFile) {
    test::TempDataDir data;
    test::Harness harness;
    Save::SaveFile profile;
    RecordingPlatform recorder;
    GameAchievementDatabase database;
    database.achievements = {Counted(AchievementType::AModestPrize, AchievementAction::Loot, 2)};
    // The save callable is left empty, so here the tracker uses its own way of saving and the
    // result can be read back from disk.
    GameAchievementManager tracker(AchievementServices{
        [&] { return &database; }, [&] { return &profile; }, [&] { return &recorder; }, {}});
    tracker.Initialize();
    ClickyReward::OnLoot.Raise(GameTier::Tier2, GameItemType::Village);

    std::vector<GameAchievementData> stored;
    // The file need not exist when the event returns, so the test polls for it, stepping frames
    // between looks. Up to 600 rounds with a pause of 2 ms each allow at least 1.2 seconds, and
    // the loop ends as soon as a record is loaded.
    for (int frame = 0; frame < 600 && stored.empty(); ++frame) {
        harness.StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        // Loading waits until the file exists, and an empty result simply means another round.
        if (eng::fs::FileExists((data.path() / "save_profile.data").string()))
            stored = Save::SaveFile::Load().second.achievementProgressionData;
    }
    // If the wait runs out, the vector is still empty and the comparison fails. One of two steps
    // leaves the record locked.
    EXPECT_EQ(stored, (std::vector<GameAchievementData>{
                          GameAchievementData(AchievementType::AModestPrize, 1, false)}));
}

}  // namespace
}  // namespace PlatformTest

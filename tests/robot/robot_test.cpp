// The robot player in CI: a short soak of whole games with every invariant checked after
// every step (smaller in the sanitizer build), a seed that plays the same steps on every run,
// and each of the referee's checks failing on a hand-made bad state.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/io/atomic_write.h"
#include "engine/io/files.h"
#include "engine/render/particle_system.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/score_element.h"
#include "flow/screens/menu_views.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_button.h"
#include "robot_game.h"
#include "robot_memory.h"
#include "robot_player.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "support/temp_data_dir.h"
#include "world/effects/game_visual_effect_manager.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

// Plays one whole run and hands back its report. The player is a local, so it is torn down before
// the next run begins, while the data folder belongs to the caller and outlives it. Two calls
// given the same folder both point their player at it.
robot::RobotReport Soak(std::uint64_t seed, std::int64_t steps, const test::TempDataDir& data) {
    robot::RobotOptions options;
    options.seed = seed;
    options.steps = steps;
    options.dataRoot = data.path();
    robot::RobotPlayer player(options);
    return player.Play();
}

// ---- the soak

TEST(RobotSoak, WholeGamesKeepEveryInvariantAfterEveryStep) {
    test::TempDataDir data;
    // The sanitizer build runs some twenty times slower: one seed, fewer steps.
    const bool sanitizer = robot::SanitizerBuild();
    const std::vector<std::uint64_t> seeds =
        sanitizer ? std::vector<std::uint64_t>{14} : std::vector<std::uint64_t>{11, 12, 13, 14, 15};
    const std::int64_t steps = sanitizer ? 400 : 1500;
    // Summed over the seeds, so a single run may end few games as long as the whole soak meets the
    // bounds below. The bound on turns is a total too: five seeds of 1500 steps must place more
    // than 1500 / 10 * 5 = 750 cards, and the sanitizer build more than 400 / 10 * 1 = 40.
    std::int64_t ended = 0, relaunches = 0, turns = 0, saves = 0, resumes = 0;
    for (std::uint64_t seed : seeds) {
        robot::RobotReport report = Soak(seed, steps, data);
        std::printf("robot: %s\n", robot::Summary(report).c_str());
        // ADD_FAILURE does not end the test, so the faults of every seed are listed, with the
        // command line that replays the run up to the faulty step.
        for (const robot::Fault& f : report.faults)
            ADD_FAILURE() << "seed " << seed << " step " << f.step << " (replay: robot_soak --seed "
                          << seed << " --until " << f.step << "): " << f.check << ": " << f.detail;
        // A run that stopped early would have checked less than was asked for, even with no fault
        // to show.
        EXPECT_EQ(report.steps, steps);
        ended += report.gamesEnded;
        relaunches += report.relaunches;
        turns += report.turns;
        saves += report.figures.savesChecked;
        resumes += report.figures.resumesChecked;
    }
    // It played: cards placed, games finished, the game quit and launched again.
    EXPECT_GT(turns, steps / 10 * static_cast<std::int64_t>(seeds.size()));
    // The one short run of the sanitizer build must still finish a game, but it need not relaunch
    // or resume one.
    EXPECT_GE(ended, sanitizer ? 1 : 4);
    EXPECT_GE(relaunches, sanitizer ? 0 : 1);
    // The checks that wait on the game's own moments had them: saves and resumed games.
    EXPECT_GT(saves, turns / 2);
    EXPECT_GE(resumes, sanitizer ? 0 : 1);
}

// Both runs get the same seed, step count and data folder, so the fingerprint, frames and turns
// have to agree. The last check rules out two runs that agree only because neither placed a card.
TEST(RobotSoak, ASeedPlaysTheSameStepsOnEveryRun) {
    test::TempDataDir data;
    const std::int64_t steps = robot::SanitizerBuild() ? 150 : 300;
    robot::RobotReport first = Soak(21, steps, data);
    robot::RobotReport second = Soak(21, steps, data);
    EXPECT_EQ(first.fingerprint, second.fingerprint);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.turns, second.turns);
    EXPECT_GT(first.turns, 0);
}

// ---- the checks can fail

// A launched game on a wide screen, the tutorial done, and a new game of the mode running.
class RefereeTest : public ::testing::Test {
protected:
    // Play() is not called here: the test launches the game and then drives frames and steps
    // itself. The tutorial option is set after the launch and before the first game starts, since
    // StartGame clicks straight through the menus.
    void Start(int mode) {
        robot::RobotOptions options;
        options.seed = 3;
        options.dataRoot = data.path();
        options.screen = eng::Int2(1920, 1080);
        player = std::make_unique<robot::RobotPlayer>(options);
        player->LaunchForTest();
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        StartGame(mode);
    }
    // Expects the game to be on its way to the main menu, or already there. It clicks through the
    // same buttons a player would, with frames in between for each screen to open. The helpers
    // that assert return void because a failed ASSERT macro leaves them with a bare return.
    void StartGame(int mode) {
        G().Frames(90);
        ASSERT_TRUE(G().In<States::GameMainMenuState>());
        Press(&G().State<States::GameMainMenuState>()->View()->newButton->gameObject());
        G().Frames(90);
        // Fetched only now, because the click on the new game button and the frames after it are
        // what bring this state up.
        auto* view = G().State<States::GameNewGameState>()->View();
        // The mode is the index of its button; at() throws for a mode that has no button.
        Press(&view->gameModesButtons.at(static_cast<std::size_t>(mode))->gameObject());
        Press(&view->startGameButton->gameObject());
        G().Frames(240);
        ASSERT_TRUE(G().In<States::GameRunningGameState>());
        // One checked step on the untouched game must find nothing. A fault reported later in a
        // test then comes from what that test did, not from the start of the game.
        Step();
        ASSERT_TRUE(Found().empty()) << Found().front();
    }
    // Clicks at the object's point on the screen. An object that has no such point fails the test
    // under its own name instead of a click landing somewhere else.
    void Press(const eng::SceneObject* object) {
        std::optional<eng::Vec2> at = G().PointOf(object);
        ASSERT_TRUE(at) << object->Name();
        G().MouseClick(*at);
    }
    // Leaves through Escape and gives the game 300 frames to reach the main menu. The step at the
    // end lets the referee make its checks there, between two games.
    void Leave() {
        G().Key(eng::Key::Escape);
        G().Frames(300);
        ASSERT_TRUE(G().In<States::GameMainMenuState>());
        Step();
    }
    // The number goes up before the checks run, so the first step is 1. Some tests call only
    // Frame() and still expect a fault: the referee also watches while frames pass, not just in
    // AfterStep.
    void Step() {
        R().SetStep(++step);
        R().AfterStep();
    }
    std::vector<std::string> Found() {
        std::vector<std::string> checks;
        for (const robot::Fault& f : R().Faults())
            checks.push_back(f.check + ": " + f.detail);
        return checks;
    }
    // The name of the check must match exactly, while the detail need only contain the given text,
    // so "Left behind" is found inside a longer message.
    bool Reported(const std::string& check, const std::string& detail = "") {
        for (const robot::Fault& f : R().Faults()) {
            if (f.check == check && f.detail.find(detail) != std::string::npos)
                return true;
        }
        return false;
    }
    // These shortcuts dereference what Start and StartGame set up, so they are for use after
    // Start; Board() and View() also want a game that is running.
    robot::RobotGame& G() { return player->Game(); }
    robot::Referee& R() { return player->Ref(); }
    Grid::GameGrid& Board() { return *G().Board(); }
    UI::Screens::GameRunningView& View() { return *G().RunningView(); }
    // Gives the first tile whose state matches, skipping entries with no tile present, or null
    // when none matches.
    Grid::GameGridTile* Tile(bool withItem) {
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (tile && tile->HasItem() == withItem)
                return tile;
        }
        return nullptr;
    }
    // Makes an item behind the game's back. With a tile's object as parent it lands on that tile;
    // with a null parent it belongs to nothing. The result is null when the board has no prefab
    // for this tier and type.
    Grid::Tier::GameTierItem* NewItem(eng::SceneObject* parent) {
        const auto* prefab = Board().GetPrefabForTier(GameTier::Tier1, GameItemType::Village);
        return prefab ? prefab->Instantiate(parent) : nullptr;
    }

    // Declared before the player, so it is destroyed after it: the folder is still there while the
    // game shuts down.
    test::TempDataDir data;
    std::unique_ptr<robot::RobotPlayer> player;
    std::int64_t step = 0;
};

TEST_F(RefereeTest, AnErrorLineIsAFault) {
    Start(1);
    eng::log::Error("a deliberate error");
    Step();
    EXPECT_TRUE(Reported("no unexpected error in the log"));
}

TEST_F(RefereeTest, ASecondItemOnATileAndAnItemOfNoOneAreFaults) {
    Start(1);
    // The chosen tile already holds an item, so this one is its second.
    ASSERT_NE(NewItem(&Tile(true)->gameObject()), nullptr);
    Step();
    EXPECT_TRUE(Reported("a tile holds at most one item"));
    ASSERT_NE(NewItem(nullptr), nullptr);
    Step();
    EXPECT_TRUE(Reported("every item belongs to a tile, the queue or an animation"));
}

TEST_F(RefereeTest, AFallingScoreAndAMeterPastItsGoalAreFaults) {
    Start(1);
    // A reference to the live value, so the change below is made in the running game. It must be
    // above zero first, or taking one off would make a negative score rather than a merely lower
    // one.
    auto& score = View().scoreElement->totalScore;
    ASSERT_GT(score, 0);
    score -= 1;
    G().Frames(210);
    Step();
    EXPECT_TRUE(Reported("the score never falls within a game"));
    // One past the goal, whatever the goal of this game is. A single frame is enough for this
    // check, without a step.
    View().powerUpMeter->current = View().powerUpMeter->goal + 1.0f;
    G().Frame();
    EXPECT_TRUE(Reported("the meter never passes its goal"));
}

TEST_F(RefereeTest, AMergeOfFewerThanThreeIsAFault) {
    Start(1);
    // A merge reported while nothing left the board.
    Grid::GameGrid::OnMerge.Raise(GameTier::Tier1, GameItemType::Village);
    // The referee compares the event with the board as the frame passes: nothing was removed,
    // which is fewer than three.
    G().Frame();
    EXPECT_TRUE(Reported("merges join three or more"));
}

TEST_F(RefereeTest, TooManyQuestsAndAQuestChangedUnfinishedAreFaults) {
    // Mode 0 is used because this test needs a board that already has a quest, as the assertion
    // after the loop confirms.
    Start(0);
    Grid::GameGridTile* quest = nullptr;
    std::vector<Grid::GameGridTile*> others;
    // The first tile with a quest goes into quest and the remaining ones into others. emplace_back
    // returns a reference to the new element, which is what lets both branches take the same
    // assignment.
    for (const auto& entry : Board().Tiles()) {
        if (Grid::GameGridTile* tile = entry.Present())
            (tile->HasQuest() && !quest ? quest : others.emplace_back(tile)) = tile;
    }
    ASSERT_NE(quest, nullptr);
    // Replaces the quest on its own tile while it is still open, so the number of quests stays the
    // same and only the change itself can be reported.
    quest->SpawnQuest(GameTier::Tier9, GameItemType::Village, G().App().database);
    Step();
    EXPECT_TRUE(Reported("quests change only when finished"));
    for (int i = 0; i < 3; ++i)
        others.at(static_cast<std::size_t>(i))
            ->SpawnQuest(GameTier::Tier2, GameItemType::Obstacle, G().App().database);
    Step();
    EXPECT_TRUE(Reported("open quests never exceed the number wanted"));
}

TEST_F(RefereeTest, ACardHeldByNoPointerIsAFault) {
    Start(1);
    G().Running()->isDragging = true;
    Step();
    EXPECT_TRUE(Reported("board input works while no card is held"));
    // Puts the flag back so that the game is not torn down in the middle of a drag that never
    // began.
    G().Running()->isDragging = false;
}

TEST_F(RefereeTest, ASaveThatIsNotTheGameOrOfALeftGameIsAFault) {
    Start(1);
    // The game moves on past its last save; a save now must store what it shows.
    View().scoreElement->totalScore += 5;
    // The referee takes this log line as the moment of a save. No save happened, so the stored
    // session still has the score from before the 5 points were added.
    eng::log::Info("Should save");
    G().Frame();
    EXPECT_TRUE(Reported("the saved session is the game at its save"));
    // The same line once more, now after Escape, when the game has been left and no save of it may
    // follow.
    G().Key(eng::Key::Escape);
    eng::log::Info("Should save");
    G().Frame();
    EXPECT_TRUE(Reported("no save of a game that has been left"));
}

TEST_F(RefereeTest, AProfileOnDiskThatDoesNotLoadOrLagsIsAFault) {
    Start(1);
    // A lag is tolerated for 20 frames and no extra seconds, so the runs of 30 frames below are
    // long enough to go past it.
    R().diskPatienceFrames = 20;
    R().diskPatienceSeconds = 0.0;
    Save::SaveFile& profile = *G().App().SaveFile;
    ASSERT_FALSE(profile.levelSessions.empty());
    // Every save of the game's start written, and none under way: the writer is a thread,
    // so the frames take some real time.
    for (int i = 0; i < 150; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        G().Frame();
    }
    // Without this, a write still on its way from the start of the game could pass for the lag the
    // test is about to cause.
    ASSERT_TRUE(R().DiskCaughtUp());
    // The profile changes in memory and is never saved.
    profile.levelSessions.front().score += 1;
    G().Frames(30);
    Step();
    G().Frames(30);
    Step();
    EXPECT_TRUE(Reported("the profile on disk follows every save"));
    profile.levelSessions.front().score += 1;
    // The text has no closing brace, so it cannot be read as a profile at all. The replacement is
    // atomic, so the referee meets this whole text and not a half-written one.
    ASSERT_TRUE(eng::fs::ReplaceAtomically(Save::ProfilePath(), "{\"levelSessions\": 7"));
    G().Frames(30);
    Step();
    EXPECT_TRUE(Reported("the profile on disk loads"));
}

TEST_F(RefereeTest, AResumedGameThatIsNotTheGameLeftIsAFault) {
    Start(1);
    Leave();
    Save::SaveFile& profile = *G().App().SaveFile;
    ASSERT_EQ(profile.levelSessions.size(), 1u);
    // Changed after the referee saw the game being left, so Continue brings back a session 7
    // points away from that one.
    profile.levelSessions.front().score += 7;
    Press(&G().State<States::GameMainMenuState>()->View()->continueButton->gameObject());
    G().Frames(120);
    ASSERT_TRUE(G().In<States::GameRunningGameState>());
    EXPECT_TRUE(Reported("a resumed game is the game that was left"));
}

TEST_F(RefereeTest, AnObjectLeftBehindAndMemoryThatGrowsAreFaults) {
    Start(1);
    Leave();
    StartGame(1);
    Leave();
    EXPECT_TRUE(Found().empty()) << Found().front();
    // The two games before this line gave no fault, so whatever is reported after the third comes
    // from the three things left behind here.
    G().Harness().scene().Create("Left behind");
    // An effect of a pool's template that is neither waiting in the pool nor playing.
    using Effects = Vornhelm::Managers::GameVisualEffectManager;
    const auto* pool = Effects::Instance()->PoolFor(Effects::VisualEffectType::LeafExplosion);
    ASSERT_NE(pool, nullptr);
    // Made straight from the pool's prefab, so the pool has never handed it out and does not have
    // it waiting either.
    ASSERT_NE(pool->Prefab().Instantiate(nullptr), nullptr);
    // Held past the third game: a tenth of the heap.
    std::vector<char> held(static_cast<std::size_t>(robot::HeapInUseBytes() / 10), 1);
    StartGame(1);
    Leave();
    EXPECT_TRUE(
        Reported("the menu's objects come back to their count after each game", "Left behind"));
    EXPECT_TRUE(Reported("every pooled effect comes back to its pool"));
    EXPECT_TRUE(Reported("memory stays flat from game to game"));
    // Reading the block after the checks keeps it in use until then, so the memory is still held
    // when the third game is measured.
    EXPECT_EQ(held.back(), 1);
}

}  // namespace

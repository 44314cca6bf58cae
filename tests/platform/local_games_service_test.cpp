// The desktop's games service: what it keeps in its file across runs, what it refuses while
// nobody is signed in, a file it cannot read, and its leaderboard panel over the game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/io/files.h"
#include "engine/services/local_games_service.h"
#include "engine/services/service_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"

namespace PlatformTest {
namespace {

using eng::services::LeaderboardCollection;
using eng::services::LeaderboardScores;
using eng::services::LeaderboardTimeSpan;
using eng::services::LocalGamesService;
using eng::services::LocalGamesServiceOptions;
using eng::services::SignInStatus;
using eng::services::UiStatus;

// Each test has a data folder to itself, and the services it makes one after another all work on
// the same file there, so a second service stands for the next run of the game.
class LocalGamesServiceTest : public ::testing::Test {
protected:
    // Authenticate is given no callback, and the tests go on at once, so the chosen answer has to
    // be in force on return. With Canceled the caller gets a working service that counts as signed
    // out. Only lb-endless has a title; other identifiers go without one.
    std::unique_ptr<LocalGamesService> SignedIn(SignInStatus answer = SignInStatus::Success) {
        LocalGamesServiceOptions options;
        options.signInAnswer = answer;
        options.leaderboardTitles = {{"lb-endless", "Endless"}};
        auto service = std::make_unique<LocalGamesService>(std::move(options));
        service->Authenticate(nullptr);
        return service;
    }
    std::string FilePath() const { return (data.path() / "local_games_service.json").string(); }
    void WriteFile(const std::string& text) {
        // Binary mode keeps the bytes exactly as given, byte order mark included, and truncation
        // lets one case replace the longer text of another.
        std::ofstream out(FilePath(), std::ios::binary | std::ios::trunc);
        out << text;
    }

    test::TempDataDir data;
};

TEST_F(LocalGamesServiceTest, ProgressOnlyRisesAndOutlivesTheRun) {
    {
        auto service = SignedIn();
        std::vector<bool> answers;
        auto keep = [&](bool ok) { answers.push_back(ok); };
        service->ReportProgress("drawn", 33.333336, keep);
        // A lower percentage is still answered with true; it just leaves the 33.333336 in place.
        service->ReportProgress("drawn", 10.0, keep);
        service->ReportProgress("chain", 100.0, keep);
        EXPECT_EQ(answers, (std::vector<bool>{true, true, true}));
        service->Flush();
    }
    auto again = SignedIn();
    const auto& achievements = again->Record().achievements;
    ASSERT_EQ(achievements.size(), 2u);
    EXPECT_DOUBLE_EQ(achievements.at("drawn").percent, 33.333336);
    EXPECT_FALSE(achievements.at("drawn").completed);
    EXPECT_TRUE(achievements.at("chain").completed);
}

TEST_F(LocalGamesServiceTest, TheBestScoresAreKeptBestFirst) {
    {
        auto service = SignedIn();
        // Sorted, the twelve are 900, 900, 300, 40, 15, 7, 6, 5, 4, 3, 2, 1. Equal scores are kept
        // apart, and with ten places the list ends at 3.
        for (std::int64_t score : {40, 900, 15, 900, 300, 1, 2, 3, 4, 5, 6, 7})
            service->ReportScore(score, "lb-endless", nullptr);
        service->Flush();
    }
    auto again = SignedIn();
    LeaderboardScores loaded;
    // Three rows are asked for out of the ten kept. The callback has to run before the call
    // returns, as loaded is checked straight after it.
    again->LoadScores("lb-endless", LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime, 3,
                      [&](const LeaderboardScores& scores) { loaded = scores; });
    ASSERT_TRUE(loaded.valid);
    ASSERT_EQ(loaded.scores.size(), 3u);
    EXPECT_EQ(loaded.scores[0].value, 900);
    EXPECT_EQ(loaded.scores[1].value, 900);
    EXPECT_EQ(loaded.scores[2].value, 300);
    // Ranks count from 1 and the tied 900s use up two places, so 300 is third and not second.
    EXPECT_EQ(loaded.scores[2].rank, 3);
    ASSERT_TRUE(loaded.playerScore);
    EXPECT_EQ(loaded.playerScore->value, 900);
    EXPECT_EQ(again->Record().leaderboards.at("lb-endless").size(),
              eng::services::LocalServiceRecord::kKeptScores)
        << "the two lowest dropped off";
    EXPECT_EQ(again->Record().leaderboards.at("lb-endless").back().value, 3);
}

TEST_F(LocalGamesServiceTest, NothingIsKeptOrShownWhileSignedOut) {
    auto service = SignedIn(SignInStatus::Canceled);
    EXPECT_FALSE(service->IsSignedIn());
    std::vector<bool> answers;
    service->ReportProgress("drawn", 50.0, [&](bool ok) { answers.push_back(ok); });
    service->ReportScore(10, "lb-endless", [&](bool ok) { answers.push_back(ok); });
    std::optional<UiStatus> ui;
    service->ShowLeaderboardUI("lb-endless", LeaderboardTimeSpan::AllTime,
                               [&](UiStatus status) { ui = status; });
    service->Flush();
    // A refusal still runs its callback, with false, so a caller waiting for an answer gets one.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    // An optional that was never set differs from any status, so this also fails if the callback
    // was not run.
    EXPECT_EQ(ui, UiStatus::NotSignedIn);
    EXPECT_TRUE(service->Record().achievements.empty());
    EXPECT_FALSE(eng::fs::FileExists(FilePath()));
}

TEST_F(LocalGamesServiceTest, AReportWithoutAnIdentifierIsRefusedOutright) {
    auto service = SignedIn();
    // Being signed in rules out the other refusal: the missing identifier throws, where a
    // signed-out report is answered with false.
    EXPECT_THROW(service->ReportProgress("", 10.0, nullptr), std::invalid_argument);
}

TEST_F(LocalGamesServiceTest, AnUnreadableFileIsKeptAsideAndReadAsEmpty) {
    // Several of these are valid JSON with the wrong type or range, such as 250 percent, and count
    // as unreadable like broken syntax does. The last nests a hundred thousand lists, enough to
    // exhaust the stack of a recursive parser with no depth limit.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"cut", R"({"achievements": {"drawn": {"percent": 3)"},
        {"not JSON", "achievements: all of them"},
        {"a list", "[1, 2, 3]"},
        {"a word for a percentage", R"({"achievements": {"a": {"percent": "x", "completed": 1}}})"},
        {"a percentage beyond 100", R"({"achievements": {"a": {"percent": 250, "completed": 1}}})"},
        {"a fraction of a score", R"({"leaderboards": {"lb": [{"score": 1.5}]}})"},
        {"scores not in a list", R"({"leaderboards": {"lb": {"score": 1}}})"},
        {"nested without end", std::string(100000, '[')},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        WriteFile(text);
        // Clears what the previous case set aside, so the check below speaks for this case alone.
        // On the first pass there is nothing to remove, which is not an error.
        std::filesystem::remove(FilePath() + ".unreadable");
        int warnings = eng::log::WarningCount();
        auto service = SignedIn();
        EXPECT_TRUE(service->Record().achievements.empty());
        EXPECT_TRUE(service->Record().leaderboards.empty());
        EXPECT_GT(eng::log::WarningCount(), warnings);
        EXPECT_TRUE(eng::fs::FileExists(FilePath() + ".unreadable"));

        // The next change writes a file that reads again.
        service->ReportScore(5, "lb-endless", nullptr);
        service->Flush();
        auto again = SignedIn();
        EXPECT_EQ(again->Record().leaderboards.at("lb-endless").front().value, 5);
    }
}

TEST_F(LocalGamesServiceTest, AFileWithABomAndUnknownKeysReads) {
    WriteFile(
        "\xEF\xBB\xBF"
        R"({"version": 2, "leaderboards": {"lb": [{"score": 12}]}})");
    auto service = SignedIn();
    EXPECT_EQ(service->Record().leaderboards.at("lb").front().value, 12);
}

// The panel over a game screen that has a button of its own.
class LeaderboardPanelTest : public LocalGamesServiceTest {
protected:
    LeaderboardPanelTest() {
        eng::ui::AddInterfaceModules(harness.engine());
        input = eng::InputSystem::Current();
        eng::SceneObject& canvasObject = harness.scene().Create("GameCanvas");
        canvasObject.AddComponent<eng::ui::Canvas>();
        eng::SceneObject& play = harness.scene().Create("Play", &canvasObject);
        // Stretched over the whole canvas, the button lies under the panel's centre too, so a
        // click that gets through the panel shows up in gameClicks.
        eng::ui::EnsureRect(play).Stretch();
        play.AddComponent<eng::ui::Image>();
        play.AddComponent<eng::ui::Button>().onClick.Add([this] { ++gameClicks; });
        service = SignedIn();
        harness.StepFrames(1);
    }

    // Moves, presses and releases with a frame after each, so that the interface sees three
    // separate changes instead of a press and release within one frame. The rectangle's world
    // centre serves directly as the pointer position.
    void Click(eng::SceneObject& object) {
        eng::Vec3 center = eng::ui::RectOf(object)->WorldCenter();
        input->InjectMouseMove({center.x, center.y});
        harness.StepFrames(1);
        input->InjectMouseButton(eng::MouseButton::Left, true);
        harness.StepFrames(1);
        input->InjectMouseButton(eng::MouseButton::Left, false);
        harness.StepFrames(1);
    }
    std::string LabelAt(const std::string& path) {
        eng::SceneObject* object = harness.FindObject(path);
        auto* label = object ? object->GetComponent<eng::ui::Label>() : nullptr;
        // A missing label comes back as text naming the path, so the failed comparison tells which
        // object was not found.
        return label ? label->Text() : "(no label at " + path + ")";
    }

    // Members are destroyed in reverse order, so the service goes before the harness whose scene
    // its panel is in.
    test::Harness harness;
    eng::InputSystem* input = nullptr;
    std::unique_ptr<LocalGamesService> service;
    int gameClicks = 0;
};

TEST_F(LeaderboardPanelTest, ListsTheBestScoresAndClosesWithItsButton) {
    service->ReportScore(120, "lb-endless", nullptr);
    service->ReportScore(480, "lb-endless", nullptr);
    std::vector<UiStatus> heard;
    service->ShowLeaderboardUI("lb-endless", LeaderboardTimeSpan::AllTime,
                               [&](UiStatus status) { heard.push_back(status); });
    harness.StepFrames(1);
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Title"), "Endless");
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row1/Value"), "480");
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row2/Value"), "120");
    EXPECT_EQ(harness.FindObject("GamesServicePanel/Card/Row3"), nullptr);

    Click(harness.Object("GamesServicePanel/Card"));
    EXPECT_EQ(gameClicks, 0) << "the panel keeps the pointer from the game beneath";
    EXPECT_TRUE(heard.empty());

    Click(harness.Object("GamesServicePanel/Card/Close"));
    EXPECT_EQ(heard, (std::vector<UiStatus>{UiStatus::Closed}));
    // The callback is heard by the end of the click; one more frame passes before the panel must
    // be gone from the scene.
    harness.StepFrames(1);
    EXPECT_EQ(harness.FindObject("GamesServicePanel"), nullptr);
    // The same button now hears a click, which shows that the zero above was the panel's doing.
    Click(harness.Object("GameCanvas/Play"));
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(LeaderboardPanelTest, EscapeClosesItAndASecondPanelReplacesTheFirst) {
    std::vector<std::string> heard;
    service->ShowLeaderboardUI("lb-endless", LeaderboardTimeSpan::AllTime,
                               [&](UiStatus) { heard.push_back("first"); });
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Empty"), "No scores yet");
    service->ShowLeaderboardUI("lb-other", LeaderboardTimeSpan::AllTime,
                               [&](UiStatus) { heard.push_back("second"); });
    // The first panel's callback runs inside the second call, before any frame is stepped.
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    harness.StepFrames(1);

    input->InjectKey(eng::Key::Escape, true);
    harness.StepFrames(1);
    input->InjectKey(eng::Key::Escape, false);
    harness.StepFrames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(harness.FindObject("GamesServicePanel"), nullptr);
}

TEST_F(LeaderboardPanelTest, TheListOfAllLeaderboardsShowsEachBest) {
    service->ReportScore(64, "lb-endless", nullptr);
    service->ReportScore(7, "lb-classic", nullptr);
    service->ShowAllLeaderboardsUI();
    harness.StepFrames(1);
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row1/Name"), "Endless");
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row1/Value"), "64");
    // With no title configured, the row falls back on the identifier.
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row2/Name"), "lb-classic");
    EXPECT_EQ(LabelAt("GamesServicePanel/Card/Row2/Value"), "7");
}

}  // namespace
}  // namespace PlatformTest

// The manager's launch-time set-up on the desktop, the settings that name the leaderboards
// and achievements, and the two implementations the game never makes.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/local_games_service.h"
#include "platform/implementation/android_platform.h"
#include "platform/implementation/apple_platform.h"
#include "platform/implementation/unsupported_platform.h"
#include "platform/platform_manager.h"
#include "platform_fakes.h"
#include "support/temp_data_dir.h"

namespace PlatformTest {
namespace {

using Vornhelm::Achievements::Enums::AchievementType;
using Vornhelm::Platforms::GamesServiceSettings;
using Vornhelm::Platforms::PlatformManager;
using Vornhelm::Platforms::Implementation::AndroidPlatform;
using Vornhelm::Platforms::Implementation::ApplePlatform;
using Vornhelm::Platforms::Implementation::UnsupportedPlatform;

TEST(PlatformManagerTest, BeforeInitializeThePlayerCountsAsSignedOut) {
    PlatformManager manager;
    EXPECT_FALSE(manager.Initialized());
    EXPECT_FALSE(manager.IsAuthenticated());
    manager.ReportLeaderboardScore("endless", 10);  // nothing to report to, and no crash
    manager.OpenLeaderboards("endless");
}

TEST(PlatformManagerTest, InitializeSignsInToTheLocalServiceWhoseFileKeepsTheScores) {
    // Made before the manager and outside its scope, so the folder is there when Initialize runs
    // and still there when the file is read back.
    test::TempDataDir data;
    {
        PlatformManager manager;
        manager.Initialize();
        // On the desktop the manager makes the Android implementation over the local service. The
        // cast gives null for any other, and the ASSERT stops the test before it is dereferenced.
        auto* platform = dynamic_cast<AndroidPlatform*>(manager.platformSystem.get());
        ASSERT_NE(platform, nullptr);
        EXPECT_TRUE(manager.IsAuthenticated());
        EXPECT_TRUE(platform->Service().IsSignedIn());
        manager.ReportLeaderboardScore("classic5", 4321);
        platform->ReportAchievementProgress(
            platform->GetAchievementId(AchievementType::DrawnTogether), 100.0f);
        // A reference cast throws std::bad_cast if the service is of another type. Flushing puts
        // the reports in the file before the manager goes.
        dynamic_cast<eng::services::LocalGamesService&>(platform->Service()).Flush();
    }
    eng::services::LocalServiceRecord record =
        eng::services::ReadLocalServiceFile((data.path() / "local_games_service.json").string());
    EXPECT_EQ(record.leaderboards.at("classic5").front().value, 4321);
    EXPECT_TRUE(record.achievements.at("DrawnTogether").completed);
}

class SettingsTest : public ::testing::Test {
protected:
    // The temporary stream closes at the end of its statement, so the text is in the file before
    // the path is handed out. Each call overwrites the last.
    std::string Write(const std::string& text) {
        std::string path = (data.path() / "games_service.json").string();
        std::ofstream(path, std::ios::trunc) << text;
        return path;
    }
    test::TempDataDir data;
};

TEST_F(SettingsTest, AFileNamesEachLeaderboardAndAchievement) {
    std::string path = Write(R"({
        "leaderboards": {
            "classic7": {"id": "CgkI-c7", "title": "Classic 7x7"},
            "endless": {"id": "CgkI-en"}
        },
        "achievements": {"DrawnTogether": "CgkI-dt", "ATripleThreat": "CgkI-tt"}
    })");
    GamesServiceSettings settings = GamesServiceSettings::Load(path);
    // The file leaves classic5 out, and it is then missing from the map; naming some leaderboards
    // does not bring in the defaults for the others.
    std::map<std::string, std::string> expected{{"endless", "CgkI-en"}, {"classic7", "CgkI-c7"}};
    EXPECT_EQ(settings.LeaderboardIds(), expected);
    // Endless comes first although the file lists classic7 first, so the order is not that of the
    // file.
    EXPECT_EQ(settings.leaderboards[0].title, "endless") << "a missing title is the key";
    EXPECT_EQ(settings.achievements.size(), 2u);
    EXPECT_EQ(settings.achievements.at(AchievementType::ATripleThreat), "CgkI-tt");
}

TEST_F(SettingsTest, WithoutAReadableFileEverythingGoesByItsOwnName) {
    // Broken syntax, a list where an object belongs, and a leaderboard without an id: each makes
    // the whole file fall back to the own names, not just the entry at fault.
    for (const std::string& text : {std::string("{"), std::string(R"({"achievements": []})"),
                                    std::string(R"({"leaderboards": {"endless": {}}})")}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GamesServiceSettings::Load(Write(text)), GamesServiceSettings::OwnNames());
    }
    EXPECT_EQ(GamesServiceSettings::Load((data.path() / "none.json").string()),
              GamesServiceSettings::OwnNames());
    GamesServiceSettings own = GamesServiceSettings::OwnNames();
    EXPECT_EQ(own.achievements.size(), 30u);
    EXPECT_EQ(own.achievements.at(AchievementType::TheHeartofZozivovede), "TheHeartofZozivovede");
    EXPECT_EQ(own.LeaderboardIds().at("classic5"), "classic5");
}

TEST(PlaceholderPlatformsTest, TheOtherMobilePlatformKnowsNamesAndReportsNothing) {
    // Declared before the platform, whose hooks point into it, so that it is destroyed after it.
    HookLog log;
    ApplePlatform apple(log.Hooks());
    EXPECT_EQ(apple.GetAchievementId(AchievementType::DrawnTogether), "DrawnTogether");
    EXPECT_EQ(apple.GetAchievementId(AchievementType::ATripleThreat), "ATripleThreat");
    EXPECT_EQ(apple.GetAchievementId(AchievementType::None), std::nullopt);
    eng::Task<bool> signIn = apple.Authenticate();
    // The sign-in fails while IsAuthenticated says yes: the two answers are independent here.
    EXPECT_FALSE(signIn.Get());
    EXPECT_TRUE(apple.IsAuthenticated());
    apple.ReportLeaderboardScore("endless", 0);
    EXPECT_FALSE(apple.LeaderboardIds()->empty()) << "built by the sign-in";
    // Comparing the whole list also shows that the sign-in logged nothing as information, and that
    // a score of 0 is still logged.
    EXPECT_EQ(log.info, (std::vector<std::string>{"ReportLeaderboardScore: 0 endless"}));
}

TEST(PlaceholderPlatformsTest, AnUnsupportedPlatformDoesNothingAndCountsAsSignedIn) {
    UnsupportedPlatform none;
    EXPECT_EQ(none.GetAchievementId(AchievementType::DrawnTogether), std::nullopt);
    EXPECT_TRUE(none.Authenticate().Get());
    EXPECT_TRUE(none.IsAuthenticated());
    EXPECT_TRUE(none.achievementsIDs.empty());
    // The task is empty, so the test asks only whether it is valid and never for its result.
    EXPECT_FALSE(none.RequestNotificationPermission().Valid());
}

}  // namespace
}  // namespace PlatformTest

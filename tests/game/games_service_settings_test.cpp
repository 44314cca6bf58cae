// The launch takes the games service's identifiers from the settings file of the asset
// folder; without that file the service knows every leaderboard and achievement by its own
// name, and the log says so once.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "flow/scene/game_runtime.h"
#include "framework/application/game_application.h"
#include "platform/games_service_settings.h"
#include "platform/platform_manager.h"
#include "save/achievement_type.h"
#include "support/harness.h"
#include "support/log_capture.h"
#include "support/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using Vornhelm::Achievements::Enums::AchievementType;
using Vornhelm::Platforms::GamesServiceSettings;

constexpr const char* kMissingLine = "No games-service settings";

class GamesServiceLaunchTest : public ::testing::Test {
protected:
    // An asset folder with the game's own string tables and links and, unless empty, these
    // games-service settings.
    std::string AssetFolder(const std::string& settings) {
        fs::path folder = data.path() / "assets";
        fs::create_directories(folder / "settings");
        fs::create_directory_symlink(fs::path(MARROWFEN_ASSET_DIR) / "strings", folder / "strings");
        fs::copy_file(fs::path(MARROWFEN_ASSET_DIR) / "settings" / "links.json",
                      folder / "settings" / "links.json");
        if (!settings.empty())
            std::ofstream(folder / "settings" / "games_service.json") << settings;
        return folder.string();
    }

    // Starts the game from the folder and steps past the launch's first frames, where the
    // games service is made.
    Vornhelm::Platforms::IPlatformSystem& Launch(const std::string& assetFolder) {
        game =
            std::make_unique<Game::GameRuntime>(h.engine(), Game::GameSceneSettings{assetFolder});
        h.StepFrames(3);
        auto& app = *game->Objects().application;
        EXPECT_NE(app.platformManager, nullptr);
        EXPECT_NE(app.platformManager->platformSystem, nullptr);
        return *app.platformManager->platformSystem;
    }

    test::TempDataDir data;
    test::LogCapture log;
    test::Harness h;
    std::unique_ptr<Game::GameRuntime> game;
};

TEST_F(GamesServiceLaunchTest, TheSettingsFileNamesTheServicesIdentifiers) {
    auto& platform = Launch(AssetFolder(R"({
        "leaderboards": {"endless": {"id": "lb-endless", "title": "Endless"}},
        "achievements": {"DrawnTogether": "ach-drawn"}
    })"));
    EXPECT_EQ(platform.GetAchievementId(AchievementType::DrawnTogether), "ach-drawn");
    EXPECT_EQ(platform.GetAchievementId(AchievementType::ATripleThreat), std::nullopt)
        << "what the file leaves out has no identifier";
    EXPECT_EQ(log.Count(kMissingLine), 0);
}

TEST_F(GamesServiceLaunchTest, WithoutTheFileEverythingGoesByItsOwnNameAndTheLogSaysSoOnce) {
    auto& platform = Launch(AssetFolder(""));
    EXPECT_EQ(platform.GetAchievementId(AchievementType::DrawnTogether), "DrawnTogether");
    EXPECT_EQ(platform.GetAchievementId(AchievementType::ATripleThreat), "ATripleThreat");
    EXPECT_EQ(log.Count(kMissingLine), 1);
}

// The desktop's service keeps its records itself: the settings the game ships with name
// every leaderboard and achievement, each by its own name.
TEST(ShippedGamesServiceSettingsTest, NameEverythingByItsOwnName) {
    test::LogCapture log;
    GamesServiceSettings shipped = GamesServiceSettings::Load(
        (fs::path(MARROWFEN_ASSET_DIR) / "settings" / "games_service.json").string());
    EXPECT_EQ(shipped, GamesServiceSettings::OwnNames());
    EXPECT_EQ(log.Text(), "");
}

}  // namespace

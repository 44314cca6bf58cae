// The implementation in use over a recording games service: the sign-in result it keeps, the
// reports it drops while nobody is signed in, the keys it turns into identifiers, and the
// failures it keeps from its callers.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/routine/routine_scheduler.h"
#include "platform/implementation/android_platform.h"
#include "platform_fakes.h"
#include "support/harness.h"

namespace PlatformTest {
namespace {

using Vornhelm::Achievements::Enums::AchievementType;
using Vornhelm::Platforms::GamesServiceSettings;
using Vornhelm::Platforms::HighScoreEntry;
using Vornhelm::Platforms::Implementation::AndroidPlatform;

// Only one achievement is given an identifier, so any other type serves as the unmapped case. Each
// leaderboard's key differs from its id, which lets a test see whether the translation took place.
GamesServiceSettings Settings() {
    GamesServiceSettings settings;
    settings.leaderboards = {{"endless", "lb-endless", "Endless"},
                             {"classic5", "lb-c5", "Classic 5"},
                             {"classic7", "lb-c7", "Classic 7"}};
    settings.achievements[AchievementType::DrawnTogether] = "ach-drawn";
    return settings;
}

class AndroidPlatformTest : public ::testing::Test {
protected:
    // The service is shared with the platform, so a test can inspect it and deliver answers even
    // after a platform is gone.
    std::shared_ptr<FakeGamesService> service = std::make_shared<FakeGamesService>();
    // This must stay above the platform, whose initializer asks it for the hooks; members are
    // initialized in the order they are declared.
    HookLog log;
    AndroidPlatform platform{service, Settings(), log.Hooks()};
};

TEST_F(AndroidPlatformTest, SignedInUntilTheSignInFailsThenEveryReportIsDropped) {
    eng::Task<bool> signIn = platform.Authenticate();
    // The task is finished before the service has answered, so waiting on it does not wait for the
    // sign-in.
    ASSERT_TRUE(signIn.IsDone());
    EXPECT_TRUE(signIn.Get()) << "the task says nothing about the sign-in's outcome";
    EXPECT_TRUE(platform.IsAuthenticated()) << "before the result arrives";

    service->AnswerSignIn(SignInStatus::Canceled);
    EXPECT_FALSE(platform.IsAuthenticated());
    // The identifier and the key used here are both in the settings, so an unknown name cannot be
    // what stops these calls.
    platform.ReportAchievementProgress("ach-drawn", 50.0f);
    platform.ReportLeaderboardScore("endless", 900);
    platform.OpenLeaderboards("endless");
    platform.OpenAchievements();
    EXPECT_TRUE(service->progress.empty());
    EXPECT_TRUE(service->scores.empty());
    EXPECT_TRUE(service->shownLeaderboards.empty());
    EXPECT_EQ(service->allLeaderboardsShown, 0);
    EXPECT_EQ(service->achievementsShown, 0);
    EXPECT_TRUE(log.warnings.empty()) << "a dropped report says nothing";
}

TEST_F(AndroidPlatformTest, EverySignInResultIsAnnounced) {
    std::vector<bool> heard;
    // The event is static and the handler refers to a local vector, so it has to be removed before
    // the test ends or a later sign-in would write to a dead object.
    eng::HandlerId id = AndroidPlatform::OnSignedIn.Add([&](bool ok) { heard.push_back(ok); });
    (void)platform.Authenticate();
    service->AnswerSignIn(SignInStatus::InternalError);
    // A manual sign-in is announced through the same event, and its result replaces the earlier
    // failure.
    platform.ManuallyAuthenticate();
    service->AnswerSignIn(SignInStatus::Success);
    AndroidPlatform::OnSignedIn.Remove(id);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(platform.IsAuthenticated());
}

TEST_F(AndroidPlatformTest, AnAnswerAfterThePlatformIsGoneIsDropped) {
    auto shortLived = std::make_unique<AndroidPlatform>(service, Settings());
    (void)shortLived->Authenticate();
    // The sign-in is still pending at this point, and the service keeps its callback beyond the
    // platform's life. The test passes if delivering the answer does no harm.
    shortLived.reset();
    service->AnswerSignIn(SignInStatus::Canceled);  // must not touch the gone platform
    SUCCEED();
}

TEST_F(AndroidPlatformTest, ReportsAreDroppedWhenTheServiceHasNobodySignedIn) {
    // A report has to pass two checks: the platform's own sign-in result and what the service says
    // now. No answer has arrived here, so the first still passes and the second alone stops the
    // reports.
    service->signedIn = false;
    platform.ReportAchievementProgress("ach-drawn", 10.0f);
    platform.ReportLeaderboardScore("classic5", 10);
    EXPECT_TRUE(platform.IsAuthenticated()) << "our own record still says success";
    EXPECT_TRUE(service->progress.empty());
    EXPECT_TRUE(service->scores.empty());
}

TEST_F(AndroidPlatformTest, AchievementIdentifiersComeFromTheSettings) {
    EXPECT_EQ(platform.GetAchievementId(AchievementType::DrawnTogether), "ach-drawn");
    // The None type and a type the settings do not list give the same result, an empty optional
    // and not an empty string.
    EXPECT_EQ(platform.GetAchievementId(AchievementType::None), std::nullopt);
    EXPECT_EQ(platform.GetAchievementId(AchievementType::ATripleThreat), std::nullopt);
    // The table is an optional that the lookups above have filled.
    ASSERT_TRUE(platform.achievementsIDs.has_value()) << "built on first use";
}

TEST_F(AndroidPlatformTest,
       ProgressWithoutAnIdentifierStillReachesTheServiceAndItsFailureIsLogged) {
    platform.ReportAchievementProgress(platform.GetAchievementId(AchievementType::ATripleThreat),
                                       25.0f);
    ASSERT_EQ(service->progress.size(), 1u);
    // The missing identifier reaches the service as an empty string. This differs from scores,
    // where an unknown key stops the report before it is sent.
    EXPECT_EQ(service->progress[0].id, "");
    EXPECT_FLOAT_EQ(service->progress[0].percent, 25.0f);

    service->progressFailure = "no such achievement";
    platform.ReportAchievementProgress(std::nullopt, 25.0f);
    // The service's failure text ends up in the error log unchanged, and the caller sees nothing
    // of it.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"no such achievement"}));
}

TEST_F(AndroidPlatformTest, ScoresGoToTheirModesLeaderboard) {
    struct Case {
        std::string key;
        std::optional<std::string> id;
    };
    const Case cases[] = {
        {"endless", "lb-endless"}, {"classic5", "lb-c5"},    {"classic7", "lb-c7"},
        {"", std::nullopt},        {"custom", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The cases share one platform, so what the previous one left behind must go before the
        // counts mean anything.
        service->scores.clear();
        log.warnings.clear();
        platform.ReportLeaderboardScore(c.key, 1234);
        if (c.id) {
            ASSERT_EQ(service->scores.size(), 1u);
            EXPECT_EQ(service->scores[0].id, *c.id);
            EXPECT_EQ(service->scores[0].score, 1234);
            EXPECT_TRUE(log.warnings.empty());
        } else {
            EXPECT_TRUE(service->scores.empty());
            // The warning ends with the key as it was given, so for an empty key the text ends in
            // the space after "dictionary".
            EXPECT_EQ(log.warnings,
                      (std::vector<std::string>{"leaderboardId cannot be null or Id not present in "
                                                "dictionary " +
                                                c.key}));
        }
    }
}

TEST_F(AndroidPlatformTest, TheServicesAnswerToAScoreIsLogged) {
    service->scoreAnswer = false;
    platform.ReportLeaderboardScore("endless", 77);
    // The score comes first, then the service's answer written with a capital letter. A refusal is
    // logged as information and not as an error.
    EXPECT_EQ(log.info, (std::vector<std::string>{"77 Submitted success: False"}));
}

TEST_F(AndroidPlatformTest, AnEmptyOrUnknownKeyOpensEveryLeaderboard) {
    // The leaderboard messages go to the engine's log and not to the hooks, so they need a capture
    // of their own.
    EngineLogCapture engineLog;
    platform.OpenLeaderboards("");
    platform.OpenLeaderboards("custom");
    EXPECT_EQ(service->allLeaderboardsShown, 2);
    EXPECT_TRUE(service->shownLeaderboards.empty());

    platform.OpenLeaderboards("classic7");
    ASSERT_EQ(service->shownLeaderboards, (std::vector<std::string>{"lb-c7"}));
    // The service holds the callback until the test calls it, so it must be there before the next
    // line uses it.
    ASSERT_TRUE(service->pendingUi);
    service->pendingUi(eng::services::UiStatus::Closed);
    EXPECT_TRUE(engineLog.Contains("Try open show leaderboard UI"));
    EXPECT_TRUE(engineLog.Contains("Callback leaderboard UI : Closed"));
}

TEST_F(AndroidPlatformTest, ThePlayersOwnBestComesWithTheirName) {
    service->scoresAnswer.valid = true;
    // The score identifies the player only by user id; the display name in the entry is added from
    // the service.
    service->scoresAnswer.playerScore = eng::services::LeaderboardScore{3, 500, "p1", ""};
    std::vector<std::optional<HighScoreEntry>> heard;
    auto keep = [&](const std::optional<HighScoreEntry>& entry) { heard.push_back(entry); };
    platform.GetUserHighScore("endless", keep);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (HighScoreEntry{3, 500, "Ada", "p1"}));

    // A valid answer without a score for this player must still reach the callback, as an empty
    // optional, so a caller waiting for it is not left hanging.
    service->scoresAnswer.playerScore.reset();
    platform.GetUserHighScore("endless", keep);
    ASSERT_EQ(heard.size(), 2u) << "no best yet still answers";
    EXPECT_FALSE(heard[1]);

    platform.GetUserHighScore("nowhere", keep);
    EXPECT_EQ(log.warnings.back(), "Invalid leaderboardId: nowhere");
    // An unknown key is warned about and also answered, which brings the callback to its third
    // call.
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(AndroidPlatformTest, DisplayNamesAreFilledByUserId) {
    std::vector<HighScoreEntry> named;
    // Only p1 is asked for, yet both entries come back in their order; p2 merely keeps its empty
    // name.
    platform.GetUserDisplayNames({"p1"}, {{1, 10, "", "p1"}, {2, 5, "", "p2"}},
                                 [&](const std::vector<HighScoreEntry>& list) { named = list; });
    ASSERT_EQ(named.size(), 2u);
    EXPECT_EQ(named[0].displayName, "Ada");
    EXPECT_EQ(named[1].displayName, "");
}

// Notifications that answer the permission request when told and keep what they are asked.
class FakeNotifications final : public eng::services::LocalNotifications {
public:
    // The test holds the same request object that the platform receives, so it can answer before
    // the routine starts or while it is waiting.
    std::shared_ptr<eng::services::PermissionRequest> request =
        std::make_shared<eng::services::PermissionRequest>();
    // One list for all kinds of call, so that a test can check their order as well as their
    // number.
    std::vector<std::string> calls;
    std::vector<eng::services::Notification> sent;

    std::shared_ptr<const eng::services::PermissionRequest> RequestPermission() override {
        calls.push_back("request");
        return request;
    }
    bool HasChannel(const std::string& id) const override {
        return std::find(channels.begin(), channels.end(), id) != channels.end();
    }
    void RegisterChannel(const eng::services::NotificationChannel& channel) override {
        calls.push_back("channel " + channel.id);
        channels.push_back(channel.id);
    }
    void Cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
    void Send(const eng::services::Notification& notification) override {
        // Sending on a channel that was never registered leaves an extra "lost" entry, so a wrong
        // order shows up when the calls are compared.
        if (!HasChannel(notification.channel))
            calls.push_back("lost");
        calls.push_back("send " + std::to_string(notification.id));
        sent.push_back(notification);
    }

private:
    std::vector<std::string> channels;
};

TEST(AndroidNotificationsTest, AnAllowedRequestReplacesTheNotificationOnAChannelThatExists) {
    test::Harness harness;
    auto notifications = std::make_shared<FakeNotifications>();
    AndroidPlatform platform(std::make_shared<FakeGamesService>(), Settings(), {}, notifications);
    auto at = std::chrono::system_clock::now() + std::chrono::hours(20);
    // The routine advances only as frames are stepped, which lets the test look at it between the
    // request and the answer.
    eng::RoutineHandle routine = eng::RoutineScheduler::Current().Start(
        platform.RequestNotificationPermission(at, "The fen misses you", 7));
    harness.StepFrames(3);
    EXPECT_EQ(notifications->calls, (std::vector<std::string>{"request"})) << "still pending";

    notifications->request->Answer(eng::services::NotificationPermission::Allowed);
    harness.StepFrames(1);
    // The old notification with the same id goes first, and the channel is registered before the
    // send. Without that step a "lost" entry would appear before "send 7".
    EXPECT_EQ(notifications->calls,
              (std::vector<std::string>{"request", "cancel 7", "channel marrowfen_notifications",
                                        "send 7"}));
    ASSERT_EQ(notifications->sent.size(), 1u);
    EXPECT_EQ(notifications->sent[0].title, "Tollimere");
    EXPECT_EQ(notifications->sent[0].text, "The fen misses you");
    EXPECT_EQ(notifications->sent[0].fireTime, at);
    // The routine needs one more frame after sending before the scheduler no longer counts it as
    // running.
    harness.StepFrames(1);
    EXPECT_FALSE(eng::RoutineScheduler::Current().IsRunning(routine));
}

TEST(AndroidNotificationsTest, ARefusedRequestSendsNothing) {
    test::Harness harness;
    auto notifications = std::make_shared<FakeNotifications>();
    // The answer is given before the routine starts, so this also covers a request that is already
    // decided when the platform first looks at it.
    notifications->request->Answer(eng::services::NotificationPermission::Denied);
    AndroidPlatform platform(std::make_shared<FakeGamesService>(), Settings(), {}, notifications);
    eng::RoutineScheduler::Current().Start(
        platform.RequestNotificationPermission(std::chrono::system_clock::now(), "x", 1));
    harness.StepFrames(2);
    // After a refusal not even the cancel happens, so a notification already set under this id is
    // left as it was.
    EXPECT_EQ(notifications->calls, (std::vector<std::string>{"request"}));
}

}  // namespace
}  // namespace PlatformTest

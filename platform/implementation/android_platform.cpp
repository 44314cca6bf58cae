/*
 * Passes the game's requests to a games-service client and turns its answers into the game's own
 * rows, log lines and events. A leaderboard key is first translated into the service's identifier,
 * from a map built on first need; the request then runs inside Guarded, so that an exception comes
 * back as a message. Answers arrive through callbacks that copy what they need, and only the two
 * sign-in callbacks reach back into the object, behind a lifetime check. Those end in
 * ProcessAuthentication, which stores the status that the reports and screens test before they go
 * out.
 */
#include "platform/implementation/android_platform.h"

#include <exception>
#include <utility>

#include "engine/base/log.h"
#include "engine/routine/waits.h"

namespace Vornhelm::Platforms::Implementation {

namespace {

using eng::services::GamesService;
using eng::services::LeaderboardCollection;
using eng::services::LeaderboardScores;
using eng::services::LeaderboardTimeSpan;
using eng::services::LocalNotifications;
using eng::services::NotificationPermission;
using eng::services::UiStatus;

// Row limit for GetLeaderboard only; GetUserHighScore asks for 1, since it reads the player's own
// score and not the rows.
constexpr int kTopScores = 10;

// An exception_ptr cannot be read directly, so it is thrown again here to reach what(); the text
// is copied into the result before the exception is released.
std::string Message(std::exception_ptr failure) {
    try {
        std::rethrow_exception(std::move(failure));
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown failure";
    }
}

// Runs one call to the service; a failure becomes its message.
template <typename Call>
std::optional<std::string> Guarded(Call&& call) {
    // Covers only what is thrown before the call returns. An answer callback that runs later is
    // outside this try.
    try {
        call();
        return std::nullopt;
    } catch (...) {
        return Message(std::current_exception());
    }
}

HighScoreEntry Entry(const eng::services::LeaderboardScore& score) {
    // The fields are filled by position: the empty string is displayName, which GetUserHighScore
    // and GetUserDisplayNames fill in afterwards.
    return {score.rank, score.value, std::string(), score.playerId};
}

// Free of the platform: the routine may outlive it.
eng::Routine NotificationRoutine(std::shared_ptr<LocalNotifications> notifications,
                                 std::chrono::system_clock::time_point notificationTime,
                                 std::string description, std::int32_t id) {
    // The parameters are taken by value because the coroutine keeps them in its frame across the
    // waits; references could dangle by the next frame.
    std::shared_ptr<const eng::services::PermissionRequest> request =
        notifications->RequestPermission();
    // Looks again once per frame and has no time limit; an answer that is already there skips the
    // wait.
    while (request->Status() == NotificationPermission::Pending)
        co_await eng::NextFrame{};
    if (request->Status() == NotificationPermission::Allowed) {
        // Cancelled only once permission is given, so a refusal leaves an earlier notification
        // with this id in place.
        notifications->Cancel(id);
        // A notification on a channel the system does not know is lost, so it is made here.
        if (!notifications->HasChannel(AndroidPlatform::notificationChannelId)) {
            notifications->RegisterChannel(
                {AndroidPlatform::notificationChannelId, "Marrowfen", "Reminders from the fen"});
        }
        // The time is an instant, so it fires then wherever the device's clock is set.
        notifications->Send({id, AndroidPlatform::notificationChannelId, "Tollimere",
                             std::move(description), notificationTime});
    }
    co_await eng::NextFrame{};
}

}  // namespace

// One event for all instances, so a listener needs no pointer to the platform.
eng::Event<bool> AndroidPlatform::OnSignedIn;

// The service must not be null, since SignedIn and the requests use it without a check.
AndroidPlatform::AndroidPlatform(std::shared_ptr<GamesService> service,
                                 GamesServiceSettings settings, PlatformLogHooks hooks,
                                 std::shared_ptr<LocalNotifications> notifications)
    : service_(std::move(service)),
      notifications_(std::move(notifications)),
      settings_(std::move(settings)),
      hooks_(std::move(hooks)) {
    // From here on notifications_ is never null, which the cancel and the notification routine
    // rely on.
    if (!notifications_)
        notifications_ = std::make_shared<eng::services::DesktopNotifications>();
}

void AndroidPlatform::BuildLeaderboards() {
    // The optional tells "not built yet" from "built but empty", so settings without leaderboards
    // are not read again on each lookup.
    if (!leaderboardIDs)
        leaderboardIDs = settings_.LeaderboardIds();
}

void AndroidPlatform::BuildAchievements() {
    if (!achievementsIDs)
        achievementsIDs = settings_.achievements;
}

bool AndroidPlatform::SignedIn() const {
    // The stored status starts as Success, so on its own it would let reports through before any
    // sign-in result; the service's answer closes that gap.
    return signInStatus == SignInStatus::Success && service_->IsSignedIn();
}

std::optional<std::string> AndroidPlatform::LeaderboardId(const std::string& key) {
    BuildLeaderboards();
    // An empty key means no leaderboard and is refused before the lookup, even if the settings
    // held an entry under it.
    if (key.empty())
        return std::nullopt;
    auto found = leaderboardIDs->find(key);
    if (found == leaderboardIDs->end())
        return std::nullopt;
    return found->second;
}

std::optional<std::string> AndroidPlatform::GetAchievementId(AchievementType type) {
    BuildAchievements();
    auto found = achievementsIDs->find(type);
    // None gets no identifier even if the settings list one for it.
    if (type == AchievementType::None || found == achievementsIDs->end())
        return std::nullopt;
    return found->second;
}

void AndroidPlatform::ReportAchievementProgress(const std::optional<std::string>& achievementId,
                                                float progress) {
    if (!SignedIn())
        return;
    auto failure = Guarded([&] {
        BuildAchievements();
        // A missing identifier goes out as an empty string instead of stopping the report, and the
        // service's yes or no is ignored.
        service_->ReportProgress(achievementId.value_or(std::string()), progress, [](bool) {});
    });
    if (failure)
        hooks_.LogError(*failure);
}

void AndroidPlatform::OpenAchievements() {
    // Only the stored status counts here, so the screen can be requested before the first sign-in
    // result.
    if (signInStatus != SignInStatus::Success)
        return;
    if (auto failure = Guarded([&] { service_->ShowAchievementsUI(); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::ReportLeaderboardScore(const std::string& leaderboardId, std::int64_t score) {
    // Looked up before the sign-in test, so an unknown key is logged even while signed out,
    // whereas a known key is then dropped silently.
    std::optional<std::string> id = LeaderboardId(leaderboardId);
    if (!id) {
        hooks_.LogWarning("leaderboardId cannot be null or Id not present in dictionary " +
                          leaderboardId);
        return;
    }
    if (!SignedIn())
        return;
    // The answer may come after this platform is gone, so the callback holds its own copy of the
    // hooks and not this. A score of 1200 that is accepted logs "1200 Submitted success: True".
    PlatformLogHooks hooks = hooks_;
    auto answered = [hooks, score](bool success) {
        hooks.Log(std::to_string(score) + " Submitted success: " + (success ? "True" : "False"));
    };
    if (auto failure = Guarded([&] { service_->ReportScore(score, *id, answered); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::OpenLeaderboards(const std::string& id) {
    if (signInStatus != SignInStatus::Success)
        return;
    std::optional<std::string> leaderboard = LeaderboardId(id);
    auto failure = Guarded([&] {
        // An empty or unknown key opens the list of all leaderboards instead of failing;
        // "classic5" opens its own board if the settings give it an identifier.
        if (!leaderboard) {
            service_->ShowAllLeaderboardsUI();
            return;
        }
        eng::log::Info("Try open show leaderboard UI");
        service_->ShowLeaderboardUI(*leaderboard, LeaderboardTimeSpan::AllTime,
                                    [](UiStatus status) {
                                        eng::log::Info("Callback leaderboard UI : {0}",
                                                       eng::services::UiStatusName(status));
                                    });
    });
    if (failure)
        hooks_.LogError(*failure);
}

eng::Task<bool> AndroidPlatform::Authenticate() {
    eng::LifeHandle alive = lifetime_.Handle();
    // The handle is tested before this is touched, because the answer can arrive after the
    // platform is destroyed.
    auto answered = [this, alive](SignInStatus status) {
        if (alive.Alive())
            ProcessAuthentication(status);
    };
    if (auto failure = Guarded([&] { service_->Authenticate(answered); }))
        hooks_.LogError(*failure);
    // True says only that the request was made or its failure logged; the real result comes
    // through OnSignedIn.
    return eng::Task<bool>::FromResult(true);
}

void AndroidPlatform::ProcessAuthentication(SignInStatus status) {
    // Stored before the event is raised, so a listener that calls IsAuthenticated already sees the
    // new result.
    signInStatus = status;
    OnSignedIn.Raise(status == SignInStatus::Success);
}

void AndroidPlatform::ManuallyAuthenticate() {
    eng::LifeHandle alive = lifetime_.Handle();
    auto answered = [this, alive](SignInStatus status) {
        if (alive.Alive())
            ProcessAuthentication(status);
    };
    if (auto failure = Guarded([&] { service_->ManuallyAuthenticate(answered); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::OpenLeaderboards() {
    if (signInStatus != SignInStatus::Success)
        return;
    if (auto failure = Guarded([&] { service_->ShowAllLeaderboardsUI(); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::GetLeaderboard(
    const std::string& key, std::function<void(const std::vector<HighScoreEntry>&)> callback) {
    std::optional<std::string> id = LeaderboardId(key);
    if (!SignedIn() || !id)
        return;
    // Captures only the callback, so a late answer does not need the platform. The rows carry no
    // names; their userIDs can be passed to GetUserDisplayNames for that.
    auto answered = [callback](const LeaderboardScores& answer) {
        std::vector<HighScoreEntry> entries;
        for (const auto& score : answer.scores)
            entries.push_back(Entry(score));
        if (callback)
            callback(entries);
    };
    auto failure = Guarded([&] {
        service_->LoadScores(*id, LeaderboardCollection::Public, LeaderboardTimeSpan::Weekly,
                             kTopScores, answered);
    });
    // The failure text is not logged; the caller sees the same empty list as for a week without
    // scores.
    if (failure && callback)
        callback({});
}

void AndroidPlatform::GetUserHighScore(
    const std::string& key, std::function<void(const std::optional<HighScoreEntry>&)> callback) {
    // Holds the callback by reference, so it serves only the answers given before this method
    // returns; the service's callback below keeps a copy.
    auto give = [&callback](std::optional<HighScoreEntry> entry) {
        if (callback)
            callback(entry);
    };
    std::optional<std::string> id = LeaderboardId(key);
    if (!SignedIn()) {
        give(std::nullopt);
        return;
    }
    if (!id) {
        hooks_.LogWarning("Invalid leaderboardId: " + key);
        give(std::nullopt);
        return;
    }
    PlatformLogHooks hooks = hooks_;
    // Read now, so that the later answer needs neither the service nor this object.
    std::string playerName = service_->LocalPlayer().name;
    auto answered = [hooks, playerName, callback](const LeaderboardScores& answer) {
        std::optional<HighScoreEntry> entry;
        // Three outcomes: an invalid answer logs a warning and gives nothing, a valid one without
        // a player score gives nothing silently, and one with a score gives it under the player's
        // name.
        if (!answer.valid) {
            hooks.LogWarning("Leaderboard scores could not be loaded or are empty.");
        } else if (answer.playerScore) {
            entry = Entry(*answer.playerScore);
            entry->displayName = playerName;
        }
        // A player with no score yet hears so, rather than never hearing back.
        if (callback)
            callback(entry);
    };
    auto failure = Guarded([&] {
        service_->LoadScores(*id, LeaderboardCollection::Public, LeaderboardTimeSpan::AllTime, 1,
                             answered);
    });
    if (failure) {
        hooks_.LogError("GetUserHighScore encountered an error: " + *failure);
        give(std::nullopt);
    }
}

void AndroidPlatform::GetUserDisplayNames(
    const std::vector<std::string>& userIds, std::vector<HighScoreEntry> entries,
    std::function<void(const std::vector<HighScoreEntry>&)> callback) {
    // Mutable because the names are written into the lambda's own copy of the entries.
    auto answered = [entries = std::move(entries),
                     callback](const std::vector<eng::services::PlayerProfile>& profiles) mutable {
        // When no player is found the caller gets an empty list, not the entries without names.
        if (profiles.empty()) {
            if (callback)
                callback({});
            return;
        }
        // Matched by id, so the order of the profiles does not matter. With entries for "a" and
        // "b" and a profile for "a" alone, "b" keeps the displayName it came with.
        for (HighScoreEntry& entry : entries) {
            for (const auto& profile : profiles) {
                if (entry.userID == profile.id)
                    entry.displayName = profile.name;
            }
        }
        if (callback)
            callback(entries);
    };
    if (auto failure = Guarded([&] { service_->LoadUsers(userIds, answered); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::SetLeaderboardScore(const std::string& key, std::int64_t score) {
    // A score of 0 is dropped and 1 goes out; the service's own sign-in state is not asked here.
    if (score <= 0 || signInStatus != SignInStatus::Success)
        return;
    std::optional<std::string> id = LeaderboardId(key);
    if (!id)
        return;
    if (auto failure = Guarded([&] { service_->ReportScore(score, *id, [](bool) {}); }))
        eng::log::Error("SetLeaderboardScore failed: {0}", *failure);
}

void AndroidPlatform::LoadAchievements(
    std::function<void(const std::vector<eng::services::AchievementProgress>&)> callback) {
    auto answered = [callback](const std::vector<eng::services::AchievementProgress>& list) {
        if (callback)
            callback(list);
    };
    // Sent without a sign-in test, so what a signed-out player gets is up to the service.
    if (auto failure = Guarded([&] { service_->LoadAchievements(answered); }))
        hooks_.LogError(*failure);
}

void AndroidPlatform::CancelNotificationWithID(std::int32_t id) {
    notifications_->Cancel(id);
}

eng::Routine AndroidPlatform::RequestNotificationPermission(
    std::chrono::system_clock::time_point notificationTime, std::string description,
    std::int32_t id) {
    // Not a coroutine itself: it hands over a share of notifications_, so the routine never refers
    // to this object.
    return NotificationRoutine(notifications_, notificationTime, std::move(description), id);
}

}  // namespace Vornhelm::Platforms::Implementation

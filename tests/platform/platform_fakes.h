/*
 * Test doubles that keep what they are told in public vectors and counters and answer from public
 * fields that a test sets beforehand. The fake service holds on to the sign-in and leaderboard
 * panel callbacks until the test runs them, but answers reports and loads before the call returns.
 * The log collector and the log capture work at opposite ends: one hands out hooks that write into
 * itself, the other changes the engine's global log for as long as it lives.
 */
#pragma once
// Stand-ins the games-service tests share: a games service that records every call and
// answers a sign-in only when told, a platform that records progress reports, hooks that keep
// what they hear, and the engine log caught in a file.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/services/games_service.h"
#include "platform/achievement_names.h"
#include "platform/i_platform_system.h"
#include "platform/platform_log.h"

namespace PlatformTest {

using eng::services::SignInStatus;

class FakeGamesService final : public eng::services::GamesService {
public:
    struct Progress {
        std::string id;
        double percent = 0.0;
    };
    struct Score {
        std::int64_t score = 0;
        std::string id;
    };

    // What the service itself says about the player.
    bool signedIn = true;
    // Set: ReportProgress throws with this message.
    std::optional<std::string> progressFailure;
    // What ReportScore tells its callback; the score is recorded whichever it is.
    bool scoreAnswer = true;
    eng::services::LeaderboardScores scoresAnswer;

    // Holds one request: asking again before the answer replaces the earlier callback, which then
    // never runs, though signInRequests counts both.
    SignInCallback pendingSignIn;
    int signInRequests = 0;
    std::vector<Progress> progress;
    std::vector<Score> scores;
    std::vector<std::string> shownLeaderboards;
    int allLeaderboardsShown = 0;
    int achievementsShown = 0;
    UiCallback pendingUi;

    // The sign-in's answer, arriving later as a real one does.
    void AnswerSignIn(SignInStatus status) {
        // A failed ASSERT returns from this function only, which keeps the null callback from
        // being called while the test itself goes on.
        ASSERT_TRUE(pendingSignIn) << "no sign-in was asked for";
        signedIn = status == SignInStatus::Success;
        // The member is emptied before the callback runs, so a callback that asks to sign in again
        // does not have its new request wiped. signedIn is already up to date by then.
        std::exchange(pendingSignIn, nullptr)(status);
    }

    void Authenticate(SignInCallback done) override {
        ++signInRequests;
        pendingSignIn = std::move(done);
    }
    void ManuallyAuthenticate(SignInCallback done) override { Authenticate(std::move(done)); }
    bool IsSignedIn() const override { return signedIn; }
    eng::services::PlayerProfile LocalPlayer() const override {
        return signedIn ? eng::services::PlayerProfile{"p1", "Ada"}
                        : eng::services::PlayerProfile{};
    }
    void ReportProgress(const std::string& id, double percent, AnswerCallback done) override {
        // Thrown before anything is recorded, so a failed report leaves progress unchanged and its
        // callback unrun.
        if (progressFailure)
            throw std::runtime_error(*progressFailure);
        progress.push_back({id, percent});
        if (done)
            done(true);
    }
    void ReportScore(std::int64_t score, const std::string& id, AnswerCallback done) override {
        scores.push_back({score, id});
        if (done)
            done(scoreAnswer);
    }
    void ShowLeaderboardUI(const std::string& id, eng::services::LeaderboardTimeSpan,
                           UiCallback done) override {
        shownLeaderboards.push_back(id);
        pendingUi = std::move(done);
    }
    void ShowAllLeaderboardsUI() override { ++allLeaderboardsShown; }
    void ShowAchievementsUI() override { ++achievementsShown; }
    void LoadScores(const std::string&, eng::services::LeaderboardCollection,
                    eng::services::LeaderboardTimeSpan, int,
                    std::function<void(const eng::services::LeaderboardScores&)> done) override {
        if (done)
            done(scoresAnswer);
    }
    void LoadUsers(
        const std::vector<std::string>&,
        std::function<void(const std::vector<eng::services::PlayerProfile>&)> done) override {
        if (done)
            done({{"p1", "Ada"}});
    }
    void LoadAchievements(
        std::function<void(const std::vector<eng::services::AchievementProgress>&)> done) override {
        if (done)
            done({});
    }
};

// A platform that knows every achievement by its own name and keeps every report.
class RecordingPlatform final : public Vornhelm::Platforms::IPlatformSystem {
public:
    struct Report {
        std::optional<std::string> id;
        float percent = 0.0f;
    };

    bool signedIn = true;
    std::vector<Report> reports;

    std::optional<std::string> GetAchievementId(
        Vornhelm::Achievements::Enums::AchievementType type) override {
        std::string_view name = Vornhelm::Achievements::AchievementName(type);
        return name.empty() ? std::nullopt : std::optional<std::string>(name);
    }
    // Drops what comes while signed out, as the real one does.
    void ReportAchievementProgress(const std::optional<std::string>& id, float percent) override {
        if (signedIn)
            reports.push_back({id, percent});
    }
    void OpenAchievements() override {}
    void ReportLeaderboardScore(const std::string&, std::int64_t) override {}
    void OpenLeaderboards(const std::string&) override {}
    // Finished from the start and always true, even with signedIn false; IsAuthenticated is what
    // follows the flag.
    eng::Task<bool> Authenticate() override { return eng::Task<bool>::FromResult(true); }
    bool IsAuthenticated() override { return signedIn; }

    std::vector<float> PercentsOf(const std::string& id) const {
        std::vector<float> out;
        for (const Report& report : reports) {
            // An empty optional equals no string, so reports without an identifier are left out.
            if (report.id == id)
                out.push_back(report.percent);
        }
        return out;
    }
};

struct HookLog {
    std::vector<std::string> info, warnings, errors;

    // The hooks point at this object, so it must outlive them and stay where it is. Each message
    // is copied into a string, since the view need not stay valid after the call.
    Vornhelm::Platforms::PlatformLogHooks Hooks() {
        return {[this](std::string_view m) { info.emplace_back(m); },
                [this](std::string_view m) { warnings.emplace_back(m); },
                [this](std::string_view m) { errors.emplace_back(m); }};
    }
};

// The engine log, from information up, mirrored into a file for one test.
class EngineLogCapture {
public:
    // The object's address in the name keeps captures alive at the same time in one process apart.
    // The old level is read in the initializer list, before the body changes it.
    EngineLogCapture()
        : path_(std::filesystem::temp_directory_path() /
                ("marrowfen-platform-log-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".txt")),
          previous_(eng::log::MinimumLevel()) {
        eng::log::SetMinimumLevel(eng::LogLevel::Info);
        eng::log::AttachFile(path_.string());
    }
    ~EngineLogCapture() {
        eng::log::AttachFile("");
        eng::log::SetMinimumLevel(previous_);
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove(path_, ec);
    }
    // A copy would remove the same file and restore the level a second time.
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    // Reads the file afresh on each call, so it shows what has reached the file by now.
    std::string Text() const {
        std::ifstream in(path_);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }
    bool Contains(const std::string& fragment) const {
        return Text().find(fragment) != std::string::npos;
    }

private:
    std::filesystem::path path_;
    eng::LogLevel previous_;
};

}  // namespace PlatformTest

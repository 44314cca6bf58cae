/*
 * Keeps one local player's scores and achievements in memory and answers the service calls from
 * there. The file is read once, in the constructor; afterwards each report that changes the record
 * hands its whole text to a background writer. Callbacks of sign-in, reports and loads run before
 * the call returns, while a screen's callback waits for its panel to close. Until a sign-in
 * succeeds, reports are refused, score and achievement loads come back empty and no screen opens.
 */
#include "engine/services/local_games_service.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/io/date_time.h"
#include "engine/io/text_writer.h"
#include "engine/services/service_panel.h"

namespace eng::services {

namespace {

// LoadUsers matches against this identifier, and LoadScores puts it on every score it returns.
constexpr const char* kPlayerId = "local-player";

// The first variable that is set and not empty wins, so the game's own one overrides the login
// name.
std::string PlayerName() {
    for (const char* variable : {"MARROWFEN_PLAYER_NAME", "USER", "LOGNAME"}) {
        if (const char* name = std::getenv(variable); name && *name)
            return name;
    }
    return "Player";
}

// Rounded down so that 99.7 reads "99%" and a full hundred is not shown early. The completed flag
// goes first, whatever the percentage says.
std::string Percent(const AchievementProgress& progress) {
    if (progress.completed)
        return "Unlocked";
    return std::to_string(static_cast<int>(std::floor(progress.percent))) + "%";
}

// An identifier without a title comes back unchanged; ShowAllLeaderboardsUI relies on that.
std::string Title(const std::vector<std::pair<std::string, std::string>>& titles,
                  const std::string& id) {
    for (const auto& [known, title] : titles) {
        if (known == id)
            return title;
    }
    return id;
}

}  // namespace

LocalGamesService::LocalGamesService(LocalGamesServiceOptions options)
    : options_(std::move(options)), writer_(std::make_unique<fs::BackgroundTextWriter>()) {
    // Settled before the read, because Store and Path use the same field later.
    if (options_.path.empty())
        options_.path = LocalServiceFilePath();
    record_ = ReadLocalServiceFile(options_.path);
    player_ = {kPlayerId, PlayerName()};
}

// Defined here because the header only forward-declares BackgroundTextWriter, and destroying the
// unique_ptr needs the full type.
LocalGamesService::~LocalGamesService() = default;

void LocalGamesService::Authenticate(SignInCallback done) {
    SignIn(done);
}

void LocalGamesService::ManuallyAuthenticate(SignInCallback done) {
    SignIn(done);
}

void LocalGamesService::SignIn(const SignInCallback& done) {
    // Set before the callback runs, so the callback can already report progress or open a screen.
    // An answer other than Success also signs out a player who was signed in.
    signedIn_ = options_.signInAnswer == SignInStatus::Success;
    if (done)
        done(options_.signInAnswer);
}

PlayerProfile LocalGamesService::LocalPlayer() const {
    return signedIn_ ? player_ : PlayerProfile{};
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double percent,
                                       AnswerCallback done) {
    if (achievementId.empty())
        throw std::invalid_argument("An achievement report needs the achievement's identifier");
    bool recorded = false;
    // NaN and infinity are refused here, since clamping would not catch NaN. Finite values out of
    // range pass and are clamped by RaiseProgress: 140 counts as 100.
    if (signedIn_ && std::isfinite(percent)) {
        if (record_.RaiseProgress(achievementId, percent))
            Store();
        // Also true when the progress did not rise: the report was accepted, there was just
        // nothing to write.
        recorded = true;
    }
    if (done)
        done(recorded);
}

void LocalGamesService::ReportScore(std::int64_t score, const std::string& leaderboardId,
                                    AnswerCallback done) {
    bool recorded = false;
    if (signedIn_ && !leaderboardId.empty()) {
        if (record_.AddScore(leaderboardId, {score, FormatDateTime(LocalNow())}))
            Store();
        // A score too low for the list still answers true; false means nobody is signed in or the
        // identifier is empty.
        recorded = true;
    }
    if (done)
        done(recorded);
}

void LocalGamesService::ShowLeaderboardUI(const std::string& leaderboardId,
                                          LeaderboardTimeSpan span, UiCallback done) {
    // One player plays here, so every span shows the same list.
    (void)span;
    if (!signedIn_) {
        if (done)
            done(UiStatus::NotSignedIn);
        return;
    }
    PanelContent content;
    content.title = LeaderboardTitle(leaderboardId);
    content.emptyText = "No scores yet";
    // Looked up with find, so viewing an unknown leaderboard does not add an empty one to the
    // record.
    if (auto found = record_.leaderboards.find(leaderboardId);
        found != record_.leaderboards.end()) {
        std::int64_t rank = 0;
        for (const LocalScore& score : found->second) {
            std::string name = std::to_string(++rank) + ".  " + player_.name;
            // The first ten characters are the yyyy/MM/dd part; the time of day is dropped.
            if (!score.date.empty())
                name += "  " + score.date.substr(0, 10);
            content.rows.push_back({std::move(name), std::to_string(score.value)});
        }
    }
    // Holds its own copy of done, which leaves the original usable for the Unavailable answer
    // below.
    auto closed = [done] {
        if (done)
            done(UiStatus::Closed);
    };
    // When Show returns null it has not kept or run the closed callback, so done hears one answer
    // and not two.
    if (!ServicePanel::Show(std::move(content), closed) && done)
        done(UiStatus::Unavailable);
}

void LocalGamesService::ShowAllLeaderboardsUI() {
    if (!signedIn_)
        return;
    PanelContent content;
    content.title = "Leaderboards";
    content.emptyText = "No leaderboards yet";
    auto add = [&](const std::string& id) {
        auto found = record_.leaderboards.find(id);
        // A leaderboard can be titled but never played, or be stored with an empty list; both show
        // "-". Otherwise the front entry is the best, as the lists are sorted best first.
        bool any = found != record_.leaderboards.end() && !found->second.empty();
        content.rows.push_back(
            {LeaderboardTitle(id), any ? std::to_string(found->second.front().value) : "-"});
    };
    // Titled leaderboards come first, in the order the options give them.
    for (const auto& [id, title] : options_.leaderboardTitles)
        add(id);
    for (const auto& [id, scores] : record_.leaderboards) {
        // Title handing back the identifier itself marks a leaderboard without a title, one the
        // loop above did not add.
        if (Title(options_.leaderboardTitles, id) == id)
            add(id);
    }
    ServicePanel::Show(std::move(content), nullptr);
}

void LocalGamesService::ShowAchievementsUI() {
    if (!signedIn_)
        return;
    PanelContent content;
    content.title = "Achievements";
    content.emptyText = "No achievements yet";
    for (const auto& [id, progress] : record_.achievements)
        content.rows.push_back({Title(options_.achievementTitles, id), Percent(progress)});
    ServicePanel::Show(std::move(content), nullptr);
}

void LocalGamesService::LoadScores(const std::string& leaderboardId,
                                   LeaderboardCollection collection, LeaderboardTimeSpan span,
                                   int rowCount,
                                   std::function<void(const LeaderboardScores&)> done) {
    (void)collection;
    (void)span;
    LeaderboardScores answer;
    answer.leaderboardId = leaderboardId;
    answer.valid = signedIn_;
    if (signedIn_) {
        if (auto found = record_.leaderboards.find(leaderboardId);
            found != record_.leaderboards.end()) {
            std::int64_t rank = 0;
            for (const LocalScore& score : found->second) {
                // With a rowCount of 3 the ranks 1, 2 and 3 are added and the fourth entry stops
                // the loop. Zero or less gives no rows.
                if (rank >= rowCount)
                    break;
                answer.scores.push_back({++rank, score.value, player_.id, score.date});
            }
        }
        // All scores belong to the one player, so the first is also the player's own best. It
        // stays unset when no rows were returned.
        if (!answer.scores.empty())
            answer.playerScore = answer.scores.front();
    }
    if (done)
        done(answer);
}

void LocalGamesService::LoadUsers(const std::vector<std::string>& playerIds,
                                  std::function<void(const std::vector<PlayerProfile>&)> done) {
    std::vector<PlayerProfile> profiles;
    // Unknown identifiers are left out, so the answer can be shorter than the request and must not
    // be matched by position.
    for (const std::string& id : playerIds) {
        if (id == player_.id)
            profiles.push_back(player_);
    }
    if (done)
        done(profiles);
}

void LocalGamesService::LoadAchievements(
    std::function<void(const std::vector<AchievementProgress>&)> done) {
    std::vector<AchievementProgress> list;
    if (signedIn_) {
        for (const auto& [id, progress] : record_.achievements)
            list.push_back(progress);
    }
    if (done)
        done(list);
}

void LocalGamesService::Flush() {
    writer_->WaitIdle();
}

void LocalGamesService::Store() {
    std::string path = options_.path;
    // The text is built here, on the calling thread, so the record may change while the write is
    // under way. The callback captures only a copy of the path and never touches this object.
    writer_->WriteThen(path, LocalServiceText(record_), [path](const fs::IoStatus& written) {
        if (!written)
            log::Warning("The games-service file {0} was not written: {1}", path, written.Error());
    });
}

std::string LocalGamesService::LeaderboardTitle(const std::string& id) const {
    return Title(options_.leaderboardTitles, id);
}

}  // namespace eng::services

/*
 * Converts the record to JSON text and back, and holds the rules by which scores and progress
 * enter it. Reading goes from text through Parse and FromJson, which throw on the first thing that
 * does not fit; ReadLocalServiceFile catches this and falls back to an empty record. Loaded scores
 * pass through the same AddScore as new ones, so the order and length of a list hold whatever the
 * file contained.
 */
#include "engine/services/local_service_file.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/io/paths.h"

namespace eng::services {

namespace {

using nlohmann::json;

// The file needs three levels; anything much deeper is not ours.
constexpr int kMaxDepth = 16;

json Parse(const std::string& text) {
    // Called during parsing, so throwing here stops a deeply nested text before the whole of it is
    // built. Returning true keeps the element.
    json::parser_callback_t guard = [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth)
            throw std::runtime_error("nested too deep");
        return true;
    };
    return json::parse(text, guard);
}

// Returns a reference into the object passed in, which has to outlive it.
const json& Member(const json& object, const char* key, json::value_t kind) {
    auto found = object.find(key);
    if (found == object.end())
        throw std::runtime_error(std::string("no \"") + key + "\"");
    // A whole number such as 50 is accepted where a float is asked for. The library gives
    // non-negative integers a separate unsigned type, so a score of 1200 would fail a plain
    // comparison with number_integer.
    bool matches = found->type() == kind ||
                   (kind == json::value_t::number_float && found->is_number()) ||
                   (kind == json::value_t::number_integer && found->is_number_integer());
    if (!matches)
        throw std::runtime_error(std::string("\"") + key + "\" is of the wrong kind");
    return *found;
}

// Either section may be absent, but one malformed entry rejects the entire file rather than
// loading part of it.
LocalServiceRecord FromJson(const json& root) {
    if (!root.is_object())
        throw std::runtime_error("not an object");
    LocalServiceRecord record;
    if (auto found = root.find("achievements"); found != root.end()) {
        if (!found->is_object())
            throw std::runtime_error("\"achievements\" is not an object");
        for (const auto& [id, value] : found->items()) {
            if (!value.is_object())
                throw std::runtime_error("achievement \"" + id + "\" is not an object");
            double percent = Member(value, "percent", json::value_t::number_float).get<double>();
            if (!std::isfinite(percent) || percent < 0.0 || percent > 100.0)
                throw std::runtime_error("achievement \"" + id + "\" has no percentage");
            bool completed = Member(value, "completed", json::value_t::boolean).get<bool>();
            record.achievements[id] = AchievementProgress{id, percent, completed};
        }
    }
    if (auto found = root.find("leaderboards"); found != root.end()) {
        if (!found->is_object())
            throw std::runtime_error("\"leaderboards\" is not an object");
        for (const auto& [id, list] : found->items()) {
            if (!list.is_array())
                throw std::runtime_error("leaderboard \"" + id + "\" is not a list");
            // Creates the entry even for an empty list, so the leaderboard stays known.
            record.leaderboards[id];
            for (const json& entry : list) {
                if (!entry.is_object())
                    throw std::runtime_error("a score of \"" + id + "\" is not an object");
                LocalScore score;
                score.value =
                    Member(entry, "score", json::value_t::number_integer).get<std::int64_t>();
                // A missing date, or one that is not text, leaves the field empty and the score is
                // still kept.
                if (auto date = entry.find("date"); date != entry.end() && date->is_string())
                    score.date = date->get<std::string>();
                record.AddScore(id, std::move(score));
            }
        }
    }
    return record;
}

}  // namespace

bool LocalServiceRecord::AddScore(const std::string& leaderboardId, LocalScore score) {
    std::vector<LocalScore>& list = leaderboards[leaderboardId];
    // The list runs from high to low, so the comparison is reversed. The search ends at the first
    // entry lower than the new score: 70 put into 90, 70, 50 lands at index 2, behind the equal
    // one.
    auto place = std::upper_bound(
        list.begin(), list.end(), score.value,
        [](std::int64_t value, const LocalScore& kept) { return value > kept.value; });
    // In a full list of ten, a score equal to or below the last one gets index 10 and is turned
    // away.
    if (static_cast<std::size_t>(place - list.begin()) >= kKeptScores)
        return false;
    list.insert(place, std::move(score));
    // The insertion may have made eleven; the lowest drops off the end.
    if (list.size() > kKeptScores)
        list.resize(kKeptScores);
    return true;
}

bool LocalServiceRecord::RaiseProgress(const std::string& achievementId, double percent) {
    percent = std::clamp(percent, 0.0, 100.0);
    // A first report is stored even at 0 percent and counts as a change. After that only a higher
    // value does: 40 followed by 30 returns false.
    auto [entry, added] =
        achievements.try_emplace(achievementId, AchievementProgress{achievementId, 0.0, false});
    AchievementProgress& progress = entry->second;
    if (!added && percent <= progress.percent)
        return false;
    progress.percent = std::max(progress.percent, percent);
    // Completion is never taken back, not even when a file marked it at a lower percentage.
    progress.completed = progress.completed || progress.percent >= 100.0;
    return true;
}

std::string LocalServiceFilePath() {
    return fs::JoinPath(fs::DataFolder(), "local_games_service.json");
}

LocalServiceRecord ReadLocalServiceFile(const std::string& path) {
    if (!fs::FileExists(path))
        return {};
    std::string reason;
    fs::IoResult<std::string> text = fs::ReadText(path);
    if (text) {
        try {
            return FromJson(Parse(*text));
        } catch (const std::exception& error) {
            reason = error.what();
        }
    } else {
        reason = text.Error();
    }
    // Copied now because the service's next write goes to the same path and would replace the
    // unreadable content.
    std::string aside = path + ".unreadable";
    fs::IoStatus kept = fs::Copy(path, aside, true);
    log::Warning("The games-service file {0} is unreadable ({1}); starting with no progress{2}",
                 path, reason, kept ? ", a copy is kept as " + aside : "");
    return {};
}

// Writes the shape FromJson reads. Both sections start as explicit objects and each list as an
// array, because an empty one would otherwise be written as null and be refused on the next read.
std::string LocalServiceText(const LocalServiceRecord& record) {
    json root = json::object();
    json achievements = json::object();
    for (const auto& [id, progress] : record.achievements)
        achievements[id] = {{"percent", progress.percent}, {"completed", progress.completed}};
    json leaderboards = json::object();
    for (const auto& [id, scores] : record.leaderboards) {
        json list = json::array();
        for (const LocalScore& score : scores)
            list.push_back({{"score", score.value}, {"date", score.date}});
        leaderboards[id] = std::move(list);
    }
    root["achievements"] = std::move(achievements);
    root["leaderboards"] = std::move(leaderboards);
    return root.dump(2);
}

}  // namespace eng::services

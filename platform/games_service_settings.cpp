/*
 * Reads which identifiers the games service uses for leaderboards and achievements from a JSON
 * file. Load is the way in: it reads the text, parses it under a depth limit and lets FromJson
 * check and copy the values. A file that can't be read or is malformed is replaced as a whole by
 * OwnNames, never mixed with it. Names the game doesn't know only cause a warning.
 */
#include "platform/games_service_settings.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "platform/achievement_names.h"

namespace Vornhelm::Platforms {

namespace {

using Achievements::Enums::AchievementType;
using nlohmann::json;

// The settings need just three nested objects: the root, the leaderboards and one leaderboard.
constexpr int kMaxDepth = 8;

// Only a missing key gives the fallback. A value of another type throws, so a mistake in the file
// isn't hidden behind a default.
std::string Text(const json& object, const char* key, const std::string& fallback) {
    auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (!found->is_string())
        throw std::runtime_error(std::string("\"") + key + "\" is not text");
    return found->get<std::string>();
}

// Throws on the first malformed part, and Load then drops everything read so far. A section that
// is absent is no error and leaves its list empty.
GamesServiceSettings FromJson(const json& root, const std::string& path) {
    if (!root.is_object())
        throw std::runtime_error("not an object");
    GamesServiceSettings settings;
    if (auto found = root.find("leaderboards"); found != root.end()) {
        if (!found->is_object())
            throw std::runtime_error("\"leaderboards\" is not an object");
        // Goes by the game's keys rather than the file's, so the list has the same order however
        // the file is written. A board the file lacks is left out.
        for (const char* key : {kEndlessLeaderboard, kClassic5Leaderboard, kClassic7Leaderboard}) {
            auto entry = found->find(key);
            if (entry == found->end())
                continue;
            if (!entry->is_object())
                throw std::runtime_error(std::string("leaderboard \"") + key +
                                         "\" is not an object");
            std::string id = Text(*entry, "id", "");
            if (id.empty())
                throw std::runtime_error(std::string("leaderboard \"") + key + "\" has no id");
            // The title is optional and falls back to the key; the id is required.
            settings.leaderboards.push_back({key, id, Text(*entry, "title", key)});
        }
        // A second pass over the file's own keys, only to warn about those the loop above never
        // asked for.
        for (const auto& [key, value] : found->items()) {
            (void)value;
            if (key != kEndlessLeaderboard && key != kClassic5Leaderboard &&
                key != kClassic7Leaderboard)
                eng::log::Warning("{0}: no game mode has the leaderboard \"{1}\"", path, key);
        }
    }
    if (auto found = root.find("achievements"); found != root.end()) {
        if (!found->is_object())
            throw std::runtime_error("\"achievements\" is not an object");
        for (const auto& [name, value] : found->items()) {
            std::optional<AchievementType> type = Achievements::AchievementFromName(name);
            if (!type) {
                eng::log::Warning("{0}: there is no achievement \"{1}\"", path, name);
                continue;
            }
            // One known achievement with a bad identifier rejects the whole file, while an unknown
            // name above is skipped.
            if (!value.is_string() || value.get<std::string>().empty())
                throw std::runtime_error("achievement \"" + name + "\" has no identifier");
            settings.achievements[*type] = value.get<std::string>();
        }
    }
    return settings;
}

}  // namespace

// Each identifier equals the game's own key or name, so every lookup has an answer without a
// settings file.
GamesServiceSettings GamesServiceSettings::OwnNames() {
    GamesServiceSettings settings;
    settings.leaderboards = {{kEndlessLeaderboard, kEndlessLeaderboard, "Endless"},
                             {kClassic5Leaderboard, kClassic5Leaderboard, "Classic 5x5"},
                             {kClassic7Leaderboard, kClassic7Leaderboard, "Classic 7x7"}};
    for (int value = Achievements::kFirstAchievement; value <= Achievements::kLastAchievement;
         ++value) {
        auto type = static_cast<AchievementType>(value);
        settings.achievements[type] = std::string(Achievements::AchievementName(type));
    }
    return settings;
}

GamesServiceSettings GamesServiceSettings::Load(const std::string& path) {
    eng::fs::IoResult<std::string> text = eng::fs::ReadText(path);
    if (!text) {
        eng::log::Warning(
            "No games-service settings ({0}); the service knows everything by "
            "its own name",
            text.Error());
        return OwnNames();
    }
    try {
        // Called by the parser as it goes, so deep nesting stops the parse early instead of being
        // built first. Returning true keeps every value.
        json::parser_callback_t guard = [](int depth, json::parse_event_t, json&) {
            if (depth > kMaxDepth)
                throw std::runtime_error("nested too deep");
            return true;
        };
        // Syntax errors, the depth limit and FromJson's own checks all end in the one handler
        // below.
        return FromJson(json::parse(*text, guard), path);
    } catch (const std::exception& error) {
        eng::log::Warning(
            "The games-service settings {0} are unreadable ({1}); the service "
            "knows everything by its own name",
            path, error.what());
        return OwnNames();
    }
}

// If a key appears twice in the list, emplace keeps the first id.
std::map<std::string, std::string> GamesServiceSettings::LeaderboardIds() const {
    std::map<std::string, std::string> ids;
    for (const LeaderboardSetting& leaderboard : leaderboards)
        ids.emplace(leaderboard.key, leaderboard.id);
    return ids;
}

}  // namespace Vornhelm::Platforms

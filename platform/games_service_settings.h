#pragma once
// How the games service knows the game's leaderboards and achievements: the service's
// identifier of each leaderboard key and of each achievement, and the leaderboards' display
// names for the desktop's own panel. These are settings of the service, read from a file, so
// no identifier of a real service is written into the code.

#include <map>
#include <string>
#include <vector>

#include "save/achievement_type.h"

namespace Vornhelm::Platforms {

// The game modes' leaderboard keys; Custom has none.
inline constexpr const char* kEndlessLeaderboard = "endless";
inline constexpr const char* kClassic5Leaderboard = "classic5";
inline constexpr const char* kClassic7Leaderboard = "classic7";

struct LeaderboardSetting {
    std::string key;
    std::string id;
    std::string title;

    friend bool operator==(const LeaderboardSetting&, const LeaderboardSetting&) = default;
};

struct GamesServiceSettings {
    // In the order the list of all leaderboards shows them.
    std::vector<LeaderboardSetting> leaderboards;
    std::map<Achievements::Enums::AchievementType, std::string> achievements;

    // Every leaderboard known to the service by its key and every achievement by its own name:
    // all a service needs that keeps its records itself, as the desktop's does.
    static GamesServiceSettings OwnNames();

    // A JSON object: "leaderboards" maps each key to {"id", "title"}, "achievements" maps
    // each achievement's own name to its identifier. What the file leaves out has no
    // identifier. A missing or unreadable file is logged and gives OwnNames().
    static GamesServiceSettings Load(const std::string& path);

    // Leaderboard key -> the service's identifier.
    std::map<std::string, std::string> LeaderboardIds() const;

    friend bool operator==(const GamesServiceSettings&, const GamesServiceSettings&) = default;
};

}  // namespace Vornhelm::Platforms

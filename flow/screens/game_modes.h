#pragma once
// The four modes a new game can take (Endless, Classic 5, Classic 7, Custom), by their index
// (GameConfig::gameMode): the settings each starts with and the string-table keys and
// leaderboard key that go with it.

#include <cstdint>
#include <string_view>

#include "board/save_records.h"

namespace UI::Screens {

inline constexpr int kModeCount = 4;

// The settings of a new game of the mode; an index outside the modes gives empty settings.
Save::Structs::GameConfig ModePreset(std::int32_t mode);
// Table "Game": the mode's description ("EndlessDescription", ...), empty outside the modes.
std::string_view ModeDescriptionKey(std::int32_t mode);
// Table "Game": the mode's name ("Endless", "Classic5", ...), empty outside the modes.
std::string_view ModeLabelKey(std::int32_t mode);
// The games service's leaderboard of the mode; Custom and unknown modes have none (empty).
std::string_view LeaderboardKey(std::int32_t mode);

}  // namespace UI::Screens

/*
 * Keeps the modes as rows of one constant table that every public function reads through Row, so a
 * bad index is caught in one place and comes back as an empty result.
 */
#include "flow/screens/game_modes.h"

#include <array>

namespace UI::Screens {

namespace {

// A row's position in the table is its mode number, so reordering rows changes what a stored
// gameMode means. The grid is one side of a square board.
struct ModeRow {
    std::int32_t grid;
    bool quests;
    std::string_view description;
    std::string_view label;
    std::string_view leaderboard;
};

// Every mode starts with one Move, two Delete, one Level up and no Merge, by day.
constexpr std::array<ModeRow, kModeCount> kModes{{
    {4, true, "EndlessDescription", "Endless", "endless"},
    {5, false, "Classic5Description", "Classic5", "classic5"},
    {7, false, "Classic7Description", "Classic7", "classic7"},
    {5, false, "CustomDescription", "Custom", ""},
}};

const ModeRow* Row(std::int32_t mode) {
    // The negative test has to come before the cast to size_t, which would turn -1 into a huge
    // index.
    if (mode < 0 || mode >= kModeCount)
        return nullptr;
    return &kModes[static_cast<std::size_t>(mode)];
}

}  // namespace

// Mode 2 gives a 7 by 7 board without quests, while mode 4 returns the config as
// default-constructed, its gameMode not set here.
Save::Structs::GameConfig ModePreset(std::int32_t mode) {
    Save::Structs::GameConfig config;
    const ModeRow* row = Row(mode);
    if (!row)
        return config;
    config.gameMode = mode;
    config.gridX = row->grid;
    config.gridY = row->grid;
    config.hasQuests = row->quests;
    config.movePowerUps = 1;
    config.deletePowerUps = 2;
    config.levelUpPowerUps = 1;
    config.mergePowerUps = 0;
    config.biom = 0;
    config.night = false;
    return config;
}

std::string_view ModeDescriptionKey(std::int32_t mode) {
    const ModeRow* row = Row(mode);
    return row ? row->description : std::string_view();
}

std::string_view ModeLabelKey(std::int32_t mode) {
    const ModeRow* row = Row(mode);
    return row ? row->label : std::string_view();
}

std::string_view LeaderboardKey(std::int32_t mode) {
    const ModeRow* row = Row(mode);
    return row ? row->leaderboard : std::string_view();
}

}  // namespace UI::Screens

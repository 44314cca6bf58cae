#pragma once
// The four stored fields of the profile as one plain value. A save copies the live profile
// into one of these on the main thread and hands it to the worker, which then shares nothing
// with the game.

#include <vector>

#include "board/save_records.h"
#include "save/game_achievement_data.h"
#include "save/score_map.h"

namespace Save {

struct SaveFileSnapshot {
    Structs::NullableText saveDate;
    std::vector<Structs::SaveSession> levelSessions;
    std::vector<Vornhelm::Achievements::GameAchievementData> achievementProgressionData;
    Structs::ScoreMap scoresData;
};

}  // namespace Save

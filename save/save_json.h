#pragma once
// The profile's JSON form: each record as an object with its field names as keys, in field
// order; enumerations as integers; positions as text; a pair of an achievement's items as
// {"Item1": tier, "Item2": kind}; the score map as an object keyed by the mode's decimal text.
// Reading accepts keys in any order, skips unknown ones and leaves missing ones at their
// defaults; a value of the wrong kind throws SaveFormatError.

#include <nlohmann/json.hpp>

#include "save/save_file_snapshot.h"

namespace Grid::Enums {
void to_json(nlohmann::ordered_json& j, GameTier v);
void from_json(const nlohmann::ordered_json& j, GameTier& v);
void to_json(nlohmann::ordered_json& j, GameItemType v);
void from_json(const nlohmann::ordered_json& j, GameItemType& v);
void to_json(nlohmann::ordered_json& j, PowerUp v);
void from_json(const nlohmann::ordered_json& j, PowerUp& v);
}  // namespace Grid::Enums

namespace Vornhelm::Achievements {
namespace Enums {
void to_json(nlohmann::ordered_json& j, AchievementType v);
void from_json(const nlohmann::ordered_json& j, AchievementType& v);
}  // namespace Enums
void to_json(nlohmann::ordered_json& j, const GameAchievementData& v);
void from_json(const nlohmann::ordered_json& j, GameAchievementData& v);
}  // namespace Vornhelm::Achievements

namespace Save::Structs {
void to_json(nlohmann::ordered_json& j, const CustomInt3& v);
void from_json(const nlohmann::ordered_json& j, CustomInt3& v);
void to_json(nlohmann::ordered_json& j, const GameConfig& v);
void from_json(const nlohmann::ordered_json& j, GameConfig& v);
void to_json(nlohmann::ordered_json& j, const SaveTile& v);
void from_json(const nlohmann::ordered_json& j, SaveTile& v);
void to_json(nlohmann::ordered_json& j, const SaveItem& v);
void from_json(const nlohmann::ordered_json& j, SaveItem& v);
void to_json(nlohmann::ordered_json& j, const SaveQuest& v);
void from_json(const nlohmann::ordered_json& j, SaveQuest& v);
void to_json(nlohmann::ordered_json& j, const SavePowerUp& v);
void from_json(const nlohmann::ordered_json& j, SavePowerUp& v);
void to_json(nlohmann::ordered_json& j, const SaveMeter& v);
void from_json(const nlohmann::ordered_json& j, SaveMeter& v);
void to_json(nlohmann::ordered_json& j, const SaveSession& v);
void from_json(const nlohmann::ordered_json& j, SaveSession& v);
void to_json(nlohmann::ordered_json& j, const ScoreMap& v);
void from_json(const nlohmann::ordered_json& j, ScoreMap& v);
}  // namespace Save::Structs

namespace Save {
void to_json(nlohmann::ordered_json& j, const SaveFileSnapshot& v);
void from_json(const nlohmann::ordered_json& j, SaveFileSnapshot& v);
}  // namespace Save

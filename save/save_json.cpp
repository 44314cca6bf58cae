#include "save/save_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "save/custom_int3_type_converter.h"
#include "save/save_format_error.h"

namespace {

using Json = nlohmann::ordered_json;
using Save::SaveFormatError;
using Save::Structs::NullableText;

const char* KindName(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a fractional number";
        default:
            return "a number";
    }
}

[[noreturn]] void Refuse(std::string_view field, const char* expected, const Json& v) {
    throw SaveFormatError("Unexpected " + std::string(KindName(v)) + " for '" + std::string(field) +
                          "', expected " + expected);
}

template <typename Int>
Int ReadInteger(const Json& v, std::string_view field, const char* expected) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
            throw SaveFormatError("Value for '" + std::string(field) + "' does not fit " +
                                  expected);
        }
        return static_cast<Int>(u);
    }
    if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<Int>::min() || i > std::numeric_limits<Int>::max()) {
            throw SaveFormatError("Value for '" + std::string(field) + "' does not fit " +
                                  expected);
        }
        return static_cast<Int>(i);
    }
    Refuse(field, expected, v);
}

std::int32_t ReadInt32(const Json& v, std::string_view field) {
    return ReadInteger<std::int32_t>(v, field, "a 32-bit integer");
}

std::int64_t ReadInt64(const Json& v, std::string_view field) {
    return ReadInteger<std::int64_t>(v, field, "a 64-bit integer");
}

bool ReadBool(const Json& v, std::string_view field) {
    if (!v.is_boolean()) {
        Refuse(field, "true or false", v);
    }
    return v.get<bool>();
}

float ReadFloat(const Json& v, std::string_view field) {
    if (v.is_number()) {
        double d = v.get<double>();
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            throw SaveFormatError("Value for '" + std::string(field) + "' does not fit a float");
        }
        return static_cast<float>(d);
    }
    // The writer names the values that JSON numbers cannot hold.
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "NaN") {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (s == "Infinity") {
            return std::numeric_limits<float>::infinity();
        }
        if (s == "-Infinity") {
            return -std::numeric_limits<float>::infinity();
        }
    }
    Refuse(field, "a number", v);
}

NullableText ReadText(const Json& v, std::string_view field) {
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_string()) {
        Refuse(field, "a string", v);
    }
    return v.get<std::string>();
}

Json TextJson(const NullableText& text) {
    return text ? Json(*text) : Json(nullptr);
}

// Null stands for a record left at its defaults.
template <typename F>
void ReadFields(const Json& v, std::string_view record, F onField) {
    if (v.is_null()) {
        return;
    }
    if (!v.is_object()) {
        Refuse(record, "an object", v);
    }
    for (auto it = v.begin(); it != v.end(); ++it) {
        onField(it.key(), it.value());
    }
}

// Null stands for an empty list.
template <typename T, typename ReadElement>
void ReadList(const Json& v, std::string_view field, std::vector<T>& out, ReadElement read) {
    out.clear();
    if (v.is_null()) {
        return;
    }
    if (!v.is_array()) {
        Refuse(field, "an array", v);
    }
    out.reserve(v.size());
    for (const Json& element : v) {
        out.push_back(read(element));
    }
}

template <typename T>
void ReadRecordList(const Json& v, std::string_view field, std::vector<T>& out) {
    ReadList(v, field, out, [](const Json& element) {
        T record{};
        from_json(element, record);
        return record;
    });
}

template <typename T>
Json ListJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& element : list) {
        array.push_back(element);
    }
    return array;
}

bool ParseModeKey(const std::string& key, std::int32_t& mode) {
    std::string_view digits = key;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 10) {
        return false;
    }
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    mode = static_cast<std::int32_t>(value);
    return true;
}

}  // namespace

// ---- enumerations: their integer values, kept even when outside the known range so that a
// file from a newer build is not lost; the board skips what it has no template for.

namespace Grid::Enums {

void to_json(Json& j, GameTier v) {
    j = static_cast<std::int32_t>(v);
}
void from_json(const Json& j, GameTier& v) {
    v = static_cast<GameTier>(ReadInt32(j, "tier"));
}
void to_json(Json& j, GameItemType v) {
    j = static_cast<std::int32_t>(v);
}
void from_json(const Json& j, GameItemType& v) {
    v = static_cast<GameItemType>(ReadInt32(j, "type"));
}
void to_json(Json& j, PowerUp v) {
    j = static_cast<std::int32_t>(v);
}
void from_json(const Json& j, PowerUp& v) {
    v = static_cast<PowerUp>(ReadInt32(j, "type"));
}

}  // namespace Grid::Enums

namespace Vornhelm::Achievements {

namespace Enums {
void to_json(Json& j, AchievementType v) {
    j = static_cast<std::int32_t>(v);
}
void from_json(const Json& j, AchievementType& v) {
    v = static_cast<AchievementType>(ReadInt32(j, "type"));
}
}  // namespace Enums

void to_json(Json& j, const GameAchievementData& v) {
    j = Json::object();
    j["type"] = v.type;
    j["currentValue"] = v.currentValue;
    j["unlocked"] = v.unlocked;
    Json items = Json::array();
    for (const auto& [tier, kind] : v.items) {
        Json pair = Json::object();
        pair["Item1"] = tier;
        pair["Item2"] = kind;
        items.push_back(std::move(pair));
    }
    j["items"] = std::move(items);
}

void from_json(const Json& j, GameAchievementData& v) {
    v = {};
    ReadFields(j, "achievement", [&](const std::string& key, const Json& value) {
        if (key == "type") {
            from_json(value, v.type);
        } else if (key == "currentValue") {
            v.currentValue = ReadInt32(value, key);
        } else if (key == "unlocked") {
            v.unlocked = ReadBool(value, key);
        } else if (key == "items") {
            ReadList(value, key, v.items, [](const Json& element) {
                GameAchievementData::Item item{};
                if (!element.is_object()) {
                    Refuse("items", "an object", element);
                }
                ReadFields(element, "items", [&](const std::string& k, const Json& part) {
                    if (k == "Item1") {
                        Grid::Enums::from_json(part, item.first);
                    } else if (k == "Item2") {
                        Grid::Enums::from_json(part, item.second);
                    }
                });
                return item;
            });
        }
    });
}

}  // namespace Vornhelm::Achievements

namespace Save::Structs {

void to_json(Json& j, const CustomInt3& v) {
    j = CustomInt3TypeConverter::ConvertTo(v);
}

void from_json(const Json& j, CustomInt3& v) {
    if (!j.is_string()) {
        Refuse("position", "a position text", j);
    }
    v = CustomInt3TypeConverter::ConvertFrom(j.get_ref<const std::string&>());
}

void to_json(Json& j, const GameConfig& v) {
    j = Json::object();
    j["gridX"] = v.gridX;
    j["gridY"] = v.gridY;
    j["movePowerUps"] = v.movePowerUps;
    j["deletePowerUps"] = v.deletePowerUps;
    j["levelUpPowerUps"] = v.levelUpPowerUps;
    j["mergePowerUps"] = v.mergePowerUps;
    j["biom"] = v.biom;
    j["night"] = v.night;
    j["hasQuests"] = v.hasQuests;
    j["gameMode"] = v.gameMode;
}

void from_json(const Json& j, GameConfig& v) {
    v = {};
    ReadFields(j, "config", [&](const std::string& key, const Json& value) {
        if (key == "gridX") {
            v.gridX = ReadInt32(value, key);
        } else if (key == "gridY") {
            v.gridY = ReadInt32(value, key);
        } else if (key == "movePowerUps") {
            v.movePowerUps = ReadInt32(value, key);
        } else if (key == "deletePowerUps") {
            v.deletePowerUps = ReadInt32(value, key);
        } else if (key == "levelUpPowerUps") {
            v.levelUpPowerUps = ReadInt32(value, key);
        } else if (key == "mergePowerUps") {
            v.mergePowerUps = ReadInt32(value, key);
        } else if (key == "biom") {
            v.biom = ReadInt32(value, key);
        } else if (key == "night") {
            v.night = ReadBool(value, key);
        } else if (key == "hasQuests") {
            v.hasQuests = ReadBool(value, key);
        } else if (key == "gameMode") {
            v.gameMode = ReadInt32(value, key);
        }
    });
}

void to_json(Json& j, const SaveTile& v) {
    j = Json::object();
    j["position"] = v.position;
}

void from_json(const Json& j, SaveTile& v) {
    v = {};
    ReadFields(j, "tile", [&](const std::string& key, const Json& value) {
        if (key == "position") {
            from_json(value, v.position);
        }
    });
}

void to_json(Json& j, const SaveItem& v) {
    j = Json::object();
    j["position"] = v.position;
    j["tier"] = v.tier;
    j["type"] = v.type;
    j["bonus"] = v.bonus;
}

void from_json(const Json& j, SaveItem& v) {
    v = {};
    ReadFields(j, "item", [&](const std::string& key, const Json& value) {
        if (key == "position") {
            from_json(value, v.position);
        } else if (key == "tier") {
            Grid::Enums::from_json(value, v.tier);
        } else if (key == "type") {
            Grid::Enums::from_json(value, v.type);
        } else if (key == "bonus") {
            v.bonus = ReadBool(value, key);
        }
    });
}

void to_json(Json& j, const SaveQuest& v) {
    j = Json::object();
    j["position"] = v.position;
    j["tier"] = v.tier;
    j["type"] = v.type;
}

void from_json(const Json& j, SaveQuest& v) {
    v = {};
    ReadFields(j, "quest", [&](const std::string& key, const Json& value) {
        if (key == "position") {
            from_json(value, v.position);
        } else if (key == "tier") {
            Grid::Enums::from_json(value, v.tier);
        } else if (key == "type") {
            Grid::Enums::from_json(value, v.type);
        }
    });
}

void to_json(Json& j, const SavePowerUp& v) {
    j = Json::object();
    j["type"] = v.type;
    j["amount"] = v.amount;
}

void from_json(const Json& j, SavePowerUp& v) {
    v = {};
    ReadFields(j, "powerUp", [&](const std::string& key, const Json& value) {
        if (key == "type") {
            Grid::Enums::from_json(value, v.type);
        } else if (key == "amount") {
            v.amount = ReadInt32(value, key);
        }
    });
}

void to_json(Json& j, const SaveMeter& v) {
    j = Json::object();
    j["current"] = static_cast<double>(v.current);
    j["goal"] = static_cast<double>(v.goal);
}

void from_json(const Json& j, SaveMeter& v) {
    v = {};
    ReadFields(j, "meter", [&](const std::string& key, const Json& value) {
        if (key == "current") {
            v.current = ReadFloat(value, key);
        } else if (key == "goal") {
            v.goal = ReadFloat(value, key);
        }
    });
}

void to_json(Json& j, const SaveSession& v) {
    j = Json::object();
    j["id"] = TextJson(v.id);
    j["config"] = v.config;
    j["date"] = TextJson(v.date);
    j["randomState"] = v.randomState;
    j["tiles"] = ListJson(v.tiles);
    j["items"] = ListJson(v.items);
    j["quests"] = ListJson(v.quests);
    j["itemQueue"] = ListJson(v.itemQueue);
    j["powerUps"] = ListJson(v.powerUps);
    j["meter"] = v.meter;
    j["score"] = v.score;
}

void from_json(const Json& j, SaveSession& v) {
    v = {};
    ReadFields(j, "session", [&](const std::string& key, const Json& value) {
        if (key == "id") {
            v.id = ReadText(value, key);
        } else if (key == "config") {
            from_json(value, v.config);
        } else if (key == "date") {
            v.date = ReadText(value, key);
        } else if (key == "randomState") {
            // Its length is the generator's business when the session is resumed.
            ReadList(value, key, v.randomState,
                     [](const Json& element) { return ReadInt32(element, "randomState"); });
        } else if (key == "tiles") {
            ReadRecordList(value, key, v.tiles);
        } else if (key == "items") {
            ReadRecordList(value, key, v.items);
        } else if (key == "quests") {
            ReadRecordList(value, key, v.quests);
        } else if (key == "itemQueue") {
            ReadRecordList(value, key, v.itemQueue);
        } else if (key == "powerUps") {
            ReadRecordList(value, key, v.powerUps);
        } else if (key == "meter") {
            from_json(value, v.meter);
        } else if (key == "score") {
            v.score = ReadInt64(value, key);
        }
    });
}

void to_json(Json& j, const ScoreMap& v) {
    j = Json::object();
    for (const auto& [mode, best] : v) {
        j[std::to_string(mode)] = best;
    }
}

void from_json(const Json& j, ScoreMap& v) {
    v.clear();
    ReadFields(j, "scoresData", [&](const std::string& key, const Json& value) {
        std::int32_t mode = 0;
        if (!ParseModeKey(key, mode)) {
            throw SaveFormatError("Invalid game mode key '" + key.substr(0, 32) +
                                  "' in 'scoresData'");
        }
        v.Set(mode, ReadInt64(value, "scoresData"));
    });
}

}  // namespace Save::Structs

namespace Save {

void to_json(Json& j, const SaveFileSnapshot& v) {
    j = Json::object();
    j["saveDate"] = TextJson(v.saveDate);
    j["levelSessions"] = ListJson(v.levelSessions);
    j["achievementProgressionData"] = ListJson(v.achievementProgressionData);
    j["scoresData"] = v.scoresData;
}

void from_json(const Json& j, SaveFileSnapshot& v) {
    v = {};
    if (!j.is_object()) {
        Refuse("save file", "an object", j);
    }
    ReadFields(j, "save file", [&](const std::string& key, const Json& value) {
        if (key == "saveDate") {
            v.saveDate = ReadText(value, key);
        } else if (key == "levelSessions") {
            ReadRecordList(value, key, v.levelSessions);
        } else if (key == "achievementProgressionData") {
            ReadRecordList(value, key, v.achievementProgressionData);
        } else if (key == "scoresData") {
            Structs::from_json(value, v.scoresData);
        }
    });
}

}  // namespace Save

/*
 * Turns the whole profile into JSON and back by describing each record once, as a table of keys
 * and member pointers, and running that table in both directions. Writing goes through
 * WriteRecord, which asks ValueJson for each member; reading goes through ReadRecord, which resets
 * the record and hands each known key to the ReadValue overload for the member's type. Nested
 * records, enumerations and positions leave these helpers through to_json and from_json and, if
 * they are records, come back through their own tables. A failed check throws SaveFormatError, and
 * the target may be partly filled by then, so its contents mean nothing after a throw.
 */
#include "save/save_json.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "save/custom_int3_type_converter.h"
#include "save/save_format_error.h"

namespace {

using Json = nlohmann::ordered_json;
using Save::SaveFormatError;
using Save::Structs::NullableText;

// Whole numbers, signed or unsigned, share the default branch. Fractions have their own words
// because ReadInteger refuses them: 1.5 as a score gives "Unexpected a fractional number for
// 'scoresData', expected a 64-bit integer".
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

// Being noreturn lets the value-returning readers end in a call to this without a return after it.
// The message names the kind of the value, not the value itself.
[[noreturn]] void Refuse(std::string_view field, const char* expected, const Json& v) {
    throw SaveFormatError("Unexpected " + std::string(KindName(v)) + " for '" + std::string(field) +
                          "', expected " + expected);
}

// Checks the range in the type the JSON library stored, before narrowing. For 32 bits, 2147483648
// is stored unsigned, exceeds 2147483647 and throws, while -2147483648 takes the signed branch and
// passes. A number written as 3.0 is stored as a float and is refused, although it is whole.
template <typename Int>
Int ReadInteger(const Json& v, std::string_view field, const char* expected) {
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the signed 64-bit maximum would turn negative if read through the branch below.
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
        // With a 64-bit Int this never holds, since i already has that range; it matters for the
        // 32-bit reading.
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
        // Checked as a double because converting an out-of-range double to float is undefined.
        // 1e39 throws here, while whole numbers such as 4 pass, as is_number covers every number
        // kind.
        if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
            throw SaveFormatError("Value for '" + std::string(field) + "' does not fit a float");
        }
        return static_cast<float>(d);
    }
    // The writer names the values that JSON numbers cannot hold.
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // The three names must match exactly; any other text, a quoted number such as "4"
        // included, falls through to Refuse.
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

// Null and "" stay distinct: null becomes an absent text and "" a present, empty one, and
// ValueJson writes each back as it was.
NullableText ReadText(const Json& v, std::string_view field) {
    if (v.is_null()) {
        return std::nullopt;
    }
    if (!v.is_string()) {
        Refuse(field, "a string", v);
    }
    return v.get<std::string>();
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
    // Emptied before the kind is checked, so a null or refused value leaves none of the old
    // elements behind.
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

// ---- one value of a field, both ways. Enumerations, positions and nested records go through
// their own converters, found by argument-dependent lookup.

template <typename T>
Json ValueJson(const T& value) {
    return Json(value);
}

// Floats are written as doubles so that the text writer prints their shortest float form.
Json ValueJson(float value) {
    return Json(static_cast<double>(value));
}

// An absent text is written as an explicit null, so the key is still present in the file.
Json ValueJson(const NullableText& text) {
    return text ? Json(*text) : Json(nullptr);
}

// An achievement's (tier, kind) pair, as {"Item1": tier, "Item2": kind}.
Json ValueJson(const Vornhelm::Achievements::GameAchievementData::Item& item) {
    // The JSON library by itself writes a std::pair as a two-element array, so pairs must reach
    // this overload to get their named keys.
    Json pair = Json::object();
    pair["Item1"] = item.first;
    pair["Item2"] = item.second;
    return pair;
}

// Elements find the overloads declared above this template. One added below it would be missed for
// them, because the element types' own namespaces hold no ValueJson. An empty list becomes [] and
// not null.
template <typename T>
Json ValueJson(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& element : list) {
        array.push_back(ValueJson(element));
    }
    return array;
}

// The fallback for types with their own from_json, which report errors under their own names, so
// the field name goes unused. For plain values the non-template overloads below win over it.
template <typename T>
void ReadValue(const Json& v, std::string_view, T& out) {
    from_json(v, out);
}

void ReadValue(const Json& v, std::string_view field, std::int32_t& out) {
    out = ReadInt32(v, field);
}

void ReadValue(const Json& v, std::string_view field, std::int64_t& out) {
    out = ReadInt64(v, field);
}

void ReadValue(const Json& v, std::string_view field, bool& out) {
    out = ReadBool(v, field);
}

void ReadValue(const Json& v, std::string_view field, float& out) {
    out = ReadFloat(v, field);
}

void ReadValue(const Json& v, std::string_view field, NullableText& out) {
    out = ReadText(v, field);
}

// Unlike a record, a pair may not be null.
void ReadValue(const Json& v, std::string_view field,
               Vornhelm::Achievements::GameAchievementData::Item& out) {
    // Tested here because ReadFields would let null pass as a record left untouched.
    if (!v.is_object()) {
        Refuse(field, "an object", v);
    }
    ReadFields(v, field, [&](const std::string& key, const Json& part) {
        // A half that the file leaves out keeps the zero the list reader started the element with,
        // so {"Item2": 1} reads as the pair (0, 1).
        if (key == "Item1") {
            from_json(part, out.first);
        } else if (key == "Item2") {
            from_json(part, out.second);
        }
    });
}

// Elements are read under the list's field name.
template <typename T>
void ReadValue(const Json& v, std::string_view field, std::vector<T>& out) {
    ReadList(v, field, out, [field](const Json& element) {
        // Each element starts from a fresh value. A null element of a record list therefore
        // becomes a default record, so "tiles": [null] gives one default tile, while a null in a
        // list of integers is refused.
        T value{};
        ReadValue(element, field, value);
        return value;
    });
}

// ---- records: a table of their fields, in the order the file lists them.

template <typename Record, typename T>
struct Field {
    // Serves as the JSON key and, for plain values, as the name in error messages. It is a bare
    // pointer, so the text must outlive the table, as the literals used below do.
    const char* name;
    T Record::*member;
};

template <typename Record, typename... T>
struct RecordForm {
    // Names the record in error messages.
    const char* name;
    // A tuple and not an array, because each field carries its own member type T. Its order is the
    // order of the keys in the file.
    std::tuple<Field<Record, T>...> fields;
};

template <typename Record, typename T>
constexpr Field<Record, T> F(const char* name, T Record::*member) {
    return {name, member};
}

template <typename Record, typename... T>
constexpr RecordForm<Record, T...> Form(const char* name, Field<Record, T>... fields) {
    return {name, {fields...}};
}

template <typename Record, typename... T>
void WriteRecord(Json& j, const Record& v, const RecordForm<Record, T...>& form) {
    // Every field is written, defaults included, so a default record becomes a full object and
    // never null. The comma fold runs left to right and ordered_json appends new keys, which keeps
    // the table's order.
    j = Json::object();
    std::apply([&](const auto&... field) { ((j[field.name] = ValueJson(v.*field.member)), ...); },
               form.fields);
}

// Starts from the defaults; a key the record does not have is skipped.
template <typename Record, typename... T>
void ReadRecord(const Json& j, Record& v, const RecordForm<Record, T...>& form) {
    v = {};
    ReadFields(j, form.name, [&](const std::string& key, const Json& value) {
        // The trailing true marks a matching field as handled whatever ReadValue did, so the fold
        // stops there. For the key "tier" of an item, "position" fails to match, "tier" matches
        // and is read, and "type" and "bonus" are not compared.
        std::apply(
            [&](const auto&... field) {
                (void)((key == field.name && (ReadValue(value, key, v.*field.member), true)) ||
                       ...);
            },
            form.fields);
    });
}

// Accepts an optional minus and decimal digits: "-12" gives -12, while "", "-", "+1" and " 1"
// fail. Leading zeros pass, so "007" is mode 7. The mode is written only on success.
bool ParseModeKey(const std::string& key, std::int32_t& mode) {
    std::string_view digits = key;
    bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.remove_prefix(1);
    }
    // Ten digits are enough for 2147483648, the longest magnitude needed, and hold the sum to
    // 9999999999, so the 64-bit arithmetic below cannot overflow.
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
    // The sign is applied before the range check because the negative side reaches one further:
    // "-2147483648" passes and "2147483648" does not.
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
// file from a newer build is not lost; the board skips what it has no template for. Each reads
// under one name for its error messages, whatever key holds it.

// One enumeration's pair of converters, reading under `name`.
#define MARROWFEN_ENUM_JSON(Enum, name)            \
    void to_json(Json& j, Enum v) {                \
        j = static_cast<std::int32_t>(v);          \
    }                                              \
    void from_json(const Json& j, Enum& v) {       \
        v = static_cast<Enum>(ReadInt32(j, name)); \
    }

// One record's pair of converters, through the table `form`.
#define MARROWFEN_RECORD_JSON(Record, form)    \
    void to_json(Json& j, const Record& v) {   \
        WriteRecord(j, v, form);               \
    }                                          \
    void from_json(const Json& j, Record& v) { \
        ReadRecord(j, v, form);                \
    }

namespace Grid::Enums {

// These stand in the enumerations' own namespace because argument-dependent lookup searches there
// for the converters.
MARROWFEN_ENUM_JSON(GameTier, "tier")
MARROWFEN_ENUM_JSON(GameItemType, "type")
MARROWFEN_ENUM_JSON(PowerUp, "type")

}  // namespace Grid::Enums

namespace Vornhelm::Achievements {

namespace Enums {
MARROWFEN_ENUM_JSON(AchievementType, "type")
}  // namespace Enums

namespace {
using A = GameAchievementData;
constexpr auto kAchievementForm =
    Form("achievement", F("type", &A::type), F("currentValue", &A::currentValue),
         F("unlocked", &A::unlocked), F("items", &A::items));
}  // namespace

MARROWFEN_RECORD_JSON(GameAchievementData, kAchievementForm)

}  // namespace Vornhelm::Achievements

namespace Save::Structs {

void to_json(Json& j, const CustomInt3& v) {
    j = CustomInt3TypeConverter::ConvertTo(v);
}

void from_json(const Json& j, CustomInt3& v) {
    // Unlike a record, a position may not be null: "position": null throws, while a missing key
    // leaves the default.
    if (!j.is_string()) {
        Refuse("position", "a position text", j);
    }
    v = CustomInt3TypeConverter::ConvertFrom(j.get_ref<const std::string&>());
}

namespace {

// The key texts are the file's contract. A key renamed here no longer matches existing files: the
// old one is skipped as unknown and the member silently keeps its default.
constexpr auto kConfigForm = Form(
    "config", F("gridX", &GameConfig::gridX), F("gridY", &GameConfig::gridY),
    F("movePowerUps", &GameConfig::movePowerUps), F("deletePowerUps", &GameConfig::deletePowerUps),
    F("levelUpPowerUps", &GameConfig::levelUpPowerUps),
    F("mergePowerUps", &GameConfig::mergePowerUps), F("biom", &GameConfig::biom),
    F("night", &GameConfig::night), F("hasQuests", &GameConfig::hasQuests),
    F("gameMode", &GameConfig::gameMode));
constexpr auto kTileForm = Form("tile", F("position", &SaveTile::position));
constexpr auto kItemForm =
    Form("item", F("position", &SaveItem::position), F("tier", &SaveItem::tier),
         F("type", &SaveItem::type), F("bonus", &SaveItem::bonus));
constexpr auto kQuestForm = Form("quest", F("position", &SaveQuest::position),
                                 F("tier", &SaveQuest::tier), F("type", &SaveQuest::type));
constexpr auto kPowerUpForm =
    Form("powerUp", F("type", &SavePowerUp::type), F("amount", &SavePowerUp::amount));
constexpr auto kMeterForm =
    Form("meter", F("current", &SaveMeter::current), F("goal", &SaveMeter::goal));
// The random state's length is the generator's business when the session is resumed.
constexpr auto kSessionForm =
    Form("session", F("id", &SaveSession::id), F("config", &SaveSession::config),
         F("date", &SaveSession::date), F("randomState", &SaveSession::randomState),
         F("tiles", &SaveSession::tiles), F("items", &SaveSession::items),
         F("quests", &SaveSession::quests), F("itemQueue", &SaveSession::itemQueue),
         F("powerUps", &SaveSession::powerUps), F("meter", &SaveSession::meter),
         F("score", &SaveSession::score));

}  // namespace

// Nested records are found through the declarations in the header, so these lines need not stand
// in order of dependency.
MARROWFEN_RECORD_JSON(GameConfig, kConfigForm)
MARROWFEN_RECORD_JSON(SaveTile, kTileForm)
MARROWFEN_RECORD_JSON(SaveItem, kItemForm)
MARROWFEN_RECORD_JSON(SaveQuest, kQuestForm)
MARROWFEN_RECORD_JSON(SavePowerUp, kPowerUpForm)
MARROWFEN_RECORD_JSON(SaveMeter, kMeterForm)
MARROWFEN_RECORD_JSON(SaveSession, kSessionForm)

void to_json(Json& j, const ScoreMap& v) {
    // An empty map becomes {}. Otherwise keys follow the map's own order, so a best of 1500 for
    // mode 2 stored first gives {"2": 1500, ...}.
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
            // The key comes from the file and may be of any length, so at most 32 bytes of it
            // enter the message.
            throw SaveFormatError("Invalid game mode key '" + key.substr(0, 32) +
                                  "' in 'scoresData'");
        }
        // Two spellings of one mode, such as "1" and "01", meet in a single entry: the later value
        // stands, in the earlier one's place.
        v.Set(mode, ReadInt64(value, "scoresData"));
    });
}

}  // namespace Save::Structs

namespace Save {

namespace {
using P = SaveFileSnapshot;
constexpr auto kProfileForm =
    Form("save file", F("saveDate", &P::saveDate), F("levelSessions", &P::levelSessions),
         F("achievementProgressionData", &P::achievementProgressionData),
         F("scoresData", &P::scoresData));
}  // namespace

void to_json(Json& j, const SaveFileSnapshot& v) {
    WriteRecord(j, v, kProfileForm);
}

// The whole file may not be null.
void from_json(const Json& j, SaveFileSnapshot& v) {
    v = {};
    // ReadRecord would take null for a record at its defaults, and a file holding just null would
    // then load as an empty profile without any error.
    if (!j.is_object()) {
        Refuse("save file", "an object", j);
    }
    ReadRecord(j, v, kProfileForm);
}

}  // namespace Save

#undef MARROWFEN_RECORD_JSON
#undef MARROWFEN_ENUM_JSON

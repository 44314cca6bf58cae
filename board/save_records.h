#pragma once
// The saved form of one game: its settings and the records that the board, the item queue, the
// power-up bar and the meter write and read back. Plain values: a copy owns its own lists.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/custom_int3.h"
#include "board/grid_enums.h"

namespace Save::Structs {

// A stored text that may be absent (written as null), as distinct from an empty one.
using NullableText = std::optional<std::string>;

// The settings of one game, unchanged for its whole life. gameMode: 0 Endless, 1 Classic 5,
// 2 Classic 7, 3 Custom.
struct GameConfig {
    std::int32_t gridX = 0;
    std::int32_t gridY = 0;
    std::int32_t movePowerUps = 0;
    std::int32_t deletePowerUps = 0;
    std::int32_t levelUpPowerUps = 0;
    std::int32_t mergePowerUps = 0;
    std::int32_t biom = 0;
    bool night = false;
    bool hasQuests = false;
    std::int32_t gameMode = 0;

    friend bool operator==(const GameConfig&, const GameConfig&) = default;
};

struct SaveTile {
    CustomInt3 position;

    friend bool operator==(const SaveTile&, const SaveTile&) = default;
};

// bonus: the item's bonus marker is shown.
struct SaveItem {
    CustomInt3 position;
    Grid::Enums::GameTier tier = Grid::Enums::GameTier::Tier0;
    Grid::Enums::GameItemType type = Grid::Enums::GameItemType::Village;
    bool bonus = false;

    friend bool operator==(const SaveItem&, const SaveItem&) = default;
};

// A quest marker: its tile's cell and the tier and kind it wants.
struct SaveQuest {
    CustomInt3 position;
    Grid::Enums::GameTier tier = Grid::Enums::GameTier::Tier0;
    Grid::Enums::GameItemType type = Grid::Enums::GameItemType::Village;

    friend bool operator==(const SaveQuest&, const SaveQuest&) = default;
};

struct SavePowerUp {
    Grid::Enums::PowerUp type = Grid::Enums::PowerUp::None;
    std::int32_t amount = 0;

    friend bool operator==(const SavePowerUp&, const SavePowerUp&) = default;
};

struct SaveMeter {
    float current = 0.0f;
    float goal = 0.0f;

    friend bool operator==(const SaveMeter&, const SaveMeter&) = default;
};

// One saved game. Sessions are the same session when their ids are equal (the id never changes
// once the game has started); SameContent compares every field.
struct SaveSession {
    NullableText id;
    GameConfig config;
    // Local date of the session's last save, "yyyy/MM/dd HH:mm:ss"; stamped by the profile.
    NullableText date;
    // The board generator's 59-integer state.
    std::vector<std::int32_t> randomState;
    std::vector<SaveTile> tiles;
    std::vector<SaveItem> items;
    std::vector<SaveQuest> quests;
    // The next item, then the one after it, each only when present.
    std::vector<SaveItem> itemQueue;
    // Move, Delete, LevelUp, Merge.
    std::vector<SavePowerUp> powerUps;
    SaveMeter meter;
    std::int64_t score = 0;

    friend bool operator==(const SaveSession& a, const SaveSession& b) { return a.id == b.id; }
    bool SameContent(const SaveSession& o) const;
};

inline bool SaveSession::SameContent(const SaveSession& o) const {
    return id == o.id && config == o.config && date == o.date && randomState == o.randomState &&
           tiles == o.tiles && items == o.items && quests == o.quests && itemQueue == o.itemQueue &&
           powerUps == o.powerUps && meter == o.meter && score == o.score;
}

}  // namespace Save::Structs

// A session hashes by its id (0 without one), matching its equality.
template <>
struct std::hash<Save::Structs::SaveSession> {
    std::size_t operator()(const Save::Structs::SaveSession& s) const noexcept {
        return s.id ? std::hash<std::string>()(*s.id) : 0;
    }
};

#include "flow/game/session_check.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <tuple>
#include <vector>

#include "board/game_random.h"
#include "engine/base/format.h"
#include "flow/hud/power_up_meter.h"
#include "framework/databases/game_resource_database.h"

namespace Game {

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

// Highest tiers a board can hold, by kind.
constexpr int kVillageTiers = 10;
constexpr int kObstacleTiers = 5;

std::optional<std::string> CheckItem(const char* what, GameItemType type, GameTier tier,
                                     const Vornhelm::Databases::GameResourceDatabase* database) {
    int t = static_cast<int>(tier);
    if (type != GameItemType::Village && type != GameItemType::Obstacle)
        return eng::Format("{0} of unknown kind {1}", what, static_cast<int>(type));
    int limit = type == GameItemType::Village ? kVillageTiers : kObstacleTiers;
    if (t < 0 || t >= limit)
        return eng::Format("{0} of tier {1} beyond its kind's tiers", what, t);
    if (database) {
        const auto& models =
            type == GameItemType::Village ? database->tierItems : database->obstacleItems;
        if (static_cast<std::size_t>(t) >= models.size() || models[t].Empty())
            return eng::Format("{0} of tier {1} has no item model", what, t);
    }
    return std::nullopt;
}

// The first cell that two records of the list name, if any: a cell holds one tile, one item
// and one quest, and a second record would be restored under the first, a ghost that is
// shown but never played or saved.
template <typename Record>
std::optional<std::string> CheckCellsOnce(const char* what, const std::vector<Record>& records) {
    std::set<std::tuple<int, int, int>> seen;
    for (const Record& record : records) {
        const auto& p = record.position;
        if (!seen.insert({p.x, p.y, p.z}).second)
            return eng::Format("two {0} on the cell ({1}, {2})", what, p.x, p.y);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckConfig(const Save::Structs::GameConfig& config) {
    if (config.gridX < 1 || config.gridX > kMaxGridSide || config.gridY < 1 ||
        config.gridY > kMaxGridSide)
        return eng::Format("a board of {0} by {1} tiles", config.gridX, config.gridY);
    if (config.gameMode < 0 || config.gameMode > 3)
        return eng::Format("unknown game mode {0}", config.gameMode);
    if (config.movePowerUps < 0 || config.deletePowerUps < 0 || config.levelUpPowerUps < 0 ||
        config.mergePowerUps < 0)
        return std::string("a negative power-up stock");
    return std::nullopt;
}

std::optional<std::string> CheckSession(const Save::Structs::SaveSession& session,
                                        const Vornhelm::Databases::GameResourceDatabase* database) {
    if (!session.id || session.id->find_first_not_of(" \t\r\n") == std::string::npos)
        return std::string("no session id");
    if (auto bad = CheckConfig(session.config))
        return bad;
    try {
        Grid::GameRandom probe(session.randomState);
    } catch (const std::exception& e) {
        return eng::Format("random state of {0} integers: {1}", session.randomState.size(),
                           e.what());
    }

    if (session.tiles.empty())
        return std::string("no tiles");
    // A grown board spreads past its settings' size, but never past the largest side on
    // either axis.
    if (session.tiles.size() > static_cast<std::size_t>(4 * kMaxGridSide * kMaxGridSide))
        return eng::Format("{0} tiles", session.tiles.size());
    for (const auto& tile : session.tiles) {
        const auto& p = tile.position;
        if (p.x < -kMaxGridSide || p.x > 2 * kMaxGridSide || p.y < -kMaxGridSide ||
            p.y > 2 * kMaxGridSide)
            return eng::Format("a tile at ({0}, {1}) far outside the board", p.x, p.y);
    }

    if (auto bad = CheckCellsOnce("tiles", session.tiles))
        return bad;
    if (auto bad = CheckCellsOnce("items", session.items))
        return bad;
    if (auto bad = CheckCellsOnce("quests", session.quests))
        return bad;

    for (const auto& item : session.items) {
        if (auto bad = CheckItem("an item", item.type, item.tier, database))
            return bad;
    }
    for (const auto& item : session.itemQueue) {
        if (auto bad = CheckItem("a queued item", item.type, item.tier, database))
            return bad;
    }
    for (const auto& quest : session.quests) {
        if (auto bad = CheckItem("a quest", quest.type, quest.tier, nullptr))
            return bad;
    }
    for (const auto& powerUp : session.powerUps) {
        if (powerUp.amount < 0)
            return std::string("a negative power-up stock");
    }
    return std::nullopt;
}

bool ClampMeter(Save::Structs::SaveMeter& meter) {
    // The first goal of a game's meter, and its largest.
    constexpr float kFirstGoal = 100.0f;
    constexpr float kLargestGoal = UI::Elements::PowerUpMeter::GoalCap;
    const Save::Structs::SaveMeter stored = meter;
    // Goals run from the first one up; a goal below it (0 is what a save of an emptied
    // meter left behind) would never fill again, so it starts over at the first goal.
    if (std::isnan(meter.goal) || meter.goal < kFirstGoal)
        meter.goal = kFirstGoal;
    meter.goal = std::min(meter.goal, kLargestGoal);
    // A meter never gathers more than its largest goal between two rewards; a value beyond
    // that is damage, and the most it can stand for is a full meter.
    if (std::isnan(meter.current) || meter.current < 0.0f)
        meter.current = 0.0f;
    else if (meter.current > kLargestGoal)
        meter.current = meter.goal;
    return !(meter == stored);
}

}  // namespace Game

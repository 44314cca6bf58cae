/*
 * Turns a game into plain text and numbers that can be compared, once from the live board and view
 * and once from a saved session. Both paths build their cells with the same CellName and ItemName
 * and in the same order of marks, so equal games give equal strings. DifferenceFrom then words
 * what differs between two such pictures.
 */
#include "robot_picture.h"

#include <map>
#include <sstream>
#include <utility>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/views/game_running_view.h"

namespace robot {

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

template <typename T>
std::string Join(const std::vector<T>& values) {
    // The values 3, 0, 1, 2 come out as "[3 0 1 2]": the blank goes before each value but the
    // first.
    std::ostringstream out;
    out << "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? " " : "") << values[i];
    out << "]";
    return out.str();
}

}  // namespace

std::string ItemName(GameItemType type, GameTier tier) {
    // Any type other than Village is written with an O.
    std::string name(1, type == GameItemType::Village ? 'V' : 'O');
    name += std::to_string(static_cast<int>(tier));
    return name;
}

std::string CellName(int x, int y) {
    return std::to_string(x) + "," + std::to_string(y);
}

GamePicture PictureOfGame(const Grid::GameGrid& board, const UI::Screens::GameRunningView& view) {
    GamePicture picture;
    for (const Grid::TileTable::Entry& entry : board.Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        // A table entry without a tile adds no cell, so the cells may be fewer than the entries.
        if (!tile)
            continue;
        std::string cell = CellName(entry.key.x, entry.key.y);
        if (tile->HasItem()) {
            const Grid::Tier::GameTierItem* item = tile->SpawnedItem();
            cell.append(" ").append(ItemName(item->type, item->tier));
            // The bonus mark depends on the bonus object's own active flag; the object exists on
            // items that show no bonus too, or may be null.
            if (item->bonus && item->bonus->ActiveSelf())
                cell += "+";
        }
        if (tile->HasQuest()) {
            Save::Structs::SaveQuest quest = tile->SpawnedQuest()->GetQuestData();
            cell.append(" ?").append(ItemName(quest.type, quest.tier));
        }
        picture.cells.push_back(std::move(cell));
    }
    // Each interface part may be null; its fields then keep their defaults, and the comparison
    // shows the gap.
    if (view.itemsQueue) {
        for (const UI::Elements::DraggableElement* slot :
             {view.itemsQueue->firstNextItem, view.itemsQueue->secondItem}) {
            // An empty slot adds nothing, so with the first slot empty the second item stands at
            // index 0.
            const Grid::Tier::GameTierItem* item = slot ? slot->HeldItem() : nullptr;
            if (item)
                picture.queue.push_back(ItemName(item->type, item->tier));
        }
    }
    if (view.powerUps) {
        const UI::Elements::PowerUps& bar = *view.powerUps;
        // An absent button gives -1, which keeps it apart from a stock of 0. The order here must
        // match the one PictureOfSession fills.
        for (const UI::Elements::PowerUpElement* button :
             {bar.movePowerUp, bar.deletePowerUp, bar.levelUpPowerUp, bar.mergePowerUp})
            picture.stocks.push_back(button ? button->amount : -1);
    }
    if (view.powerUpMeter) {
        picture.meterCurrent = view.powerUpMeter->current;
        picture.meterGoal = view.powerUpMeter->goal;
    }
    if (view.scoreElement)
        picture.score = view.scoreElement->totalScore;
    if (const Grid::GameRandom* random = board.Random())
        picture.randomState = random->GetState();
    return picture;
}

GamePicture PictureOfSession(const Save::Structs::SaveSession& session) {
    GamePicture picture;
    // The records are indexed by position, because each is a separate list in the session. The
    // pointers lead into the session and live no longer than this call. Of two records on one
    // position the later wins.
    std::map<std::pair<int, int>, const Save::Structs::SaveItem*> items;
    std::map<std::pair<int, int>, const Save::Structs::SaveQuest*> quests;
    for (const auto& item : session.items)
        items[{item.position.x, item.position.y}] = &item;
    for (const auto& quest : session.quests)
        quests[{quest.position.x, quest.position.y}] = &quest;
    // The tiles set the order and the number of cells; an item or quest on a position without a
    // tile does not appear.
    for (const auto& tile : session.tiles) {
        std::string cell = CellName(tile.position.x, tile.position.y);
        if (auto it = items.find({tile.position.x, tile.position.y}); it != items.end()) {
            cell.append(" ").append(ItemName(it->second->type, it->second->tier));
            if (it->second->bonus)
                cell += "+";
        }
        if (auto it = quests.find({tile.position.x, tile.position.y}); it != quests.end())
            cell.append(" ?").append(ItemName(it->second->type, it->second->tier));
        picture.cells.push_back(std::move(cell));
    }
    for (const auto& item : session.itemQueue)
        picture.queue.push_back(ItemName(item.type, item.tier));
    // The record lists the four stocks in the bar's order.
    std::vector<std::int32_t> stocks(4, 0);
    for (const auto& power : session.powerUps) {
        // Types count from 1 and the stocks from 0: type 3 fills index 2, while type 0 gives -1
        // and is skipped. A stock the session does not list stays 0.
        int index = static_cast<int>(power.type) - 1;
        if (index >= 0 && index < 4)
            stocks[static_cast<std::size_t>(index)] = power.amount;
    }
    picture.stocks = stocks;
    picture.meterCurrent = session.meter.current;
    picture.meterGoal = session.meter.goal;
    picture.score = session.score;
    picture.randomState = session.randomState;
    return picture;
}

std::string GamePicture::DifferenceFrom(const GamePicture& other) const {
    std::ostringstream out;
    if (cells != other.cells) {
        out << "board";
        // Runs to the longer list, so extra cells show against "(none)". Cells are paired by
        // index, and the text stops after six differences.
        std::size_t n = std::max(cells.size(), other.cells.size());
        int shown = 0;
        for (std::size_t i = 0; i < n && shown < 6; ++i) {
            std::string a = i < cells.size() ? cells[i] : "(none)";
            std::string b = i < other.cells.size() ? other.cells[i] : "(none)";
            if (a != b) {
                out << " {" << a << " vs " << b << "}";
                ++shown;
            }
        }
        out << "; ";
    }
    if (queue != other.queue)
        out << "queue " << Join(queue) << " vs " << Join(other.queue) << "; ";
    if (stocks != other.stocks)
        out << "stocks " << Join(stocks) << " vs " << Join(other.stocks) << "; ";
    // The floats are compared exactly, as the defaulted operator== does, so the text is empty just
    // when the pictures are equal.
    if (meterCurrent != other.meterCurrent || meterGoal != other.meterGoal)
        out << "meter " << meterCurrent << "/" << meterGoal << " vs " << other.meterCurrent << "/"
            << other.meterGoal << "; ";
    if (score != other.score)
        out << "score " << score << " vs " << other.score << "; ";
    // The state is a list of raw numbers, so the text names the difference without printing it.
    if (randomState != other.randomState)
        out << "generator state; ";
    return out.str();
}

}  // namespace robot

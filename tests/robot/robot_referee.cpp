/*
 * Compares a running game with the stored sessions, the file on disk and what was seen a frame or
 * a step before, and records each mismatch as a fault with its step and frame. Between Attach and
 * Detach, error lines, saves and merges are noted as they happen and judged in the next OnFrame.
 * AfterStep runs OnFrame first and then the checks of items, quests, board input, disk and menu.
 * The last screen seen and the id of the current game tie the checks together. Pictures of games
 * that were left outlive a launch, so a game entered again can be compared with the one left.
 */
#include "robot_referee.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <sstream>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_quest_manager.h"
#include "board/game_tier_item.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/io/files.h"
#include "engine/render/particle_system.h"
#include "flow/game/session_check.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/score_element.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/save_file_element.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/application/game_application.h"
#include "framework/databases/template_of.h"
#include "framework/state/game_base_view.h"
#include "robot_game.h"
#include "robot_memory.h"
#include "save/profile_codec.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "save/save_file_snapshot.h"
#include "world/effects/game_visual_effect_manager.h"

namespace robot {

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;

double RealSeconds() {
    using Clock = std::chrono::steady_clock;
    // Fixed at the first call, so a returned value only has meaning as a difference from another
    // one. The steady clock does not jump when the system time is changed.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Only x and y go into the name, so two cells that differ in z alone would share one entry in the
// maps keyed by it.
std::string CellOf(const eng::Int3& cell) {
    return CellName(cell.x, cell.y);
}

// The open quests by cell: "V3" wants a village item of tier 3.
std::map<std::string, std::string> OpenQuests(const Grid::GameGrid& board) {
    std::map<std::string, std::string> quests;
    for (const auto& entry : board.Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        if (tile && tile->HasQuest()) {
            Save::Structs::SaveQuest quest = tile->SpawnedQuest()->GetQuestData();
            // CheckQuests reads the first letter of this name to count village quests, so the
            // format of ItemName matters beyond the messages.
            quests[CellOf(entry.key)] = ItemName(quest.type, quest.tier);
        }
    }
    return quests;
}

// Walks from the object up to its root and puts each parent in front, giving "root/child/object";
// null gives an empty path.
std::string PathOf(const eng::SceneObject* object) {
    std::string path;
    for (; object; object = object->Parent())
        path = object->Name() + (path.empty() ? "" : "/" + path);
    return path;
}

// Objects by part of the scene: each root and each child of a root is a part, holding its
// whole subtree below. Parts headed by a screen's view are marked: a view is made on its
// screen's first showing and then kept.
void CountObjects(const eng::SceneObject& object, int depth, const std::string& prefix,
                  const std::set<const eng::SceneObject*>& skip, std::map<std::string, int>& byPart,
                  std::set<std::string>& views, int& total) {
    // Returning before the recursion leaves out the whole subtree of a skipped object, not just
    // the object.
    if (skip.count(&object))
        return;
    ++total;
    std::string name = prefix.empty() ? object.Name() : prefix + "/" + object.Name();
    // Depth 0 and 1 count under their own path, everything deeper under the path of its depth 1
    // ancestor. For a chain A, B, C, D the result is 1 for "A" and 3 for "A/B". Siblings of the
    // same name share one count.
    ++byPart[depth < 2 ? name : prefix];
    if (depth < 2 && object.GetComponent<Vornhelm::UI::GameBaseView>())
        views.insert(name);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (const eng::SceneObject* child = object.Child(i))
            CountObjects(*child, depth + 1, depth < 2 ? name : prefix, skip, byPart, views, total);
    }
}

// The profile's content without its own save date, which every save stamps anew.
std::string ProfileText(Save::SaveFileSnapshot snapshot) {
    // The snapshot is taken by value, so clearing the date here leaves the caller's copy as it
    // was. With the date left in, two saves of the same content would never compare equal.
    snapshot.saveDate.reset();
    return Save::SerializeProfile(snapshot);
}

}  // namespace

// The observer keeps a pointer to this referee, so it must be taken out again in the destructor.
// The thread that builds the referee counts as the main one: saves and merges are looked at on
// that thread only.
Referee::Referee() : mainThread_(std::this_thread::get_id()) {
    eng::log::SetObserver(eng::LogLevel::Info, [this](eng::LogLevel level, std::string_view line) {
        OnLogLine(level, line);
    });
}

// The event handlers and the log observer all point at this object, so both have to go before its
// members do.
Referee::~Referee() {
    Detach();
    eng::log::SetObserver(eng::LogLevel::Error, {});
}

// Clears what belongs to one launch: counts, heap figures, captures and waiting disk versions. The
// pictures of left games and the running totals stay, because they have to span launches.
void Referee::Attach(RobotGame& game) {
    game_ = &game;
    freshLaunch_ = true;
    pending_.clear();
    // Far enough in the past that the first CheckDisk, which wants 15 frames between two reads,
    // need not wait.
    diskPeekFrame_ = -1000;
    screen_ = Screen::Other;
    captures_.clear();
    baselineParts_.clear();
    menuHeap_.clear();
    heapByShape_.clear();
    menuSinceFrame_ = -1;
    gameSinceCount_ = false;
    // The events belong to the class and not to one board, so these handlers outlast any single
    // board; the returned handles are the means to remove them in Detach.
    mergeHandler_ = Grid::GameGrid::OnMerge.Add([this](GameTier, GameItemType) { OnMerge(); });
    questHandler_ = Grid::GameGrid::OnQuest.Add([this] { OnQuestFinished(); });
}

// Does nothing when no game is attached, so the destructor may call it after an earlier Detach.
void Referee::Detach() {
    if (!game_)
        return;
    // The player quits: the next launch brings back the stored sessions as they are now. A
    // game in play at the quit comes back as its last save left it; a game left for the menu
    // before must not have changed since.
    if (game_->App().SaveFile) {
        for (const auto& session : game_->App().SaveFile->levelSessions) {
            if (!session.id)
                continue;
            GamePicture stored = PictureOfSession(session);
            auto left = leftGames_.find(*session.id);
            if (*session.id == gameId_ && screen_ == Screen::Running)
                leftGames_[gameId_] = std::move(stored);
            else if (left != leftGames_.end() && !(left->second == stored))
                Report("a resumed game is the game that was left",
                       "game " + *session.id +
                           " changed after it was left: " + stored.DifferenceFrom(left->second));
        }
    }
    Grid::GameGrid::OnMerge.Remove(mergeHandler_);
    Grid::GameGrid::OnQuest.Remove(questHandler_);
    // Cleared last, because Report reads the frame count through it while the sessions above are
    // compared.
    game_ = nullptr;
}

// Looks back only through the faults of the current step, which lie together at the end of the
// list. A second fault of the same check in that step is dropped even when its detail differs.
// Without a game the frame is 0.
void Referee::Report(const std::string& check, const std::string& detail) {
    // One fault of a kind per step is enough to find it again.
    for (auto it = faults_.rbegin(); it != faults_.rend() && it->step == step_; ++it) {
        if (it->check == check)
            return;
    }
    Fault fault;
    fault.step = step_;
    fault.frame = game_ ? game_->FrameCount() : 0;
    fault.check = check;
    fault.detail = detail;
    faults_.push_back(std::move(fault));
}

Referee::Screen Referee::ScreenNow() {
    if (!game_)
        return Screen::Other;
    if (game_->In<States::GameRunningGameState>())
        return Screen::Running;
    if (game_->In<States::GameMainMenuState>())
        return Screen::Menu;
    if (game_->In<States::GameEndState>())
        return Screen::End;
    // The load screen, options and the like all come out as Other, the same value as with no game
    // attached.
    return Screen::Other;
}

// ---- the log

void Referee::OnLogLine(eng::LogLevel level, std::string_view line) {
    // Error lines may come from any thread, so they are only queued under the lock; OnFrame turns
    // them into faults, since the fault list itself has no lock.
    if (level >= eng::LogLevel::Error) {
        std::string text(line);
        // A line that contains an expected fragment anywhere is dropped entirely.
        for (const std::string& fragment : expectedErrors_) {
            if (text.find(fragment) != std::string::npos)
                return;
        }
        std::lock_guard lock(linesMutex_);
        errorLines_.push_back(std::move(text));
        return;
    }
    if (level == eng::LogLevel::Warning) {
        std::lock_guard lock(linesMutex_);
        ++warningLines_;
        return;
    }
    // The board's save of the running game: what the game is at this moment is what the
    // stored record must say.
    if (line != "Should save" || std::this_thread::get_id() != mainThread_ || !game_)
        return;
    // Reaching this point depends on the exact text of the log line, so rewording the board's
    // message would end the captures without any fault. The thread test matters because the
    // picture reads live scene objects.
    States::GameRunningGameState* running = game_->Running();
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    if (!running || !view || !board)
        return;
    // The picture is taken now but compared with the stored session only in CheckCaptures, at the
    // next OnFrame, which gives the save until then to reach the profile.
    Capture capture;
    capture.id = running->SaveId;
    capture.picture = PictureOfGame(*board, *view);
    const bool current = game_->In<States::GameRunningGameState>();
    // Gathers the signs that the game being saved is no longer whole: another screen is current,
    // the queue does not hold its two items, or the meter has no goal. With no sign found the
    // capture counts as live.
    std::ostringstream why;
    if (!current)
        why << "the running game is not the current screen; ";
    if (capture.picture.queue.size() != 2)
        why << "the queue holds " << capture.picture.queue.size() << " items; ";
    // Written as "not greater than" so that a goal that is not a number is caught as well as 0 and
    // below.
    if (!(capture.picture.meterGoal > 0.0f))
        why << "the meter's goal is " << capture.picture.meterGoal << "; ";
    capture.why = why.str();
    capture.live = capture.why.empty();
    captures_.push_back(std::move(capture));
}

// ---- every frame

void Referee::OnFrame() {
    if (!game_)
        return;
    {
        // The lock has its own scope and is released before the checks further down: a log line
        // written during those would need it again in OnLogLine.
        std::lock_guard lock(linesMutex_);
        for (const std::string& line : errorLines_)
            Report("no unexpected error in the log", line);
        errorLines_.clear();
        figures_.warnings += warningLines_;
        warningLines_ = 0;
    }
    for (const std::string& fault : mergeFaults_)
        Report("merges join three or more", fault);
    mergeFaults_.clear();

    const Screen now = ScreenNow();
    if (now != screen_) {
        // Everything in this block compares the previous screen with the new one, so screen_ is
        // stored at its end. gameId_ still names the game being left until CheckEnteredGame
        // replaces it.
        States::GameRunningGameState* running = game_->Running();
        const std::string id = running ? running->SaveId : std::string();
        if (screen_ == Screen::Running && now == Screen::Menu) {
            // Left for the menu: the stored session is what Continue must bring back.
            leftGames_.erase(gameId_);
            // The old picture is already erased, so a game whose session is no longer in the
            // profile ends up with none and is not compared with a stale one later.
            for (const auto& session : game_->App().SaveFile->levelSessions) {
                if (session.id && *session.id == gameId_)
                    leftGames_[gameId_] = PictureOfSession(session);
            }
        }
        if (now == Screen::End) {
            ++gamesEnded_;
            // A game that has ended is not expected to be resumed, so its picture goes.
            leftGames_.erase(id);
        }
        // Covers a game that goes straight to the end screen on entry, but not the usual way from
        // running to end, where the game was already checked when it was entered.
        if ((now == Screen::Running || now == Screen::End) && screen_ != Screen::Running)
            CheckEnteredGame();
        if (now == Screen::Menu)
            menuSinceFrame_ = game_->FrameCount();
        if (now == Screen::Running)
            gameSinceCount_ = true;
        screen_ = now;
    }
    // Runs on every screen, since a save may be logged just as the game is being left.
    CheckCaptures();
    if (screen_ == Screen::Running) {
        CheckScoreAndMeter();
        CountTurns();
        // Refreshed every frame so that OnMerge measures against a count that includes cards
        // placed in earlier frames.
        itemsBefore_ = ItemsOnBoard();
    }
}

void Referee::CountTurns() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    if (!view || !view->itemsQueue || !view->itemsQueue->firstNextItem || !board)
        return;
    // A turn is seen as a change of the queue's first item, and only if the item that was first
    // now lies on a tile. A queue that changes for another reason is no turn. The old pointer is
    // only compared, never followed, so it may outlive its item.
    const void* first = view->itemsQueue->firstNextItem->HeldItem();
    if (first == firstQueued_)
        return;
    if (firstQueued_) {
        for (const auto& entry : board->Tiles()) {
            const Grid::GameGridTile* tile = entry.Present();
            if (tile && tile->HasItem() && tile->SpawnedItem() == firstQueued_) {
                ++turns_;
                break;
            }
        }
    }
    firstQueued_ = first;
}

// Runs once on entry: compares a resumed game with the picture of it that was kept, then starts
// the per-frame checks afresh from the game as it stands.
void Referee::CheckEnteredGame() {
    States::GameRunningGameState* running = game_->Running();
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    if (!running || !view || !board)
        return;
    const std::string id = running->SaveId;
    GamePicture live = PictureOfGame(*board, *view);
    auto left = leftGames_.find(id);
    if (left != leftGames_.end()) {
        ++figures_.resumesChecked;
        // A game that ends at once on entry has had its interface emptied already: then
        // only its board can be compared.
        const bool ended = game_->In<States::GameEndState>();
        if (ended ? !live.SameBoard(left->second) : !(live == left->second))
            Report("a resumed game is the game that was left",
                   "game " + id + ": " + live.DifferenceFrom(left->second));
    } else if (id != gameId_) {
        // An id without a picture that also differs from the last game's is a new game. The same
        // id again is the last game carried on, for example after a screen that counts as Other.
        ++gamesStarted_;
    }
    gameId_ = id;
    // Without these new starting values the score and quests of the previous game would be held
    // against this one.
    score_ = live.score;
    scoreFellAt_.reset();
    quests_ = OpenQuests(*board);
    questsFinishedSeen_ = questsFinished_;
    itemsBefore_ = ItemsOnBoard();
}

void Referee::CheckCaptures() {
    for (const Capture& capture : captures_) {
        if (!capture.live) {
            Report("no save of a game that has been left",
                   "game " + capture.id + " was saved while " + capture.why);
            continue;
        }
        for (const auto& session : game_->App().SaveFile->levelSessions) {
            if (!session.id || *session.id != capture.id)
                continue;
            // Counted only when a stored session with the captured id is found, so this figure can
            // be lower than the number of captures.
            ++figures_.savesChecked;
            GamePicture stored = PictureOfSession(session);
            if (!(stored == capture.picture))
                Report("the saved session is the game at its save",
                       "game " + capture.id + ": " + stored.DifferenceFrom(capture.picture));
        }
    }
    captures_.clear();
}

void Referee::CheckScoreAndMeter() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    States::GameRunningGameState* running = game_->Running();
    // Until CheckEnteredGame has taken over this game's id, score_ still belongs to another game.
    if (!view || !running || running->SaveId != gameId_)
        return;
    if (view->scoreElement) {
        const std::int64_t score = view->scoreElement->totalScore;
        // The first frame of a fall starts a wait and score_ keeps the old value. If 120 drops to
        // 0 at frame 1000 and the game is still being played at frame 1201, the fault is reported.
        // Entering a game clears the wait.
        if (score < score_ && !scoreFellAt_)
            scoreFellAt_ = game_->FrameCount();
        // Leaving a game empties its score: a fall is a fault only when the game stays.
        if (scoreFellAt_ && game_->FrameCount() - *scoreFellAt_ > 200) {
            Report("the score never falls within a game",
                   "game " + gameId_ + " went from " + std::to_string(score_) + " to " +
                       std::to_string(score) + " and was not left");
            scoreFellAt_.reset();
        }
        // After a report the lower score becomes the new measure, so one fall gives one fault.
        if (!scoreFellAt_)
            score_ = score;
    }
    if (view->powerUpMeter) {
        const float goal = view->powerUpMeter->goal;
        const float current = view->powerUpMeter->current;
        // A meter without a goal above 0 is skipped; reaching the goal exactly is allowed, passing
        // it is not.
        if (goal > 0.0f && current > goal)
            Report("the meter never passes its goal",
                   "game " + gameId_ + ": " + std::to_string(current) + "/" + std::to_string(goal));
    }
}

int Referee::ItemsOnBoard() {
    Grid::GameGrid* board = game_ ? game_->Board() : nullptr;
    if (!board)
        return 0;
    int count = 0;
    for (const auto& entry : board->Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        // The condition adds 1 or 0; tile entries without a tile add nothing.
        count += tile && tile->HasItem();
    }
    return count;
}

void Referee::OnQuestFinished() {
    // Raised even when the method returns early below: CheckQuests sees the difference from
    // questsFinishedSeen_, skips its comparison once and takes the quests as they are then.
    ++questsFinished_;
    if (!game_ || !game_->Board() || screen_ != Screen::Running)
        return;
    auto now = OpenQuests(*game_->Board());
    // Finishing a quest ends its own and may add new ones on cells without one; an open quest
    // elsewhere never changes. The finished one's tile now holds the item it wanted.
    for (const auto& entry : game_->Board()->Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        const std::string cell = CellOf(entry.key);
        auto was = quests_.find(cell);
        auto is = now.find(cell);
        // Only a cell whose quest differs before and after goes on. Quests that vanished or
        // appeared are accepted here, since finishing one may do both.
        if (!tile || was == quests_.end() || is == now.end() || is->second == was->second)
            continue;
        const Grid::Tier::GameTierItem* item = tile->SpawnedItem();
        // The finished cell may have received a new quest at once. If "V3" became another quest
        // and the tile now holds a V3 item, that was the finished one. The item is followed only
        // after HasItem has confirmed it.
        if (tile->HasItem() && ItemName(item->type, item->tier) == was->second)
            continue;
        Report("quests change only when finished", "the open quest " + was->second + " on " + cell +
                                                       " became " + is->second +
                                                       " when another quest was finished");
    }
    // Quests and counter move together, so the next CheckQuests compares with the board as it is
    // after this quest.
    quests_ = std::move(now);
    questsFinishedSeen_ = questsFinished_;
}

void Referee::OnMerge() {
    if (!game_ || std::this_thread::get_id() != mainThread_)
        return;
    // With 10 items before, a merge of three leaves 8 and passes; a pair would leave 9 and be
    // noted. The fault is kept for the next OnFrame.
    const int now = ItemsOnBoard();
    // A merge of n items leaves n - 1 fewer on the board.
    if (itemsBefore_ - now < 2)
        mergeFaults_.push_back("a merge left " + std::to_string(now) + " items of " +
                               std::to_string(itemsBefore_) + " in game " + gameId_);
    // A further merge in the same frame is measured from the result of this one, not from the
    // start of the frame.
    itemsBefore_ = now;
}

// ---- every step

void Referee::AfterStep() {
    if (!game_)
        return;
    // Goes first so that the screen, the game id and the quest record are up to date for the
    // checks that follow.
    OnFrame();
    CheckItems();
    if (screen_ == Screen::Running) {
        CheckQuests();
        CheckBoardInput();
    }
    CheckDisk();
    CheckMenuAfterGame();
}

void Referee::CheckItems() {
    Grid::GameGrid* board = game_->Board();
    if (!board)
        return;
    // Works in two passes: first it collects the items that tiles and queue own, then it walks the
    // whole scene and reports each item outside that set, apart from the showcase and the template
    // previews.
    std::set<const Grid::Tier::GameTierItem*> owned;
    for (const auto& entry : board->Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        if (!tile)
            continue;
        auto under = tile->gameObject().GetComponentsInChildren<Grid::Tier::GameTierItem>(true);
        if (under.size() > 1)
            Report("a tile holds at most one item", "tile " + CellOf(entry.key) + " holds " +
                                                        std::to_string(under.size()) +
                                                        " item objects");
        if (tile->HasItem()) {
            // Added even when the item lies outside its tile, so that it is not reported a second
            // time below as belonging to nothing.
            owned.insert(tile->SpawnedItem());
            if (std::find(under.begin(), under.end(), tile->SpawnedItem()) == under.end())
                Report("a tile holds at most one item",
                       "the item of tile " + CellOf(entry.key) + " is not under the tile");
        }
    }
    if (UI::Screens::GameRunningView* view = game_->RunningView(); view && view->itemsQueue) {
        for (const UI::Elements::DraggableElement* slot :
             {view->itemsQueue->firstNextItem, view->itemsQueue->secondItem}) {
            if (slot && slot->HeldItem())
                owned.insert(slot->HeldItem());
        }
    }
    eng::Scene& scene = game_->Harness().scene();
    const eng::SceneObject* showcase = game_->App().menuShowcase;
    for (int r = 0; r < scene.RootCount(); ++r) {
        const eng::SceneObject* root = scene.Root(r);
        if (!root)
            continue;
        for (const auto* item : root->GetComponentsInChildren<Grid::Tier::GameTierItem>(true)) {
            if (owned.count(item))
                continue;
            if (showcase && item->gameObject().IsChildOf(*showcase))
                continue;
            // The inactive copies that let the game read a template's fields.
            if (root->Name() == Vornhelm::Databases::kTemplatePreviewRoot)
                continue;
            Report("every item belongs to a tile, the queue or an animation",
                   "item " + PathOf(&item->gameObject()) + " belongs to nothing");
        }
    }
}

void Referee::CheckQuests() {
    Grid::GameGrid* board = game_->Board();
    States::GameRunningGameState* running = game_->Running();
    if (!board || !running || !running->configFile.hasQuests || running->SaveId != gameId_)
        return;
    auto now = OpenQuests(*board);
    const int tiles = static_cast<int>(board->Tiles().size());
    const int questMod = board->QuestManager() ? board->QuestManager()->questMod : 10;
    // One quest for each questMod tiles, rounded down, but at least one: 36 tiles with a questMod
    // of 10 want 3, and 8 tiles want 1. The inner max keeps a questMod of 0 from dividing by zero.
    const int wanted = std::max(1, tiles / std::max(1, questMod));
    int villages = 0;
    for (const auto& [cell, quest] : now)
        villages += quest[0] == 'V';
    const int open = static_cast<int>(now.size());
    // A board never asks only for obstacles: one village quest may come on top of the rest.
    const bool allowedExtra = open == wanted + 1 && villages == 1;
    // With 3 wanted, 4 open quests pass only if exactly one of them is a village quest; 5 never
    // pass.
    if (open > wanted && !allowedExtra)
        Report("open quests never exceed the number wanted",
               std::to_string(open) + " open quests on " + std::to_string(tiles) +
                   " tiles, wanted " + std::to_string(wanted));
    // The manager's list and the quests on the tiles are separate records and have to agree in
    // number.
    if (board->QuestManager()) {
        const int listed = static_cast<int>(board->QuestManager()->Quests().size());
        if (listed != open)
            Report("open quests never exceed the number wanted",
                   std::to_string(listed) + " quests listed, " + std::to_string(open) +
                       " shown on tiles");
    }
    // Compared only while no quest has been finished since quests_ was taken. Each earlier quest
    // must still be on its cell unchanged; a quest on a new cell is left to the count above.
    if (questsFinishedSeen_ == questsFinished_) {
        for (const auto& [cell, quest] : quests_) {
            auto it = now.find(cell);
            if (it == now.end())
                Report("quests change only when finished",
                       "the open quest " + quest + " on " + cell + " vanished");
            else if (it->second != quest)
                Report("quests change only when finished",
                       "the open quest " + quest + " on " + cell + " became " + it->second);
        }
    }
    quests_ = std::move(now);
    questsFinishedSeen_ = questsFinished_;
}

void Referee::CheckBoardInput() {
    States::GameRunningGameState* running = game_->Running();
    UI::Screens::GameRunningView* view = game_->RunningView();
    // A card may rightly be held while a pointer drags it, and the screen may be changing, so the
    // probe is made and counted only when neither is so.
    if (!running || !view || !view->ViewShowing() || !handsFree_ || game_->TransitionOn())
        return;
    ++figures_.boardInputProbes;
    if (running->isDragging)
        Report("board input works while no card is held",
               "the running game holds a card that no pointer holds (board input is off)");
}

// The caller makes the gesture and judges whether the board turned; this counts the probe together
// with those of CheckBoardInput and files a failure under the same check.
void Referee::ExpectBoardTurned(bool turned, const std::string& how) {
    ++figures_.boardInputProbes;
    if (!turned)
        Report("board input works while no card is held", "the board did not turn on " + how);
}

void Referee::ExpectUnchanged(const GamePicture& before, const GamePicture& after,
                              const std::string& gesture) {
    if (!(before == after))
        Report("a refused gesture changes nothing", gesture + ": " + after.DifferenceFrom(before));
}

// ---- the profile on disk

std::string Referee::MemoryProfileText() {
    // Goes through the same serializer as the text read from disk, so equal content gives equal
    // text. A further part of the snapshot that reaches the file must be copied here too, or the
    // two would not match.
    const Save::SaveFile& profile = *game_->App().SaveFile;
    Save::SaveFileSnapshot snapshot;
    snapshot.levelSessions = profile.levelSessions;
    snapshot.achievementProgressionData = profile.achievementProgressionData;
    snapshot.scoresData = profile.scoresData;
    return ProfileText(std::move(snapshot));
}

// Keeps the versions of the profile not yet seen on disk, oldest first. It must run often, because
// a version that comes and goes between two calls is not recorded, and a file holding it would
// match nothing.
void Referee::TrackMemory() {
    if (!game_ || !game_->App().SaveFile)
        return;
    std::string memory = MemoryProfileText();
    if (freshLaunch_) {
        // A launch starts from what is on disk (or from nothing, which is what it holds).
        freshLaunch_ = false;
        lastMemoryText_ = memory;
        pending_.clear();
    }
    if (memory != lastMemoryText_) {
        pending_.push_back({memory, game_->FrameCount(), RealSeconds()});
        lastMemoryText_ = std::move(memory);
        // Hundreds of versions behind means the writer is stuck; the oldest go.
        if (pending_.size() > 256)
            pending_.erase(pending_.begin());
    }
}

void Referee::CheckDisk() {
    TrackMemory();
    // Limits reading and parsing the file to once in 15 frames, and skips it when no version is
    // waiting.
    if (pending_.empty() || game_->FrameCount() - diskPeekFrame_ < 15)
        return;
    diskPeekFrame_ = game_->FrameCount();
    // The result is not needed: the call removes the versions the file has reached, and what is
    // left in pending_ tells the rest.
    DiskCaughtUp();
    if (pending_.empty())
        return;
    const Pending& oldest = pending_.front();
    // Both limits must be passed. Headless frames can run much faster than real time, so frames
    // alone could run out before the writer had a chance to finish.
    if (game_->FrameCount() - oldest.frame > diskPatienceFrames &&
        RealSeconds() - oldest.realTime > diskPatienceSeconds) {
        Report("the profile on disk follows every save",
               "the file has not caught up with the profile for " +
                   std::to_string(game_->FrameCount() - oldest.frame) + " frames");
        // Emptied so that one delay is not reported at every later step; the next change of the
        // profile starts a new wait.
        pending_.clear();
    }
}

// Allows no patience, unlike CheckDisk, so it fits only moments when writing should be finished. A
// file that cannot be read as text leaves the versions waiting and is therefore reported here.
void Referee::ExpectDiskCaughtUp(const std::string& when) {
    // A file that does not load has been reported by the reading already.
    if (!DiskCaughtUp() && !pending_.empty()) {
        Report("the profile on disk follows every save",
               "the file had not caught up with the profile " + when);
        pending_.clear();
    }
}

bool Referee::DiskCaughtUp() {
    TrackMemory();
    if (!game_ || pending_.empty())
        return true;
    ++figures_.diskChecks;
    auto text = eng::fs::ReadText(Save::ProfilePath());
    // Nothing is dropped from pending_, since the file may simply not have been written yet.
    if (!text)
        return false;
    std::optional<Save::SaveFileSnapshot> stored;
    try {
        stored = Save::DeserializeProfile(*text);
    } catch (const std::exception& e) {
        Report("the profile on disk loads", e.what());
        // With nothing left waiting, the same bad file is not parsed again until the profile
        // changes.
        pending_.clear();
        return false;
    }
    if (!stored) {
        Report("the profile on disk loads", "the file holds no profile");
        pending_.clear();
        return false;
    }
    for (const auto& session : stored->levelSessions) {
        // A refused session is reported, but the comparison with memory still goes on.
        if (auto problem = Game::CheckSession(session, game_->App().database))
            Report("the profile on disk loads",
                   "session " + session.id.value_or("?") + " is refused: " + *problem);
    }
    // Moves the content out of stored, so the loop over its sessions has to come first.
    const std::string disk = ProfileText(std::move(*stored));
    // The writer may skip versions, so a match settles all older ones too. With A, B and C
    // waiting, a file holding B leaves C and returns false; a file holding C empties the list.
    // Searching from the newest drops as many as possible when two versions have the same text.
    for (std::size_t i = pending_.size(); i-- > 0;) {
        if (pending_[i].text == disk) {
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(i) + 1);
            return pending_.empty();
        }
    }
    // The file holds none of the waiting versions, as when it is still at an earlier one; all stay
    // waiting.
    return false;
}

// ---- the menu after each game

void Referee::CheckEffectPools(const Vornhelm::Managers::GameVisualEffectManager& effects) {
    using Effects = Vornhelm::Managers::GameVisualEffectManager;
    std::map<std::string, const Effects::ParticlePool*> pools;
    // Takes LeafExplosion as the last effect type; a type placed after it would not be covered
    // until this bound is moved.
    for (int type = 0; type <= static_cast<int>(Effects::VisualEffectType::LeafExplosion); ++type) {
        if (const auto* pool = effects.PoolFor(static_cast<Effects::VisualEffectType>(type)))
            pools[Vornhelm::Managers::detail::TemplateName(pool->Prefab().Ref())] = pool;
    }
    // A pooled effect is waiting in its pool or out with a play that will hand it back.
    eng::Scene& scene = game_->Harness().scene();
    for (int r = 0; r < scene.RootCount(); ++r) {
        const eng::SceneObject* root = scene.Root(r);
        if (!root)
            continue;
        for (const auto* system : root->GetComponentsInChildren<eng::ParticleSystem>(true)) {
            // Effects are matched to their pool by object name, so a pooled copy has to keep its
            // template's name. Particle systems with other names are ignored.
            auto pool = pools.find(system->gameObject().Name());
            if (pool == pools.end() || pool->second->IsWaiting(system) || effects.IsPlaying(system))
                continue;
            Report("every pooled effect comes back to its pool",
                   "the effect " + PathOf(&system->gameObject()) +
                       " is neither back in its pool nor playing");
        }
    }
}

void Referee::CheckMenuAfterGame() {
    // Counts once per game, and only when the menu has settled: reached at frame 500, it is
    // counted at frame 530 at the earliest, later if a transition is still on.
    if (screen_ != Screen::Menu || !gameSinceCount_ || game_->TransitionOn() ||
        game_->FrameCount() - menuSinceFrame_ < 30)
        return;
    gameSinceCount_ = false;
    ++figures_.menuCounts;
    // Every object but the last game's tiles (they stay until the next game starts), the
    // template previews (made once per template, when first read), the effect pools (they
    // grow to the most effects that ever played at once) and the load screen's slots (one
    // per saved game when it was last shown). The pools and the slots are checked on their
    // own: every pooled effect is back or still playing, and the slots hold nothing more.
    std::set<const eng::SceneObject*> skip;
    if (Grid::GameGrid* board = game_->Board()) {
        for (const auto& entry : board->Tiles()) {
            if (const Grid::GameGridTile* tile = entry.Present())
                skip.insert(&tile->gameObject());
        }
    }
    using Effects = Vornhelm::Managers::GameVisualEffectManager;
    if (Effects* effects = Effects::Instance()) {
        skip.insert(&effects->gameObject());
        CheckEffectPools(*effects);
    }
    if (auto* load = game_->State<States::GameLoadGameState>(); load && load->View()) {
        UI::Screens::GameLoadGameView& view = *load->View();
        for (const auto* slot : view.saveFileElements) {
            if (slot)
                skip.insert(&slot->gameObject());
        }
        // The bracketed condition adds 1 when the notice lies under the content: with 3 slots and
        // the notice there, 4 children are allowed.
        if (view.content &&
            view.content->ChildCount() >
                static_cast<int>(view.saveFileElements.size()) +
                    (view.emptyNotice && view.emptyNotice->IsChildOf(*view.content)))
            Report("the menu's objects come back to their count after each game",
                   "the load screen holds " + std::to_string(view.content->ChildCount()) +
                       " objects for " + std::to_string(view.saveFileElements.size()) + " slots");
    }
    std::map<std::string, int> byPart;
    std::set<std::string> views;
    int total = 0;
    eng::Scene& scene = game_->Harness().scene();
    for (int r = 0; r < scene.RootCount(); ++r) {
        const eng::SceneObject* root = scene.Root(r);
        if (root && root->Name() != Vornhelm::Databases::kTemplatePreviewRoot)
            CountObjects(*root, 0, "", skip, byPart, views, total);
    }
    // A screen's view seen for the first time joins the count; every other part must come
    // back to the count it had after the first game.
    const bool first = baselineParts_.empty();
    std::ostringstream changed;
    for (const auto& [part, count] : byPart) {
        auto it = baselineParts_.find(part);
        if (it == baselineParts_.end()) {
            // The first count of a launch only fills the baseline. Later a new part is a change
            // unless it is a screen's view; either way it is stored, so its next count has
            // something to compare with.
            if (!first && !views.count(part))
                changed << " " << part << " 0->" << count;
            baselineParts_[part] = count;
        } else if (it->second != count) {
            changed << " " << part << " " << it->second << "->" << count;
        }
    }
    // The loop above sees only parts that exist now; this one finds those that were there before
    // and are gone.
    for (const auto& [part, count] : baselineParts_) {
        if (!byPart.count(part))
            changed << " " << part << " " << count << "->0";
    }
    if (!changed.str().empty()) {
        Report("the menu's objects come back to their count after each game",
               "at the menu after game " + std::to_string(menuHeap_.size() + 1) +
                   " of this launch:" + changed.str());
        // The new counts become the measure, so objects left behind once are reported once, and
        // further growth is reported again.
        baselineParts_ = byPart;
    }
    // Memory after each game stays within a few percent of what it was after the second,
    // compared between menus that hold the same: the screens made so far, and the load
    // screen's slots with their pictures, which it keeps while hidden.
    menuHeap_.push_back(HeapInUseBytes());
    // The first menu of a launch gives no reference, because memory taken once during the first
    // game would blur it.
    if (menuHeap_.size() < 2)
        return;
    std::string shape;
    // The set is sorted, so the same screens give the same text in whatever order they were first
    // shown.
    for (const std::string& view : views)
        shape += view + ";";
    if (auto* load = game_->State<States::GameLoadGameState>(); load && load->View())
        shape += "slots " + std::to_string(load->View()->saveFileElements.size());
    // For a shape already known, emplace keeps the earlier figure. The reference therefore stays
    // at the first measurement, and small growth from game to game adds up until it passes the
    // limit.
    auto [reference, added] = heapByShape_.emplace(shape, menuHeap_.back());
    if (added)
        return;
    const std::int64_t now = menuHeap_.back();
    if (static_cast<double>(now) > static_cast<double>(reference->second) * (1.0 + kHeapGrowth))
        Report("memory stays flat from game to game",
               "heap " + std::to_string(now / 1024) + " KiB after game " +
                   std::to_string(menuHeap_.size()) + " of this launch, " +
                   std::to_string(reference->second / 1024) +
                   " KiB after an earlier game at the same menu");
}

}  // namespace robot

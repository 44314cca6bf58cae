#pragma once
// The referee of the robot's games: watches every frame and checks the game's invariants
// after every step. It only reads the game (its components, the profile in memory and on
// disk, the log); it never acts. Each broken invariant becomes a Fault with the step and
// frame where it was seen.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "robot_picture.h"

namespace Vornhelm::Managers {
class GameVisualEffectManager;
}

namespace robot {

class RobotGame;

struct Fault {
    std::int64_t step = 0;
    std::int64_t frame = 0;
    // The invariant, in a few words ("a tile holds at most one item").
    std::string check;
    std::string detail;
};

struct RefereeFigures {
    std::int64_t savesChecked = 0;
    std::int64_t diskChecks = 0;
    std::int64_t resumesChecked = 0;
    std::int64_t boardInputProbes = 0;
    std::int64_t menuCounts = 0;
    std::int64_t warnings = 0;
};

class Referee {
public:
    // How far the heap at the menu after a game may grow over what it was at an earlier menu
    // of the launch (from the second game on) whose scene held the same.
    static constexpr double kHeapGrowth = 0.05;

    // How long the file on disk may lag the profile in memory, in frames and in real time
    // (the writer is a thread the fixed clock does not wait for): both must have passed.
    std::int64_t diskPatienceFrames = 600;
    double diskPatienceSeconds = 30.0;

    Referee();
    ~Referee();
    Referee(const Referee&) = delete;
    Referee& operator=(const Referee&) = delete;

    // A launch starts or ends; the referee's watch over games and saves goes across launches.
    void Attach(RobotGame& game);
    void Detach();

    void SetStep(std::int64_t step) { step_ = step; }
    // After every frame of the game: the score, the meter, saves, resumed games, merges.
    void OnFrame();
    // After every step: every invariant.
    void AfterStep();

    // ---- expectations the player adds for what its own hands did
    // Board input ran: the board turned after the robot's turn key. Call with the tiles'
    // places before the key and after it.
    void ExpectBoardTurned(bool turned, const std::string& how);
    // A gesture that the game must refuse changed nothing.
    void ExpectUnchanged(const GamePicture& before, const GamePicture& after,
                         const std::string& gesture);
    // The robot holds no card and no pointer now.
    void SetHandsFree(bool free) { handsFree_ = free; }

    // The profile on disk has caught up with the one in memory (after the saves in flight).
    bool DiskCaughtUp();
    // The player quits now: the file on disk must have caught up, whatever the patience.
    void ExpectDiskCaughtUp(const std::string& when);
    // Lines at error level the game may write without a fault (a substring of the line).
    void ExpectError(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }

    const std::vector<Fault>& Faults() const { return faults_; }
    const RefereeFigures& Figures() const { return figures_; }
    std::int64_t GamesEnded() const { return gamesEnded_; }
    std::int64_t GamesStarted() const { return gamesStarted_; }
    // Cards placed on the board from the queue.
    std::int64_t Turns() const { return turns_; }
    // The heap in use at the menu after each game of this launch (bytes), in order.
    const std::vector<std::int64_t>& MenuHeap() const { return menuHeap_; }

    // Adds a fault as the checks do (for the player's own checks and the checks' tests).
    void Report(const std::string& check, const std::string& detail);

private:
    enum class Screen { Other, Menu, Running, End };
    struct Capture {
        std::string id;
        GamePicture picture;
        bool live = false;
        std::string why;
    };

    Screen ScreenNow();
    void OnLogLine(eng::LogLevel level, std::string_view line);
    void OnMerge();
    void OnQuestFinished();
    void CheckCaptures();
    void CheckEnteredGame();
    void CheckScoreAndMeter();
    void CheckItems();
    void CheckQuests();
    void CheckBoardInput();
    void CheckDisk();
    // Notes a new version of the profile in memory, which the disk must catch up with.
    void TrackMemory();
    void CheckMenuAfterGame();
    void CheckEffectPools(const Vornhelm::Managers::GameVisualEffectManager& effects);
    std::string MemoryProfileText();
    int ItemsOnBoard();
    void CountTurns();

    RobotGame* game_ = nullptr;
    std::thread::id mainThread_;
    std::int64_t step_ = 0;
    std::vector<Fault> faults_;
    RefereeFigures figures_;
    std::vector<std::string> expectedErrors_;

    // Lines seen by the log watcher (any thread), taken over after each frame.
    std::mutex linesMutex_;
    std::vector<std::string> errorLines_;
    std::int64_t warningLines_ = 0;

    // ---- the game in play
    Screen screen_ = Screen::Other;
    std::string gameId_;
    std::int64_t score_ = -1;
    std::optional<std::int64_t> scoreFellAt_;
    std::vector<Capture> captures_;
    // The stored session of each game left for the menu, as it was left.
    std::map<std::string, GamePicture> leftGames_;
    // Items on the board at the end of the last frame, and a merge seen during this one.
    int itemsBefore_ = 0;
    std::vector<std::string> mergeFaults_;
    // Open quests by cell as last seen, with the merges since.
    std::map<std::string, std::string> quests_;
    std::int64_t questsFinished_ = 0;
    std::int64_t questsFinishedSeen_ = 0;
    bool handsFree_ = true;
    // The first queued item as last seen: when it changes and stands on a tile, a turn was
    // played.
    const void* firstQueued_ = nullptr;
    std::int64_t turns_ = 0;
    std::int64_t gamesStarted_ = 0;
    std::int64_t gamesEnded_ = 0;

    // ---- the profile
    std::string lastMemoryText_;
    bool freshLaunch_ = true;
    struct Pending {
        std::string text;
        std::int64_t frame = 0;
        double realTime = 0.0;
    };
    std::vector<Pending> pending_;
    std::int64_t diskPeekFrame_ = -1000;

    // ---- the menu after each game
    bool gameSinceCount_ = false;
    std::int64_t menuSinceFrame_ = -1;
    // Objects by part of the scene at the menu after the games of this launch.
    std::map<std::string, int> baselineParts_;
    std::vector<std::int64_t> menuHeap_;
    // The heap at the menu after game 2 or later, by what the menu's scene holds.
    std::map<std::string, std::int64_t> heapByShape_;

    std::uint64_t mergeHandler_ = 0;
    std::uint64_t questHandler_ = 0;
};

}  // namespace robot

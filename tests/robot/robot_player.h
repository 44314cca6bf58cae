#pragma once
// The robot player: plays whole games of the real game scene headless on the fixed clock,
// through the player's own input path (mouse, touches, wheel and keys on the interface and
// the board), choosing each step from a seeded generator with weights, now and then at the
// worst moment, and now and then quitting and launching again on the same data folder. The
// referee checks the game's invariants after every step. A seed replays a run exactly.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "robot_random.h"
#include "robot_referee.h"

namespace eng {
class SceneObject;
}
namespace eng::ui {
class Selectable;
}

namespace Grid {
class GameGridTile;
}

namespace robot {

class RobotGame;

struct RobotOptions {
    std::uint64_t seed = 1;
    // The run ends after this many steps, or once this many cards have been placed (0: no
    // limit on turns), or after step untilStep when replaying (0: none).
    std::int64_t steps = 500;
    std::int64_t turns = 0;
    std::int64_t untilStep = 0;
    // Chance of quitting and launching again at the menu after a game.
    double relaunchChance = 0.15;
    bool stopAtFirstFault = false;
    // Prints every step.
    bool trace = false;
    // The data folders go under it (one per run of a seed, and a fresh one after a fault).
    std::filesystem::path dataRoot;
    // Every launch on this screen size instead of one drawn from a few phone and desktop
    // sizes.
    std::optional<eng::Int2> screen;
    // Gestures whose weight is scaled, by name ("drag-free", "back", ...); 0 leaves one out.
    std::vector<std::pair<std::string, double>> weights;
};

struct RobotReport {
    std::uint64_t seed = 0;
    std::int64_t steps = 0;
    std::int64_t frames = 0;
    std::int64_t turns = 0;
    std::int64_t gamesStarted = 0;
    std::int64_t gamesEnded = 0;
    std::int64_t relaunches = 0;
    std::vector<Fault> faults;
    RefereeFigures figures;
    std::int64_t peakResidentKb = 0;
    double wallSeconds = 0.0;
    // The game after every step folded together: equal for two runs of one seed.
    std::uint64_t fingerprint = 0;
};

// The run in one line: "seed 7: 500 steps, 61 turns, ..., 12.3 s".
std::string Summary(const RobotReport& report);

class RobotPlayer {
public:
    explicit RobotPlayer(RobotOptions options);
    ~RobotPlayer();
    RobotPlayer(const RobotPlayer&) = delete;
    RobotPlayer& operator=(const RobotPlayer&) = delete;

    RobotReport Play();

    // ---- for the checks' own tests: a launched game the robot holds, and its referee
    void LaunchForTest();
    RobotGame& Game() { return *game_; }
    Referee& Ref() { return referee_; }

private:
    struct Choice {
        const char* name;
        double weight;
        std::function<void()> act;
    };

    void Launch();
    void Quit();
    // A player quits once the game has written what it saved: waits for the file on disk to
    // catch up, and has the referee check that it did.
    void WaitForDisk();
    void Relaunch(bool freshData);
    void Recover();
    // Prints the faults found since the last call, with their seed and step; false when none.
    bool PrintNewFaults();
    void ActOnce();
    void Choose(std::vector<Choice> choices);
    double Weight(const char* name, double base) const;
    void Note(const std::string& what);
    bool WaitUntil(const std::function<bool()>& done, int maxFrames);
    void Idle(int frames);
    void WorstMoment();

    // ---- gestures
    void Press(const eng::SceneObject* object);
    void PressControl(const eng::ui::Selectable* control);
    // A tap by mouse or by a finger, either as likely.
    void Tap(eng::Vec2 at, int finger = 1);
    void TapAnywhere();
    void Back();
    void PlayMainMenu();
    void PlayNewGame();
    void PlayLoad();
    void PlayOptions();
    void PlayCredits();
    void PlayEnd();
    void PlayRunning();
    void LeaveGame();
    enum class DragTo { FreeTile, TakenTile, BesideTheBoard, NotFarEnough };
    void DragCard(DragTo target);
    void TapPlace(bool onFree);
    void TapItem(bool rewardOnly);
    void UsePowerUp();
    void ChooseReward();
    void TurnByKey();
    void Pan();
    void ClosePanels();

    std::uint64_t Fingerprint();
    bool BoardAtRest();
    // Where a tap reaches the tile, when the tile is on the screen and not under the
    // interface.
    std::optional<eng::Vec2> TapPoint(const Grid::GameGridTile* tile);
    // The tile whose ground lies under a screen point, or null.
    Grid::GameGridTile* TileUnder(eng::Vec2 at);
    std::optional<struct GamePicture> PictureNow();

    RobotOptions options_;
    RobotRandom random_;
    Referee referee_;
    std::unique_ptr<RobotGame> game_;
    std::filesystem::path dataFolder_;
    int dataFolders_ = 0;
    std::int64_t step_ = 0;
    std::int64_t relaunches_ = 0;
    std::int64_t gamesAtRelaunch_ = 0;
    std::size_t faultsSeen_ = 0;
    std::string lastNote_;
    std::int64_t framesBefore_ = 0;
    std::uint64_t fingerprint_ = 14695981039346656037ull;
};

}  // namespace robot

/*
 * Plays the game by weighted chance through the same gestures a player has. Play launches a game
 * and then repeats steps: ActOnce looks at the current state, one of the Play methods gathers what
 * can be done there, and Choose draws one entry and runs it. The draws come from random_, started
 * from the run's seed, so an added, dropped or reordered draw changes what follows in a replay.
 * The referee watches each frame through onFrame and again after the step, and a few gestures also
 * hand it a picture from before and after. A fault ends the run or sends the robot to a new data
 * folder.
 */
#include "robot_player.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <system_error>
#include <typeinfo>

#include "board/clicky/clicky_reward.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/io/date_time.h"
#include "engine/services/service_panel.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/power_ups.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/game_options_view.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/options/options_element.h"
#include "flow/screens/save_file_element.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/tutorial/game_tutorial.h"
#include "flow/views/game_running_view.h"
#include "framework/input/input_manager.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_button.h"
#include "robot_crash.h"
#include "robot_game.h"
#include "robot_memory.h"
#include "robot_picture.h"

namespace robot {

namespace {

using Grid::Enums::PowerUp;
using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

// Launch draws an index below 4 from this list, so the number there must follow the number of
// entries. Three are wide and one is upright.
const eng::Int2 kScreens[] = {{1920, 1080}, {1280, 720}, {1080, 1920}, {2340, 1080}};

// The calendar of a robot run: a second per step from a fixed day, so that sessions get the
// same dates, and Continue the same game, every time a seed is replayed.
std::atomic<std::int64_t> gCalendarSeconds{0};
// At step 5 the calendar stands five seconds after its start, however long the steps really took.
// The counter is atomic, so another thread may ask for the time while Play moves it on.
std::chrono::system_clock::time_point RobotCalendar() {
    return std::chrono::system_clock::time_point(std::chrono::seconds(1893456000)) +
           std::chrono::seconds(gCalendarSeconds.load());
}

// An FNV-1a step for each byte, then one for a closing 0xFF. The closing byte keeps the borders of
// the texts in the hash: "ab" and "c" give another value than "a" and "bc".
void Mix(std::uint64_t& hash, std::string_view text) {
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    hash = (hash ^ 0xFF) * 1099511628211ull;
}

// The tiles come in table order, so a drawn index means the same tile in a replay. The result is
// empty without a board or a match, and the callers test what they pick from it for null.
std::vector<Grid::GameGridTile*> TilesWhere(Grid::GameGrid* board,
                                            const std::function<bool(Grid::GameGridTile&)>& ok) {
    std::vector<Grid::GameGridTile*> tiles;
    if (!board)
        return tiles;
    for (const auto& entry : board->Tiles()) {
        Grid::GameGridTile* tile = entry.Present();
        if (tile && ok(*tile))
            tiles.push_back(tile);
    }
    return tiles;
}

bool IsRewardItem(const Grid::GameGridTile& tile) {
    if (!tile.HasItem())
        return false;
    auto* reward =
        tile.SpawnedItem()->gameObject().GetComponentInChildren<Grid::Clicky::ClickyReward>(true);
    // A claimed reward no longer counts, even while its item still stands on the tile.
    return reward && !reward->claimed;
}

bool Shown(const eng::SceneObject* object) {
    return object && object->ActiveInHierarchy();
}

// The back button of the first of the views that the view is.
template <typename... Views>
const eng::ui::Selectable* BackButtonOf(Vornhelm::UI::GameBaseView* view) {
    // The casts are tried from left to right and the first view that fits supplies the button. A
    // null view fits none of them, so the result is null, as it is for a view that is not listed.
    const eng::ui::Selectable* back = nullptr;
    auto tryView = [&](auto* as) {
        if (!back && as)
            back = as->backButton;
    };
    (tryView(dynamic_cast<Views*>(view)), ...);
    return back;
}

std::vector<UI::Elements::PowerUpElement*> PowerUpButtons(const UI::Elements::PowerUps& bar) {
    // The same order as the stocks in a GamePicture; entries may be null.
    return {bar.movePowerUp, bar.deletePowerUp, bar.levelUpPowerUp, bar.mergePowerUp};
}

// The buttons that arm a power-up when pressed: charges left, not raised yet.
std::vector<UI::Elements::PowerUpElement*> ReadyPowerUps(const UI::Elements::PowerUps& bar) {
    std::vector<UI::Elements::PowerUpElement*> ready;
    for (UI::Elements::PowerUpElement* button : PowerUpButtons(bar)) {
        // A raised button is left out because pressing it would put the power-up away.
        if (button && button->button && button->CanUsePowerUp() && !button->selected)
            ready.push_back(button);
    }
    return ready;
}

}  // namespace

std::string Summary(const RobotReport& report) {
    // A text longer than the buffer is cut by snprintf, not written past its end. The casts give
    // each argument the width its format names.
    char line[320];
    std::snprintf(
        line, sizeof line,
        "seed %llu: %lld steps, %lld turns, %lld frames, %lld games started, %lld ended, %lld "
        "relaunches, %zu faults, %lld saves and %lld resumes checked, %.1f s",
        static_cast<unsigned long long>(report.seed), static_cast<long long>(report.steps),
        static_cast<long long>(report.turns), static_cast<long long>(report.frames),
        static_cast<long long>(report.gamesStarted), static_cast<long long>(report.gamesEnded),
        static_cast<long long>(report.relaunches), report.faults.size(),
        static_cast<long long>(report.figures.savesChecked),
        static_cast<long long>(report.figures.resumesChecked), report.wallSeconds);
    return line;
}

// The seed is read from options_, as the parameter has been moved from by then. This needs
// options_ to be declared before random_, since members are initialised in the order of their
// declaration.
RobotPlayer::RobotPlayer(RobotOptions options)
    : options_(std::move(options)), random_(options_.seed) {}

RobotPlayer::~RobotPlayer() {
    // The game goes first, so that it still runs on the robot's calendar while it shuts down; then
    // the clock function is withdrawn.
    Quit();
    eng::SetCalendarClock(nullptr);
}

// What the game is after a step, folded into the run's fingerprint: two runs of a seed must
// agree step by step.
std::uint64_t RobotPlayer::Fingerprint() {
    // Without a game the step adds nothing and the value so far stands.
    if (!game_)
        return fingerprint_;
    // A reference, so each step builds on the one before: once two runs part, the later values
    // differ too, and the first traced step with another value is where to look.
    std::uint64_t& hash = fingerprint_;
    Mix(hash, lastNote_);
    Mix(hash, std::to_string(game_->FrameCount()));
    // The text of a type name is up to the compiler, so fingerprints compare between runs of the
    // same build.
    if (Vornhelm::State::BaseState* state = game_->Current())
        Mix(hash, typeid(*state).name());
    // The cells, the queue and the score go in; the stocks, the meter and the generator's state do
    // not.
    if (std::optional<GamePicture> picture = PictureNow()) {
        for (const std::string& cell : picture->cells)
            Mix(hash, cell);
        for (const std::string& item : picture->queue)
            Mix(hash, item);
        Mix(hash, std::to_string(picture->score));
    }
    return hash;
}

// ---- launches

void RobotPlayer::Launch() {
    // An empty path asks for a new folder: with seed 7 and the counter at 0 it is "seed-7-0",
    // after a fresh start "seed-7-1". What an earlier run left under that name is removed, and an
    // error in doing so is ignored. A path already set is kept, so a relaunch finds its saves.
    if (dataFolder_.empty()) {
        dataFolder_ = options_.dataRoot / ("seed-" + std::to_string(options_.seed) + "-" +
                                           std::to_string(dataFolders_));
        std::error_code ec;
        std::filesystem::remove_all(dataFolder_, ec);
        ++dataFolders_;
    }
    // The draw is made even when the option below replaces its result, so a fixed screen does not
    // shift the draws that follow.
    eng::Int2 screen = kScreens[random_.Below(4)];
    if (options_.screen)
        screen = *options_.screen;
    game_ = std::make_unique<RobotGame>(dataFolder_, random_.Next(), screen);
    referee_.Attach(*game_);
    game_->onFrame = [this] { referee_.OnFrame(); };
    // Sets the mark PlayMainMenu compares with: it considers quitting again only after another
    // game has started or ended.
    gamesAtRelaunch_ = referee_.GamesEnded() + referee_.GamesStarted();
    // The logos, and the cover's hold; a player may tap through them.
    WaitUntil(
        [this] {
            // The chance is rolled once a frame, so the full 900 frames, 15 seconds of game time,
            // would bring three or four taps. The result of the wait is not used: if the menu has
            // not come up, ActOnce goes on from whatever state it finds.
            if (random_.Chance(0.004))
                TapAnywhere();
            return game_->App().Launched() && game_->In<States::GameMainMenuState>();
        },
        900);
}

void RobotPlayer::LaunchForTest() {
    // Play launches only when there is no game, so a run started after this goes on in the same
    // launch.
    Launch();
}

void RobotPlayer::Quit() {
    // Makes a second call harmless, such as the destructor's after a relaunch that did not
    // complete.
    if (!game_)
        return;
    // The count lives in the game, so it has to be taken over before the game goes. The referee is
    // detached and the callback cleared first as well, so that neither reaches a game that is
    // being torn down.
    framesBefore_ += game_->FrameCount();
    referee_.Detach();
    game_->onFrame = nullptr;
    game_.reset();
}

void RobotPlayer::WaitForDisk() {
    // A few seconds of frames, then frames in real time, for the writer is a thread the fixed
    // clock does not wait for.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The first 300 rounds, five seconds of game time, run at full speed; from then on each round
    // sleeps two milliseconds until the disk has caught up or 20 seconds have passed since the
    // start. The number of frames therefore depends on the machine.
    for (int i = 0; !referee_.DiskCaughtUp(); ++i) {
        if (i >= 300) {
            if (std::chrono::steady_clock::now() > deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        game_->Frame();
    }
    // Also reached after the deadline, so a writer that does not finish is put to the referee and
    // does not hang the run.
    referee_.ExpectDiskCaughtUp("when the player quit");
}

void RobotPlayer::Relaunch(bool freshData) {
    // The next launch reads what this one wrote, so the writer must be done before the game goes.
    // With fresh data the folder is given up and there is nothing to wait for.
    if (!freshData)
        WaitForDisk();
    Quit();
    // Only the path is cleared, which makes Launch take the next number. The old folder stays on
    // the disk.
    if (freshData)
        dataFolder_.clear();
    ++relaunches_;
    Launch();
}

void RobotPlayer::Recover() {
    // After a fault the game may stand on broken ground: the robot quits and starts over on
    // a new data folder.
    if (game_)
        game_->ReleaseAll();
    Relaunch(true);
}

// ---- the loop

RobotReport RobotPlayer::Play() {
    const auto start = std::chrono::steady_clock::now();
    // The crash handler and the calendar stand before the launch, so that a crash there is covered
    // and the dates taken there are those of step 0.
    WatchForCrashes();
    SetCrashContext(options_.seed, 0);
    gCalendarSeconds = 0;
    eng::SetCalendarClock(&RobotCalendar);
    std::printf("robot: seed %llu\n", static_cast<unsigned long long>(options_.seed));
    // Flushed at once, so that the seed is in the log even if the process dies in the first step.
    std::fflush(stdout);
    if (!game_)
        Launch();
    // A turn limit of zero or less means no limit, and the steps alone end the run.
    while (step_ < options_.steps && (options_.turns <= 0 || referee_.Turns() < options_.turns)) {
        // The step named is still played: with untilStep at 40, step 40 runs and the next pass
        // stops here. The replay line of a fault relies on this.
        if (options_.untilStep > 0 && step_ >= options_.untilStep)
            break;
        // The number is raised and handed out before the robot acts, so that whatever the step
        // brings up, a fault, a crash or a date, carries this step and not the last.
        ++step_;
        referee_.SetStep(step_);
        SetCrashContext(options_.seed, step_);
        gCalendarSeconds = step_;
        ActOnce();
        if (game_)
            referee_.AfterStep();
        // Computed whether traced or not, because the report carries the running value. It is
        // taken before a recovery, while the game that was played still stands.
        const std::uint64_t print = Fingerprint();
        if (options_.trace)
            std::printf("robot: step %lld frame %lld %016llx: %s\n", static_cast<long long>(step_),
                        static_cast<long long>(game_ ? game_->FrameCount() : 0),
                        static_cast<unsigned long long>(print), lastNote_.c_str());
        if (PrintNewFaults()) {
            if (options_.stopAtFirstFault)
                break;
            // The loop goes on after this with the same random sequence and step count; only the
            // game and its data are new.
            Recover();
        }
    }
    // The frames of the steps: the same for every run of a seed, as the wait below is not.
    const std::int64_t frames = framesBefore_ + (game_ ? game_->FrameCount() : 0);
    // The player quits at the end of the run too, once the game has written what it saved.
    if (game_ && !(options_.stopAtFirstFault && !referee_.Faults().empty())) {
        // The wait can bring up faults of its own, so they are printed once more; there is no
        // recovery, as no step follows.
        WaitForDisk();
        PrintNewFaults();
    }
    RobotReport report;
    report.seed = options_.seed;
    report.steps = step_;
    report.frames = frames;
    report.turns = referee_.Turns();
    report.gamesStarted = referee_.GamesStarted();
    report.gamesEnded = referee_.GamesEnded();
    report.relaunches = relaunches_;
    report.faults = referee_.Faults();
    report.figures = referee_.Figures();
    // The peak belongs to the whole process, so a run that follows another in the same process
    // includes what the earlier one reached.
    report.peakResidentKb = PeakResidentKb();
    report.fingerprint = fingerprint_;
    report.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return report;
}

bool RobotPlayer::PrintNewFaults() {
    // Works by count: with 2 seen and 3 in the list, index 2 is printed. This needs the referee's
    // list to keep its faults over a relaunch and to grow at its end.
    if (referee_.Faults().size() == faultsSeen_)
        return false;
    for (std::size_t i = faultsSeen_; i < referee_.Faults().size(); ++i) {
        const Fault& f = referee_.Faults()[i];
        std::printf(
            "robot: FAULT seed %llu step %lld frame %lld: %s: %s\n"
            "robot: replay with --seed %llu --until %lld\n",
            static_cast<unsigned long long>(options_.seed), static_cast<long long>(f.step),
            static_cast<long long>(f.frame), f.check.c_str(), f.detail.c_str(),
            static_cast<unsigned long long>(options_.seed), static_cast<long long>(f.step));
    }
    std::fflush(stdout);
    faultsSeen_ = referee_.Faults().size();
    return true;
}

void RobotPlayer::Note(const std::string& what) {
    lastNote_ = what;
}

double RobotPlayer::Weight(const char* name, double base) const {
    // The first entry with the name decides. A scale of 2 turns the 9.0 of "drag-free" into 18, a
    // scale of 0 turns it into 0, and a name that is not listed keeps its base.
    for (const auto& [key, scale] : options_.weights) {
        if (key == name)
            return base * scale;
    }
    return base;
}

void RobotPlayer::Choose(std::vector<Choice> choices) {
    std::vector<double> weights;
    weights.reserve(choices.size());
    for (const Choice& c : choices)
        weights.push_back(Weight(c.name, c.weight));
    int pick = random_.Weighted(weights);
    // A negative index means nothing could be drawn. A frame still passes, so the game moves on.
    if (pick < 0) {
        Idle(1);
        return;
    }
    // Noted before acting, so that the act can put a closer note in its place, as UsePowerUp does.
    Note(choices[static_cast<std::size_t>(pick)].name);
    choices[static_cast<std::size_t>(pick)].act();
}

bool RobotPlayer::WaitUntil(const std::function<bool()>& done, int maxFrames) {
    // The test runs before each frame and once more after the last, so a condition that already
    // holds costs no frame, and one met by the last frame still counts. The test may act itself,
    // as the one in Launch does with its taps.
    for (int i = 0; i < maxFrames; ++i) {
        if (done())
            return true;
        game_->Frame();
    }
    return done();
}

void RobotPlayer::Idle(int frames) {
    // At least one frame, so that a step spent waiting moves the game's clock.
    game_->Frames(std::max(1, frames));
}

// Now and then the robot waits for an unlucky moment before it acts: a merge run under way,
// a screen transition, a card sliding up the queue, a reward flying to its button.
void RobotPlayer::WorstMoment() {
    // Four times in five there is no wait at all.
    if (!random_.Chance(0.2))
        return;
    // Frames may pass from here on, so the callers gather their tiles after this method, not
    // before it.
    Grid::GameGrid* board = game_->Board();
    UI::Screens::GameRunningView* view = game_->RunningView();
    // Drawn once, so that the whole wait looks for the same moment. If its part of the game is
    // null or the moment does not come, the wait ends after its 5 to 60 frames and the caller acts
    // all the same.
    const int which = random_.Below(4);
    WaitUntil(
        [&] {
            switch (which) {
                case 0:
                    return board && board->BoardBusy();
                case 1:
                    return game_->TransitionOn();
                case 2:
                    return view && view->itemsQueue && view->itemsQueue->moveSequence.IsActive();
                default:
                    return view && view->powerUpSelection && view->powerUpSelection->interpolator &&
                           view->powerUpSelection->interpolator->FlightUnderway();
            }
        },
        random_.Between(5, 60));
}

void RobotPlayer::ActOnce() {
    if (!game_)
        return;
    // Comes first, because a panel over the screen would take the presses meant for what lies
    // under it.
    ClosePanels();
    // A covered screen takes a while: mostly the robot waits, now and then it acts anyway.
    if (game_->TransitionOn() && random_.Chance(0.75)) {
        Note("wait for the transition");
        Idle(random_.Between(5, 40));
        return;
    }
    // In has found the state non-null and current, so the method called here may ask that state
    // for its view without a test. No frame passes in between; the view itself can still be null.
    if (game_->In<States::GameMainMenuState>())
        PlayMainMenu();
    else if (game_->In<States::GameNewGameState>())
        PlayNewGame();
    else if (game_->In<States::GameLoadGameState>())
        PlayLoad();
    else if (game_->In<States::GameOptionsState>())
        PlayOptions();
    else if (game_->In<States::GameCreditsGameState>())
        PlayCredits();
    else if (game_->In<States::GameEndState>())
        PlayEnd();
    else if (game_->In<States::GameRunningGameState>())
        PlayRunning();
    else {
        Note("wait for a screen");
        Idle(random_.Between(1, 20));
    }
}

// ---- gestures on the interface

void RobotPlayer::Press(const eng::SceneObject* object) {
    // There is no point when the object is null or off the screen; the press then becomes a frame
    // of waiting. So callers may pass a control without checking it first.
    std::optional<eng::Vec2> at = game_->PointOf(object);
    if (!at) {
        Idle(1);
        return;
    }
    if (random_.Chance(0.5))
        game_->MouseClick(*at, random_.Between(1, 3));
    else
        game_->TouchTap(random_.Between(1, 3), *at, random_.Between(1, 3));
}

void RobotPlayer::PressControl(const eng::ui::Selectable* control) {
    Press(control ? &control->gameObject() : nullptr);
}

void RobotPlayer::Tap(eng::Vec2 at, int finger) {
    if (random_.Chance(0.5))
        game_->MouseClick(at);
    else
        game_->TouchTap(finger, at);
}

void RobotPlayer::TapAnywhere() {
    // Keeps two pixels from the edges: at a width of 1920, x lies from 2 to 1918. Finger 4 is used
    // here, while the card drag has 1, its second finger 2, the pan 3 and the slot list 5.
    eng::Vec2 at(random_.Between(2.0f, float(game_->Screen().x) - 2.0f),
                 random_.Between(2.0f, float(game_->Screen().y) - 2.0f));
    Tap(at, 4);
}

void RobotPlayer::Back() {
    if (random_.Chance(0.5)) {
        game_->Key(eng::Key::Escape, random_.Between(1, 2));
    } else {
        // The screen's own back button when it has one.
        Vornhelm::State::BaseState* state = game_->Current();
        // With no current state, a view that is not listed or a button that is null, this falls
        // through to Escape as well, so Back works on any screen.
        if (const eng::ui::Selectable* back =
                BackButtonOf<UI::Screens::GameNewGameView, UI::Screens::GameLoadGameView,
                             UI::Screens::GameOptionsView, UI::Screens::GameCreditsView,
                             UI::Screens::GameRunningView>(state ? state->View() : nullptr))
            PressControl(back);
        else
            game_->Key(eng::Key::Escape);
    }
}

// A leaderboard or service panel over everything: its Close button.
void RobotPlayer::ClosePanels() {
    // One press at most per step: a panel that is still there is found again at the start of the
    // next one.
    auto* panel = game_->Harness().scene().FindComponent<eng::services::ServicePanel>();
    if (!panel)
        return;
    if (auto* button = panel->gameObject().GetComponentInChildren<eng::ui::Button>())
        PressControl(button);
}

// ---- the menus

void RobotPlayer::PlayMainMenu() {
    auto* view = game_->State<States::GameMainMenuState>()->View();
    // Rises both when a game starts and when one ends, so any change since the mark means the
    // player has been in a game.
    const std::int64_t games = referee_.GamesEnded() + referee_.GamesStarted();
    std::vector<Choice> choices;
    // Between games, now and then, the player quits and comes back.
    if (games > gamesAtRelaunch_ && !game_->TransitionOn()) {
        // The mark moves before the roll, so there is one roll per change. Otherwise the chance
        // would be rolled again at each step in the menu, and a relaunch would become far more
        // likely than relaunchChance says.
        gamesAtRelaunch_ = games;
        if (random_.Chance(options_.relaunchChance)) {
            Note("relaunch");
            Relaunch(false);
            // The relaunch has destroyed the state and the view fetched above, so nothing below
            // may run.
            return;
        }
    }
    if (view) {
        // Offered while the button shows. The entries hold the bare view pointer, which is enough
        // because Choose runs the drawn one within this same step.
        if (Shown(view->continueButton ? &view->continueButton->gameObject() : nullptr))
            choices.push_back(
                {"continue", 6.0, [this, view] { PressControl(view->continueButton); }});
        choices.push_back({"new", 3.0, [this, view] { PressControl(view->newButton); }});
        choices.push_back({"load", 2.0, [this, view] { PressControl(view->loadButton); }});
        choices.push_back({"options", 1.0, [this, view] { PressControl(view->optionsButton); }});
        choices.push_back({"credits", 0.4, [this, view] { PressControl(view->creditsButton); }});
    }
    choices.push_back({"menu-escape", 0.3, [this] { game_->Key(eng::Key::Escape); }});
    choices.push_back({"tap-anywhere", 0.3, [this] { TapAnywhere(); }});
    choices.push_back({"idle", 1.0, [this] { Idle(random_.Between(1, 40)); }});
    Choose(std::move(choices));
}

void RobotPlayer::PlayNewGame() {
    auto* view = game_->State<States::GameNewGameState>()->View();
    std::vector<Choice> choices;
    if (view) {
        // The list is tested when the entry runs, so that nothing is drawn from an empty one; the
        // step then presses nothing.
        choices.push_back({"mode", 3.0, [this, view] {
                               if (!view->gameModesButtons.empty())
                                   PressControl(random_.Pick(view->gameModesButtons));
                           }});
        choices.push_back({"start", 3.0, [this, view] { PressControl(view->startGameButton); }});
    }
    choices.push_back({"back", 0.6, [this] { Back(); }});
    choices.push_back({"idle", 0.5, [this] { Idle(random_.Between(1, 30)); }});
    Choose(std::move(choices));
}

void RobotPlayer::PlayLoad() {
    auto* view = game_->State<States::GameLoadGameState>()->View();
    std::vector<Choice> choices;
    // While the delete question is open its two answers take the place of the slots it covers;
    // Back and waiting stay on offer.
    if (view && Shown(view->deletePopup)) {
        choices.push_back(
            {"delete-confirm", 2.0, [this, view] { PressControl(view->deleteButton); }});
        choices.push_back(
            {"delete-cancel", 1.0, [this, view] { PressControl(view->cancelButton); }});
    } else if (view) {
        std::vector<UI::Elements::SaveFileElement*> slots;
        for (auto* slot : view->saveFileElements) {
            // Slots that cannot be pressed now, such as those scrolled out of view, are left out.
            // The remove button is not tested here; if it has no point on the screen, Press waits
            // a frame.
            if (slot && slot->slotButton && game_->Pressable(slot->slotButton))
                slots.push_back(slot);
        }
        if (!slots.empty()) {
            choices.push_back({"load-slot", 3.0,
                               [this, slots] { PressControl(random_.Pick(slots)->slotButton); }});
            choices.push_back({"remove-slot", 1.5,
                               [this, slots] { PressControl(random_.Pick(slots)->removeButton); }});
        }
        if (view->content && view->saveFileElements.size() > 2) {
            choices.push_back(
                {"scroll-slots", 0.8, [this, view] {
                     std::optional<eng::Vec2> at = game_->PointOf(view->content);
                     if (!at)
                         return Idle(1);
                     // Up or down by up to 400 pixels, through the half-way point: a dy of -300
                     // visits 0, -150 and -300.
                     float dy = random_.Between(-400.0f, 400.0f);
                     game_->TouchDrag(
                         5, {*at, *at + eng::Vec2(0, dy * 0.5f), *at + eng::Vec2(0, dy)}, 2);
                 }});
        }
    }
    choices.push_back({"back", 1.2, [this] { Back(); }});
    choices.push_back({"idle", 0.5, [this] { Idle(random_.Between(1, 30)); }});
    Choose(std::move(choices));
}

void RobotPlayer::PlayOptions() {
    auto* view = game_->State<States::GameOptionsState>()->View();
    std::vector<Choice> choices;
    if (view) {
        if (!view->tabButtons.empty())
            choices.push_back({"options-tab", 2.0,
                               [this, view] { PressControl(random_.Pick(view->tabButtons)); }});
        std::vector<Vornhelm::Options::OptionsElement*> shown;
        // All five lists are searched, and the test for being active leaves the elements of the
        // tab that shows.
        for (const auto* list : {&view->audioSettings, &view->videoSettings, &view->gameSettings,
                                 &view->uiSettings, &view->languageSettings}) {
            for (auto* element : *list) {
                if (element && element->gameObject().ActiveInHierarchy() && element->Control() &&
                    game_->Pressable(element->Control()))
                    shown.push_back(element);
            }
        }
        if (!shown.empty()) {
            choices.push_back(
                {"option", 4.0, [this, shown] {
                     auto* element = random_.Pick(shown);
                     eng::ui::Selectable* control = element->Control();
                     // A slider is dragged, as a press in its middle would set about the same
                     // value each time.
                     if (auto* slider = dynamic_cast<eng::ui::Slider*>(control)) {
                         // Corners 0 and 2 lie opposite each other, so they give the height of the
                         // middle and both ends. Staying between 5 and 95 percent keeps off the
                         // ends: with x from 100 to 500 the drag runs between 120 and 480.
                         auto corners = eng::ui::RectOf(slider->gameObject())->WorldCorners();
                         float y = (corners[0].y + corners[2].y) * 0.5f;
                         float x0 = corners[0].x, x1 = corners[2].x;
                         eng::Vec2 a(x0 + (x1 - x0) * random_.Between(0.05f, 0.95f), y);
                         eng::Vec2 b(x0 + (x1 - x0) * random_.Between(0.05f, 0.95f), y);
                         game_->MouseDrag({a, (a + b) * 0.5f, b}, 2);
                     } else {
                         PressControl(control);
                     }
                 }});
        }
        choices.push_back(
            {"restore-defaults", 0.3, [this, view] { PressControl(view->restoreDefaultButton); }});
    }
    choices.push_back({"back", 1.0, [this] { Back(); }});
    choices.push_back({"idle", 0.3, [this] { Idle(random_.Between(1, 20)); }});
    Choose(std::move(choices));
}

void RobotPlayer::PlayCredits() {
    std::vector<Choice> choices;
    // No view is needed here, since Back looks up the button by itself.
    choices.push_back({"back", 2.0, [this] { Back(); }});
    choices.push_back({"tap-anywhere", 0.3, [this] { TapAnywhere(); }});
    choices.push_back({"idle", 1.0, [this] { Idle(random_.Between(1, 60)); }});
    Choose(std::move(choices));
}

void RobotPlayer::PlayEnd() {
    auto* view = game_->State<States::GameEndState>()->View();
    std::vector<Choice> choices;
    if (view) {
        choices.push_back({"restart", 3.0, [this, view] { PressControl(view->restartButton); }});
        choices.push_back(
            {"end-to-menu", 2.0, [this, view] { PressControl(view->returnToMenuButton); }});
        // A panel that this opens is closed by ClosePanels at the start of the next step.
        if (Shown(view->leaderboardButton ? &view->leaderboardButton->gameObject() : nullptr))
            choices.push_back(
                {"leaderboard", 0.4, [this, view] { PressControl(view->leaderboardButton); }});
    }
    choices.push_back({"menu-escape", 0.3, [this] { game_->Key(eng::Key::Escape); }});
    choices.push_back({"tap-anywhere", 0.3, [this] { TapAnywhere(); }});
    choices.push_back({"idle", 1.0, [this] { Idle(random_.Between(1, 40)); }});
    Choose(std::move(choices));
}

// ---- the running game

std::optional<eng::Vec2> RobotPlayer::TapPoint(const Grid::GameGridTile* tile) {
    std::optional<eng::Vec2> at = game_->PointOfTile(tile);
    // A tile under the interface cannot be tapped: the tap would press the interface.
    if (at && Vornhelm::Input::InputManager::IsPointerOverUIObject(*at))
        return std::nullopt;
    return at;
}

Grid::GameGridTile* RobotPlayer::TileUnder(eng::Vec2 at) {
    Grid::GameGrid* board = game_->Board();
    Vornhelm::Input::InputManager* input = game_->App().InputManager();
    if (!board || !input)
        return nullptr;
    // The screen point is traced to the ground, the ground point turned into a grid position and
    // that looked up. The result is null when the trace misses or no tile is there, which DragCard
    // takes as beside the board.
    auto [hit, point] = input->TraceGround(eng::Vec3(at.x, at.y, 0.0f));
    return hit ? board->GetTileFromPosition(board->GetTilePositionFromWorld(point)) : nullptr;
}

bool RobotPlayer::BoardAtRest() {
    Grid::GameGrid* board = game_->Board();
    UI::Screens::GameRunningView* view = game_->RunningView();
    // The referee's before and after pictures mean something only if nothing changes by itself in
    // between. So a busy board, a transition, an open reward panel, a reward in flight and a
    // choice being confirmed each rule a comparison out.
    if (!board || !view || board->BoardBusy() || game_->TransitionOn())
        return false;
    if (view->powerUpSelection && Shown(&view->powerUpSelection->gameObject()))
        return false;
    if (view->powerUpSelection && view->powerUpSelection->interpolator &&
        view->powerUpSelection->interpolator->FlightUnderway())
        return false;
    if (view->powerUpSelection && view->powerUpSelection->Confirming())
        return false;
    return true;
}

std::optional<GamePicture> RobotPlayer::PictureNow() {
    Grid::GameGrid* board = game_->Board();
    UI::Screens::GameRunningView* view = game_->RunningView();
    // Empty outside a running game, so callers must test the result before they compare.
    if (!board || !view)
        return std::nullopt;
    return PictureOfGame(*board, *view);
}

void RobotPlayer::PlayRunning() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    if (!view || !board) {
        Idle(1);
        return;
    }
    std::vector<Choice> choices;
    const bool panelOpen = view->powerUpSelection && Shown(&view->powerUpSelection->gameObject());
    const bool tutorialBox = view->tutorial && view->tutorial->tutorialBoxCanvas &&
                             Shown(&view->tutorial->tutorialBoxCanvas->gameObject()) &&
                             view->tutorial->continueButton;
    // With the option on, a tap on a tile is a regular way to place a card and weighs ten times as
    // much; with it off the taps still come now and then.
    const bool clickCards = GlobalOptions::GetBool(OptionsType::ClickCards);

    if (panelOpen)
        choices.push_back({"reward", 6.0, [this] { ChooseReward(); }});
    if (tutorialBox)
        choices.push_back({"tutorial-continue", 6.0,
                           [this, view] { PressControl(view->tutorial->continueButton); }});
    if (view->endGamePrompt && Shown(&view->endGamePrompt->gameObject()) &&
        view->endGamePrompt->endgameButton)
        choices.push_back({"end-prompt", 2.0,
                           [this, view] { PressControl(view->endGamePrompt->endgameButton); }});
    // The board's entries stay on offer while a panel or a tutorial text is open. With none of the
    // extra entries and card clicks off, the weights add up to 19.25, so this one has nearly half;
    // an open reward panel adds its 6.0 to the sum.
    choices.push_back({"drag-free", 9.0, [this] { DragCard(DragTo::FreeTile); }});
    choices.push_back({"drag-taken", 1.2, [this] { DragCard(DragTo::TakenTile); }});
    choices.push_back({"drag-off-board", 0.6, [this] { DragCard(DragTo::BesideTheBoard); }});
    choices.push_back({"drag-let-go", 0.6, [this] { DragCard(DragTo::NotFarEnough); }});
    choices.push_back({"tap-place", clickCards ? 3.0 : 0.3, [this] { TapPlace(true); }});
    choices.push_back({"tap-place-taken", clickCards ? 0.5 : 0.1, [this] { TapPlace(false); }});
    choices.push_back({"tap-item", 0.8, [this] { TapItem(false); }});
    if (!TilesWhere(board, [](Grid::GameGridTile& t) { return IsRewardItem(t); }).empty())
        choices.push_back({"tap-reward-item", 1.5, [this] { TapItem(true); }});
    choices.push_back({"power-up", 2.5, [this] { UsePowerUp(); }});
    choices.push_back({"turn-button", 0.4, [this, view] {
                           PressControl(random_.Chance(0.5) ? view->leftRotateButton
                                                            : view->rightRotateButton);
                       }});
    choices.push_back({"turn-key", 0.5, [this] { TurnByKey(); }});
    choices.push_back({"pan", 0.6, [this] { Pan(); }});
    choices.push_back(
        {"pinch", 0.3, [this] {
             eng::Vec2 c(float(game_->Screen().x) * 0.5f, float(game_->Screen().y) * 0.5f);
             // The fingers start at least 150 pixels apart and close in by 120 at most, so 30
             // remain and they do not cross.
             float d0 = random_.Between(150.0f, 500.0f);
             game_->Pinch(c, d0, d0 + random_.Between(-120.0f, 160.0f), random_.Between(2, 10));
         }});
    choices.push_back({"wheel", 0.4, [this] { game_->Wheel(random_.Chance(0.5) ? 1.0f : -1.0f); }});
    choices.push_back({"back", 0.15, [this] { LeaveGame(); }});
    choices.push_back({"tap-anywhere", 0.3, [this] { TapAnywhere(); }});
    choices.push_back({"idle", 1.5, [this] { Idle(random_.Between(1, 30)); }});
    Choose(std::move(choices));
}

// Back from a running game, at a bad moment now and then, often with a power-up armed, and
// with taps on the board while the way out plays.
void RobotPlayer::LeaveGame() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    WorstMoment();
    if (view && view->powerUps && random_.Chance(0.4)) {
        // With no power-up ready the pick is null and the robot goes straight to Back.
        if (UI::Elements::PowerUpElement* button = random_.Pick(ReadyPowerUps(*view->powerUps)))
            PressControl(button->button);
    }
    Back();
    if (!random_.Chance(0.4))
        return;
    for (int taps = random_.Between(1, 4); taps > 0; --taps) {
        game_->Frames(random_.Between(0, 20));
        // Frames have just passed and the way out may be complete, in which case there is no board
        // left to tap.
        if (!game_->In<States::GameRunningGameState>())
            return;
        // Mostly an item where the covering transition still leaves the board open.
        auto open = TilesWhere(game_->Board(), [&](Grid::GameGridTile& t) {
            return t.HasItem() && TapPoint(&t).has_value();
        });
        // The wider list: it also takes items whose point lies under the interface or the
        // transition, so some of the taps land on the cover.
        auto shown = TilesWhere(game_->Board(), [&](Grid::GameGridTile& t) {
            return t.HasItem() && game_->PointOfTile(&t).has_value();
        });
        Grid::GameGridTile* tile =
            !open.empty() && random_.Chance(0.8) ? random_.Pick(open) : random_.Pick(shown);
        // No frame has passed since the lists were made, so the point asked for below is still
        // there.
        if (tile && random_.Chance(0.9))
            Tap(*game_->PointOfTile(tile));
        else
            TapAnywhere();
    }
}

void RobotPlayer::DragCard(DragTo target) {
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    UI::Elements::ItemsQueue* queue = view ? view->itemsQueue : nullptr;
    if (!queue || !queue->firstNextItem || !board)
        return Idle(1);
    WorstMoment();
    // The part that moves with the finger is what must be hit; the slot itself stands in when
    // there is none.
    const eng::SceneObject* card = queue->firstNextItem->moveTransform
                                       ? &queue->firstNextItem->moveTransform->gameObject()
                                       : &queue->firstNextItem->gameObject();
    std::optional<eng::Vec2> from = game_->PointOf(card);
    if (!from)
        return Idle(1);

    std::optional<eng::Vec2> to;
    Grid::GameGridTile* aimed = nullptr;
    if (target == DragTo::FreeTile || target == DragTo::TakenTile) {
        const bool free = target == DragTo::FreeTile;
        // Free asks for tiles without an item, taken for tiles with one. The point may lie under
        // the interface, so what the drop really meets is looked up again before the release.
        auto tiles = TilesWhere(board, [&](Grid::GameGridTile& t) {
            return t.HasItem() != free && game_->PointOfTile(&t).has_value();
        });
        aimed = random_.Pick(tiles);
        if (aimed)
            to = game_->PointOfTile(aimed);
    } else if (target == DragTo::BesideTheBoard) {
        // Eight random points are tried. On a screen the board fills, all may hit a tile; there is
        // then no target and the step waits a frame.
        for (int tries = 0; tries < 8 && !to; ++tries) {
            eng::Vec2 at(random_.Between(2.0f, float(game_->Screen().x) - 2.0f),
                         random_.Between(2.0f, float(game_->Screen().y) - 2.0f));
            if (!TileUnder(at))
                to = at;
        }
    } else {
        // Let go before the card has gone far enough to drop.
        float angle = random_.Between(0.0f, 6.283f);
        // The reach is in screen pixels, while the slot measures its drop distance in its own
        // units, so pulledFar below decides whether this was early or not.
        float reach = random_.Between(5.0f, 80.0f);
        to = *from + eng::Vec2(std::cos(angle), std::sin(angle)) * reach;
    }
    if (!to)
        return Idle(1);

    // The game at rest before the drag: then a drop that is refused changes nothing, and one
    // on a free tile places the first card there. The card must also be the first thing
    // under the finger (the tutorial's dimming covers it while a text is read).
    const bool atRest = BoardAtRest();
    std::optional<GamePicture> before = atRest ? PictureNow() : std::nullopt;
    bool reachable = false;
    if (auto* events = eng::ui::EventSystem::Current()) {
        // The front hit is what a press at this point would meet. A part of the card counts as the
        // card; anything else lies over it and would take the press.
        std::vector<eng::ui::RaycastHit> hits = events->RaycastAll(*from);
        reachable = !hits.empty() && hits.front().object &&
                    (hits.front().object == card || hits.front().object->IsChildOf(*card));
    }
    // What must hold for the drag to have a known outcome. The queue must not be empty because the
    // report names its first entry.
    const bool canDrag = reachable && queue->firstNextItem->canDrag &&
                         queue->firstNextItem->HeldItem() && before && !before->queue.empty();
    // Built before the gesture, so the report names what was armed when the drag began even if the
    // drop changes it.
    const std::string armedName =
        board->PowerUpActive()
            ? " with power-up " + std::to_string(static_cast<int>(board->powerUp)) + " armed"
            : std::string();

    const int points = random_.Between(3, 12);
    std::vector<eng::Vec2> path;
    // Both ends are included: with points at 4 the card is at 0, 0.25, 0.5, 0.75 and 1 of the way,
    // five positions in all.
    for (int i = 0; i <= points; ++i)
        path.push_back(*from + (*to - *from) * (float(i) / float(points)));
    const bool touch = random_.Chance(0.5);
    const int finger = 1;
    const int framesPer = random_.Between(1, 3);
    // Sometimes the card is held a while at its target, and now and then Back is pressed
    // with a second finger meanwhile.
    const bool hold = random_.Chance(0.06);
    // Tells the referee that a pointer is held down. It must be taken back after the release, so
    // no return may be put between the two calls.
    referee_.SetHandsFree(false);
    // The pointer is left down on purpose, because the slot and the tile have to be read in the
    // moment before the release.
    if (touch)
        game_->TouchDrag(finger, path, framesPer, false);
    else
        game_->MouseDrag(path, framesPer, false);
    if (hold) {
        game_->Frames(random_.Between(5, 90));
        if (random_.Chance(0.15) && view->backButton)
            if (auto at = game_->PointOf(&view->backButton->gameObject()))
                game_->TouchTap(2, *at);
    }
    // What the release will meet: how far the card was pulled (a card let go near its rest
    // is not dropped at all) and the tile under the finger now (the board may have turned
    // meanwhile).
    bool pulledFar = false;
    if (UI::Elements::DraggableElement* slot = queue->firstNextItem; slot && slot->moveTransform)
        pulledFar = glm::distance(slot->moveTransform->AnchoredPosition(), slot->resetPosition) >
                    UI::Elements::DraggableElement::DropDistance;
    Grid::GameGridTile* under = TileUnder(*to);
    const bool underFree = under && !under->HasItem();
    // Rest is asked for a second time, since a merge or a transition may have begun during the
    // drag. After a hold nothing is expected, as many frames have passed and Back may have been
    // pressed.
    const bool expect = canDrag && !hold && BoardAtRest();
    if (touch)
        game_->TouchRelease(finger, *to);
    else
        game_->MouseRelease(*to);
    referee_.SetHandsFree(true);
    // The game handles the release in this frame; a look at the board before it would show the
    // state of the drag.
    game_->Frame();
    if (!expect || !game_->In<States::GameRunningGameState>())
        return;
    // There are two outcomes. Pulled far onto a free tile, the card must now stand there; in the
    // other cases, let go early, on a taken tile or beside the board, the picture must equal the
    // one from before the drag.
    if (pulledFar && underFree) {
        // The card is named from the earlier picture, since the queue may have moved up by now.
        if (!under->HasItem())
            referee_.Report("a drop on a free tile places the first card",
                            "tile " + std::to_string(under->key.x) + "," +
                                std::to_string(under->key.y) + " stayed empty (the card was " +
                                before->queue.front() + ")");
        return;
    }
    if (std::optional<GamePicture> after = PictureNow())
        referee_.ExpectUnchanged(*before, *after,
                                 (!pulledFar ? "a card let go early"
                                  : under    ? "a drop on a taken tile"
                                             : "a drop beside the board") +
                                     armedName);
}

void RobotPlayer::TapPlace(bool onFree) {
    Grid::GameGrid* board = game_->Board();
    if (!board)
        return Idle(1);
    WorstMoment();
    // Gathered after the wait, as tiles may have filled or emptied in it. With onFree set, tiles
    // without an item pass; otherwise those with one.
    auto tiles = TilesWhere(board, [&](Grid::GameGridTile& t) {
        return t.HasItem() != onFree && TapPoint(&t).has_value();
    });
    Grid::GameGridTile* tile = random_.Pick(tiles);
    if (!tile)
        return Idle(1);
    // Has a value, because the list took only tiles with such a point and no frame has passed
    // since. What the tap does is not compared here; that is left to the referee's checks of each
    // frame and step.
    std::optional<eng::Vec2> at = TapPoint(tile);
    Tap(*at, 1);
}

void RobotPlayer::TapItem(bool rewardOnly) {
    Grid::GameGrid* board = game_->Board();
    if (!board)
        return Idle(1);
    WorstMoment();
    auto tiles = TilesWhere(board, [&](Grid::GameGridTile& t) {
        // An unclaimed reward item is one of the items too, so the plain form may also hit one;
        // rewardOnly narrows the draw to them.
        return (rewardOnly ? IsRewardItem(t) : t.HasItem()) && TapPoint(&t).has_value();
    });
    Grid::GameGridTile* tile = random_.Pick(tiles);
    if (!tile)
        return Idle(1);
    std::optional<eng::Vec2> at = TapPoint(tile);
    Tap(*at, 1);
}

void RobotPlayer::UsePowerUp() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    Grid::GameGrid* board = game_->Board();
    if (!view || !view->powerUps || !board)
        return Idle(1);
    // Mostly one with charges left; now and then any, raised or empty.
    std::vector<UI::Elements::PowerUpElement*> ready = ReadyPowerUps(*view->powerUps);
    // Three times in four a button that can be armed; otherwise any of the four, so empty and
    // raised ones get pressed too.
    UI::Elements::PowerUpElement* button = !ready.empty() && random_.Chance(0.75)
                                               ? random_.Pick(ready)
                                               : random_.Pick(PowerUpButtons(*view->powerUps));
    if (!button || !button->button)
        return Idle(1);
    // Arm it (or disarm it when it is raised), and often use it at once.
    PressControl(button->button);
    // Ends here when the press armed nothing or put the power-up away. In 15 of 100 cases an armed
    // one is left as it is, so that later steps meet the board with it raised.
    if (!board->PowerUpActive() || random_.Chance(0.15)) {
        Note("power-up toggled");
        return;
    }
    Idle(random_.Between(1, 10));
    WorstMoment();
    // Frames have passed, so the game may have been left or the power-up dropped. The state is
    // asked first: once the game is no longer running, the board pointer is not read.
    if (!game_->In<States::GameRunningGameState>() || !board->PowerUpActive())
        return;
    // Copied, because using the power-up may change the board's own value before the report below
    // is worded.
    const PowerUp armed = board->powerUp;
    const bool valid = random_.Chance(0.7);
    // Asks for the point anew at each tap, since frames pass between two of them; a null tile or
    // one that is now covered is left alone.
    auto tap = [&](Grid::GameGridTile* tile) {
        if (!tile)
            return;
        if (std::optional<eng::Vec2> at = TapPoint(tile)) {
            Tap(*at, 1);
        }
    };
    auto withItem = TilesWhere(
        board, [&](Grid::GameGridTile& t) { return t.HasItem() && TapPoint(&t).has_value(); });
    auto empty = TilesWhere(
        board, [&](Grid::GameGridTile& t) { return !t.HasItem() && TapPoint(&t).has_value(); });
    if (!valid) {
        // A target the power-up refuses: an empty tile (Delete, LevelUp, Merge) or a taken
        // target for Move. At rest, nothing may change.
        std::optional<GamePicture> before;
        // Without rest the picture stays empty, and the target is still tapped but nothing
        // compared.
        if (BoardAtRest())
            before = PictureNow();
        Grid::GameGridTile* target = nullptr;
        if (armed == PowerUp::Move) {
            // Two items are needed: the first tap chooses the one to move, the second names a tile
            // that is taken. The picture dates from before both taps.
            if (withItem.size() >= 2) {
                tap(withItem[0]);
                Idle(1);
                target = withItem[1];
            }
        } else {
            target = random_.Pick(empty);
        }
        // Fewer than two items for Move, or no empty tile for the others, leaves nothing to
        // refuse.
        if (!target)
            return Idle(1);
        tap(target);
        game_->Frame();
        // If the tap set something going, or the game was left, the pictures could differ for
        // other reasons, so they are not compared.
        if (before && game_->In<States::GameRunningGameState>() && BoardAtRest()) {
            if (std::optional<GamePicture> after = PictureNow())
                referee_.ExpectUnchanged(*before, *after,
                                         "power-up " + std::to_string(static_cast<int>(armed)) +
                                             " on a target it refuses");
        }
        return;
    }
    // Move takes two taps, the item and then an empty tile, with a few frames between as a player
    // would leave. The other power-ups take one tap on an item.
    if (armed == PowerUp::Move) {
        tap(random_.Pick(withItem));
        Idle(random_.Between(1, 8));
        tap(random_.Pick(empty));
    } else {
        tap(random_.Pick(withItem));
    }
    // Sometimes it is put away again instead.
    if (board->PowerUpActive() && random_.Chance(0.3))
        PressControl(button->button);
}

void RobotPlayer::ChooseReward() {
    UI::Screens::GameRunningView* view = game_->RunningView();
    UI::Elements::PowerUpSelection* panel = view ? view->powerUpSelection : nullptr;
    if (!panel)
        return Idle(1);
    std::vector<UI::Elements::PowerUpCard*> cards;
    for (auto* card : panel->cards) {
        // A card that is not active or has no button cannot be chosen and is left out.
        if (card && card->gameObject().ActiveInHierarchy() && card->button)
            cards.push_back(card);
    }
    // Taps come during the flip-in as readily as after it.
    if (random_.Chance(0.5))
        Idle(random_.Between(1, 50));
    // With no card chosen yet one is pressed in any case; with one chosen, the robot changes its
    // mind or presses the same again seven times in ten.
    if (!cards.empty() && (random_.Chance(0.7) || !panel->selectedCard))
        PressControl(random_.Pick(cards)->button);
    Idle(random_.Between(1, 10));
    // Looked at after the waiting above, since the button may appear only once a card is chosen.
    // If it does not show, the panel stays open and a later step comes back to it.
    if (panel->selectButton && Shown(&panel->selectButton->gameObject())) {
        PressControl(panel->selectButton);
        // A second tap on the select button, or on a card, during the confirm's fade.
        if (random_.Chance(0.2))
            PressControl(panel->selectButton);
        else if (random_.Chance(0.15) && !cards.empty())
            PressControl(random_.Pick(cards)->button);
    }
}

void RobotPlayer::TurnByKey() {
    Grid::GameGrid* board = game_->Board();
    UI::Screens::GameRunningView* view = game_->RunningView();
    if (!board || !view || board->Tiles().size() == 0)
        return Idle(1);
    // The first tile serves as the probe: if the board turns, its place in the world changes. The
    // size was tested above, so the index is valid, though the entry may hold no tile.
    const Grid::GameGridTile* tile = board->Tiles()[0].Present();
    // While the view is not showing or a transition plays, the key may go unheard, so nothing is
    // expected of it.
    const bool probe = tile && view->ViewShowing() && !game_->TransitionOn();
    const eng::Vec3 before = tile ? tile->transform().Position() : eng::Vec3(0.0f);
    game_->Key(random_.Chance(0.5) ? eng::Key::D : eng::Key::A, 1);
    game_->Frames(3);
    // The tile is fetched again and not reused, because frames have passed and the table may have
    // changed.
    if (probe && game_->In<States::GameRunningGameState>() && board->Tiles()[0].Present()) {
        const eng::Vec3 after = board->Tiles()[0].Present()->transform().Position();
        // The small distance keeps rounding from passing as a turn. Only movement is tested, not
        // which way each key turns the board.
        referee_.ExpectBoardTurned(glm::distance(before, after) > 1e-3f, "a turn key");
    }
}

void RobotPlayer::Pan() {
    // A finger dragged across the board, away from the interface.
    eng::Vec2 size(float(game_->Screen().x), float(game_->Screen().y));
    // Starts in the middle part of the screen: at 1920 by 1080, x from 576 to 1344 and y from 378
    // to 702.
    eng::Vec2 from(random_.Between(0.3f, 0.7f) * size.x, random_.Between(0.35f, 0.65f) * size.y);
    eng::Vec2 to =
        from + eng::Vec2(random_.Between(-300.0f, 300.0f), random_.Between(-300.0f, 300.0f));
    std::vector<eng::Vec2> path;
    const int points = random_.Between(3, 10);
    for (int i = 0; i <= points; ++i)
        path.push_back(from + (to - from) * (float(i) / float(points)));
    // One frame for each point, and the finger is lifted at the last, as release is left at its
    // default.
    game_->TouchDrag(3, path, 1);
}

}  // namespace robot

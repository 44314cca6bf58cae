// Starting a new game and continuing a saved one.

#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "board/game_grid.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/io/guid.h"
#include "flow/game/session_check.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "platform/game_achievement_manager.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"

namespace States {

namespace {

using Grid::Enums::PowerUp;
using Vornhelm::Managers::GameApplication;

// The first record of the type wins, and a type the session does not list counts as none in stock.
// A session that lists just Delete with amount 2 gives 2 for Delete and 0 for Move, LevelUp and
// Merge.
std::int32_t StockOf(const Save::Structs::SaveSession& session, PowerUp type) {
    for (const Save::Structs::SavePowerUp& record : session.powerUps) {
        if (record.type == type)
            return record.amount;
    }
    return 0;
}

}  // namespace

// Config and parts are checked before SaveId, configFile and the board are replaced, so a refusal
// at that stage leaves them alone. On false, ReturnToCaller has already run, and the caller need
// not switch screens itself.
bool GameRunningGameState::StartGameWithConfig(const Save::Structs::GameConfig& config) {
    GameApplication* app = GameApplication::Instance();
    if (!gridManager && app)
        gridManager = app->gridManager;
    // An empty optional means the config passed; otherwise it holds the reason for the log.
    // ReadyToStart is asked only after a config that passed, so the first reason found is the one
    // reported.
    std::optional<std::string> bad = Game::CheckConfig(config);
    if (!bad && !ReadyToStart())
        bad = std::string("no board or no running view to start on");
    if (bad) {
        eng::log::Error("StartGameWithConfig: no game started: {0}", *bad);
        gameLeft_ = true;
        ReturnToCaller();
        return false;
    }
    UI::Screens::GameRunningView* view = View();

    DisarmBoard();
    gameLeft_ = false;
    // A new id keeps this game's record apart from earlier sessions: BuildSession copies it into
    // the record, and the save routine looks the session up by it before a thumbnail is taken.
    SaveId = eng::NewGuid();
    configFile = config;
    try {
        gridManager->ClearGrid();
        gridManager->InitializeGrid(
            eng::Vec2(static_cast<float>(config.gridX), static_cast<float>(config.gridY)),
            config.hasQuests, -1);
        CenterCamera();
        // Draws from the board's own generator, the one whose state BuildSession stores as
        // randomState, so it comes after the board is set up.
        view->itemsQueue->RollItems(*gridManager->Random());
    } catch (const std::exception& e) {
        eng::log::Error("StartGameWithConfig: {0}", e.what());
        gameLeft_ = true;
        ReturnToCaller();
        return false;
    }
    view->powerUps->Initialize(config.movePowerUps, config.deletePowerUps, config.levelUpPowerUps,
                               config.mergePowerUps);
    view->scoreElement->Initialize(0);
    view->powerUpMeter->Initialize(NewGameMeterGoal, 0.0f);
    if (app && app->achievementManager)
        app->achievementManager->ResetMapAchievements();
    // The interface is set up before the opening check, so its points reach the score and
    // the meter; like every run it ends by saving, so the new session is stored at once.
    gridManager->CheckForMerges();
    return true;
}

// Follows the order of a new game: check, disarm, replace, and go back to the caller on failure.
// The session passed in is not altered; corrections go into a copy.
bool GameRunningGameState::StartWithSave(const Save::Structs::SaveSession& session) {
    GameApplication* app = GameApplication::Instance();
    if (!gridManager && app)
        gridManager = app->gridManager;
    std::optional<std::string> bad = Game::CheckSession(session, app ? app->database : nullptr);
    if (!bad && !ReadyToStart())
        bad = std::string("no board or no running view to resume on");
    if (bad) {
        eng::log::Error("StartWithSave: session {0} not continued: {1}",
                        session.id.value_or("(no id)"), *bad);
        gameLeft_ = true;
        ReturnToCaller();
        return false;
    }

    // A meter stored out of range (not a number, endless, huge) comes back within it.
    Save::Structs::SaveSession sound = session;
    // ClampMeter alters the copy in place and reports whether it had to. The argument keeps the
    // stored numbers, which is why the warning can print both.
    if (Game::ClampMeter(sound.meter))
        eng::log::Warning("StartWithSave: session {0}: meter {1}/{2} brought into range as {3}/{4}",
                          *session.id, session.meter.current, session.meter.goal,
                          sound.meter.current, sound.meter.goal);

    DisarmBoard();
    gameLeft_ = false;
    // Keeping the stored id makes later saves refer to this same session. The id is dereferenced
    // without a test once the check has passed, so CheckSession has to refuse a session that lacks
    // one.
    SaveId = *session.id;
    configFile = session.config;
    gridManager->ClearGrid();
    try {
        // Takes the copy with the clamped meter, not the argument. It must run before the refill
        // below, which draws cards just for slots the record left empty.
        LoadGame(sound);
        // A queue stored short cannot go on: the missing cards are drawn anew.
        Grid::GameRandom* random = gridManager->Random();
        // BuildSession leaves empty slots out, so a record may list one card for the two slots;
        // then one is drawn and the warning says 1. Without a generator nothing is drawn and the
        // count is 0.
        if (int drawn = random ? View()->itemsQueue->FillEmptySlots(*random) : 0)
            eng::log::Warning("StartWithSave: session {0}: {1} missing queued item(s) drawn anew",
                              *session.id, drawn);
    } catch (const std::exception& e) {
        eng::log::Error("StartWithSave: {0}", e.what());
        gameLeft_ = true;
        ReturnToCaller();
        return false;
    }
    CenterCamera();
    CheckSpace();
    return true;
}

// The reverse of BuildSession: board, stocks, score, queue and meter each get their share of the
// record. A missing part is skipped and the others still load.
void GameRunningGameState::LoadGame(const Save::Structs::SaveSession& session) {
    UI::Screens::GameRunningView* view = View();
    std::int32_t move = StockOf(session, PowerUp::Move);
    std::int32_t remove = StockOf(session, PowerUp::Delete);
    std::int32_t levelUp = StockOf(session, PowerUp::LevelUp);
    std::int32_t merge = StockOf(session, PowerUp::Merge);
    if (gridManager)
        gridManager->InitializeFromSave(session);
    if (!view)
        return;
    if (view->powerUps)
        view->powerUps->Initialize(move, remove, levelUp, merge);
    if (view->scoreElement)
        view->scoreElement->Initialize(session.score);
    if (view->itemsQueue)
        view->itemsQueue->InitializeFromSave(session);
    // The goal goes first and the current value second, as for a new game: a meter stored at 30 of
    // 100 is passed as (100, 30).
    if (view->powerUpMeter)
        view->powerUpMeter->Initialize(session.meter.goal, session.meter.current);
}

// Both starts depend on this test, because they go on to use the view's parts without further null
// checks.
bool GameRunningGameState::ReadyToStart() const {
    UI::Screens::GameRunningView* view = View();
    return gridManager && view && view->itemsQueue && view->powerUps && view->scoreElement &&
           view->powerUpMeter;
}

void GameRunningGameState::ReturnToCaller() {
    // The caller entered this state first: it gets its own screen back, and the board and the
    // profile stay as they were.
    GameApplication* app = GameApplication::Instance();
    // If another state has become current meanwhile, that switch stands and nothing is changed
    // here.
    if (!app || app->CurrentState() != this)
        return;
    // The previous state is tested for null before typeid dereferences it, and a previous state
    // equal to this one is skipped because switching to it would lead straight back here.
    Vornhelm::State::BaseState* previous = app->PreviousState();
    if (previous && previous != this)
        app->ChangeApplicationState(typeid(*previous), true);
}

// Clears what an armed power-up of the last game left behind, ahead of ClearGrid in both starts.
// The effect is stopped first because StopVFX needs the particle pointer that is nulled further
// down.
void GameRunningGameState::DisarmBoard() const {
    if (!gridManager)
        return;
    using Vornhelm::Managers::GameVisualEffectManager;
    if (gridManager->powerUpDisplayParticle && GameVisualEffectManager::Instance())
        GameVisualEffectManager::Instance()->StopVFX(
            gridManager->powerUpDisplayParticle,
            GameVisualEffectManager::VisualEffectType::MergePowerUp);
    gridManager->SetPowerUp(PowerUp::None);
    gridManager->powerUpDisplayParticle = nullptr;
    gridManager->moveTile = nullptr;
    if (gridManager->gridHighlight)
        gridManager->gridHighlight->TurnOffHighLight();
}

void GameRunningGameState::CenterCamera() const {
    GameCamera* camera = GameCamera::Instance();
    eng::Vec3 center(0.0f);
    // center is used only when the board reports success. With no camera, board or centre the
    // camera stays where it is and an error is logged, but the start goes on.
    if (camera && gridManager && gridManager->TryGetWorldCenterOfTiles(center)) {
        BaseApplication::Log(
            eng::Format("Camera center: ({0}, {1}, {2})", center.x, center.y, center.z));
        camera->CenterOnWorldPointKeepRotation(center, 0.0f);
        return;
    }
    eng::log::Error("failed to get world center of tiles");
}

}  // namespace States

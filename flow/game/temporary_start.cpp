/*
 * Starts a game with fixed settings when a key is used in the main menu. Update checks the state
 * and the key, StartTemporaryEndlessGame hands EnterAndStart to the transition as a callback or
 * calls it directly when there is no transition, and EnterAndStart changes the state before
 * starting the game in it.
 */
#include "flow/game/temporary_start.h"

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/transitions/game_transition_animation.h"

namespace Game {

namespace {

using Vornhelm::Managers::GameApplication;

// Looks the application up again instead of receiving it, because as a transition callback it may
// run well after the key press.
void EnterAndStart() {
    GameApplication* app = GameApplication::Instance();
    if (!app)
        return;
    // The state change comes first, as the game is started on the state object it returns; a null
    // result starts nothing.
    auto* running = app->ChangeApplicationState<States::GameRunningGameState>();
    if (running && !running->StartGameWithConfig(TemporaryEndlessConfig()))
        eng::log::Error("The Endless game could not be started");
}

}  // namespace

Save::Structs::GameConfig TemporaryEndlessConfig() {
    Save::Structs::GameConfig config;
    config.gridX = 4;
    config.gridY = 4;
    config.movePowerUps = 1;
    config.deletePowerUps = 2;
    config.levelUpPowerUps = 1;
    config.mergePowerUps = 0;
    config.hasQuests = true;
    config.gameMode = 0;
    return config;
}

void StartTemporaryEndlessGame() {
    GameApplication* app = GameApplication::Instance();
    if (!app)
        return;
    if (!app->transition) {
        EnterAndStart();
        return;
    }
    // A second press while the screen is being covered starts nothing more.
    if (app->transition->gameObject().ActiveSelf() && app->transition->CurrentSequence().IsActive())
        return;
    app->transition->Animate(0.0f, States::GameRunningGameState::TransitionTime, 0.0f,
                             [] { EnterAndStart(); });
}

void TemporaryGameStart::Update() {
    GameApplication* app = GameApplication::Instance();
    const eng::InputSystem* input = eng::InputSystem::Current();
    // The current state must be tested for null here: otherwise a null state would equal a null
    // result of GetState below and pass as the main menu.
    if (!app || !input || !app->CurrentState())
        return;
    if (app->CurrentState() != app->GetState<States::GameMainMenuState>())
        return;
    // Reads the key's up flag, so holding N down does not by itself start a game.
    if (input->Snapshot().KeyState(eng::Key::N).up)
        StartTemporaryEndlessGame();
}

}  // namespace Game

#include "flow/states/game_start_transition.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/state/base_state.h"
#include "framework/transitions/game_transition_animation.h"

namespace States {

namespace {

using Vornhelm::Managers::GameApplication;
using Vornhelm::UI::GameTransitionAnimation;

// Opens the cover again over the screen that stays.
void Uncover(GameTransitionAnimation* transition) {
    if (!transition)
        return;
    transition->Animate(1.0f, GameStartTransition::kCoverTime, 0.0f,
                        [transition] { transition->gameObject().SetActive(false); });
}

}  // namespace

bool GameStartTransition::Begin(Vornhelm::State::BaseState& from,
                                std::function<bool(GameRunningGameState&)> start) {
    GameApplication* app = GameApplication::Instance();
    if (running_ || !app)
        return false;
    running_ = true;
    if (Vornhelm::UI::GameBaseView* view = from.View())
        view->ButtonInteractable(false);

    GameTransitionAnimation* transition = app->transition;
    if (!transition) {
        Complete(from, start);
        return true;
    }
    // A run still under way (the menu's own uncovering) would switch the transition off
    // under this one when it ends, and this completion would never come.
    eng::Sequence previous = transition->CurrentSequence();
    if (previous.IsActive())
        previous.Kill();
    transition->Animate(0.0f, kCoverTime, 0.0f,
                        [this, &from, start = std::move(start)] { Complete(from, start); });
    return true;
}

// Takes the start by value: entering the running game replaces the transition's sequence,
// whose completion is what called this.
void GameStartTransition::Complete(Vornhelm::State::BaseState& from,
                                   std::function<bool(GameRunningGameState&)> start) {
    running_ = false;
    GameApplication* app = GameApplication::Instance();
    if (!app)
        return;
    GameTransitionAnimation* transition = app->transition;
    if (app->CurrentState() != &from) {
        eng::log::Warning("The screen changed while the game was starting; no game starts");
        Uncover(transition);
        return;
    }
    auto* running = app->ChangeApplicationState<GameRunningGameState>();
    if (!running) {
        eng::log::Error("The running game could not be entered; the screen stays");
        if (Vornhelm::UI::GameBaseView* view = from.View())
            view->ButtonInteractable(true);
        Uncover(transition);
        return;
    }
    // A refused start is undone by the running game itself: it returns to this screen.
    if (start && !start(*running))
        eng::log::Warning("The game could not be started; the screen that asked stays");
}

}  // namespace States

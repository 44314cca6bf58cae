// The running game's turns: entry and leaving, board input, dragging and dropping the queue
// card, placement, rewards, the space check and the end of a game, and Back.

#include "flow/states/game_running_game_state.h"

#include <exception>
#include <functional>
#include <utility>

#include "board/clicky/clicky_reward.h"
#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_interpolator.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_up_selection.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/tutorial/game_tutorial.h"
#include "framework/application/game_application.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/input/input_manager.h"
#include "framework/options/global_options.h"
#include "framework/options/options_global_volume.h"
#include "framework/transitions/game_transition_animation.h"
#include "framework/ui/game_button.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"

namespace States {

namespace {

using Vornhelm::Audio::GameAudioManager;
using Vornhelm::Audio::Enums::AudioClipType;
using Vornhelm::Audio::Enums::GameMusicType;
using Vornhelm::Managers::GameApplication;
using Vornhelm::Managers::GameVisualEffectManager;
using DraggableElement = UI::Elements::DraggableElement;

}  // namespace

// ---- entry and leaving

GameRunningGameState::~GameRunningGameState() {
    Unsubscribe();
    // The input manager was handed the addresses of boardInput_ and of this state on entry, so
    // both are withdrawn before they are destroyed.
    if (inputManager) {
        inputManager->SetBoard(nullptr);
        inputManager->SetCardPlacer(nullptr);
    }
}

void GameRunningGameState::OnStateEnter() {
    // Back leaves this flag true, and both UpdateState and OnBack stop on it, so without the reset
    // the next game would take no board input.
    leaving_ = false;
    // Nothing held or pressed on the way here counts in this game.
    ReleaseInput();
    UI::Screens::GameRunningView* view = View();
    if (!view)
        view = SetupView();
    // Bound once in the state's life rather than on every entry, so coming back for another game
    // does not add the handlers again.
    if (view && !buttonsBound_) {
        BindButtonEvent(view->backButton, [this] { OnBack(); });
        BindButtonEvent(view->leftRotateButton, [this] { OnLeft(); });
        BindButtonEvent(view->rightRotateButton, [this] { OnRight(); });
        if (view->endGamePrompt)
            BindButtonEvent(view->endGamePrompt->endgameButton, [this] { OnPromptFinish(); });
        buttonsBound_ = true;
    }

    Subscribe();

    if (view) {
        view->OnViewShow(0.0f);
        if (view->endGamePrompt)
            view->endGamePrompt->gameObject().SetActive(false);
    }
    PutTutorialAway();

    GameApplication* app = GameApplication::Instance();
    inputManager = app ? app->InputManager() : nullptr;
    gridManager = app ? app->gridManager : nullptr;
    // Board input runs only in this state: it places cards here and moves this camera.
    boardInput_.SetBoard(gridManager);
    if (inputManager) {
        inputManager->SetBoard(&boardInput_);
        inputManager->SetCardPlacer(this);
        inputManager->SetCamera(GameCamera::Instance());
        // The ReleaseInput call at the top worked with the manager cached by the previous entry,
        // which is null on the first one; this cancels the press on the manager just fetched.
        inputManager->CancelPress();
    }
    if (app && app->menuShowcase)
        app->menuShowcase->SetActive(false);
    if (app && app->optionsGlobalVolume)
        app->optionsGlobalVolume->AdjustDepthOfField(DepthOfFieldStart, DepthOfFieldEnd);

    // The run to 1 ends with the transition object switched off; OnBack uses the opposite end, 0,
    // as the moment to change states. The tutorial's start hangs on this completion, so without a
    // transition object it is not started here.
    if (app && app->transition) {
        Vornhelm::UI::GameTransitionAnimation* transition = app->transition;
        RunTransition(*transition, 1.0f, [this, transition] {
            transition->gameObject().SetActive(false);
            // Only for a game that began and still runs here: a refused resume or a game that
            // ended at once has left this state by now.
            UI::Screens::GameRunningView* shown = View();
            // The tutorial starts only while GetTutorial() is false. The view is fetched again
            // instead of being captured, because the completion comes after the run and not during
            // the entry.
            if (GameGoesOn() && !Vornhelm::Options::GlobalOptions::GetTutorial() && shown &&
                shown->tutorial)
                shown->tutorial->StartTutorial();
        });
    }

    GameAudioManager::PlayMusic(GameMusicType::Track2, false);
}

// Leaving puts away input, tutorial and prompt but does not empty the queue, score or power-ups:
// ClearView does that, and it is called where a game ends or is left. The input manager keeps its
// board and card placer until the destructor or the next entry sets them.
void GameRunningGameState::OnStateLeave() {
    ReleaseInput();
    PutTutorialAway();
    if (UI::Screens::GameRunningView* view = View()) {
        view->OnViewHide();
        if (view->endGamePrompt)
            view->endGamePrompt->gameObject().SetActive(false);
    }
    Unsubscribe();
}

// There is no check for an existing subscription, so entries and leaves must alternate.
void GameRunningGameState::Subscribe() {
    DraggableElement::OnDraggableElementDragged.Add(this,
                                                    &GameRunningGameState::OnDraggableElement);
    DraggableElement::OnDraggableElementMoved.Add(this,
                                                  &GameRunningGameState::OnDraggableElementMoved);
    DraggableElement::OnDraggableElementDropped.Add(
        this, &GameRunningGameState::OnDraggableElementDropped);
    Grid::GameGrid::CheckSpace.Add(this, &GameRunningGameState::CheckSpace);
    Grid::Clicky::ClickyReward::OnReward.Add(this, &GameRunningGameState::OnClickyReward);
    UI::Elements::PowerUpMeter::OnGoalAchieved.Add(this, &GameRunningGameState::OnGoalAchieved);
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Add(
        this, &GameRunningGameState::OnRewardSelected);
}

// Mirrors Subscribe event for event. An event added there and forgotten here would go on calling a
// state that has been left or destroyed.
void GameRunningGameState::Unsubscribe() {
    DraggableElement::OnDraggableElementDragged.Remove(this,
                                                       &GameRunningGameState::OnDraggableElement);
    DraggableElement::OnDraggableElementMoved.Remove(
        this, &GameRunningGameState::OnDraggableElementMoved);
    DraggableElement::OnDraggableElementDropped.Remove(
        this, &GameRunningGameState::OnDraggableElementDropped);
    Grid::Clicky::ClickyReward::OnReward.Remove(this, &GameRunningGameState::OnClickyReward);
    UI::Elements::PowerUpMeter::OnGoalAchieved.Remove(this, &GameRunningGameState::OnGoalAchieved);
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Remove(
        this, &GameRunningGameState::OnRewardSelected);
    Grid::GameGrid::CheckSpace.Remove(this, &GameRunningGameState::CheckSpace);
}

// While a card is held, its moves and its drop arrive through the draggable events instead, so the
// input manager is not updated and the same pointer cannot also act as a press on the board.
void GameRunningGameState::UpdateState() {
    // On the way out the board takes no more input: a tap there would act on a game that
    // has already been emptied.
    if (isDragging || leaving_)
        return;
    if (inputManager)
        inputManager->Update();
}

// ---- turning the board

void GameRunningGameState::OnLeft() {
    if (gridManager)
        gridManager->RotateBoard(-RotateAngle);
}

void GameRunningGameState::OnRight() {
    if (gridManager)
        gridManager->RotateBoard(RotateAngle);
}

// ---- the held card

void GameRunningGameState::OnDraggableElement(bool dragging, GameTierItem*) {
    isDragging = dragging;
    // The highlight is cleared here as well because OnDraggableElementDropped returns without
    // doing so when the board is busy or the pointer misses the ground.
    if (!dragging)
        TurnOffHighlight();
}

// Goes from screen point to cell by the same two steps as a drop, TraceGround and then
// GetTilePositionFromWorld, so the highlighted cell is the one a drop at that point would use.
// Change both paths together.
void GameRunningGameState::OnDraggableElementMoved(eng::Vec3 screenPosition) {
    if (!inputManager || !gridManager || !gridManager->gridHighlight)
        return;
    auto [hit, point] = inputManager->TraceGround(screenPosition);
    if (!hit) {
        gridManager->gridHighlight->TurnOffHighLight();
        return;
    }
    eng::Int3 cell = gridManager->GetTilePositionFromWorld(point);
    gridManager->gridHighlight->SetHighlightPosition(gridManager->GetTileFromPosition(cell), true);
}

// A busy board or a refused cell plays the failure sound, while a drop that misses the ground ends
// silently. The busy check comes first so that a drop cannot start another merge run while the
// board still reports itself busy.
void GameRunningGameState::OnDraggableElementDropped(GameTierItem* item, eng::Vec3 screenPosition) {
    if (gridManager && gridManager->BoardBusy()) {
        PlaceFail();
        return;
    }
    if (!inputManager)
        return;
    auto [hit, point] = inputManager->TraceGround(screenPosition);
    if (!hit)
        return;
    if (!PlaceItemOnGrid(point, item))
        PlaceFail();
    TurnOffHighlight();
}

// ---- placement

bool GameRunningGameState::PlaceItemOnGrid(eng::Vec3 worldPosition, GameTierItem*) {
    if (!gridManager)
        return false;
    // The checks that can refuse the turn stand before ConsumeAt, because that call takes the card
    // out of the queue. A point off the board finds no tile and is refused in the same way as an
    // occupied one.
    eng::Int3 cell = gridManager->GetTilePositionFromWorld(worldPosition);
    Grid::GameGridTile* tile = gridManager->Tiles().Find(cell);
    if (!tile || tile->HasItem())
        return false;

    UI::Screens::GameRunningView* view = View();
    UI::Elements::ItemsQueue* queue = view ? view->itemsQueue : nullptr;
    Grid::GameRandom* random = gridManager->Random();
    if (!queue || !random) {
        eng::log::Error("PlaceItemOnGrid: no item queue or no board generator");
        return false;
    }
    GameTierItem* placed = nullptr;
    try {
        placed = queue->ConsumeAt(0, *random);
    } catch (const std::exception& e) {
        // The queue is left as it was; the turn is refused rather than losing the card.
        eng::log::Error("PlaceItemOnGrid: {0}", e.what());
        return false;
    }
    if (!placed) {
        eng::log::Warning("PlaceItemOnGrid: the queue's first slot holds no item");
        return false;
    }

    // From here on the turn is no longer refused: the item has left the queue, and the tile was
    // found free above.
    tile->SetItem(placed, true);
    if (GameVisualEffectManager* effects = GameVisualEffectManager::Instance())
        effects->PlayVFX(GameVisualEffectManager::VisualEffectType::Build,
                         tile->transform().Position(), false, nullptr);

    // The merges run as a routine, so this method returns true without waiting for their result.
    // CheckSpace is handed over as the run's callback rather than called here: if this card filled
    // the last free tile, HasSpace could be false now although a merge is about to free tiles, and
    // the game would end too early.
    eng::Routine run = gridManager->CheckForMerges(cell, [this] { CheckSpace(); });
    if (GameApplication* app = GameApplication::Instance())
        app->StartRoutine(std::move(run));
    else
        gridManager->StartRoutine(std::move(run));
    return true;
}

// The tap's counterpart to a drop. An empty first slot ends the tap silently; without that check
// PlaceItemOnGrid would be tried and the failure sound played. The vibration follows a refused
// placement as well as a successful one, but not a busy board.
void GameRunningGameState::PlaceNextCard(const eng::Vec3& worldPosition) {
    if (gridManager && gridManager->BoardBusy()) {
        PlaceFail();
        return;
    }
    UI::Screens::GameRunningView* view = View();
    UI::Elements::ItemsQueue* queue = view ? view->itemsQueue : nullptr;
    if (!queue || !queue->firstNextItem || !queue->firstNextItem->HeldItem())
        return;
    if (!PlaceItemOnGrid(worldPosition, queue->firstNextItem->HeldItem()))
        PlaceFail();
    if (BaseApplication* app = BaseApplication::Current())
        app->VibrateSoft();
    TurnOffHighlight();
}

// ---- rewards

void GameRunningGameState::OnGoalAchieved() {
    UI::Screens::GameRunningView* view = View();
    if (!view)
        return;
    Offer(RewardCardsOnGoal);
    // The offer covers the board: a held card goes back to its slot.
    if (view->itemsQueue && view->itemsQueue->IsDragging())
        view->itemsQueue->ForceReset();
}

void GameRunningGameState::OnClickyReward(int amount) {
    Offer(amount);
}

// Counts of zero or less are dropped before they can be queued. For example, a goal opens an offer
// of 3 cards; a reward of 2 arriving meanwhile only makes owedOffers_ {2}, and OnRewardSelected
// opens it with 2 cards after the first choice has been handed over.
void GameRunningGameState::Offer(int cards) {
    if (cards <= 0)
        return;
    // A second goal before the player has chosen (one chain of merges can fill the meter
    // twice) must not draw the open cards again: it is offered once this one is handed over.
    if (OfferOpen()) {
        owedOffers_.push_back(cards);
        return;
    }
    OpenOffer(cards);
}

// The flag is set only once the cards have been made. If the view, the generator or the panel is
// missing, it stays false, so later offers are not queued behind one that never showed.
void GameRunningGameState::OpenOffer(int cards) {
    UI::Screens::GameRunningView* view = View();
    Grid::GameRandom* random = gridManager ? gridManager->Random() : nullptr;
    if (!view || !random || !view->powerUpSelection)
        return;
    view->powerUpSelection->Initialize(*random, cards);
    view->powerUpSelection->MakeRewards();
    offerOpen_ = true;
}

// The flag alone does not decide: it is checked against the panel and the reward's flight, so a
// panel that closed without handing over a reward does not hold back later offers. A false flag
// settles the matter at once, even if the panel is still active.
bool GameRunningGameState::OfferOpen() const {
    if (!offerOpen_)
        return false;
    // Open while its cards show, while the choice fades out and while the reward flies.
    UI::Screens::GameRunningView* view = View();
    UI::Elements::PowerUpSelection* panel = view ? view->powerUpSelection : nullptr;
    return panel && (panel->gameObject().ActiveSelf() || panel->Confirming() ||
                     (panel->interpolator && panel->interpolator->FlightUnderway()));
}

void GameRunningGameState::ForgetOffers() {
    offerOpen_ = false;
    owedOffers_.clear();
}

void GameRunningGameState::OnRewardSelected(UI::Elements::PowerUpCard* card) {
    UI::Screens::GameRunningView* view = View();
    if (!card || !view)
        return;
    // The reward is given before another offer opens, because opening one makes new rewards in the
    // same panel and the card might then no longer describe what the player chose.
    GiveReward(*card);
    offerOpen_ = false;
    // The next reward still owed, if any.
    if (!owedOffers_.empty()) {
        // One owed offer is opened for each choice, the oldest first: with {3, 2} waiting, 3 opens
        // now and 2 stays for the next choice.
        int cards = owedOffers_.front();
        owedOffers_.pop_front();
        OpenOffer(cards);
    }
}

void GameRunningGameState::GiveReward(const UI::Elements::PowerUpCard& card) {
    UI::Screens::GameRunningView* view = View();
    if (!view)
        return;
    switch (card.PowerUpType) {
        case UI::Elements::Enums::PowerUpType::PowerUp:
            if (view->powerUps)
                view->powerUps->GivePowerUp(card.PowerUp, card.Amount);
            break;
        case UI::Elements::Enums::PowerUpType::Item:
            if (view->itemsQueue) {
                // Caught here so that a failed replacement costs only this reward:
                // OnRewardSelected still closes the offer and opens the next one owed.
                try {
                    view->itemsQueue->ReplaceFirstItem(card.ItemType, card.ItemTier);
                } catch (const std::exception& e) {
                    eng::log::Error("OnRewardSelected: {0}", e.what());
                }
            }
            break;
    }
}

// ---- end of game

void GameRunningGameState::CheckSpace() {
    UI::Screens::GameRunningView* view = View();
    UI::Elements::EndGamePopup* prompt = view ? view->endGamePrompt : nullptr;
    if (!gridManager)
        return;
    if (gridManager->HasSpace()) {
        // A prompt raised while the board was full has to go once a tile is free again, or it
        // would go on offering to end a game that can continue.
        if (prompt && prompt->gameObject().ActiveSelf())
            prompt->gameObject().SetActive(false);
        return;
    }
    if (!HasPowerUps()) {
        OnFinishedGame();
        return;
    }
    if (prompt) {
        prompt->gameObject().SetActive(true);
        prompt->Show(UI::Elements::Enums::EndGamePopupReason::NoSpace);
    }
}

// A missing view or power-up bar counts as having none, so a full board then ends the game instead
// of prompting.
bool GameRunningGameState::HasPowerUps() const {
    UI::Screens::GameRunningView* view = View();
    return view && view->powerUps && view->powerUps->HasAvailablePowerUps();
}

void GameRunningGameState::OnFinishedGame() {
    // Set before the state changes, so that anything asking GameGoesOn during the change already
    // gets false.
    gameLeft_ = true;
    UI::Screens::GameRunningView* view = View();
    // Copied before ClearView clears the score element; without a view or score element the end
    // screen gets 0.
    std::int64_t score = view && view->scoreElement ? view->scoreElement->totalScore : 0;
    if (GameEndState* end = ChangeApplicationState<GameEndState>())
        end->SetScore(score);
    ClearView();
}

// The prompt's button may be pressed after the game was left, or while the board is busy with a
// run that could still free a tile. Such a press is ignored, and CheckSpace decides when the run
// calls it.
void GameRunningGameState::OnPromptFinish() {
    if (!GameGoesOn() || (gridManager && gridManager->BoardBusy()))
        return;
    OnFinishedGame();
}

// Empties the view's elements for the next game, both when a game ends and on Back. The board's
// tiles, SaveId and configFile are not touched here. Input is released first, so no card is still
// held when the queue is cleared.
void GameRunningGameState::ClearView() {
    ReleaseInput();
    PutTutorialAway();
    UI::Screens::GameRunningView* view = View();
    if (!view)
        return;
    if (view->itemsQueue)
        view->itemsQueue->Clear();
    if (view->powerUps)
        view->powerUps->Clear();
    if (view->scoreElement)
        view->scoreElement->Clear();
    if (view->powerUpMeter)
        view->powerUpMeter->Clear();
    // An open offer, a reward still in flight and those still owed belong to this game, not
    // the next one.
    if (view->powerUpSelection)
        view->powerUpSelection->Clear();
    ForgetOffers();
}

// ---- Back

void GameRunningGameState::OnBack() {
    // Back is ignored, not postponed, while the board is busy: the player has to press it again
    // afterwards.
    if (leaving_ || (gridManager && gridManager->BoardBusy()))
        return;
    // The two flags last for different times: leaving_ stops board input and a second Back until
    // the next entry, while gameLeft_ stays set until the next game starts.
    leaving_ = true;
    gameLeft_ = true;
    // The board stops at once: nothing armed, nothing pressed, no card held.
    DisarmBoard();
    ClearView();
    GameApplication* app = GameApplication::Instance();
    Vornhelm::UI::GameTransitionAnimation* transition = app ? app->transition : nullptr;
    if (!transition) {
        ChangeApplicationState<GameMainMenuState>();
        return;
    }
    // Two runs in a row: to 0, where the main menu takes over, and then to 1, after which the
    // transition object is switched off. The second completion captures only the transition, since
    // this state has been left by then and nothing of it is needed.
    RunTransition(*transition, 0.0f, [this, transition] {
        ChangeApplicationState<GameMainMenuState>();
        RunTransition(*transition, 1.0f,
                      [transition] { transition->gameObject().SetActive(false); });
    });
}

// ---- small helpers

void GameRunningGameState::RunTransition(Vornhelm::UI::GameTransitionAnimation& transition,
                                         float value, std::function<void()> onComplete) {
    // A run still under way (Back soon after the entry) would finish later and switch the
    // transition off under the new one, and its completion would never come.
    eng::Sequence running = transition.CurrentSequence();
    if (running.IsActive())
        running.Kill();
    transition.Animate(value, TransitionTime, 0.0f, std::move(onComplete));
}

void GameRunningGameState::PlaceFail() const {
    GameAudioManager::PlaySfx(AudioClipType::PlaceFail, PlaceFailLevel, 0.0f, false);
}

void GameRunningGameState::ReleaseInput() {
    // Reset directly, because releasing the held card raises no drag event that would do it. Left
    // true, it would make UpdateState skip board input in the next game. The manager, view and
    // board are each checked, since the first entry calls this before any manager or board has
    // been fetched.
    isDragging = false;
    if (inputManager)
        inputManager->CancelPress();
    UI::Screens::GameRunningView* view = View();
    if (view && view->itemsQueue)
        view->itemsQueue->ReleaseHeldCard();
    TurnOffHighlight();
}

void GameRunningGameState::PutTutorialAway() {
    // A tutorial left half-way must not show its old step over the next game's entry.
    UI::Screens::GameRunningView* view = View();
    if (view && view->tutorial)
        view->tutorial->ResetTutorial();
}

// Each part covers a different stretch: gameLeft_ a game that has ended or been left, leaving_ the
// way out after Back, and the comparison with CurrentState() the time when another state is
// current. Without an application object the answer is false.
bool GameRunningGameState::GameGoesOn() const {
    GameApplication* app = GameApplication::Instance();
    return !gameLeft_ && !leaving_ && app && app->CurrentState() == this;
}

void GameRunningGameState::TurnOffHighlight() const {
    if (gridManager && gridManager->gridHighlight)
        gridManager->gridHighlight->TurnOffHighLight();
}

}  // namespace States

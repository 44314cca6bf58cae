#pragma once
// The application state of a game in progress. It connects the in-game view to the board:
// turns a dragged or tapped queue card into a placed item and a merge run, routes rewards to
// the queue and the power-up bar, decides after every board change whether the game goes on,
// offers the end-of-game prompt or ends it, and leaves for the main menu on Back. It also
// starts new games, resumes saved ones, saves the session after every merge run and takes
// the session's thumbnail.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "board/save_records.h"
#include "board/session_saver.h"
#include "engine/base/math.h"
#include "engine/routine/routine.h"
#include "engine/routine/task.h"
#include "flow/game/board_input.h"
#include "flow/views/game_running_view.h"
#include "framework/input/card_placer.h"
#include "framework/state/base_state.h"

namespace Grid {
class GameGrid;
namespace Tier {
class GameTierItem;
}
}  // namespace Grid

namespace Vornhelm::Input {
class InputManager;
}

namespace UI::Elements {
class PowerUpCard;
}

namespace Vornhelm::UI {
class GameTransitionAnimation;
}

namespace States {

class GameRunningGameState : public Vornhelm::State::BaseViewState<UI::Screens::GameRunningView>,
                             public Vornhelm::Input::CardPlacer,
                             public Grid::SessionSaver {
public:
    using GameTierItem = Grid::Tier::GameTierItem;

    static constexpr float PlaceFailLevel = 0.5f;
    static constexpr float DepthOfFieldStart = 120.0f;
    static constexpr float DepthOfFieldEnd = 170.0f;
    static constexpr float TransitionTime = 1.0f;
    static constexpr float RotateAngle = 90.0f;
    static constexpr int RewardCardsOnGoal = 3;
    static constexpr float NewGameMeterGoal = 100.0f;
    static constexpr int ThumbnailSize = 512;
    static constexpr int ThumbnailQuality = 85;

    // Taken from the application object on every entry.
    Vornhelm::Input::InputManager* inputManager = nullptr;
    Grid::GameGrid* gridManager = nullptr;
    // The first queue card is held by the pointer: board input pauses.
    bool isDragging = false;
    // A thumbnail capture is under way; another request meanwhile is dropped.
    bool isSavingThumbnail = false;

    // The running session's identifier and settings. They outlive the state's leaving: the
    // end-of-game screen reads them to remove the session and to restart with the settings.
    std::string SaveId;
    Save::Structs::GameConfig configFile;

    GameRunningGameState() = default;
    // The static events must not outlive the state that listens to them.
    ~GameRunningGameState() override;

    // ---- state machine slots
    void OnStateEnter() override;
    void OnStateLeave() override;
    void OnBack() override;
    void UpdateState() override;
    // A pause saves nothing: the session stands as the last merge run saved it.
    void OnApplicationPause(bool pause) override { (void)pause; }

    // ---- turns
    void OnLeft();
    void OnRight();
    void OnDraggableElement(bool dragging, GameTierItem* item);
    void OnDraggableElementMoved(eng::Vec3 screenPosition);
    void OnDraggableElementDropped(GameTierItem* item, eng::Vec3 screenPosition);
    // The one place a queued item reaches the board: always the queue's first item (item
    // is not used). False, with nothing changed, when the point has no free tile.
    bool PlaceItemOnGrid(eng::Vec3 worldPosition, GameTierItem* item);
    void PlaceNextCard(const eng::Vec3& worldPosition) override;

    // ---- rewards
    void OnGoalAchieved();
    void OnClickyReward(int amount);
    void OnRewardSelected(UI::Elements::PowerUpCard* card);

    // ---- end of game
    void CheckSpace();
    bool HasPowerUps() const;
    void OnFinishedGame();
    void ClearView();

    // ---- starting, resuming and saving
    // A new game of these settings. False when the board cannot be built (nothing starts).
    bool StartGameWithConfig(const Save::Structs::GameConfig& config);
    // Continues a saved session. A session that does not pass the check is refused before
    // anything changes: false, the reason logged, board and profile untouched.
    bool StartWithSave(const Save::Structs::SaveSession& session);
    void LoadGame(const Save::Structs::SaveSession& session);
    // The session record rebuilt from the game as it stands; exposed so the save and tests
    // see the same record.
    Save::Structs::SaveSession BuildSession() const;
    // Builds the record now, stores it and writes the profile in the background, then takes
    // the thumbnail of a session that is still stored. The task ends after the write and
    // the start of the thumbnail; it carries any failure.
    eng::Task<void> SaveGame() override;
    void TakeSessionScreenshot(const std::string& saveId);
    eng::Routine TakeSessionScreenshotRoutine(std::string saveId);

private:
    void Subscribe();
    void Unsubscribe();
    void OnPromptFinish();
    static void RunTransition(Vornhelm::UI::GameTransitionAnimation& transition, float value,
                              std::function<void()> onComplete);
    void PlaceFail() const;
    void TurnOffHighlight() const;
    // Stops whatever a power-up or a preview of the last game had armed on the board.
    void DisarmBoard() const;
    // Lets go of a held card and of any press under way on the board, telling no one.
    void ReleaseInput();
    void PutTutorialAway();
    // Whether the game on the board is this state's running game, which may still be saved.
    bool GameGoesOn() const;
    bool ReadyToStart() const;
    void ReturnToCaller();
    void CenterCamera() const;
    eng::Routine SaveRoutine(std::string id, eng::TaskSource<void> source);

    // Rewards: one offer is open at a time, from its cards' flip-in until its reward has
    // been handed over; offers earned meanwhile wait here (their card counts) in order.
    void Offer(int cards);
    void OpenOffer(int cards);
    void GiveReward(const UI::Elements::PowerUpCard& card);
    bool OfferOpen() const;
    void ForgetOffers();

    Game::BoardInput boardInput_;
    bool offerOpen_ = false;
    std::deque<int> owedOffers_;
    bool buttonsBound_ = false;
    // Back has started the way out: a second Back (button or Escape) during it does nothing,
    // and board input is no longer read.
    bool leaving_ = false;
    // The game on the board was left (Back) or has ended: nothing may save it any more. The
    // next start clears it.
    bool gameLeft_ = false;
};

}  // namespace States

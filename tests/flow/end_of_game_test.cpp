// The space check after a board change: the game goes on, offers the end-of-game prompt or
// ends; the prompt's button; Back with its transition; and the routing of rewards.

#include <gtest/gtest.h>

#include "engine/input/devices.h"
#include "engine/ui/pointer_event.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_interpolator.h"
#include "framework/ui/game_button.h"
#include "running_fixture.h"

namespace flow_test {
namespace {

using EndOfGameTest = RunningGameFixture;

// A 2 x 2 board whose last free tile (1, 1) gets the first queued item: nothing merges,
// so the run ends on a full board.
class FullBoard : public RunningGameFixture {
protected:
    void FillAndPlaceLast(int deletes) {
        BeginGame(2, 2, 404, deletes);
        FillBoardExcept({{1, 1}});
        queue->ReplaceFirstItem(GameItemType::Village, GameTier::Tier0);
        harness.AdvanceSeconds(0.6);
        DragFirstCardTo(ScreenOf(1, 1));
        ASSERT_TRUE(Tile(1, 1)->HasItem());
        Settle();
    }
    bool PromptShown() const { return view->endGamePrompt->gameObject().ActiveSelf(); }
    void Click(Vornhelm::UI::GameButton* button) {
        eng::ui::PointerEvent click;
        button->OnPointerClick(click);
    }
};

TEST_F(FullBoard, WithADeleteLeftThePromptShowsAndTheGameGoesOn) {
    FillAndPlaceLast(1);
    EXPECT_TRUE(PromptShown());
    EXPECT_EQ(Current(), state);

    // A later check that finds a free tile hides it again.
    Tile(0, 0)->ClearItem(true);
    harness.StepFrames(1);
    Grid::GameGrid::CheckSpace.Raise();
    EXPECT_FALSE(PromptShown());
}

TEST_F(FullBoard, WithOnlyMoveLeftTheGameEnds) {
    FillAndPlaceLast(0);
    EXPECT_NE(dynamic_cast<States::GameEndState*>(Current()), nullptr);
    // The interface was emptied for the next game.
    EXPECT_EQ(queue->firstNextItem->cardElement, nullptr);
    EXPECT_EQ(view->scoreElement->totalScore, 0);
    EXPECT_FALSE(PromptShown());
}

TEST_F(FullBoard, PromptButtonWaitsForTheMergeRunThenEndsTheGame) {
    FillAndPlaceLast(1);
    ASSERT_TRUE(PromptShown());
    app->StartRoutine(board->CheckForMerges({0, 0, 0}, nullptr));
    Click(view->endGamePrompt->endgameButton);
    EXPECT_EQ(Current(), state);
    Settle();
    Click(view->endGamePrompt->endgameButton);
    EXPECT_NE(dynamic_cast<States::GameEndState*>(Current()), nullptr);
}

TEST_F(EndOfGameTest, BackWaitsForTheRunThenCoversTheScreenAndLeavesForTheMenu) {
    BeginGame(4, 4, 12);
    DragFirstCardTo(ScreenOf(1, 2));
    ASSERT_TRUE(board->CheckingMerges());
    // Escape (released) and the back button are both ignored while the board resolves.
    Input().InjectKey(eng::Key::Escape, true);
    harness.StepFrames(1);
    Input().InjectKey(eng::Key::Escape, false);
    harness.StepFrames(1);
    state->OnBack();
    EXPECT_EQ(Current(), state);
    EXPECT_NE(queue->firstNextItem->cardElement, nullptr);

    Settle();
    ASSERT_EQ(app->SaveFile->levelSessions.size(), 1u);
    const Save::Structs::SaveSession saved = app->SaveFile->levelSessions[0];

    Input().InjectKey(eng::Key::Escape, true);
    harness.StepFrames(1);
    Input().InjectKey(eng::Key::Escape, false);
    harness.StepFrames(1);
    // The interface empties at once; the menu comes once the screen is covered.
    EXPECT_EQ(queue->firstNextItem->cardElement, nullptr);
    EXPECT_EQ(Current(), state);
    EXPECT_TRUE(transition->gameObject().ActiveSelf());
    harness.AdvanceSeconds(2.0 + 0.1);
    EXPECT_NE(dynamic_cast<States::GameMainMenuState*>(Current()), nullptr);
    harness.AdvanceSeconds(2.0 + 0.1);
    EXPECT_FALSE(transition->gameObject().ActiveSelf());

    // Nothing was saved on the way out.
    ASSERT_EQ(app->SaveFile->levelSessions.size(), 1u);
    EXPECT_TRUE(app->SaveFile->levelSessions[0].SameContent(saved));
}

TEST_F(EndOfGameTest, ChosenRewardsGoToTheBarAndTheQueue) {
    BeginGame(4, 4, 3);
    eng::SceneObject& cardObject = harness.scene().Create("Reward");
    auto& card = cardObject.AddComponent<UI::Elements::PowerUpCard>();
    card.PowerUpType = UI::Elements::Enums::PowerUpType::PowerUp;
    card.PowerUp = Grid::Enums::PowerUp::Merge;
    card.Amount = 2;
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Raise(&card);
    EXPECT_EQ(view->powerUps->mergePowerUp->amount, 2);
    EXPECT_EQ(view->powerUps->deletePowerUp->amount, 2);

    UI::Elements::CardElement* second = queue->secondItem->cardElement;
    card.PowerUpType = UI::Elements::Enums::PowerUpType::Item;
    card.ItemType = GameItemType::Obstacle;
    card.ItemTier = GameTier::Tier1;
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Raise(&card);
    Grid::Tier::GameTierItem* first = queue->firstNextItem->HeldItem();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, GameItemType::Obstacle);
    EXPECT_EQ(first->tier, GameTier::Tier1);
    EXPECT_EQ(queue->secondItem->cardElement, second);
}

TEST_F(EndOfGameTest, LeavingDropsTheSubscriptionsAndEnteringAgainTakesThemOnce) {
    BeginGame(4, 4, 3);
    app->ChangeApplicationState<States::GameMainMenuState>();
    eng::SceneObject& cardObject = harness.scene().Create("Reward");
    auto& card = cardObject.AddComponent<UI::Elements::PowerUpCard>();
    card.PowerUpType = UI::Elements::Enums::PowerUpType::PowerUp;
    card.PowerUp = Grid::Enums::PowerUp::LevelUp;
    card.Amount = 1;
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Raise(&card);
    EXPECT_EQ(view->powerUps->levelUpPowerUp->amount, 0);

    app->ChangeApplicationState<GameRunningGameState>();
    UI::Elements::PowerUpInterpolator::OnRewardSelected.Raise(&card);
    EXPECT_EQ(view->powerUps->levelUpPowerUp->amount, 1);
}

}  // namespace
}  // namespace flow_test

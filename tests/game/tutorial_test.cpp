// The first-game tutorial in the whole game, headless: its ten texts come in one after
// another on Continue, it holds the first card until the drag has been explained, waits for
// a drop and then for a merge made after its fourth text, opens its cut-out over the part
// each text is about, and once finished stores its flag and stays away from later games.

#include <gtest/gtest.h>

#include <string>

#include "board/game_grid.h"
#include "engine/core/scene_object.h"
#include "engine/io/preferences.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/items_queue.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/tutorial/game_tutorial.h"
#include "flow/tutorial/game_tutorial_highlight.h"
#include "flow/views/game_running_view.h"
#include "framework/options/global_options.h"
#include "framework/text/localizer.h"
#include "framework/transitions/game_transition_animation.h"
#include "game_world.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using States::GameRunningGameState;
using Tutorial::GameTutorial;
using UI::Elements::DraggableElement;
using Vornhelm::Options::GlobalOptions;

class TutorialTest : public ::testing::Test {
protected:
    GameRunningGameState& Running() { return *world.app().GetState<GameRunningGameState>(); }
    GameTutorial& Tut() { return *Running().View()->tutorial; }

    void StartEndless() {
        world.Launch();
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        ASSERT_TRUE(world.StartFromTheNewGameScreen(0));
        // The entry transition, then the first text's delay and fade.
        world.h.AdvanceSeconds(3.5);
    }

    void Continue() {
        Tut().OnContinueButton();
        world.h.AdvanceSeconds(1.2);
    }

    bool BoxShown() { return Tut().tutorialBoxCanvas->gameObject().ActiveInHierarchy(); }

    // The cut-out's size on screen against the target's.
    void ExpectCutOutOver(eng::ui::RectTransform* target, int step) {
        ASSERT_NE(target, nullptr) << step;
        eng::ui::RectTransform* shape = Tut().highlights->maskingShape;
        auto a = shape->WorldCorners();
        auto b = target->WorldCorners();
        for (int i : {0, 2}) {
            EXPECT_NEAR(a[i].x, b[i].x, 1.5f) << "text " << step;
            EXPECT_NEAR(a[i].y, b[i].y, 1.5f) << "text " << step;
        }
    }

    void ExpectCollapsed(int step) {
        eng::Vec2 size = Tut().highlights->maskingShape->SizeDelta();
        EXPECT_EQ(size.x, 0.0f) << "text " << step;
        EXPECT_EQ(size.y, 0.0f) << "text " << step;
    }

    // From text 1 to text n, doing what each text asks for.
    void ReadUpTo(int n) {
        while (Tut().tutorialStep < n) {
            const int step = Tut().tutorialStep;
            ASSERT_TRUE(BoxShown()) << step;
            Continue();
            if (step == 3) {
                DraggableElement* card = Tut().firstCard;
                DraggableElement::OnDraggableElementDropped.Raise(card->HeldItem(),
                                                                  {1.0f, 1.0f, 0.0f});
                world.h.AdvanceSeconds(1.8);
            } else if (step == 4) {
                Grid::GameGrid::OnMerge.Raise(GameTier::Tier0, GameItemType::Village);
                world.h.AdvanceSeconds(1.5);
            }
        }
    }

    void LeaveForTheMenu() {
        world.input().InjectKey(eng::Key::Escape, true);
        world.h.StepFrames(1);
        world.input().InjectKey(eng::Key::Escape, false);
        world.h.StepUntil([this] { return world.In<States::GameMainMenuState>(); });
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        world.h.AdvanceSeconds(2.2);
    }

    test::GameWorld world;
};

TEST_F(TutorialTest, RunsItsTenTextsWaitsForADropAndAMergeAndIsStoredAsDone) {
    ASSERT_FALSE(GlobalOptions::GetTutorial());
    StartEndless();
    GameTutorial& t = Tut();
    DraggableElement* card = t.firstCard;
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(t.gameObject().ActiveInHierarchy());

    struct Step {
        eng::ui::RectTransform* target;  // null: the cut-out is closed
    };
    const Step steps[] = {{nullptr}, {t.itemQueue}, {t.itemQueue}, {nullptr},    {nullptr},
                          {t.score}, {t.score},     {t.rewards},   {t.powerUps}, {nullptr}};

    for (int n = 1; n <= GameTutorial::LastStep; ++n) {
        ASSERT_EQ(t.tutorialStep, n);
        ASSERT_TRUE(BoxShown()) << n;
        EXPECT_EQ(t.tutorialText->Text(),
                  Localizer::GetLocalizedText("Game", "Tutorial_" + std::to_string(n)));
        EXPECT_EQ(card->canDrag, n > 3) << n;
        if (const Step& s = steps[n - 1]; s.target)
            ExpectCutOutOver(s.target, n);
        else
            ExpectCollapsed(n);

        if (n == 3) {
            Continue();
            EXPECT_TRUE(card->canDrag);
            EXPECT_FALSE(BoxShown());
            EXPECT_EQ(t.tutorialStep, 3) << "waits for the card to be dropped";
            DraggableElement::OnDraggableElementDropped.Raise(card->HeldItem(), {1.0f, 1.0f, 0.0f});
            world.h.AdvanceSeconds(1.8);
        } else if (n == 4) {
            // Read while text 4 is still up: not the merge the tutorial asks for.
            Grid::GameGrid::OnMerge.Raise(GameTier::Tier0, GameItemType::Village);
            world.h.AdvanceSeconds(1.2);
            EXPECT_EQ(t.tutorialStep, 4);
            Continue();
            EXPECT_EQ(t.tutorialStep, 4) << "waits for a merge";
            Grid::GameGrid::OnMerge.Raise(GameTier::Tier0, GameItemType::Village);
            world.h.AdvanceSeconds(1.5);
        } else {
            Continue();
        }
    }

    EXPECT_FALSE(t.gameObject().ActiveInHierarchy());
    EXPECT_TRUE(GlobalOptions::GetTutorial());
    EXPECT_EQ(eng::Preferences::Current().GetInt("tutorial"), 1);
}

// A first game left at text 6: the next game's entry shows no trace of it (no text, no
// dimming, no cut-out), and text 1 comes in as in a first game, holding the card back.
TEST_F(TutorialTest, AnAbandonedTutorialLeavesNothingOnTheNextGamesEntry) {
    StartEndless();
    ReadUpTo(6);
    ASSERT_EQ(Tut().tutorialStep, 6);
    LeaveForTheMenu();

    auto* newGame = world.app().ChangeApplicationState<States::GameNewGameState>();
    newGame->OnStartGame();
    world.h.StepUntil([this] { return world.In<GameRunningGameState>(); });
    GameTutorial& t = Tut();
    // The whole entry transition.
    int frames = 0;
    for (; world.app().transition->gameObject().ActiveSelf() && frames < 600; ++frames) {
        ASSERT_FALSE(BoxShown()) << frames;
        ASSERT_FALSE(t.highlights->gameObject().ActiveInHierarchy()) << frames;
        world.h.StepFrames(1);
    }
    EXPECT_GE(frames, 60);
    world.h.AdvanceSeconds(2.0);
    EXPECT_EQ(t.tutorialStep, 1);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(t.tutorialText->Text(), Localizer::GetLocalizedText("Game", "Tutorial_1"));
    ExpectCollapsed(1);
    EXPECT_FALSE(t.firstCard->canDrag);
}

// The tutorial starts only for a game that began: not after a resume that was refused, nor
// for a game that ended as it was resumed.
TEST_F(TutorialTest, NoTutorialStartsForAGameThatNeverBegan) {
    StartEndless();
    auto* running = &Running();
    Save::Structs::SaveSession session = running->BuildSession();
    LeaveForTheMenu();

    Save::Structs::SaveSession damaged = session;
    damaged.randomState.resize(3);
    Save::Structs::SaveSession full = session;
    test::FillWithObstacles(full);
    full.powerUps = {{Grid::Enums::PowerUp::Move, 1}};
    for (const auto* session : {&damaged, &full}) {
        SCOPED_TRACE(session == &damaged ? "refused" : "ended at once");
        world.app().ChangeApplicationState<GameRunningGameState>()->StartWithSave(*session);
        EXPECT_FALSE(world.In<GameRunningGameState>());
        world.h.AdvanceSeconds(4.0);
        EXPECT_FALSE(Tut().gameObject().ActiveSelf());
        EXPECT_TRUE(Tut().triggered.empty());
        EXPECT_EQ(Tut().tutorialStep, 0);
        world.app().ChangeApplicationState<States::GameMainMenuState>();
        world.h.AdvanceSeconds(1.0);
    }
}

TEST_F(TutorialTest, ADoneTutorialIsNotShownAgain) {
    GlobalOptions::SetTutorial(true);
    StartEndless();
    EXPECT_FALSE(Tut().gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Running().View()->itemsQueue->firstNextItem->canDrag);
}

}  // namespace

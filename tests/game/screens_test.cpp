// Moving between the game's states: every state of the table enters with a view that loads
// from its template and sits second under its canvas, and the menu buttons move between the
// screens.
#include <gtest/gtest.h>

#include <typeindex>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "game_world.h"

namespace {

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() { world.Launch(); }
    test::GameWorld world;
};

TEST_F(ScreensTest, TheTableHoldsEveryStateInOrder) {
    std::vector<std::type_index> expected{
        typeid(States::GameMainMenuState),    typeid(States::GameOptionsState),
        typeid(States::GameCreditsGameState), typeid(States::GameNewGameState),
        typeid(States::GameLoadGameState),    typeid(States::GameRunningGameState),
        typeid(States::GameEndState)};
    std::vector<Vornhelm::State::BaseState*> states = world.app().States().States();
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(std::type_index(typeid(*states[i])), expected[i]) << i;
}

TEST_F(ScreensTest, EveryStateEntersWithItsView) {
    for (Vornhelm::State::BaseState* state : world.app().States().States()) {
        SCOPED_TRACE(typeid(*state).name());
        world.app().ChangeApplicationState(typeid(*state), true);
        world.h.StepFrames(2);
        Vornhelm::UI::GameBaseView* view = state->View();
        ASSERT_NE(view, nullptr);
        eng::ui::Canvas* canvas =
            view->isOverlay ? world.app().canvasScreenSpace : world.app().canvasOverlay;
        EXPECT_EQ(view->gameObject().Parent(), &canvas->gameObject());
        EXPECT_TRUE(view->gameObject().ActiveSelf());
    }
}

TEST_F(ScreensTest, AFirstViewGoesSecondUnderItsCanvas) {
    world.app().ChangeApplicationState<States::GameCreditsGameState>(true);
    auto* view = world.app().GetState<States::GameCreditsGameState>()->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->gameObject().SiblingIndex(), 1);
}

TEST_F(ScreensTest, MenuButtonsMoveBetweenScreensAndBackComesHome) {
    world.h.AdvanceSeconds(1.2);
    struct Case {
        const char* button;
        const char* view;
        std::type_index state;
    };
    const Case cases[] = {
        {"Options", "GameOptionsView", typeid(States::GameOptionsState)},
        {"Credits", "GameCreditsView", typeid(States::GameCreditsGameState)},
        {"New", "GameNewGameView", typeid(States::GameNewGameState)},
        {"Load", "GameLoadGameView", typeid(States::GameLoadGameState)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        world.Click(std::string("CanvasOverlay/GameMainMenuView/SafeArea/Panel/") + c.button);
        ASSERT_EQ(world.app().CurrentState(), world.app().GetState(c.state));
        world.h.AdvanceSeconds(1.2);
        world.Click(std::string("CanvasOverlay/") + c.view + "/SafeArea/Panel/Back");
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        world.h.AdvanceSeconds(1.2);
    }
}

TEST_F(ScreensTest, AHiddenScreenIgnoresItsButtons) {
    world.h.AdvanceSeconds(1.2);
    world.Click("CanvasOverlay/GameMainMenuView/SafeArea/Panel/Options");
    ASSERT_TRUE(world.In<States::GameOptionsState>());
    world.h.AdvanceSeconds(1.2);
    // The menu's view is off now; its New button is not there to press.
    world.Click("CanvasOverlay/GameMainMenuView/SafeArea/Panel/New");
    EXPECT_TRUE(world.In<States::GameOptionsState>());
}

}  // namespace

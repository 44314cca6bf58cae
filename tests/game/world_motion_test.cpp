// The world's small motions and the island behind the menus, headless: a quest marker bobs
// while its quest is open and holds still when paused; a grown, turned Endless board left
// behind never touches the island nor shows in any menu view.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "game_world.h"
#include "world/camera/menu_showcase_placement.h"
#include "world/decorations/position_wobble.h"

namespace {

using Utils::CameraMenuPosition;
using Utils::Enums::CameraSpots;

class WorldMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        world.Launch();
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
    }

    Grid::GameGrid& Board() { return *world.app().gridManager; }

    Grid::GameGridTile* QuestTile() {
        for (const auto& entry : Board().Tiles()) {
            if (Grid::GameGridTile* tile = entry.Present(); tile && tile->HasQuest())
                return tile;
        }
        return nullptr;
    }

    test::GameWorld world;
};

TEST_F(WorldMotionTest, AQuestMarkerBobsWhileItsQuestIsOpenAndHoldsWhenPaused) {
    ASSERT_NE(world.StartGame(UI::Screens::ModePreset(0)), nullptr);
    Grid::GameGridTile* tile = QuestTile();
    ASSERT_NE(tile, nullptr);
    Grid::GameQuestItem* marker = tile->SpawnedQuest();
    ASSERT_NE(marker->wobble, nullptr);
    PositionWobble& wobble = *marker->wobble;
    EXPECT_FALSE(wobble.Paused());
    const eng::Vec3 rest = wobble.BaseLocalPos();

    // Over a couple of seconds the picture goes up and down around its rest and a little to
    // the sides, while the marker itself stays where its tile put it.
    float low = rest.y, high = rest.y, sideways = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {
        world.h.StepFrames(1);
        const eng::Vec3 at = wobble.transform().LocalPosition();
        low = std::min(low, at.y);
        high = std::max(high, at.y);
        sideways = std::max(sideways, std::fabs(at.x - rest.x));
        EXPECT_LE(glm::length(at - rest),
                  std::hypot(wobble.wobbleXAmount, wobble.wobbleYAmount) + 1e-4f);
    }
    EXPECT_GT(high - low, wobble.wobbleYAmount * 1.5f);
    EXPECT_GT(sideways, 0.0f);
    EXPECT_EQ(marker->transform().LocalPosition(), eng::Vec3(0.0f, 3.5f, 0.0f));

    // Paused, it holds where it is.
    wobble.Pause(true);
    const eng::Vec3 held = wobble.transform().LocalPosition();
    world.h.StepFrames(40);
    EXPECT_EQ(wobble.transform().LocalPosition(), held);

    // A marker whose quest is not set up yet rests, paused as its template holds it.
    Grid::GameQuestItem* fresh =
        world.app().database->questItemPrefab.Instantiate(&tile->gameObject());
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh->wobble, nullptr);
    EXPECT_TRUE(fresh->wobble->Paused());
    world.h.StepFrames(40);
    EXPECT_EQ(fresh->wobble->transform().LocalPosition(), fresh->wobble->BaseLocalPos());
    fresh->InitializeQuest(Grid::Enums::GameTier::Tier2, Grid::Enums::GameItemType::Village);
    world.h.StepFrames(10);
    EXPECT_NE(fresh->wobble->transform().LocalPosition(), fresh->wobble->BaseLocalPos());
}

// The box around everything shown below an object.
eng::Bounds ShownBounds(const eng::SceneObject& root) {
    eng::Bounds all;
    bool any = false;
    for (const eng::Renderer* r : root.GetComponentsInChildren<eng::Renderer>(false)) {
        if (!any)
            all = r->WorldBounds();
        else
            all.Encapsulate(r->WorldBounds());
        any = true;
    }
    return all;
}

bool Intersect(const eng::Bounds& a, const eng::Bounds& b) {
    return glm::all(glm::lessThan(a.Min(), b.Max())) && glm::all(glm::lessThan(b.Min(), a.Max()));
}

// Whether any corner of a box shows in the camera's picture.
bool ShowsAnyCorner(const eng::Camera& camera, const eng::Bounds& box) {
    for (int corner = 0; corner < 8; ++corner) {
        const eng::Vec3 p((corner & 1) ? box.Max().x : box.Min().x,
                          (corner & 2) ? box.Max().y : box.Min().y,
                          (corner & 4) ? box.Max().z : box.Min().z);
        const eng::Vec3 v = camera.WorldToViewportPoint(p);
        if (v.z > camera.nearClipPlane && v.z < camera.farClipPlane && v.x >= 0.0f && v.x <= 1.0f &&
            v.y >= 0.0f && v.y <= 1.0f)
            return true;
    }
    return false;
}

TEST_F(WorldMotionTest, AGrownTurnedBoardLeftBehindStaysClearOfTheIslandAndEveryMenuView) {
    States::GameRunningGameState* running = world.StartGame(UI::Screens::ModePreset(0));
    ASSERT_NE(running, nullptr);
    Grid::GameGrid& grid = Board();
    // Grown by many finished quests, far past any ordinary game, and given tall items.
    for (int quest = 0; quest < 60; ++quest) {
        Grid::GameGridTile* tile = QuestTile();
        ASSERT_NE(tile, nullptr);
        grid.FinishQuest(tile);
    }
    ASSERT_GT(grid.Tiles().size(), 100u);
    const auto* castle = world.app().database->GetTierByIndex(9);
    ASSERT_NE(castle, nullptr);
    int placed = 0;
    for (const auto& entry : grid.Tiles()) {
        Grid::GameGridTile* tile = entry.Present();
        if (tile && !tile->HasItem() && !tile->HasQuest() && placed++ % 3 == 0)
            tile->SetItem(castle->Instantiate(&tile->gameObject()), false);
    }
    grid.RotateBoard(90.0f);
    world.h.AdvanceSeconds(1.0);

    running->OnBack();
    world.h.StepUntil([this] { return world.In<States::GameMainMenuState>(); }, 1200);
    ASSERT_TRUE(world.In<States::GameMainMenuState>());
    world.h.AdvanceSeconds(1.5);

    eng::SceneObject& showcase = *world.app().menuShowcase;
    auto* placement = showcase.GetComponent<Utils::MenuShowcasePlacement>();
    ASSERT_NE(placement, nullptr);
    EXPECT_GT(glm::length(placement->Offset()), 0.0f) << "this board stood where the island was";
    const eng::Bounds island = ShownBounds(showcase);
    const eng::Bounds board = ShownBounds(grid.gameObject());
    EXPECT_FALSE(Intersect(island, board));

    // The main menu's camera went to its spot as it stands now, with the island.
    eng::Camera& camera = *eng::Camera::Main();
    const auto& spots = world.app().database->cameraMenuPositions;
    auto spotOf = [&](CameraSpots spot) {
        return *std::find_if(spots.begin(), spots.end(),
                             [&](const CameraMenuPosition& p) { return p.spot == spot; });
    };
    EXPECT_LT(glm::length(camera.transform().Position() - spotOf(CameraSpots::MainMenu).position),
              1e-3f);

    // From every menu spot, on a wide screen and a very wide one, the island shows and no part
    // of the board does.
    std::vector<eng::Renderer*> boardParts =
        grid.gameObject().GetComponentsInChildren<eng::Renderer>(false);
    ASSERT_GT(boardParts.size(), 100u);
    for (CameraSpots spot : {CameraSpots::MainMenu, CameraSpots::LoadGame, CameraSpots::Options,
                             CameraSpots::NewGame, CameraSpots::Continue}) {
        for (float aspect : {16.0f / 9.0f, 21.0f / 9.0f}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(spot)) + " at " + std::to_string(aspect));
            const CameraMenuPosition pose = spotOf(spot);
            camera.transform().SetPosition(pose.position);
            camera.transform().SetRotation(eng::EulerToQuat(pose.rotation));
            camera.SetAspect(aspect);
            const eng::Vec3 middle = camera.WorldToViewportPoint(island.center);
            EXPECT_GT(middle.z, 0.0f);
            EXPECT_GT(middle.x, 0.0f);
            EXPECT_LT(middle.x, 1.0f);
            int shown = 0;
            for (const eng::Renderer* part : boardParts)
                shown += ShowsAnyCorner(camera, part->WorldBounds()) ? 1 : 0;
            EXPECT_EQ(shown, 0);
        }
    }
    camera.ResetAspect();
}

TEST(MenuShowcasePlacementTest, TheShortestClearingMoveAlongOneGroundAxis) {
    using P = Utils::MenuShowcasePlacement;
    const eng::Bounds region = eng::Bounds::MinMax({-50.0f, 0.0f, -40.0f}, {50.0f, 10.0f, 200.0f});
    struct Case {
        const char* what;
        eng::Bounds board;
        eng::Vec3 move;
    };
    const std::vector<Case> cases = {
        {"far off to the side", eng::Bounds::MinMax({80, 0, 0}, {120, 5, 40}), {0, 0, 0}},
        {"at the cameras' backs",
         eng::Bounds::MinMax({-20, 0, -80}, {20, 5, -30}),
         {0, 0, -30 + 40 + 5}},
        {"in the views, off to one side",
         eng::Bounds::MinMax({30, 0, 50}, {60, 5, 90}),
         {-(50 - 30 + 5), 0, 0}},
        {"right under the island", eng::Bounds::MinMax({-20, 0, -20}, {20, 5, 20}), {0, 0, 65}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const eng::Vec3 move = P::ClearingMove(region, c.board, 5.0f);
        EXPECT_LT(glm::length(move - c.move), 1e-4f);
    }

    // A camera looking down at the ground reaches only so far; one whose view rises over the
    // horizon reaches its far plane.
    const CameraMenuPosition down{CameraSpots::MainMenu, {0, 30, 0}, {40, 0, 0}, 0, 0};
    const eng::Bounds reach = P::ViewReach(down, 45.0f, 16.0f / 9.0f, 1000.0f);
    EXPECT_LT(reach.Max().z, 200.0f);
    EXPECT_GT(reach.Max().z, 60.0f);
    const CameraMenuPosition level{CameraSpots::MainMenu, {0, 30, 0}, {5, 0, 0}, 0, 0};
    EXPECT_GT(P::ViewReach(level, 45.0f, 16.0f / 9.0f, 1000.0f).Max().z, 500.0f);
}

}  // namespace

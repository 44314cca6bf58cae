// The world around a running game, headless: the day and night option turns the sun, swaps
// the sky and ambient light and fades the items and the island; the tile highlight follows
// the board's tiles with its tints; placements play their effect from the pool and give it
// back.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/io/preferences.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/databases/game_resource_database.h"
#include "framework/databases/light_database.h"
#include "framework/options/global_options.h"
#include "game_world.h"
#include "save/save_file.h"
#include "world/art/village_material.h"
#include "world/effects/game_grid_highlight.h"
#include "world/effects/game_visual_effect_manager.h"
#include "world/lighting/day_night_manager.h"

namespace {

using Vornhelm::Managers::GameVisualEffectManager;
using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
    float d = std::fabs(glm::dot(a, b));
    return 2.0f * std::acos(std::fmin(d, 1.0f)) * eng::kRad2Deg;
}

class WorldLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Launch();
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        ASSERT_NE(world.StartGame(UI::Screens::ModePreset(0)), nullptr);
        world.h.AdvanceSeconds(1.0);
    }

    Grid::GameGrid& Board() { return *world.app().gridManager; }
    eng::RenderSettings& Settings() { return eng::RenderSystem::Get()->settings(); }

    Grid::GameGridTile* Tile(bool withItem) {
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (tile && tile->HasItem() == withItem && !tile->HasQuest())
                return tile;
        }
        return nullptr;
    }

    // The "_DayNight" values of every item on the board, lowest and highest.
    std::pair<float, float> ItemLook() {
        float low = 2.0f, high = -1.0f;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || !tile->HasItem())
                continue;
            for (const auto& m : tile->SpawnedItem()->cachedDayNightMaterials) {
                float v = m->GetFloat("_DayNight");
                low = std::fmin(low, v);
                high = std::fmax(high, v);
            }
        }
        return {low, high};
    }

    // The highest "_DayNight" value of the tiles' tops.
    float TileLook() {
        float high = -1.0f;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || !tile->top)
                continue;
            for (eng::Renderer* r : tile->top->GetComponentsInChildren<eng::Renderer>(true)) {
                for (const auto& m : r->SharedMaterials()) {
                    if (m && m->HasProperty("_DayNight"))
                        high = std::fmax(high, m->GetFloat("_DayNight"));
                }
            }
        }
        return high;
    }

    test::GameWorld world;
};

TEST_F(WorldLookTest, TheNightOptionTurnsTheSunSwapsTheSkyAndFadesTheItems) {
    const auto& night = world.app().lightDatabase->nightLightSettings;
    eng::Light* sun = world.app().directionalLight;
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(Settings().ambientMode, eng::AmbientMode::Trilight);
    ASSERT_GT(ItemLook().second, -1.0f) << "the board has items";
    EXPECT_FLOAT_EQ(ItemLook().second, 0.0f);

    GlobalOptions::SetBool(OptionsType::DayNight, true, false);
    world.h.StepFrames(1);
    EXPECT_LT(AngleBetween(sun->transform().Rotation(), eng::EulerToQuat(night.lightRotation)),
              0.01f);
    EXPECT_EQ(Settings().ambientMode, eng::AmbientMode::Skybox);
    EXPECT_EQ(Settings().skybox, night.skyboxMaterial);
    // The items take the whole transition time, even though the light changed at once.
    auto [midLow, midHigh] = ItemLook();
    EXPECT_LT(midHigh, 0.5f);
    world.h.AdvanceSeconds(world.app().lightDatabase->transitionDuration + 0.1);
    EXPECT_FLOAT_EQ(ItemLook().first, 1.0f);
    // The island under them follows with the same timing.
    EXPECT_FLOAT_EQ(TileLook(), 1.0f);

    GlobalOptions::SetBool(OptionsType::DayNight, false, false);
    world.h.AdvanceSeconds(world.app().lightDatabase->transitionDuration + 0.1);
    EXPECT_FLOAT_EQ(ItemLook().second, 0.0f);
    EXPECT_FLOAT_EQ(TileLook(), 0.0f);
    EXPECT_EQ(Settings().ambientMode, eng::AmbientMode::Trilight);
    EXPECT_EQ(Settings().skybox, world.app().lightDatabase->dayLightSettings.skyboxMaterial);
}

TEST_F(WorldLookTest, TheHighlightFollowsTilesWithTheirTints) {
    GameGridHighlight* highlight = Board().gridHighlight;
    ASSERT_NE(highlight, nullptr);
    ASSERT_NE(highlight->highlight, nullptr);
    Grid::GameGridTile* free = Tile(false);
    Grid::GameGridTile* taken = Tile(true);
    ASSERT_NE(free, nullptr);
    ASSERT_NE(taken, nullptr);
    auto tint = [&] { return highlight->highlight->GetMaterial()->GetColor(); };

    highlight->SetHighlightPosition(free, true);
    EXPECT_TRUE(highlight->IsShown());
    EXPECT_EQ(highlight->highlight->transform().Position(), free->transform().Position());
    EXPECT_EQ(tint(), highlight->highlightColor);

    // An item placed there turns the next look at the tile to the taken tint.
    const auto* prefab = world.app().database->GetTierByIndex(0);
    ASSERT_NE(prefab, nullptr);
    free->SetItem(prefab->Instantiate(&free->gameObject()), false);
    highlight->SetHighlightPosition(free, true);
    EXPECT_EQ(tint(), highlight->occupiedColor);

    // The Move power-up's source look keeps the tint as it was.
    highlight->SetHighlightPosition(taken, false);
    EXPECT_EQ(highlight->highlight->transform().Position(), taken->transform().Position());
    EXPECT_EQ(tint(), highlight->occupiedColor);
    highlight->SetHighlightPosition(nullptr, true);
    EXPECT_FALSE(highlight->IsShown());
}

TEST_F(WorldLookTest, EveryEffectKindPlaysFromItsPoolAndGoesBack) {
    auto* effects = GameVisualEffectManager::Instance();
    ASSERT_NE(effects, nullptr);
    using Type = GameVisualEffectManager::VisualEffectType;
    for (Type type :
         {Type::Slide, Type::Build, Type::Merge, Type::LevelPowerUp, Type::LeafExplosion}) {
        SCOPED_TRACE(GameVisualEffectManager::TypeName(type));
        int calls = 0;
        eng::ParticleSystem* system =
            effects->PlayVFX(type, Tile(true)->transform().Position(), false, [&] { ++calls; });
        ASSERT_NE(system, nullptr);
        world.h.StepFrames(3);
        EXPECT_GT(system->ParticleCount(), 0);
        world.h.AdvanceSeconds(GameVisualEffectManager::RunTime(*system));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(effects->PoolFor(type)->IsWaiting(system));
    }
    eng::ParticleSystem* preview =
        effects->PlayVFX(Type::MergePowerUp, eng::Vec3(0.0f), true, nullptr);
    ASSERT_NE(preview, nullptr);
    world.h.AdvanceSeconds(3.0);
    EXPECT_TRUE(effects->IsPlaying(preview));
    effects->StopVFX(preview, Type::MergePowerUp);
    world.h.StepFrames(1);
    EXPECT_TRUE(effects->PoolFor(Type::MergePowerUp)->IsWaiting(preview));
}

// Loading the options runs no change action; a night chosen in an earlier run still comes
// back with the next launch, island and sky included.
TEST(WorldLookRelaunchTest, ANightChosenBeforeComesBackWithTheNextLaunch) {
    test::GameWorld world([](eng::Preferences& earlierRun) { earlierRun.SetInt("DayNight", 1); });
    world.Launch();
    ASSERT_TRUE(world.In<States::GameMainMenuState>());
    auto& app = world.app();
    const auto& night = app.lightDatabase->nightLightSettings;
    eng::RenderSettings& settings = eng::RenderSystem::Get()->settings();
    EXPECT_EQ(settings.ambientMode, eng::AmbientMode::Skybox);
    EXPECT_EQ(settings.skybox, night.skyboxMaterial);
    EXPECT_LT(AngleBetween(app.directionalLight->transform().Rotation(),
                           eng::EulerToQuat(night.lightRotation)),
              0.01f);
    float showcase = -1.0f;
    for (eng::Renderer* r : app.menuShowcase->GetComponentsInChildren<eng::Renderer>(true)) {
        for (const auto& m : r->SharedMaterials()) {
            if (m && m->HasProperty("_DayNight"))
                showcase = std::fmax(showcase, m->GetFloat("_DayNight"));
        }
    }
    EXPECT_FLOAT_EQ(showcase, 1.0f);
}

// What of the board does not wear the night look: items whose own materials are not at 1,
// tiles and border pieces whose materials are not, markers whose pictures are not tinted.
std::vector<std::string> NotAtNight(const Grid::GameGrid& grid) {
    std::vector<std::string> found;
    const eng::Color nightTint = Vornhelm::Art::NightTint(eng::Color::White(), 1.0f);
    for (const auto& entry : grid.Tiles()) {
        const Grid::GameGridTile* tile = entry.Present();
        if (!tile)
            continue;
        const std::string name = tile->gameObject().Name();
        int surfaces = 0;
        for (eng::Renderer* r : tile->gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
            if (auto* sprite = dynamic_cast<eng::SpriteRenderer*>(r)) {
                ++surfaces;
                if (!(sprite->color == nightTint))
                    found.push_back(name + " marker " + sprite->gameObject().Name());
                continue;
            }
            // The items' own copies are read below, through the item.
            if (r->HasOwnMaterials())
                continue;
            for (const auto& m : r->SharedMaterials()) {
                if (!m || !m->HasProperty("_DayNight"))
                    continue;
                ++surfaces;
                if (m->GetFloat("_DayNight") != 1.0f)
                    found.push_back(name + " " + r->gameObject().Name());
            }
        }
        if (surfaces == 0)
            found.push_back(name + " has nothing with a day or night look");
        if (const Grid::Tier::GameTierItem* item =
                tile->HasItem() ? tile->SpawnedItem() : nullptr) {
            if (item->cachedDayNightMaterials.empty())
                found.push_back(name + " item has nothing with a day or night look");
            for (const auto& m : item->cachedDayNightMaterials) {
                if (m->GetFloat("_DayNight") != 1.0f)
                    found.push_back(name + " item " + item->gameObject().Name());
            }
        }
    }
    return found;
}

// A night stored from an earlier run: everything the board makes wears the night look from
// the moment it is made, with no change of day to set it: a new board, one grown by a quest,
// a placed item, a new quest marker, and a board restored from the saved game.
TEST(WorldLookRelaunchTest, ABoardMadeAtNightWearsTheNightLookAtOnce) {
    test::GameWorld world([](eng::Preferences& earlierRun) {
        earlierRun.SetInt("DayNight", 1);
        earlierRun.SetInt("tutorial", 1);
    });
    world.Launch();
    ASSERT_TRUE(world.In<States::GameMainMenuState>());
    auto& app = world.app();
    auto* running = app.ChangeApplicationState<States::GameRunningGameState>();
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(running->StartGameWithConfig(UI::Screens::ModePreset(0)));
    Grid::GameGrid& grid = *app.gridManager;
    {
        SCOPED_TRACE("new board");
        EXPECT_EQ(NotAtNight(grid), std::vector<std::string>{});
    }
    world.h.StepUntil([&] { return !grid.CheckingMerges(); }, 1200);

    // A finished quest grows the board and draws a new marker; an item goes on a new tile.
    Grid::GameGridTile* quest = nullptr;
    for (const auto& entry : grid.Tiles()) {
        if (Grid::GameGridTile* tile = entry.Present(); tile && tile->HasQuest())
            quest = tile;
    }
    ASSERT_NE(quest, nullptr);
    const std::size_t before = grid.Tiles().size();
    grid.FinishQuest(quest);
    ASSERT_GT(grid.Tiles().size(), before);
    Grid::GameGridTile* free = nullptr;
    for (const auto& entry : grid.Tiles()) {
        if (Grid::GameGridTile* tile = entry.Present();
            tile && !tile->HasItem() && !tile->HasQuest())
            free = tile;
    }
    ASSERT_NE(free, nullptr);
    const auto* prefab = app.database->GetTierByIndex(4);
    ASSERT_NE(prefab, nullptr);
    free->SetItem(prefab->Instantiate(&free->gameObject()), true);
    {
        SCOPED_TRACE("grown board");
        EXPECT_EQ(NotAtNight(grid), std::vector<std::string>{});
    }

    // The board restored from the saved game (the new game stored itself after its opening
    // merge run).
    Save::Structs::SaveSession saved;
    ASSERT_TRUE(app.SaveFile->TryGetLatestSession(saved));
    ASSERT_TRUE(running->StartWithSave(saved));
    {
        SCOPED_TRACE("restored board");
        EXPECT_EQ(NotAtNight(grid), std::vector<std::string>{});
    }
}

}  // namespace

// What the scene puts in the resource database, as the running game uses it: the reward
// cards show the database's power-up icons, and the game's clear font (the one its labels
// draw with) has the two script fonts as its fallback table.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "board/game_grid.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "engine/ui/image.h"
#include "flow/hud/power_up_card.h"
#include "flow/hud/power_up_selection.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/databases/game_resource_database.h"
#include "framework/options/global_options.h"
#include "game_world.h"

namespace {

using Grid::Enums::PowerUp;

TEST(SceneAssetsTest, RewardCardsShowTheDatabasesIconsAndTheClearFontFallsBackToTheScripts) {
    Vornhelm::Options::GlobalOptions::SetTutorial(true);
    test::GameWorld world;
    world.Launch();
    ASSERT_TRUE(world.In<States::GameMainMenuState>());
    const auto& db = *world.app().database;
    const std::map<PowerUp, std::shared_ptr<eng::Sprite>> icons = {
        {PowerUp::Move, db.movePowerUpIcon},
        {PowerUp::Delete, db.deletePowerUpIcon},
        {PowerUp::LevelUp, db.levelUpPowerUpIcon},
        {PowerUp::Merge, db.mergePowerUpIcon}};
    for (const auto& [kind, icon] : icons)
        ASSERT_NE(icon, nullptr) << static_cast<int>(kind);

    auto* running = world.app().ChangeApplicationState<States::GameRunningGameState>();
    ASSERT_NE(running, nullptr);
    ASSERT_TRUE(running->StartGameWithConfig(UI::Screens::ModePreset(1)));
    world.h.StepFrames(60);
    UI::Elements::PowerUpSelection* selection = running->View()->powerUpSelection;
    ASSERT_NE(selection, nullptr);
    Grid::GameRandom* random = world.app().gridManager->Random();
    ASSERT_NE(random, nullptr);

    // Offers until every power-up has shown on a card at least once.
    std::map<PowerUp, int> seen;
    for (int offer = 0; offer < 40 && seen.size() < icons.size(); ++offer) {
        selection->Initialize(*random, 3);
        for (int i = 0; i < 3; ++i) {
            const UI::Elements::PowerUpCard& card = *selection->cards[static_cast<std::size_t>(i)];
            if (card.PowerUpType != UI::Elements::Enums::PowerUpType::PowerUp)
                continue;
            ++seen[card.PowerUp];
            EXPECT_EQ(card.icon->GetSprite(), icons.at(card.PowerUp))
                << static_cast<int>(card.PowerUp);
        }
    }
    EXPECT_EQ(seen.size(), icons.size());

    // The clear font is the one the labels draw with; its table is the two script fonts, in
    // the order the database gives them, both of them real fonts.
    ASSERT_NE(db.clearFont, nullptr);
    EXPECT_EQ(db.clearFont, eng::FontLibrary::Instance().Body());
    ASSERT_NE(db.clearFontAsia, nullptr);
    ASSERT_NE(db.clearFontKorean, nullptr);
    const std::vector<std::shared_ptr<eng::Font>> scripts{db.clearFontAsia, db.clearFontKorean};
    EXPECT_EQ(db.fallbackClearFonts, scripts);
    EXPECT_EQ(db.clearFont->FallbackFonts(), scripts);
    EXPECT_FALSE(db.clearFontAsia->Empty());
    EXPECT_FALSE(db.clearFontKorean->Empty());
    // Hangul, which no face of the clear font's own has, comes from its table.
    EXPECT_FALSE(db.clearFont->Faces().front()->GlyphIndex(U'한'));
    const eng::Font::Glyph hangul = db.clearFont->Find(U'한');
    ASSERT_NE(hangul.face, nullptr);
    EXPECT_EQ(hangul.face, db.clearFontAsia->Faces().front().get());
}

}  // namespace

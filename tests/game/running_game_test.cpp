// The running game in the whole game, headless: a new Endless game stored after its opening
// run, a card dragged onto the board, Back to the menu, and a saved session continued with
// the same board, queue, power-ups, meter, score and generator, or refused when damaged.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_quest_item.h"
#include "board/game_tier_item.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/io/files.h"
#include "engine/io/image_codec.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "flow/hud/card_element.h"
#include "flow/hud/draggable_element.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_up_meter.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/screens/game_modes.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_button.h"
#include "game_world.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "world/camera/game_camera.h"
#include "world/effects/game_grid_highlight.h"

namespace {

using Grid::Enums::GameItemType;
using Grid::Enums::GameTier;
using Grid::Enums::PowerUp;
using Save::Structs::SaveSession;
using States::GameRunningGameState;

// The option on for one test, off again afterwards whatever happens.
struct ClickCardsOn {
    using Options = Vornhelm::Options::GlobalOptions;
    ClickCardsOn() { Options::SetBool(Options::OptionsType::ClickCards, true, false); }
    ~ClickCardsOn() { Options::SetBool(Options::OptionsType::ClickCards, false, false); }
};

class RunningGameTest : public ::testing::Test {
protected:
    // The tutorial would hold the first card; these tests are about the turns.
    RunningGameTest() { Vornhelm::Options::GlobalOptions::SetTutorial(true); }

    GameRunningGameState& Running() { return *world.app().GetState<GameRunningGameState>(); }
    Grid::GameGrid& Board() { return *world.app().gridManager; }
    UI::Screens::GameRunningView& View() { return *Running().View(); }
    UI::Elements::ItemsQueue& Queue() { return *View().itemsQueue; }
    Save::SaveFile& Profile() { return *world.app().SaveFile; }

    // Past maxFrames the harness keeps stepping for a while in real time, for the save and
    // picture writers' threads.
    void StepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
        world.h.StepUntil(done, maxFrames);
    }

    const SaveSession* Stored() {
        for (const SaveSession& s : Profile().levelSessions) {
            if (s.id == Running().SaveId)
                return &s;
        }
        return nullptr;
    }

    // From launch to a new game of the mode (0 Endless, 1 Classic 5, ...) started from the
    // new-game screen, whose opening run has ended and whose entry transition no longer
    // covers the screen.
    void StartMode(int mode) {
        world.Launch();
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        ASSERT_TRUE(world.StartFromTheNewGameScreen(mode));
        Settle();
        world.h.AdvanceSeconds(2.2);
    }
    void StartEndless() { StartMode(0); }

    void Settle() {
        StepUntil([this] { return !Board().CheckingMerges(); });
        StepUntil([this] { return Stored() != nullptr && !Running().isSavingThumbnail; }, 600);
        StepUntil(
            [this] {
                const SaveSession* s = Stored();
                return s && s->id &&
                       eng::fs::FileExists(Save::SaveFile::GetSessionScreenshotPath(*s->id));
            },
            600);
        world.h.StepFrames(2);
    }

    // "V3", "O1+", "" per tile in the table's order, with a quest as "?V2".
    std::vector<std::string> BoardText() {
        std::vector<std::string> text;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            std::string cell = std::to_string(entry.key.x) + "," + std::to_string(entry.key.y);
            if (tile && tile->HasItem()) {
                const auto* item = tile->SpawnedItem();
                cell += (item->type == GameItemType::Village ? " V" : " O") +
                        std::to_string(static_cast<int>(item->tier));
                if (item->GetItemData().bonus)
                    cell += "+";
            }
            if (tile && tile->HasQuest()) {
                auto quest = tile->SpawnedQuest()->GetQuestData();
                cell += " ?" + std::to_string(static_cast<int>(quest.type)) +
                        std::to_string(static_cast<int>(quest.tier));
            }
            text.push_back(cell);
        }
        return text;
    }

    std::vector<std::string> QueueText() {
        std::vector<std::string> text;
        for (const auto* slot : {Queue().firstNextItem, Queue().secondItem}) {
            const auto* item = slot->HeldItem();
            text.push_back(item ? std::to_string(static_cast<int>(item->type)) +
                                      std::to_string(static_cast<int>(item->tier))
                                : "-");
        }
        return text;
    }

    std::vector<int> Stocks() {
        auto& bar = *View().powerUps;
        return {bar.movePowerUp->amount, bar.deletePowerUp->amount, bar.levelUpPowerUp->amount,
                bar.mergePowerUp->amount};
    }

    Grid::GameGridTile* FreeTile() {
        for (const auto& entry : Board().Tiles()) {
            if (entry.Present() && !entry.tile->HasItem())
                return entry.tile;
        }
        return nullptr;
    }

    eng::Vec2 OnScreen(const eng::Vec3& world3) {
        eng::Vec3 p = world.app().LastMainCamera()->WorldToScreenPoint(world3);
        return {p.x, p.y};
    }

    eng::Vec2 FirstCardOnScreen() {
        eng::Vec3 c =
            eng::ui::RectOf(Queue().firstNextItem->moveTransform->gameObject())->WorldCenter();
        return {c.x, c.y};
    }

    // Presses the first card, by mouse or by finger, and drags it in steps to the target; let
    // go there unless told to keep holding.
    void DragFirstCardTo(eng::Vec2 target, bool touch = false, bool letGo = true) {
        const eng::Vec2 start = FirstCardOnScreen();
        if (touch) {
            world.input().InjectTouchDown(3, start);
        } else {
            world.input().InjectMouseMove(start);
            world.h.StepFrames(1);
            world.input().InjectMouseButton(eng::MouseButton::Left, true);
        }
        world.h.StepFrames(1);
        for (int i = 1; i <= 8; ++i) {
            eng::Vec2 p = start + (target - start) * (float(i) / 8.0f);
            if (touch)
                world.input().InjectTouchMove(3, p);
            else
                world.input().InjectMouseMove(p);
            world.h.StepFrames(1);
        }
        if (!letGo)
            return;
        if (touch)
            world.input().InjectTouchUp(3, target);
        else
            world.input().InjectMouseButton(eng::MouseButton::Left, false);
        world.h.StepFrames(1);
    }

    // Every tile but one gets an obstacle that cannot merge with its neighbours (tiers
    // alternate like a chessboard); returns the one left free.
    Grid::GameGridTile* FillBoardButOne() {
        Grid::GameGridTile* left = nullptr;
        const auto& obstacles = world.app().database->obstacleItems;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile)
                continue;
            if (tile->HasItem())
                tile->ClearItem(true);
            if (!left) {
                left = tile;
                continue;
            }
            int tier = (entry.key.x + entry.key.y) % 2;
            auto* item =
                obstacles.at(static_cast<std::size_t>(tier)).Instantiate(&tile->gameObject());
            tile->SetItem(item, false);
        }
        world.h.StepFrames(1);
        return left;
    }

    // Effect channels sounding the place-fail sound now.
    int PlaceFailSounding() {
        auto* audio = Vornhelm::Audio::GameAudioManager::Instance();
        int count = 0;
        for (const auto& record : audio->sfxAudioSources) {
            if (record.type != Vornhelm::Audio::Enums::AudioClipType::PlaceFail)
                continue;
            for (eng::AudioSource* channel : audio->AudioSources()) {
                if (channel->IsPlaying() && record.Contains(channel->Clip()))
                    ++count;
            }
        }
        return count;
    }

    // A mouse click on a screen point that does not move in between: a tap on the board.
    void Tap(eng::Vec2 point) {
        world.input().InjectMouseMove(point);
        world.h.StepFrames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, true);
        world.h.StepFrames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, false);
        world.h.StepFrames(1);
    }

    // A press on the screen let go at another point, by finger or by mouse; the window keeps
    // the mouse while its button is held, so a release may lie beyond the screen's edge.
    void PressThenRelease(eng::Vec2 press, eng::Vec2 release, bool touch) {
        if (touch) {
            world.input().InjectTouchDown(7, press);
            world.h.StepFrames(1);
            world.input().InjectTouchMove(7, release);
            world.h.StepFrames(1);
            world.input().InjectTouchUp(7, release);
        } else {
            world.input().InjectMouseMove(press);
            world.h.StepFrames(1);
            world.input().InjectMouseButton(eng::MouseButton::Left, true);
            world.h.StepFrames(1);
            world.input().InjectMouseMove(release);
            world.h.StepFrames(1);
            world.input().InjectMouseButton(eng::MouseButton::Left, false);
        }
        world.h.StepFrames(1);
    }

    // A left click on the middle of an interface object.
    void ClickOn(const eng::SceneObject& object) {
        eng::Vec3 c = eng::ui::RectOf(object)->WorldCenter();
        Tap({c.x, c.y});
    }

    // A tile beyond the screen's edge, the closest such one, with an item the LevelUp can
    // raise on it (a new one when it has none).
    Grid::GameGridTile* ItemTileOffScreen() {
        Grid::GameGridTile* best = nullptr;
        float nearest = 1e9f;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || (tile->HasItem() && tile->SpawnedItem()->tier > GameTier::Tier8))
                continue;
            eng::Vec2 p = OnScreen(tile->transform().Position());
            float beyond = std::max({-p.x, p.x - 1920.0f, -p.y, p.y - 1080.0f});
            if (beyond > 20.0f && beyond < nearest) {
                nearest = beyond;
                best = tile;
            }
        }
        if (best && !best->HasItem()) {
            auto* item = world.app().database->tierItems.at(0).Instantiate(&best->gameObject());
            best->SetItem(item, false);
            world.h.StepFrames(1);
        }
        return best;
    }

    // Back to the main menu with Escape, through the covering transition.
    void LeaveForTheMenu() {
        world.input().InjectKey(eng::Key::Escape, true);
        world.h.StepFrames(1);
        world.input().InjectKey(eng::Key::Escape, false);
        StepUntil([this] { return world.In<States::GameMainMenuState>(); });
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        world.h.AdvanceSeconds(2.2);
    }

    test::GameWorld world;
};

TEST_F(RunningGameTest, ANewGameIsStoredAfterItsOpeningRunWithAScoreAboveZero) {
    StartEndless();
    const SaveSession* saved = Stored();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->id->size(), 36u);
    EXPECT_GT(saved->score, 0);
    EXPECT_EQ(saved->score, View().scoreElement->totalScore);
    EXPECT_EQ(saved->tiles.size(), 16u);
    EXPECT_EQ(saved->itemQueue.size(), 2u);
    EXPECT_EQ(saved->config, UI::Screens::ModePreset(0));
    EXPECT_EQ(Stocks(), (std::vector<int>{1, 2, 1, 0}));

    // Its picture is a 512 by 512 JPEG.
    auto bytes = eng::fs::ReadBytes(Save::SaveFile::GetSessionScreenshotPath(*saved->id));
    ASSERT_TRUE(bytes);
    auto picture = eng::DecodeImage(*bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 512);
    EXPECT_EQ(picture->height, 512);
}

TEST_F(RunningGameTest, ACardDraggedOntoAFreeTilePlacesItsItemAndTheTurnIsSaved) {
    StartEndless();
    Grid::GameGridTile* tile = FreeTile();
    ASSERT_NE(tile, nullptr);
    Grid::Tier::GameTierItem* first = Queue().firstNextItem->HeldItem();
    std::int64_t score = View().scoreElement->totalScore;

    DragFirstCardTo(OnScreen(tile->transform().Position()));
    ASSERT_TRUE(tile->HasItem());
    EXPECT_EQ(tile->SpawnedItem(), first);
    Settle();
    EXPECT_GT(View().scoreElement->totalScore, score);
    EXPECT_EQ(Stored()->score, View().scoreElement->totalScore);
}

TEST_F(RunningGameTest, ASavedSessionComesBackAsItWasSaved) {
    StartEndless();
    Grid::GameGridTile* tile = FreeTile();
    ASSERT_NE(tile, nullptr);
    DragFirstCardTo(OnScreen(tile->transform().Position()));
    Settle();
    const SaveSession saved = *Stored();
    const auto board = BoardText();
    const auto queue = QueueText();
    const auto stocks = Stocks();
    const float meter = View().powerUpMeter->current;
    const std::int64_t score = View().scoreElement->totalScore;

    LeaveForTheMenu();
    // Another game meanwhile, so nothing of the first is left on the board.
    Board().ClearGrid();
    world.h.StepFrames(1);

    auto* running = world.app().ChangeApplicationState<GameRunningGameState>();
    ASSERT_TRUE(running->StartWithSave(saved));
    world.h.StepFrames(1);
    EXPECT_EQ(Running().SaveId, *saved.id);
    EXPECT_EQ(BoardText(), board);
    EXPECT_EQ(QueueText(), queue);
    EXPECT_EQ(Stocks(), stocks);
    EXPECT_FLOAT_EQ(View().powerUpMeter->current, meter);
    EXPECT_EQ(View().scoreElement->totalScore, score);
    // The generator goes on exactly where the saved game stood.
    EXPECT_EQ(Board().Random()->GetState(), saved.randomState);
    // Nothing is saved until the next merge run ends.
    EXPECT_TRUE(Stored()->SameContent(saved));
}

TEST_F(RunningGameTest, ARestoredFullBoardEndsAtOnceOrOffersThePrompt) {
    StartEndless();
    SaveSession full = *Stored();
    test::FillWithObstacles(full);
    LeaveForTheMenu();

    full.powerUps = {{PowerUp::Move, 3}, {PowerUp::Delete, 1}};
    ASSERT_TRUE(world.app().ChangeApplicationState<GameRunningGameState>()->StartWithSave(full));
    EXPECT_TRUE(View().endGamePrompt->gameObject().ActiveSelf());
    EXPECT_TRUE(world.In<GameRunningGameState>());
    LeaveForTheMenu();

    full.powerUps = {{PowerUp::Move, 3}};
    ASSERT_TRUE(world.app().ChangeApplicationState<GameRunningGameState>()->StartWithSave(full));
    EXPECT_TRUE(world.In<States::GameEndState>());
}

TEST_F(RunningGameTest, ADamagedSessionIsNotStartedAndNothingChanges) {
    StartEndless();
    SaveSession damaged = *Stored();
    damaged.randomState.resize(58);
    LeaveForTheMenu();
    const auto board = BoardText();
    auto fileBefore = eng::fs::ReadBytes(Save::ProfilePath());
    ASSERT_TRUE(fileBefore);

    auto* running = world.app().ChangeApplicationState<GameRunningGameState>();
    EXPECT_FALSE(running->StartWithSave(damaged));
    world.h.StepFrames(2);
    EXPECT_TRUE(world.In<States::GameMainMenuState>());
    EXPECT_EQ(BoardText(), board);
    auto fileAfter = eng::fs::ReadBytes(Save::ProfilePath());
    ASSERT_TRUE(fileAfter);
    EXPECT_EQ(*fileAfter, *fileBefore);
}

// A session whose meter was stored as not a number and as huge continues with a meter in
// range: the label shows whole points and the meter fills again.
TEST_F(RunningGameTest, ASessionWithADamagedMeterContinuesWithASoundOne) {
    StartEndless();
    SaveSession damaged = *Stored();
    damaged.meter = {1e20f, std::numeric_limits<float>::quiet_NaN()};
    LeaveForTheMenu();
    ASSERT_TRUE(world.app().ChangeApplicationState<GameRunningGameState>()->StartWithSave(damaged));
    world.h.StepFrames(2);
    UI::Elements::PowerUpMeter& meter = *View().powerUpMeter;
    EXPECT_EQ(meter.amountLabel->Text(), "100/100");
    EXPECT_FLOAT_EQ(meter.goal, 100.0f);
    EXPECT_FLOAT_EQ(meter.current, 100.0f);
}

// What a save of an emptied game once left behind: no cards and a meter of 0/0. The game
// goes on with two new cards and a meter that fills again.
TEST_F(RunningGameTest, ASessionStoredWithNoCardsAndNoGoalContinuesPlayable) {
    StartEndless();
    SaveSession damaged = *Stored();
    damaged.itemQueue.clear();
    damaged.meter = {0.0f, 0.0f};
    LeaveForTheMenu();
    ASSERT_TRUE(world.app().ChangeApplicationState<GameRunningGameState>()->StartWithSave(damaged));
    world.h.StepFrames(2);
    UI::Elements::ItemsQueue& queue = *View().itemsQueue;
    ASSERT_NE(queue.firstNextItem->cardElement, nullptr);
    ASSERT_NE(queue.secondItem->cardElement, nullptr);
    EXPECT_EQ(View().powerUpMeter->amountLabel->Text(), "0/100");
    EXPECT_FLOAT_EQ(View().powerUpMeter->goal, 100.0f);
}

TEST_F(RunningGameTest, BackAndStartingAGameDisarmTheBoard) {
    StartEndless();
    Board().SetPowerUp(PowerUp::Delete);
    LeaveForTheMenu();
    EXPECT_FALSE(Board().PowerUpActive());
    // Whatever was armed meanwhile goes when the next game starts.
    Board().SetPowerUp(PowerUp::Delete);
    world.app().ChangeApplicationState<GameRunningGameState>()->StartGameWithConfig(
        UI::Screens::ModePreset(0));
    EXPECT_FALSE(Board().PowerUpActive());
    EXPECT_EQ(Board().moveTile, nullptr);
}

// Back with a power-up armed, then a tap on an item while the way out covers the screen,
// by mouse and by finger, a few frames after Back. The cover catches taps on the screen, so
// the tap is let go beyond its edge, as a mouse held down can be: it changes nothing, the
// board is left disarmed, and the stored session stays as the last merge run saved it.
TEST_F(RunningGameTest, ATapWhileBackLeavesTheGameNeitherActsNorOverwritesTheSession) {
    StartMode(1);
    Grid::GameGridTile* free = FreeTile();
    ASSERT_NE(free, nullptr);
    DragFirstCardTo(OnScreen(free->transform().Position()));
    Settle();
    // Zoomed in, so that the board reaches past the screen's edges.
    GameCamera::Instance()->CameraZoom(3.0f);
    world.h.StepFrames(30);

    struct Case {
        int delay;
        bool touch;
    };
    for (Case c : {Case{1, false}, Case{4, true}, Case{12, false}, Case{30, true}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << (c.touch ? " touch" : " mouse"));
        ASSERT_TRUE(world.In<GameRunningGameState>());
        const SaveSession before = *Stored();
        ASSERT_EQ(before.itemQueue.size(), 2u);
        Grid::GameGridTile* target = ItemTileOffScreen();
        ASSERT_NE(target, nullptr);
        Grid::Tier::GameTierItem* item = target->SpawnedItem();
        const auto board = BoardText();
        const eng::Vec2 at = OnScreen(target->transform().Position());

        ClickOn(View().powerUps->levelUpPowerUp->gameObject());
        ASSERT_EQ(Board().powerUp, PowerUp::LevelUp);
        ClickOn(View().backButton->gameObject());
        world.h.StepFrames(c.delay);
        PressThenRelease(glm::clamp(at, eng::Vec2(2.0f), eng::Vec2(1918.0f, 1078.0f)), at, c.touch);

        StepUntil([this] { return world.In<States::GameMainMenuState>(); });
        ASSERT_TRUE(world.In<States::GameMainMenuState>());
        world.h.AdvanceSeconds(1.0);
        StepUntil([this] { return !Board().CheckingMerges(); });
        world.h.StepFrames(30);
        EXPECT_FALSE(Board().PowerUpActive());
        EXPECT_EQ(target->SpawnedItem(), item);
        EXPECT_EQ(BoardText(), board);
        EXPECT_TRUE(Stored()->SameContent(before))
            << "score " << Stored()->score << ", " << Stored()->itemQueue.size() << " cards";
        // The file catches up with the last merge run's write, and stays so.
        auto onDiskAsBefore = [&] {
            auto [read, onDisk] = Save::SaveFile::Load();
            return read && !onDisk.levelSessions.empty() &&
                   onDisk.levelSessions.back().SameContent(before);
        };
        StepUntil(onDiskAsBefore, 60);
        world.h.StepFrames(30);
        EXPECT_TRUE(onDiskAsBefore());

        // Continue, as the menu does, for the next case.
        world.app().GetState<States::GameMainMenuState>()->OnContinueGame();
        StepUntil([this] { return world.In<GameRunningGameState>(); });
        world.h.AdvanceSeconds(2.2);
        GameCamera::Instance()->CameraZoom(3.0f);
        world.h.StepFrames(30);
    }
}

// With Delete or LevelUp armed, the card dragged onto a tile that holds an item is refused,
// by mouse and by finger: the card goes back, and the same release does not act on the tile.
TEST_F(RunningGameTest, ARefusedDropIsNotATapOfTheArmedPowerUp) {
    StartEndless();
    struct Case {
        PowerUp powerUp;
        bool touch;
    };
    for (Case c : {Case{PowerUp::Delete, false}, Case{PowerUp::Delete, true},
                   Case{PowerUp::LevelUp, false}, Case{PowerUp::LevelUp, true}}) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.powerUp) << (c.touch ? " touch" : " mouse"));
        Grid::GameGridTile* taken = nullptr;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (tile && tile->HasItem() && tile->SpawnedItem()->tier <= GameTier::Tier8)
                taken = tile;
        }
        ASSERT_NE(taken, nullptr);
        Grid::Tier::GameTierItem* item = taken->SpawnedItem();
        const auto board = BoardText();
        const auto queue = QueueText();
        const auto stocks = Stocks();
        UI::Elements::PowerUpElement* button = View().powerUps->ElementFor(c.powerUp);
        ClickOn(button->gameObject());
        ASSERT_EQ(Board().powerUp, c.powerUp);

        DragFirstCardTo(OnScreen(taken->transform().Position()), c.touch);
        EXPECT_GE(PlaceFailSounding(), 1);
        world.h.AdvanceSeconds(1.0);
        EXPECT_EQ(taken->SpawnedItem(), item);
        EXPECT_EQ(BoardText(), board);
        EXPECT_EQ(QueueText(), queue);
        EXPECT_EQ(Stocks(), stocks);
        EXPECT_EQ(Board().powerUp, c.powerUp) << "the power-up waits for a tap of its own";
        EXPECT_FALSE(Board().BoardBusy());

        ClickOn(button->gameObject());
        ASSERT_EQ(Board().powerUp, PowerUp::None);
        world.h.AdvanceSeconds(0.5);
    }
}

// A card still held when the game goes: the last placement ends the game while the next card
// slides up and the player grabs it, or Back is pressed with another finger. The next game
// starts with the card at rest and board input alive: a plain click on the card places
// nothing, and Escape leaves.
TEST_F(RunningGameTest, ACardHeldWhenTheGameGoesDoesNotFreezeTheNextGame) {
    StartMode(1);
    const eng::Vec2 rest = Queue().firstNextItem->moveTransform->AnchoredPosition();
    for (bool byBack : {false, true}) {
        SCOPED_TRACE(byBack ? "Back with another finger" : "the game ends");
        if (byBack) {
            DragFirstCardTo(FirstCardOnScreen() + eng::Vec2(200.0f, 250.0f), false, false);
            ASSERT_TRUE(Running().isDragging);
            eng::Vec3 back = eng::ui::RectOf(View().backButton->gameObject())->WorldCenter();
            world.input().InjectTouchDown(5, {back.x, back.y});
            world.h.StepFrames(1);
            world.input().InjectTouchUp(5, {back.x, back.y});
            StepUntil([this] { return world.In<States::GameMainMenuState>(); });
            ASSERT_TRUE(world.In<States::GameMainMenuState>());
        } else {
            Grid::GameGridTile* last = FillBoardButOne();
            ASSERT_NE(last, nullptr);
            View().powerUps->Initialize(1, 0, 0, 0);
            // A building among obstacles: it merges with nothing.
            Queue().ReplaceFirstItem(GameItemType::Village, GameTier::Tier3);
            world.h.AdvanceSeconds(0.6);
            DragFirstCardTo(OnScreen(last->transform().Position()));
            ASSERT_TRUE(last->HasItem());
            // The next card slides into the first slot: grab it where it is and keep holding.
            world.h.StepFrames(3);
            eng::Vec3 card =
                eng::ui::RectOf(Queue().firstNextItem->cardElement->gameObject())->WorldCenter();
            world.input().InjectMouseMove({card.x, card.y});
            world.h.StepFrames(1);
            world.input().InjectMouseButton(eng::MouseButton::Left, true);
            world.h.StepFrames(1);
            world.input().InjectMouseMove({card.x + 200.0f, card.y + 250.0f});
            world.h.StepFrames(1);
            ASSERT_TRUE(Running().isDragging);
            StepUntil([this] { return world.In<States::GameEndState>(); });
            ASSERT_TRUE(world.In<States::GameEndState>());
        }
        // Let go on the next screen.
        world.input().InjectMouseMove({1500.0f, 900.0f});
        world.h.StepFrames(1);
        world.input().InjectMouseButton(eng::MouseButton::Left, false);
        world.h.AdvanceSeconds(1.5);

        if (byBack) {
            world.app().GetState<States::GameMainMenuState>()->OnContinueGame();
        } else {
            auto* end = world.app().GetState<States::GameEndState>();
            ClickOn(end->View()->restartButton->gameObject());
        }
        StepUntil([this] { return world.In<GameRunningGameState>(); });
        ASSERT_TRUE(world.In<GameRunningGameState>());
        Settle();
        world.h.AdvanceSeconds(2.2);

        EXPECT_FALSE(Running().isDragging);
        EXPECT_FALSE(Queue().firstNextItem->isDown);
        EXPECT_EQ(Queue().firstNextItem->moveTransform->AnchoredPosition(), rest);
        EXPECT_EQ(Queue().firstNextItem->resetPosition, rest);
        const auto board = BoardText();
        const auto queue = QueueText();
        Tap(FirstCardOnScreen());
        world.h.AdvanceSeconds(0.5);
        EXPECT_EQ(BoardText(), board) << "a click on the card is not a drop";
        EXPECT_EQ(QueueText(), queue);
        LeaveForTheMenu();
        if (!byBack) {
            world.app().ChangeApplicationState<States::GameNewGameState>()->OnStartGame();
            StepUntil([this] { return world.In<GameRunningGameState>(); });
            Settle();
            world.h.AdvanceSeconds(2.2);
        }
    }
}

// A Move source picked, then the Move button lowered again: the marker leaves the source at
// once, not at the next drag.
TEST_F(RunningGameTest, LoweringMoveTakesItsMarkerOffTheSource) {
    StartEndless();
    Grid::GameGridTile* source = nullptr;
    for (const auto& entry : Board().Tiles()) {
        if (entry.Present() && entry.tile->HasItem())
            source = entry.tile;
    }
    ASSERT_NE(source, nullptr);
    UI::Elements::PowerUpElement* move = View().powerUps->movePowerUp;
    ClickOn(move->gameObject());
    ASSERT_EQ(Board().powerUp, PowerUp::Move);
    Tap(OnScreen(source->transform().Position()));
    ASSERT_EQ(Board().moveTile, source);
    ASSERT_TRUE(Board().gridHighlight->IsShown());

    ClickOn(move->gameObject());
    EXPECT_EQ(Board().powerUp, PowerUp::None);
    EXPECT_FALSE(Board().gridHighlight->IsShown());
    world.h.AdvanceSeconds(1.0);
    EXPECT_FALSE(Board().gridHighlight->IsShown());
}

TEST_F(RunningGameTest, WithClickCardsATapPlacesTheFirstItemAndATapBesideTheBoardIsRefused) {
    ClickCardsOn clickCards;
    StartEndless();
    Grid::GameGridTile* tile = FreeTile();
    ASSERT_NE(tile, nullptr);
    Grid::Tier::GameTierItem* first = Queue().firstNextItem->HeldItem();
    Tap(OnScreen(tile->transform().Position()));
    ASSERT_TRUE(tile->HasItem());
    EXPECT_EQ(tile->SpawnedItem(), first);
    Settle();

    Grid::Tier::GameTierItem* next = Queue().firstNextItem->HeldItem();
    const std::vector<std::string> board = BoardText();
    // Far out on the water: the ground is hit, but no tile is there.
    eng::Vec3 beside = Board().Tiles()[0].tile->transform().Position() + eng::Vec3(-25, 0, -25);
    EXPECT_EQ(PlaceFailSounding(), 0);
    Tap(OnScreen(beside));
    EXPECT_EQ(PlaceFailSounding(), 1);
    EXPECT_EQ(Queue().firstNextItem->HeldItem(), next);
    EXPECT_EQ(BoardText(), board);
    EXPECT_FALSE(Board().BoardBusy());
}

}  // namespace

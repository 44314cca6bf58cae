// The menu screens in the whole game on the headless engine, driven by clicks on their real
// buttons: the main menu with Continue, the new-game screen and its modes, the saved games
// with their slots and the delete popup, the end of a game, the options with their tabs,
// defaults and language, the logos, and the string tables every caption reads from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include "board/game_grid.h"
#include "board/game_grid_tile.h"
#include "board/game_tier_item.h"
#include "engine/audio/audio_source.h"
#include "engine/base/format.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input_system.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "flow/hud/end_game_popup.h"
#include "flow/hud/hud_caption.h"
#include "flow/hud/items_queue.h"
#include "flow/hud/power_up_element.h"
#include "flow/hud/power_ups.h"
#include "flow/hud/score_element.h"
#include "flow/scene/game_runtime.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/game_modes.h"
#include "flow/screens/game_options_view.h"
#include "flow/screens/leaderboard_service.h"
#include "flow/screens/localized_label.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/options/options_element.h"
#include "flow/screens/options/options_localization.h"
#include "flow/screens/options/options_slider.h"
#include "flow/screens/options/options_toggle.h"
#include "flow/screens/save_file_element.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "flow/views/game_running_view.h"
#include "framework/application/game_application.h"
#include "framework/application/game_logos_view.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/databases/game_resource_database.h"
#include "framework/localization/localization_system.h"
#include "framework/message/message.h"
#include "framework/message/messaging_system.h"
#include "framework/options/global_options.h"
#include "framework/options/options_global_volume.h"
#include "framework/text/localizer.h"
#include "framework/transitions/game_transition_animation.h"
#include "framework/ui/game_button.h"
#include "framework/ui/game_toggle.h"
#include "save/profile_paths.h"
#include "save/save_file.h"
#include "support/harness.h"
#include "support/temp_data_dir.h"
#include "world/camera/camera_manager.h"

namespace {

using Save::Structs::SaveSession;
using States::GameEndState;
using States::GameLoadGameState;
using States::GameMainMenuState;
using States::GameNewGameState;
using States::GameOptionsState;
using States::GameRunningGameState;
using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;
using Vornhelm::UI::GameButton;

// One run of the game: the engine, the game on it. A relaunch makes a new one on the same
// data folder.
struct GameRun {
    GameRun()
        : game(std::make_unique<Game::GameRuntime>(h.engine(),
                                                   Game::GameSceneSettings{MARROWFEN_ASSET_DIR})) {}
    ~GameRun() { game.reset(); }
    // Must stay declared before game. Members are built in declaration order and game's
    // initialiser calls h.engine(), so with the two swapped the game would be built on an engine
    // that does not exist yet. Destruction runs the other way round, so the game goes first and
    // the engine outlives it.
    test::Harness h;
    std::unique_ptr<Game::GameRuntime> game;
};

// Records what the end screen asks of the games service.
class FakeLeaderboards : public UI::Screens::LeaderboardService {
public:
    // Starts signed in, so a test that says nothing else takes the branch that shows the button
    // and reports the score. It is read at the moment of the question, so a test may flip it
    // between two visits of the end screen.
    bool signedIn = true;
    // Key and score in the order of the calls. Nothing empties the list by itself: a test that
    // goes through several modes clears it before each one, so that a size of 1 also proves the
    // score was not reported twice.
    std::vector<std::pair<std::string, std::int64_t>> reported;
    std::vector<std::string> opened;

    bool IsAuthenticated() const override { return signedIn; }
    void ReportLeaderboardScore(const std::string& key, std::int64_t score) override {
        reported.emplace_back(key, score);
    }
    void OpenLeaderboards(const std::string& key) override { opened.push_back(key); }
};

// Holds one data folder and the run playing on it. The constructor builds the run but does not
// step it, so a test can still watch the logos; the others begin with Launch() or
// PlayAndLeaveAGame(). The accessors go through run on every call, so they stay right after
// Relaunch() has replaced it, but a view or widget pointer taken before a relaunch belongs to the
// old game and must be fetched again.
class ScreensTest : public ::testing::Test {
protected:
    // Frames the launch takes to the main menu without input: 5 s of logos, then the cover's
    // one-second hold.
    static constexpr int kLaunchFrames = 362;

    ScreensTest() { Start(); }

    // Builds a run without stepping it. The constructor and Relaunch() share it, so the tutorial
    // setting is made again for each new run.
    void Start() {
        run = std::make_unique<GameRun>();
        // The tutorial would hold the first card; these tests are about the screens.
        GlobalOptions::SetTutorial(true);
    }
    void Relaunch() {
        // The old run has to be gone first. A plain assignment in Start() would build the new game
        // while the old one still lived, with two engines on the same data folder at once.
        run.reset();
        Start();
        Launch();
    }
    void Launch() {
        run->h.StepFrames(kLaunchFrames);
        // A fatal assertion leaves only this helper, and the calling test goes on. A test that
        // cannot use what a helper gives after a failure asks HasFailure() itself.
        ASSERT_TRUE(In<GameMainMenuState>());
        // The menu's view has faded in.
        run->h.AdvanceSeconds(1.2);
    }

    test::Harness& H() { return run->h; }
    Vornhelm::Managers::GameApplication& App() { return *run->game->Objects().application; }
    Save::SaveFile& Profile() { return *App().SaveFile; }
    eng::InputSystem& Input() { return *eng::InputSystem::Current(); }
    template <typename T>
    T& State() {
        // Dereferences without a check, so T must be one of the application's registered states.
        // It does not have to be the current one: tests also read the view of a screen that is
        // hidden.
        return *App().GetState<T>();
    }
    template <typename T>
    bool In() {
        // The first half matters: with no current state and no T in the table, both sides of the
        // comparison would be null and the answer would wrongly be yes.
        return App().CurrentState() && App().CurrentState() == App().GetState<T>();
    }

    eng::Vec2 CentreOf(eng::SceneObject& object) {
        // A missing rect is reported under the object's name, and the centre then falls back to
        // (0, 0), because a fatal assertion cannot be used in a function that returns a value. The
        // world centre is handed on unconverted as the pointer position.
        eng::ui::RectTransform* rect = eng::ui::RectOf(object);
        EXPECT_NE(rect, nullptr) << object.Name();
        eng::Vec3 c = rect ? rect->WorldCenter() : eng::Vec3(0.0f);
        return {c.x, c.y};
    }
    // A left click at the middle of the object's rect.
    void Click(eng::SceneObject& object) {
        // The move, the press and the release get a frame each, so the interface sees the pointer
        // over the control before the button goes down, and the button down before it comes up. A
        // click therefore costs three frames, which counts in tests that measure time. Nothing
        // here asks whether the object is shown, and one test clicks the place of a hidden button
        // on purpose.
        eng::Vec2 at = CentreOf(object);
        Input().InjectMouseMove(at);
        H().StepFrames(1);
        Input().InjectMouseButton(eng::MouseButton::Left, true);
        H().StepFrames(1);
        Input().InjectMouseButton(eng::MouseButton::Left, false);
        H().StepFrames(1);
    }
    void Click(eng::ui::Selectable* control) {
        // A null control is reported as a failure here; the reference overload below needs a real
        // object.
        ASSERT_NE(control, nullptr);
        Click(control->gameObject());
    }

    // Past maxFrames the harness keeps stepping for a while in real time, for the save and
    // picture writers' threads.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 900) {
        return H().StepUntil(done, maxFrames);
    }

    GameRunningGameState& Running() { return State<GameRunningGameState>(); }
    Grid::GameGrid& Board() { return *App().gridManager; }
    // The result points into the profile's list, so it holds only until that list changes. Copy
    // the session before leaving, deleting or replacing anything. Sessions without an identifier
    // are passed over and cannot be found this way.
    const SaveSession* Stored(const std::string& id) {
        for (const SaveSession& s : Profile().levelSessions) {
            if (s.id && *s.id == id)
                return &s;
        }
        return nullptr;
    }
    // The running game after its opening run, saved, its picture taken, its cover gone.
    void SettleGame() {
        ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
        // The opening run of merges comes before the save, so it has to end first. This wait and
        // the two after it are not asserted: one that runs out shows up in the caller's own
        // checks.
        StepUntil([this] { return !Board().CheckingMerges(); });
        // The identifier is read afresh on each poll. The session must be in the profile and the
        // thumbnail flag down in the same frame; either alone could be true while the other work
        // is still going on.
        StepUntil([this] { return Stored(Running().SaveId) && !Running().isSavingThumbnail; });
        StepUntil([this] {
            return eng::fs::FileExists(Save::SaveFile::GetSessionScreenshotPath(Running().SaveId));
        });
        H().AdvanceSeconds(2.2);
    }

    // From the main menu: New, the mode, Start.
    void StartMode(int mode) {
        // Needs the main menu on screen. The mode is the index of the button as well as the number
        // of the preset, and at() throws for a number with no button. The pause between the two
        // clicks lets the new-game screen come in before it is used.
        Click(State<GameMainMenuState>().View()->newButton);
        ASSERT_TRUE(In<GameNewGameState>());
        H().AdvanceSeconds(1.1);
        auto* view = State<GameNewGameState>().View();
        Click(view->gameModesButtons.at(static_cast<std::size_t>(mode)));
        Click(view->startGameButton);
        SettleGame();
    }

    // Places the first queued card on a free tile, as a tap with tap-to-place would.
    void PlaceOne() {
        // Takes the first free tile in the board's own order. Present() gives null for an entry
        // without a tile, and tiles with an item or a quest are passed over.
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (tile && !tile->HasItem() && !tile->HasQuest()) {
                Running().PlaceNextCard(tile->transform().Position());
                // Waits until the merges are over, so that a second call right after this one
                // finds a board at rest. The return below then ends the loop without looking at
                // further tiles, which the merges may have changed.
                StepUntil([this] { return !Board().CheckingMerges(); });
                H().StepFrames(3);
                return;
            }
        }
        ADD_FAILURE() << "no free tile to place on";
    }

    // Back from the running game, through its covering transition.
    void LeaveGame() {
        // Needs the running game on screen. The state changes while the screen is still covered,
        // so the 2.2 s after it are for the cover to go away; a click on the menu before that
        // would come too early.
        Click(Running().View()->backButton);
        ASSERT_TRUE(StepUntil([this] { return In<GameMainMenuState>(); }));
        H().AdvanceSeconds(2.2);
    }

    // A finished game's profile on disk, once the background saves have written it.
    nlohmann::json ProfileOnDisk() {
        // Steps ten frames on every call, so using it as the condition of a wait also moves the
        // game on. A missing file gives a null value and an unreadable or half-written one a
        // discarded value. Neither is an object, so callers ask is_object() before they index.
        H().StepFrames(10);
        auto text = eng::fs::ReadText(Save::ProfilePath());
        if (!text)
            return {};
        std::string body = *text;
        // The file starts with a byte-order mark.
        if (body.rfind("\xEF\xBB\xBF", 0) == 0)
            body.erase(0, 3);
        // The false turns exceptions off: text that is not valid JSON comes back as a discarded
        // value, which a poll can simply try again.
        return nlohmann::json::parse(body, nullptr, false);
    }

    // A stored copy of a real session under another id and date.
    SaveSession CopyOf(const SaveSession& session, const std::string& id, const std::string& date) {
        // Everything but the identifier and the date stays as it was, so the copy is as playable
        // as the original and tests can tell the copies apart by those two alone.
        SaveSession copy = session;
        copy.id = id;
        copy.date = date;
        return copy;
    }

    // The session as a damaged file leaves it: its random state cut short, so it cannot load.
    static SaveSession Damaged(SaveSession session) {
        session.randomState.resize(58);
        return session;
    }

    // From a launch back to the main menu: a game of the first mode, saved and left at once.
    // Gives the session as it was stored.
    SaveSession PlayAndLeaveAGame() {
        // Includes the launch, so a test that starts here has no Launch() of its own. It returns
        // an empty session after a failure; callers follow it with ASSERT_FALSE(HasFailure())
        // before they build on the result.
        Launch();
        StartMode(0);
        const SaveSession* stored = Stored(Running().SaveId);
        if (!stored) {
            ADD_FAILURE() << "the new game was not stored";
            return {};
        }
        // Copied before LeaveGame(), since the pointer looks into the profile's list and must not
        // be trusted once the game has moved on.
        SaveSession session = *stored;
        LeaveGame();
        return session;
    }

    // Counts plays of one kind of effect while `during` runs (a channel that sounds it twice
    // in that time counts once).
    int SoundsOf(Vornhelm::Audio::Enums::AudioClipType type, const std::function<void()>& during) {
        // Works by comparing play counters: it notes each channel's count, runs `during`, then
        // counts the channels whose number changed and whose clip is one of this kind's. Only the
        // clip a channel holds at the end is seen, so a channel that played the effect and then
        // something else is missed. Keep the time inside `during` short.
        auto* audio = Vornhelm::Audio::GameAudioManager::Instance();
        // Stays null if the manager lists no effect of this type, and the reading below uses it
        // without a check. The type must therefore be one of those in sfxAudioSources.
        const Vornhelm::Audio::AudioSFX* record = nullptr;
        for (const auto& sfx : audio->sfxAudioSources) {
            if (sfx.type == type)
                record = &sfx;
        }
        std::map<const eng::AudioSource*, int> seen;
        for (eng::AudioSource* channel : audio->AudioSources())
            seen[channel] = channel->PlayCount();
        int plays = 0;
        auto read = [&] {
            for (eng::AudioSource* channel : audio->AudioSources()) {
                // A channel that was not there at the start gets a fresh entry of 0 here, so its
                // first play counts too.
                int& before = seen[channel];
                if (channel->PlayCount() != before && record->Contains(channel->Clip()))
                    ++plays;
                // Moves the baseline up, so that another reading would count only what was played
                // since this one.
                before = channel->PlayCount();
            }
        };
        during();
        read();
        return plays;
    }

    // Declared before run so that it outlives it: run is destroyed first, while its folder is
    // still there. Relaunch() leaves it alone, which is how a profile and options carry over from
    // one run to the next.
    test::TempDataDir data;
    std::unique_ptr<GameRun> run;
};

// ---- the state table and the views

TEST_F(ScreensTest, TheTableHoldsEveryStateInOrder) {
    Launch();
    std::vector<std::type_index> expected{
        typeid(States::GameMainMenuState),    typeid(States::GameOptionsState),
        typeid(States::GameCreditsGameState), typeid(States::GameNewGameState),
        typeid(States::GameLoadGameState),    typeid(States::GameRunningGameState),
        typeid(States::GameEndState)};
    std::vector<Vornhelm::State::BaseState*> states = App().States().States();
    // Fatal, because the loop below indexes expected by a position in states.
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(std::type_index(typeid(*states[i])), expected[i]) << i;
}

// Goes by the application's own table instead of a list written here, so a state added to the
// table is covered without a change.
TEST_F(ScreensTest, EveryStateEntersWithItsView) {
    Launch();
    for (Vornhelm::State::BaseState* state : App().States().States()) {
        SCOPED_TRACE(typeid(*state).name());
        App().ChangeApplicationState(typeid(*state), true);
        H().StepFrames(2);
        Vornhelm::UI::GameBaseView* view = state->View();
        ASSERT_NE(view, nullptr);
        // Goes against the names: a view marked isOverlay belongs under canvasScreenSpace and the
        // others under canvasOverlay. The menu screens are of the second kind, which is why their
        // paths in these tests start with CanvasOverlay.
        eng::ui::Canvas* canvas = view->isOverlay ? App().canvasScreenSpace : App().canvasOverlay;
        EXPECT_EQ(view->gameObject().Parent(), &canvas->gameObject());
        EXPECT_TRUE(view->gameObject().ActiveSelf());
    }
}

TEST_F(ScreensTest, AFirstViewGoesSecondUnderItsCanvas) {
    Launch();
    App().ChangeApplicationState<States::GameCreditsGameState>(true);
    auto* view = App().GetState<States::GameCreditsGameState>()->View();
    ASSERT_NE(view, nullptr);
    // Sibling indices count from 0, so 1 is the second place.
    EXPECT_EQ(view->gameObject().SiblingIndex(), 1);
}

TEST_F(ScreensTest, MenuButtonsMoveBetweenScreensAndBackComesHome) {
    Launch();
    struct Case {
        const char* button;
        const char* view;
        std::type_index state;
    };
    // The button paths are relative to the menu's Buttons object, and two of them sit one level
    // deeper under More. The views are found by object name as well, so renaming an object in the
    // scene breaks these rows, not only a changed state.
    const Case cases[] = {
        {"More/Options", "GameOptionsView", typeid(States::GameOptionsState)},
        {"More/Credits", "GameCreditsView", typeid(States::GameCreditsGameState)},
        {"New", "GameNewGameView", typeid(States::GameNewGameState)},
        {"Load", "GameLoadGameView", typeid(States::GameLoadGameState)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(H().Object(std::string("CanvasOverlay/GameMainMenuView/SafeArea/Panel/Buttons/") +
                         c.button));
        // Fatal, because the Back button below is looked for under the view of the expected
        // screen.
        ASSERT_EQ(App().CurrentState(), App().GetState(c.state));
        H().AdvanceSeconds(1.2);
        Click(H().Object(std::string("CanvasOverlay/") + c.view + "/SafeArea/Panel/Back"));
        ASSERT_TRUE(In<GameMainMenuState>());
        H().AdvanceSeconds(1.2);
    }
}

TEST_F(ScreensTest, AHiddenScreenIgnoresItsButtonsUntilItShowsAgain) {
    Launch();
    auto* menu = State<GameMainMenuState>().View();
    Click(menu->optionsButton);
    ASSERT_TRUE(In<GameOptionsState>());
    H().AdvanceSeconds(1.2);
    // The menu's buttons are inert (and its view switched off) while another screen shows.
    EXPECT_FALSE(menu->newButton->Interactable());
    Click(H().Object("CanvasOverlay/GameMainMenuView/SafeArea/Panel/Buttons/New"));
    // The click went to the place where New would be. Whatever the options screen has there, the
    // game must not have gone on to the new-game screen.
    EXPECT_TRUE(In<GameOptionsState>());
    Click(State<GameOptionsState>().View()->backButton);
    EXPECT_TRUE(menu->newButton->Interactable());
}

// Each menu screen glides the camera to its own spot and sets that spot's depth of field;
// the credits leave both where the main menu put them.
TEST_F(ScreensTest, EachMenuScreenMovesTheCameraToItsOwnSpotAndCreditsMovesNone) {
    using Utils::Enums::CameraSpots;
    Launch();
    eng::Transform& camera = run->game->Objects().mainCamera->transform();
    Vornhelm::Options::OptionsGlobalVolume* volume = App().optionsGlobalVolume;
    ASSERT_NE(volume->depthOfField, nullptr);
    // The expected pose comes from the database, so moving a camera spot there needs no change
    // here. An assertion that fails inside the lambda leaves the lambda only.
    auto expectAt = [&](CameraSpots spot) {
        Utils::CameraMenuPosition pose;
        ASSERT_TRUE(Utils::CameraManager::TryGetMenuPositionRotation(
            &App().database->cameraMenuPositions, spot, pose));
        EXPECT_LT(glm::length(camera.Position() - pose.position), 0.01f);
        // A quaternion and its negative are the same rotation, hence the absolute value. The dot
        // product is the cosine of half the angle between the two, so the limit of 0.99999 lets
        // through a difference of about half a degree.
        float d = std::fabs(glm::dot(camera.Rotation(), eng::EulerToQuat(pose.rotation)));
        EXPECT_GT(d, 0.99999f);
        EXPECT_FLOAT_EQ(volume->depthOfField->gaussianStart.value, pose.start);
        EXPECT_FLOAT_EQ(volume->depthOfField->gaussianEnd.value, pose.end);
    };
    auto* menu = State<GameMainMenuState>().View();
    {
        SCOPED_TRACE("main menu");
        expectAt(CameraSpots::MainMenu);
    }
    struct Screen {
        const char* name;
        GameButton* button;
        CameraSpots spot;
        // A function and not a pointer, because a view is built when its screen is first entered:
        // when this table is filled, the other screens may have none yet. It is called only after
        // the screen has been opened.
        std::function<GameButton*()> back;
    };
    const Screen screens[] = {
        {"new game", menu->newButton, CameraSpots::NewGame,
         [&] { return State<GameNewGameState>().View()->backButton; }},
        {"load game", menu->loadButton, CameraSpots::LoadGame,
         [&] { return State<GameLoadGameState>().View()->backButton; }},
        {"options", menu->optionsButton, CameraSpots::Options,
         [&] { return State<GameOptionsState>().View()->backButton; }},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        Click(screen.button);
        // The glide takes 0.6 s.
        H().AdvanceSeconds(0.7);
        expectAt(screen.spot);
        Click(screen.back());
        H().AdvanceSeconds(0.7);
        expectAt(CameraSpots::MainMenu);
    }

    SCOPED_TRACE("credits");
    Click(menu->creditsButton);
    ASSERT_TRUE(In<States::GameCreditsGameState>());
    // Longer than the 0.6 s glide, so a camera that had been sent somewhere would have arrived by
    // now and the check below would notice.
    H().AdvanceSeconds(1.0);
    expectAt(CameraSpots::MainMenu);
}

// ---- the main menu

TEST_F(ScreensTest, WithoutASavedGameContinueIsHiddenAndNewIsSelectedFirst) {
    Launch();
    auto* menu = State<GameMainMenuState>().View();
    EXPECT_FALSE(menu->continueButton->gameObject().ActiveSelf());
    EXPECT_EQ(eng::ui::EventSystem::Current()->CurrentSelected(), &menu->newButton->gameObject());
    // Holds the version number itself, so raising the application's version means changing this
    // line as well.
    EXPECT_EQ(menu->applicationVersionLabel->Text(), "Version 0.1.0");
}

TEST_F(ScreensTest, ANewGameOfTheChosenModeIsLeftAndContinuedFromTheMenu) {
    Launch();
    StartMode(2);
    EXPECT_EQ(Running().configFile, UI::Screens::ModePreset(2));
    // Mode 2 has a side of 7, and 7 by 7 makes 49 tiles.
    EXPECT_EQ(Board().Tiles().size(), 49u);
    PlaceOne();
    PlaceOne();
    const std::string id = Running().SaveId;
    ASSERT_NE(Stored(id), nullptr);
    // A copy, taken while the game is still running: the score and the items of the continued game
    // are compared with it after the profile has been through leaving and loading.
    const SaveSession saved = *Stored(id);
    LeaveGame();

    // The menu offers the game and selects Continue first.
    auto* menu = State<GameMainMenuState>().View();
    ASSERT_TRUE(menu->continueButton->gameObject().ActiveSelf());
    EXPECT_EQ(eng::ui::EventSystem::Current()->CurrentSelected(),
              &menu->continueButton->gameObject());
    Click(menu->continueButton);
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    H().StepFrames(2);
    EXPECT_EQ(Running().SaveId, id);
    EXPECT_EQ(Running().View()->scoreElement->totalScore, saved.score);
    // Adds up a condition that is true or false, so each tile with an item adds 1 and a gap or an
    // empty tile adds 0. The total has to match the number of items in the saved session.
    std::size_t items = 0;
    for (const auto& entry : Board().Tiles())
        items += entry.Present() && entry.tile->HasItem();
    EXPECT_EQ(items, saved.items.size());
}

TEST_F(ScreensTest, BackFromAGameBringsTheMenuMusicAndIslandButNotTheAmbienceAgain) {
    Launch();
    auto* audio = Vornhelm::Audio::GameAudioManager::Instance();
    // Kept as a pointer to the manager's record. After a game and the way back, the same address
    // must come out, so the ambience was not exchanged for another one in between.
    const Vornhelm::Audio::AudioAmbience* ambience = audio->CurrentAmbience();
    ASSERT_NE(ambience, nullptr);
    StartMode(0);
    EXPECT_FALSE(App().menuShowcase->ActiveSelf());
    ASSERT_NE(audio->CurrentMusic(), nullptr);
    EXPECT_EQ(audio->CurrentMusic()->type, Vornhelm::Audio::Enums::GameMusicType::Track2);
    LeaveGame();
    EXPECT_TRUE(App().menuShowcase->ActiveSelf());
    EXPECT_EQ(audio->CurrentMusic()->type, Vornhelm::Audio::Enums::GameMusicType::Track1);
    EXPECT_EQ(audio->CurrentAmbience(), ambience);
}

TEST_F(ScreensTest, ContinueTakesTheSessionWithTheLatestDate) {
    const SaveSession real = PlayAndLeaveAGame();
    ASSERT_FALSE(HasFailure());
    // The latest date, 2026/05/17, is in the middle. Taking the first or the last stored session
    // would give another identifier and fail.
    Profile().levelSessions = {
        CopyOf(real, "11111111-1111-4111-8111-111111111111", "2026/03/01 10:00:00"),
        CopyOf(real, "22222222-2222-4222-8222-222222222222", "2026/05/17 08:30:00"),
        CopyOf(real, "33333333-3333-4333-8333-333333333333", "2025/12/31 23:59:59"),
    };
    Click(State<GameMainMenuState>().View()->continueButton);
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    EXPECT_EQ(Running().SaveId, "22222222-2222-4222-8222-222222222222");
}

TEST_F(ScreensTest, StartAndContinueIgnoreFurtherClicksWhileTheirCoverCloses) {
    Launch();
    StartMode(1);
    const std::string first = Running().SaveId;
    LeaveGame();

    auto* menu = State<GameMainMenuState>().View();
    Click(menu->continueButton);
    Click(menu->continueButton);
    // New is clicked as well as Continue, since neither may act while the cover is closing. The
    // clicks take a few frames only, so the menu is still the current state right after them.
    Click(menu->newButton);
    EXPECT_TRUE(In<GameMainMenuState>());
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    EXPECT_EQ(Running().SaveId, first);
    // Time enough for a second start to show, had one of the extra clicks been queued behind the
    // first.
    H().AdvanceSeconds(2.5);
    EXPECT_TRUE(In<GameRunningGameState>());
    LeaveGame();

    // The new-game screen's Start, pressed three times, starts one game.
    Click(menu->newButton);
    H().AdvanceSeconds(1.1);
    auto* newGame = State<GameNewGameState>().View();
    Click(newGame->startGameButton);
    Click(newGame->startGameButton);
    Click(newGame->startGameButton);
    SettleGame();
    H().AdvanceSeconds(2.5);
    EXPECT_TRUE(In<GameRunningGameState>());
    // One session from StartMode(1) at the top and one from the three presses of Start. Each press
    // that got through would have added another.
    EXPECT_EQ(Profile().levelSessions.size(), 2u);
}

TEST_F(ScreensTest, ASecondBackWhileTheGameIsLeftDoesNotHoldTheWayOut) {
    Launch();
    StartMode(0);
    Click(Running().View()->backButton);
    H().AdvanceSeconds(0.5);
    // Escape, then the button again, while the cover closes.
    Input().InjectKey(eng::Key::Escape, true);
    H().StepFrames(1);
    Input().InjectKey(eng::Key::Escape, false);
    H().StepFrames(1);
    Running().OnBack();
    // The first Back's cover (1 s) and hold (1 s) end on time; a restarted one would not.
    H().AdvanceSeconds(1.6);
    // About 2.1 s have passed since the first Back: 0.5 s, the few frames of the key, and 1.6 s.
    // That is past the 2 s the first cover and hold need, but short of the 2.5 s or so that a
    // cover begun again at the second Back would take.
    EXPECT_TRUE(In<GameMainMenuState>());
}

TEST_F(ScreensTest, AStartWhoseScreenChangedMeanwhileStartsNoGameAndUncovers) {
    Launch();
    Click(State<GameMainMenuState>().View()->newButton);
    H().AdvanceSeconds(1.1);
    Click(State<GameNewGameState>().View()->startGameButton);
    // A gamepad's Back, say, while the cover closes.
    State<GameNewGameState>().OnBack();
    ASSERT_TRUE(In<GameMainMenuState>());
    // Well beyond the cover and its hold, so a start that was only late would show here. The
    // checks below want three things: still the menu, no session stored, and the covering object
    // switched off so the menu can be used again.
    H().AdvanceSeconds(5.0);
    EXPECT_TRUE(In<GameMainMenuState>());
    EXPECT_TRUE(Profile().levelSessions.empty());
    EXPECT_FALSE(App().transition->gameObject().ActiveSelf());
}

TEST_F(ScreensTest, ABrokenSessionIsNeitherContinuedNorLoadedButItsSlotCanBeDeleted) {
    // The stored game is replaced by its damaged copy, so the profile holds that one session only.
    // The menu was entered while the session was whole, which is why Continue is still there to be
    // clicked.
    Profile().levelSessions = {Damaged(PlayAndLeaveAGame())};
    ASSERT_FALSE(HasFailure());

    Click(State<GameMainMenuState>().View()->continueButton);
    H().AdvanceSeconds(3.0);
    EXPECT_TRUE(In<GameMainMenuState>());
    EXPECT_FALSE(App().transition->gameObject().ActiveSelf());

    Click(State<GameMainMenuState>().View()->loadButton);
    H().AdvanceSeconds(1.1);
    auto* load = State<GameLoadGameState>().View();
    // A session that cannot load still gets a slot. Otherwise the player would have no way to
    // delete it.
    ASSERT_EQ(load->saveFileElements.size(), 1u);
    Click(load->saveFileElements[0]->slotButton);
    H().AdvanceSeconds(3.0);
    EXPECT_TRUE(In<GameLoadGameState>());

    Click(load->saveFileElements[0]->removeButton);
    ASSERT_TRUE(load->deletePopup->ActiveSelf());
    Click(load->deleteButton);
    EXPECT_TRUE(Profile().levelSessions.empty());
    EXPECT_FALSE(load->deletePopup->ActiveSelf());
}

// The text on the message banner while it shows, else empty.
std::string BannerText(Vornhelm::Managers::GameApplication& app) {
    // A banner that is missing or not showing gives the empty text, so comparing with "" means
    // that nothing is being told. Callers look at it on the frame they care about, because the
    // banner goes away by itself.
    Vornhelm::Message::MessagingSystem* messages = app.messagingSystem;
    if (!messages || !messages->IsShowing() || !messages->message)
        return {};
    return messages->message->messageLabel->Text();
}

TEST_F(ScreensTest, ContinueSkipsADamagedLatestGameForTheLatestPlayableOneAndSaysSo) {
    const SaveSession real = PlayAndLeaveAGame();
    ASSERT_FALSE(HasFailure());
    // The damaged session has the latest date. Of the two whole ones 2026/03/01 beats 2025/12/31,
    // so Continue has to open the first entry.
    Profile().levelSessions = {
        CopyOf(real, "11111111-1111-4111-8111-111111111111", "2026/03/01 10:00:00"),
        Damaged(CopyOf(real, "22222222-2222-4222-8222-222222222222", "2026/05/17 08:30:00")),
        CopyOf(real, "33333333-3333-4333-8333-333333333333", "2025/12/31 23:59:59"),
    };
    // The menu is entered again, as after a launch on this profile.
    Click(State<GameMainMenuState>().View()->optionsButton);
    H().AdvanceSeconds(1.2);
    Click(State<GameOptionsState>().View()->backButton);
    H().AdvanceSeconds(0.6);
    auto* menu = State<GameMainMenuState>().View();
    EXPECT_TRUE(menu->continueButton->gameObject().ActiveSelf());
    // Looked up in the string table, as the game does it, so the comparison holds whatever the
    // wording or the language is.
    const std::string refused = Localizer::GetLocalizedText("Screens", "SessionRefused");
    EXPECT_EQ(BannerText(App()), refused);

    Click(menu->continueButton);
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    EXPECT_EQ(Running().SaveId, "11111111-1111-4111-8111-111111111111");
}

TEST_F(ScreensTest, WithOnlyDamagedGamesContinueIsHiddenAndTheBannerTellsOnce) {
    Profile().levelSessions = {Damaged(PlayAndLeaveAGame())};
    ASSERT_FALSE(HasFailure());
    const std::string refused = Localizer::GetLocalizedText("Screens", "SessionRefused");
    auto* menu = State<GameMainMenuState>().View();

    // Continue was offered when the menu came; pressed now, it finds nothing to continue.
    Click(menu->continueButton);
    H().AdvanceSeconds(0.5);
    EXPECT_TRUE(In<GameMainMenuState>());
    // The failed attempt also takes the button away and moves the selection on to New, so a
    // keyboard or gamepad is not left on a button that has gone.
    EXPECT_FALSE(menu->continueButton->gameObject().ActiveSelf());
    EXPECT_EQ(eng::ui::EventSystem::Current()->CurrentSelected(), &menu->newButton->gameObject());
    EXPECT_EQ(BannerText(App()), refused);
    // Long enough for the banner to run out, so any text found after this would be a new message.
    H().AdvanceSeconds(8.0);
    EXPECT_EQ(BannerText(App()), "");

    // Coming back to the menu keeps Continue hidden and does not tell again.
    Click(menu->optionsButton);
    H().AdvanceSeconds(1.2);
    Click(State<GameOptionsState>().View()->backButton);
    H().AdvanceSeconds(0.6);
    EXPECT_FALSE(menu->continueButton->gameObject().ActiveSelf());
    EXPECT_EQ(BannerText(App()), "");

    // A slot of the damaged game, chosen on the load screen, is refused with the banner.
    Click(menu->loadButton);
    H().AdvanceSeconds(1.1);
    auto* load = State<GameLoadGameState>().View();
    ASSERT_EQ(load->saveFileElements.size(), 1u);
    Click(load->saveFileElements[0]->slotButton);
    H().AdvanceSeconds(0.6);
    EXPECT_TRUE(In<GameLoadGameState>());
    // Here the banner does come again. The menu tells about damaged games once, but a slot the
    // player picks is answered each time it is refused in this test.
    EXPECT_EQ(BannerText(App()), refused);
}

TEST_F(ScreensTest, WithoutACommunityAddressItsButtonIsHiddenAndTheMenuClosesUp) {
    Launch();
    auto* menu = State<GameMainMenuState>().View();
    // The rest relies on the game starting with no address, so this is checked first. An address
    // set by default would make the hidden-button check meaningless.
    ASSERT_TRUE(App().externalLinks.communityInvite.empty());
    EXPECT_FALSE(menu->discordButton->gameObject().ActiveSelf());
    // The column's shown buttons sit centred in it, without the link's gap at the bottom.
    auto edges = [&] {
        // Starts beyond any real position so that the first shown button replaces both. World y
        // grows upwards, so the top is the greatest value and the bottom the smallest. Continue is
        // not in the list: no game was saved here, so it is hidden.
        float top = -1e9f;
        float bottom = 1e9f;
        for (GameButton* b :
             {menu->newButton, menu->loadButton, menu->optionsButton, menu->discordButton}) {
            if (!b->gameObject().ActiveInHierarchy())
                continue;
            eng::ui::RectTransform* rect = eng::ui::RectOf(b->gameObject());
            eng::Vec3 c = rect->WorldCenter();
            top = std::max(top, c.y + rect->Size().y * 0.5f);
            bottom = std::min(bottom, c.y - rect->Size().y * 0.5f);
        }
        eng::Vec3 column = eng::ui::RectOf(*menu->newButton->gameObject().Parent())->WorldCenter();
        // Gives the distance from the column's centre up to the top edge and down to the bottom
        // edge. With the centre at 300 and buttons from 200 to 400 that is 100 and 100, so
        // centred. Had the column kept 60 free for a hidden button at the bottom, the buttons
        // would reach from 260 to 400 and the pair would be 100 and 40.
        return std::pair{top - column.y, column.y - bottom};
    };
    auto [above, below] = edges();
    EXPECT_NEAR(above, below, 1.0f);

    // With an address set, the next visit of the menu shows the button again.
    App().externalLinks.communityInvite = "https://chat.example/invite/marrowfen";
    // The menu has to be left and entered again, as the address is looked at when the menu comes,
    // not while it shows.
    Click(menu->optionsButton);
    H().AdvanceSeconds(1.2);
    Click(State<GameOptionsState>().View()->backButton);
    H().AdvanceSeconds(0.6);
    EXPECT_TRUE(menu->discordButton->gameObject().ActiveSelf());
    std::tie(above, below) = edges();
    EXPECT_NEAR(above, below, 1.0f);
}

// Takes away the game's right to write into its data folder, as a read-only or full disk
// would. A process that may write anyway (run by the super-user) finds a file in the
// folder's place instead, which no write gets past either.
void MakeUnwritable(const std::filesystem::path& folder) {
    // Replaces the folder's whole set of permissions, so the right to write is gone for everybody
    // while the game can still read and list it.
    std::filesystem::permissions(
        folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Asks by trying: if this write fails, the permissions do their work and nothing more is
    // needed.
    const std::filesystem::path probe = folder / "probe";
    if (!eng::fs::WriteText(probe.string(), "x"))
        return;
    // The rights come back first, since removing the folder's contents needs them. Everything
    // stored in it so far is lost with it, so call this only where the profile in memory is all
    // that matters.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(eng::fs::WriteText(folder.string(), "not a folder"));
}

TEST_F(ScreensTest, SavesIntoAFolderThatCannotBeWrittenTellThePlayerOnceARun) {
    Launch();
    // After the launch, so that starting up still finds an ordinary folder and the saves of the
    // game below are the first ones to fail here.
    MakeUnwritable(data.path());
    const std::string told =
        eng::Format(Localizer::GetLocalizedText("Screens", "SaveFailed"), eng::fs::DataFolder());
    std::string shown;

    // A new game's opening merge run saves it, and that save fails.
    Click(State<GameMainMenuState>().View()->newButton);
    H().AdvanceSeconds(1.1);
    Click(State<GameNewGameState>().View()->startGameButton);
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    EXPECT_TRUE(StepUntil([&] {
        // Kept in the same frame that ends the wait. Reading the banner again later could find it
        // already gone.
        shown = BannerText(App());
        return !shown.empty();
    }));
    EXPECT_EQ(shown, told);
    EXPECT_NE(shown.find(eng::fs::DataFolder()), std::string::npos);
    H().AdvanceSeconds(9.0);
    EXPECT_EQ(BannerText(App()), "");

    // Every later save fails too; the player has been told.
    const std::string id = Running().SaveId;
    PlaceOne();
    PlaceOne();
    // Looks at every frame instead of once at the end, because a banner that came and went in
    // between would otherwise be missed. The queue is checked afterwards for a message still
    // waiting its turn.
    for (int frame = 0; frame < 120; ++frame) {
        H().StepFrames(1);
        EXPECT_EQ(BannerText(App()), "") << "frame " << frame;
    }
    EXPECT_TRUE(App().messagingSystem->MessagesQueue().empty());
    // Nothing of the game in memory is lost meanwhile.
    EXPECT_NE(Stored(id), nullptr);
    // Gives the rights back so that the temporary folder can be cleared away. The error code keeps
    // this from throwing if it fails.
    std::error_code ec;
    std::filesystem::permissions(data.path(), std::filesystem::perms::owner_all, ec);
}

// ---- the new-game screen

TEST_F(ScreensTest, TheNewGameScreenOpensOnEndlessThenOnTheModeChosenLast) {
    Launch();
    // Stored before the screen is first opened, and under mode 2 only. Endless must therefore show
    // 0 and Classic 7 show 4321, which proves the label follows the chosen mode.
    Profile().scoresData.Set(2, 4321);
    auto* menu = State<GameMainMenuState>().View();
    Click(menu->newButton);
    H().AdvanceSeconds(1.1);
    // The reference stays good across the visits below, since the application keeps its states
    // when it changes between them. That is also how the chosen mode is remembered.
    auto& state = State<GameNewGameState>();
    auto* view = state.View();
    EXPECT_EQ(state.selectedMode, 0);
    EXPECT_EQ(view->gameModeDescriptionLabel->Text(),
              Localizer::GetLocalizedText("Game", "EndlessDescription"));
    EXPECT_EQ(view->highscoreAmountLabel->Text(), "0");
    EXPECT_TRUE(view->gameModesButtons[0]->IsSelected());

    Click(view->gameModesButtons[2]);
    EXPECT_EQ(state.config, UI::Screens::ModePreset(2));
    EXPECT_EQ(view->gameModeDescriptionLabel->Text(),
              Localizer::GetLocalizedText("Game", "Classic7Description"));
    EXPECT_EQ(view->highscoreAmountLabel->Text(), "4321");
    H().AdvanceSeconds(0.5);
    EXPECT_TRUE(view->gameModesButtons[2]->IsSelected());
    EXPECT_FALSE(view->gameModesButtons[0]->IsSelected());

    Click(view->backButton);
    H().AdvanceSeconds(1.1);
    Click(menu->newButton);
    // Checked straight after the click, with no time for a fade: the mode of the last visit has to
    // be in place as the screen opens.
    EXPECT_EQ(state.selectedMode, 2);
    EXPECT_EQ(view->gameModeDescriptionLabel->Text(),
              Localizer::GetLocalizedText("Game", "Classic7Description"));
}

TEST_F(ScreensTest, EveryModeStartsWithItsPresetAndOnlyEndlessHasQuests) {
    Launch();
    struct Case {
        int mode;
        int side;
        bool quests;
    };
    // Mode, side of the square board, quests. Modes 1 and 3 have the same side, so the comparison
    // of gameMode is what tells them apart.
    for (const Case& c :
         {Case{0, 4, true}, Case{1, 5, false}, Case{2, 7, false}, Case{3, 5, false}}) {
        SCOPED_TRACE(c.mode);
        StartMode(c.mode);
        const Save::Structs::GameConfig& config = Running().configFile;
        EXPECT_EQ(config.gameMode, c.mode);
        EXPECT_EQ(config.gridX, c.side);
        EXPECT_EQ(config.gridY, c.side);
        EXPECT_EQ(config.hasQuests, c.quests);
        // The starting amounts, 1, 2, 1 and 0, are the same for all four modes. A change to them
        // has to be made here too, and EndByThePrompt() depends on there being a Delete left.
        auto& bar = *Running().View()->powerUps;
        EXPECT_EQ(bar.movePowerUp->amount, 1);
        EXPECT_EQ(bar.deletePowerUp->amount, 2);
        EXPECT_EQ(bar.levelUpPowerUp->amount, 1);
        EXPECT_EQ(bar.mergePowerUp->amount, 0);
        // The stored session must carry the same settings as the running game, or continuing it
        // later would bring up another kind of board.
        EXPECT_EQ(Stored(Running().SaveId)->config, config);
        LeaveGame();
    }
}

TEST_F(ScreensTest, ReleasingThePointerElsewhereKeepsTheChosenModeMarked) {
    Launch();
    Click(State<GameMainMenuState>().View()->newButton);
    H().AdvanceSeconds(1.1);
    auto* view = State<GameNewGameState>().View();
    Click(view->gameModesButtons[1]);
    // A press on Start that slides off it before letting go starts nothing.
    Input().InjectMouseMove(CentreOf(view->startGameButton->gameObject()));
    H().StepFrames(1);
    // Pressed on Start, moved to the description while held, and released there. With a frame
    // between the steps the interface sees the pointer leave the button before it comes up.
    Input().InjectMouseButton(eng::MouseButton::Left, true);
    H().StepFrames(1);
    Input().InjectMouseMove(CentreOf(view->gameModeDescriptionLabel->gameObject()));
    H().StepFrames(1);
    Input().InjectMouseButton(eng::MouseButton::Left, false);
    H().AdvanceSeconds(0.5);
    EXPECT_TRUE(In<GameNewGameState>());
    EXPECT_EQ(eng::ui::EventSystem::Current()->CurrentSelected(),
              &view->gameModesButtons[1]->gameObject());
    EXPECT_TRUE(view->gameModesButtons[1]->IsSelected());
    EXPECT_FALSE(view->startGameButton->IsSelected());
}

// ---- saved games

class SavedGamesTest : public ScreensTest {
protected:
    // Three stored games copied from a real one, not in date order, the middle one without
    // a picture of its own.
    void MakeThree() {
        real = PlayAndLeaveAGame();
        ASSERT_FALSE(HasFailure());
        // The first and the third keep the settings of the real game, mode 0. Only the second is
        // given another preset, so that its label and its board can be told from the others.
        SaveSession a = CopyOf(real, "aaaaaaaa-0000-4000-8000-000000000001", "2026/02/02 12:00:00");
        SaveSession b = CopyOf(real, "bbbbbbbb-0000-4000-8000-000000000002", "2026/09/09 09:09:09");
        SaveSession c = CopyOf(real, "cccccccc-0000-4000-8000-000000000003", "2026/01/01 01:01:01");
        b.config = UI::Screens::ModePreset(2);
        Profile().levelSessions = {a, b, c};
        // The pictures must be on disk before the load screen is opened below, because the slots
        // take them when the list is built. The second game is left out on purpose and has to show
        // the default.
        auto picture = eng::fs::ReadBytes(Save::SaveFile::GetSessionScreenshotPath(*real.id));
        ASSERT_TRUE(picture);
        for (const SaveSession* s : {&a, &c}) {
            ASSERT_TRUE(
                eng::fs::WriteBytes(Save::SaveFile::GetSessionScreenshotPath(*s->id), *picture));
        }
        Click(State<GameMainMenuState>().View()->loadButton);
        H().AdvanceSeconds(1.1);
        view = State<GameLoadGameState>().View();
    }

    SaveSession real;
    UI::Screens::GameLoadGameView* view = nullptr;
};

TEST_F(SavedGamesTest, SlotsFollowTheStoredOrderWithIdDateModeAndPicture) {
    MakeThree();
    ASSERT_EQ(view->saveFileElements.size(), 3u);
    const char* ids[] = {"aaaaaaaa-0000-4000-8000-000000000001",
                         "bbbbbbbb-0000-4000-8000-000000000002",
                         "cccccccc-0000-4000-8000-000000000003"};
    for (std::size_t i = 0; i < 3; ++i) {
        UI::Elements::SaveFileElement& slot = *view->saveFileElements[i];
        SCOPED_TRACE(ids[i]);
        EXPECT_EQ(slot.titleLabel->Text(), ids[i]);
        EXPECT_EQ(slot.saveId, ids[i]);
        EXPECT_EQ(slot.dateLabel->Text(), *Profile().levelSessions[i].date);
        EXPECT_EQ(slot.Session().id, Profile().levelSessions[i].id);
        const bool ownPicture = i != 1;
        // Compares two yes-or-no answers: the sprite differs from the default exactly where the
        // game has a picture of its own, which is everywhere but at index 1.
        EXPECT_EQ(slot.sessionImage->GetSprite() != slot.defaultSprite, ownPicture);
        EXPECT_NE(slot.sessionImage->GetSprite(), nullptr);
    }
    EXPECT_EQ(view->saveFileElements[0]->modeLabel->Text(),
              Localizer::GetLocalizedText("Game", "Endless"));
    EXPECT_EQ(view->saveFileElements[1]->modeLabel->Text(),
              Localizer::GetLocalizedText("Game", "Classic7"));
    EXPECT_FALSE(view->emptyNotice->ActiveSelf());
}

TEST_F(SavedGamesTest, DeletingAsksFirstThenRemovesTheGameSavesAndDeletesItsPicture) {
    MakeThree();
    const std::string id = "cccccccc-0000-4000-8000-000000000003";
    const std::string picture = Save::SaveFile::GetSessionScreenshotPath(id);
    ASSERT_TRUE(eng::fs::FileExists(picture));

    Click(view->saveFileElements[2]->removeButton);
    EXPECT_TRUE(view->deletePopup->ActiveSelf());
    Click(view->cancelButton);
    EXPECT_FALSE(view->deletePopup->ActiveSelf());
    EXPECT_EQ(Profile().levelSessions.size(), 3u);
    EXPECT_TRUE(eng::fs::FileExists(picture));

    Click(view->saveFileElements[2]->removeButton);
    Click(view->deleteButton);
    ASSERT_EQ(Profile().levelSessions.size(), 2u);
    EXPECT_EQ(Stored(id), nullptr);
    ASSERT_EQ(view->saveFileElements.size(), 2u);
    // With the last game gone, the other two slots keep their places, so the second game is still
    // at index 1.
    EXPECT_EQ(view->saveFileElements[1]->saveId, "bbbbbbbb-0000-4000-8000-000000000002");
    EXPECT_FALSE(eng::fs::FileExists(picture));
    // The save after the delete is written in the background.
    StepUntil([this] {
        nlohmann::json d = ProfileOnDisk();
        // The order of the two halves matters. While the file is missing or half written the value
        // is no object, and indexing it by name could not work.
        return d.is_object() && d["levelSessions"].size() == 2;
    });
    nlohmann::json disk = ProfileOnDisk();
    ASSERT_TRUE(disk.is_object());
    // A set, since only the identifiers that are left matter here and not their order in the file.
    std::set<std::string> onDisk;
    for (const auto& s : disk["levelSessions"])
        onDisk.insert(s["id"].get<std::string>());
    EXPECT_EQ(onDisk, (std::set<std::string>{"aaaaaaaa-0000-4000-8000-000000000001",
                                             "bbbbbbbb-0000-4000-8000-000000000002"}));
}

TEST_F(SavedGamesTest, AGameWithoutAnIdentifierCanStillBeDeleted) {
    MakeThree();
    SaveSession unnamed = real;
    unnamed.id.reset();
    unnamed.date = "2026/04/04 04:04:04";
    Profile().levelSessions.push_back(unnamed);
    // The screen is already open, and its slots were made on entry. Without this call the added
    // session would have no slot.
    State<GameLoadGameState>().ResetSaveSlots();
    ASSERT_EQ(view->saveFileElements.size(), 4u);
    // The fourth slot lies below the list's end: scroll down to it.
    auto* scroll = view->content->Parent()->GetComponent<eng::ui::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // A frame for the layout to take in the new slot. Scrolling before that would go to the end of
    // the shorter list.
    H().StepFrames(1);
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    H().StepFrames(1);
    // Without an identifier it shows the default picture and nothing to release.
    EXPECT_EQ(view->saveFileElements[3]->sessionImage->GetSprite(),
              view->saveFileElements[3]->defaultSprite);
    Click(view->saveFileElements[3]->removeButton);
    Click(view->deleteButton);
    // The count alone would not tell which game went. The loop after it shows that each one left
    // has an identifier, so it was the unnamed one.
    ASSERT_EQ(Profile().levelSessions.size(), 3u);
    for (const SaveSession& s : Profile().levelSessions)
        EXPECT_TRUE(s.id.has_value());
}

TEST_F(SavedGamesTest, ThePopupOutlivesAVisitAndDeleteThenOnlyRebuildsTheList) {
    MakeThree();
    Click(view->saveFileElements[0]->removeButton);
    ASSERT_TRUE(view->deletePopup->ActiveSelf());
    // Called directly instead of clicking Back, since the popup is still open over the screen.
    State<GameLoadGameState>().OnBack();
    H().AdvanceSeconds(1.1);
    Click(State<GameMainMenuState>().View()->loadButton);
    H().AdvanceSeconds(1.1);
    EXPECT_TRUE(view->deletePopup->ActiveSelf());
    // The slot it asked about went with the rebuild on entry: nothing is removed.
    Click(view->deleteButton);
    EXPECT_FALSE(view->deletePopup->ActiveSelf());
    EXPECT_EQ(Profile().levelSessions.size(), 3u);
    EXPECT_EQ(view->saveFileElements.size(), 3u);
}

TEST_F(SavedGamesTest, ASlotContinuesItsOwnGame) {
    MakeThree();
    Click(view->saveFileElements[1]->slotButton);
    ASSERT_TRUE(StepUntil([this] { return In<GameRunningGameState>(); }));
    H().StepFrames(2);
    // The identifier and the preset are both checked: the second game is the only one of the three
    // with preset 2, so a slot that opened a neighbour's session would fail on either.
    EXPECT_EQ(Running().SaveId, "bbbbbbbb-0000-4000-8000-000000000002");
    EXPECT_EQ(Running().configFile, UI::Screens::ModePreset(2));
}

TEST_F(ScreensTest, WithoutSavedGamesTheListIsEmptyAndSaysSo) {
    Launch();
    Click(State<GameMainMenuState>().View()->loadButton);
    H().AdvanceSeconds(1.1);
    auto* view = State<GameLoadGameState>().View();
    EXPECT_TRUE(view->saveFileElements.empty());
    EXPECT_TRUE(view->emptyNotice->ActiveSelf());
}

// ---- the end of a game

class EndOfGameTest : public ScreensTest {
protected:
    // Fills every free tile with obstacles that cannot merge (tiers alternate like a
    // chessboard), so the next space check finds the board full.
    void FillBoard() {
        // Tiles that already hold an item are kept. Unlike PlaceOne(), quest tiles are filled too,
        // because one tile left free would mean there is still space.
        const auto& obstacles = App().database->obstacleItems;
        for (const auto& entry : Board().Tiles()) {
            Grid::GameGridTile* tile = entry.Present();
            if (!tile || tile->HasItem())
                continue;
            // The sum of the coordinates, odd or even, picks the tier: (0,0) gives 0, (1,0) and
            // (0,1) give 1, and (1,1) gives 0 again. Two tiles that share a side never get the
            // same tier.
            int tier = (entry.key.x + entry.key.y) % 2;
            auto* item =
                obstacles.at(static_cast<std::size_t>(tier)).Instantiate(&tile->gameObject());
            tile->SetItem(item, false);
        }
        H().StepFrames(1);
    }
    // The prompt offers the end while a Delete is left; its button ends the game.
    void EndByThePrompt() {
        // Needs a running game with at least one Delete left, as a new game has. The space check
        // is called by hand, since the board was filled without placing a card.
        FillBoard();
        Running().CheckSpace();
        auto* prompt = Running().View()->endGamePrompt;
        ASSERT_TRUE(prompt->gameObject().ActiveSelf());
        H().AdvanceSeconds(1.0);
        Click(prompt->endgameButton);
        ASSERT_TRUE(In<GameEndState>());
    }
    UI::Screens::GameEndView& View() { return *State<GameEndState>().View(); }
};

TEST_F(EndOfGameTest, AFinishedGameCountsUpStoresItsBestAndGoesFromTheSavedGames) {
    Launch();
    StartMode(1);
    PlaceOne();
    const std::string id = Running().SaveId;
    const std::string picture = Save::SaveFile::GetSessionScreenshotPath(id);
    ASSERT_TRUE(eng::fs::FileExists(picture));
    const std::int64_t score = Running().View()->scoreElement->totalScore;
    // A score of 0 would make the count and the stored best look right without anything having
    // happened, so the placed card must have earned something.
    ASSERT_GT(score, 0);

    int loops = 0;
    int ends = 0;
    using Vornhelm::Audio::Enums::AudioClipType;
    loops = SoundsOf(AudioClipType::CountLoop, [&] {
        // Runs inside the measured time so that the loop sound is caught wherever it falls. After
        // 0.9 s the label still shows 0, and the further 0.3 s go past the one second of waiting,
        // after which the count rises.
        EndByThePrompt();
        EXPECT_EQ(View().previousHighscoreLabel->Text(), "0");
        EXPECT_EQ(View().highscoreLabel->Text(), "0");
        H().AdvanceSeconds(0.9);
        EXPECT_EQ(View().highscoreLabel->Text(), "0");
        H().AdvanceSeconds(0.3);
    });
    // A separate measurement with its own baseline. It begins a little over 1.2 s into the count
    // and lasts 2 s, so it takes in the landing on the score.
    ends = SoundsOf(AudioClipType::CountEnd, [&] { H().AdvanceSeconds(2.0); });
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(View().highscoreLabel->Text(), std::to_string(score));

    // Closed in the profile at once: gone from the list, its picture deleted, the best kept.
    EXPECT_EQ(Stored(id), nullptr);
    EXPECT_FALSE(eng::fs::FileExists(picture));
    EXPECT_EQ(Profile().scoresData.GetOrZero(1), score);
    // The end's save is written in the background.
    StepUntil([this] {
        nlohmann::json d = ProfileOnDisk();
        return d.is_object() && d["levelSessions"].empty();
    });
    nlohmann::json disk = ProfileOnDisk();
    ASSERT_TRUE(disk.is_object());
    EXPECT_TRUE(disk["levelSessions"].empty());
    // The file keys the best scores by the mode's number written as text, so mode 1 is found under
    // "1".
    EXPECT_EQ(disk["scoresData"]["1"].get<std::int64_t>(), score);

    Click(View().returnToMenuButton);
    ASSERT_TRUE(In<GameMainMenuState>());
    EXPECT_FALSE(State<GameMainMenuState>().View()->continueButton->gameObject().ActiveSelf());
}

TEST_F(EndOfGameTest, RestartBeginsANewGameWithTheSameSettings) {
    Launch();
    StartMode(2);
    const std::string finished = Running().SaveId;
    EndByThePrompt();
    H().AdvanceSeconds(1.0);
    Click(View().restartButton);
    // The second press falls while the first one's cover is closing and must not begin another
    // game. The count of one session below checks that, and also that the finished game is no
    // longer stored.
    Click(View().restartButton);
    SettleGame();
    EXPECT_NE(Running().SaveId, finished);
    EXPECT_EQ(Running().configFile, UI::Screens::ModePreset(2));
    EXPECT_EQ(Board().Tiles().size(), 49u);
    EXPECT_EQ(Profile().levelSessions.size(), 1u);
}

TEST_F(EndOfGameTest, TheBestScoreOnlyEverRises) {
    Launch();
    struct Case {
        bool hadBest;
        std::int64_t before;
        std::int64_t score;
        std::int64_t after;
        const char* previousShown;
    };
    const Case cases[] = {
        {false, 0, 120, 120, "0"},
        {true, 50, 120, 120, "50"},
        {true, 120, 120, 120, "120"},
        {true, 500, 120, 500, "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Profile().scoresData.clear();
        if (c.hadBest)
            Profile().scoresData.Set(3, c.before);
        // No game is played here. The end screen takes the mode from the running state's settings,
        // so setting them by hand is enough to choose which best score is compared.
        Running().configFile = UI::Screens::ModePreset(3);
        App().ChangeApplicationState<GameEndState>();
        State<GameEndState>().SetScore(c.score);
        EXPECT_EQ(View().previousHighscoreLabel->Text(), c.previousShown);
        // The stored best becomes the greater of the two: 50 and 120 give 120, while 500 and 120
        // leave 500. The label checked above shows the value from before this game, so it has to
        // be read before the best is raised.
        EXPECT_EQ(Profile().scoresData.GetOrZero(3), c.after);
        App().ChangeApplicationState<GameMainMenuState>();
        H().StepFrames(2);
    }
}

TEST_F(EndOfGameTest, TheCountEndsOnTheExactScoreBeyondWhatAFloatHolds) {
    Launch();
    // A float of this size moves in steps of 8192, so the nearest one to this score is
    // 123456790528. A count that went through float would end 1516 too high.
    const std::int64_t score = 123'456'789'012;
    App().ChangeApplicationState<GameEndState>();
    State<GameEndState>().SetScore(score);
    std::int64_t last = 0;
    bool rose = false;
    for (int i = 0; i < 200; ++i) {
        H().StepFrames(1);
        // The label must hold nothing but the number: stoll throws if the text does not begin with
        // one, and would stop early at a separator.
        std::int64_t shown = std::stoll(View().highscoreLabel->Text());
        EXPECT_GE(shown, last);
        // Wants at least one value strictly between 0 and the score. Without it, a label that
        // jumped straight from 0 to the end would pass the check that it does not fall.
        rose = rose || (shown > 0 && shown < score);
        last = shown;
    }
    EXPECT_TRUE(rose);
    EXPECT_EQ(View().highscoreLabel->Text(), "123456789012");
}

// The count holds 0 for a second, and its loop sound comes as it starts to rise (at 1.0 s,
// not with the screen), its end sound as it lands on the score.
TEST_F(EndOfGameTest, TheCountSoundsWhenItRisesAfterItsSecondOfWaiting) {
    Launch();
    using Vornhelm::Audio::Enums::AudioClipType;
    App().ChangeApplicationState<GameEndState>();
    int loops = SoundsOf(AudioClipType::CountLoop, [&] {
        // The count starts with SetScore and not with the change of state, so all the times in
        // this test run from here.
        State<GameEndState>().SetScore(500);
        H().AdvanceSeconds(0.95);
    });
    EXPECT_EQ(loops, 0) << "nothing sounds while the count waits";
    EXPECT_EQ(View().highscoreLabel->Text(), "0");
    // Goes from 0.95 s to 1.05 s, so the start of the rise at 1.0 s falls inside this short
    // measurement.
    loops = SoundsOf(AudioClipType::CountLoop, [&] { H().AdvanceSeconds(0.1); });
    EXPECT_EQ(loops, 1);
    EXPECT_NE(View().highscoreLabel->Text(), "500");
    // Up to 2.8 s, with the count still running. The next 0.15 s reach 2.95 s, so the landing has
    // to fall between those two times. A change to the length of the count means changing both.
    int ends = SoundsOf(AudioClipType::CountEnd, [&] { H().AdvanceSeconds(1.75); });
    EXPECT_EQ(ends, 0) << "still counting at 2.8 s";
    ends = SoundsOf(AudioClipType::CountEnd, [&] { H().AdvanceSeconds(0.15); });
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(View().highscoreLabel->Text(), "500");
}

TEST_F(EndOfGameTest, SignedInTheScoreGoesToTheModesLeaderboardAndItsButtonOpensIt) {
    Launch();
    FakeLeaderboards service;
    State<GameEndState>().leaderboards = &service;
    struct Case {
        int mode;
        const char* key;
    };
    for (const Case& c :
         {Case{0, "endless"}, Case{1, "classic5"}, Case{2, "classic7"}, Case{3, ""}}) {
        SCOPED_TRACE(c.mode);
        // Emptied for each mode, so the single report expected below is this mode's own and not
        // one left from the round before.
        service.reported.clear();
        service.opened.clear();
        Running().configFile = UI::Screens::ModePreset(c.mode);
        App().ChangeApplicationState<GameEndState>();
        State<GameEndState>().SetScore(77);
        H().AdvanceSeconds(1.1);
        ASSERT_TRUE(View().leaderboardButton->gameObject().ActiveSelf());
        ASSERT_EQ(service.reported.size(), 1u);
        EXPECT_EQ(service.reported[0], std::make_pair(std::string(c.key), std::int64_t{77}));
        Click(View().leaderboardButton);
        EXPECT_EQ(service.opened, std::vector<std::string>{c.key});
        App().ChangeApplicationState<GameMainMenuState>();
        H().StepFrames(2);
    }

    service.signedIn = false;
    service.reported.clear();
    service.opened.clear();
    App().ChangeApplicationState<GameEndState>();
    State<GameEndState>().SetScore(88);
    EXPECT_FALSE(View().leaderboardButton->gameObject().ActiveSelf());
    EXPECT_TRUE(service.reported.empty());
    // Called directly, since the hidden button cannot be clicked. The handler itself must hold
    // back when nobody is signed in.
    State<GameEndState>().OnLeaderboard();
    EXPECT_TRUE(service.opened.empty());
    // The state holds a plain pointer to the service above, which ends with this test body, while
    // the game lives on until the fixture is destroyed. Without this line the pointer would dangle
    // in between.
    State<GameEndState>().leaderboards = nullptr;
}

// ---- options

class OptionsScreenTest : public ScreensTest {
protected:
    // Needs the main menu on screen. It sets view, so it must be called again after a relaunch
    // before view or Widget() is used.
    void Open() {
        Click(State<GameMainMenuState>().View()->optionsButton);
        ASSERT_TRUE(In<GameOptionsState>());
        H().AdvanceSeconds(1.1);
        view = State<GameOptionsState>().View();
    }
    Vornhelm::Options::OptionsElement* Widget(OptionsType type) {
        // Looks through the four lists whatever tab is shown, so a widget on a hidden tab is found
        // as well. The language entries are left out: there are several of them, one for each
        // language, and the type alone would not tell them apart. Gives null if no widget has the
        // type.
        for (const auto* list :
             {&view->audioSettings, &view->videoSettings, &view->gameSettings, &view->uiSettings}) {
            for (auto* widget : *list) {
                if (widget->optionsType == type)
                    return widget;
            }
        }
        return nullptr;
    }
    UI::Screens::GameOptionsView* view = nullptr;
};

TEST_F(OptionsScreenTest, TheFirstVisitShowsTheFirstTabAndALaterOneTheTabChosenLast) {
    Launch();
    Open();
    // A tab and its button belong together by index, so the two lists must be of one length.
    ASSERT_EQ(view->tabs.size(), view->tabButtons.size());
    auto shown = [&] {
        std::vector<bool> out;
        for (eng::SceneObject* tab : view->tabs)
            out.push_back(tab->ActiveSelf());
        return out;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(view->tabButtons[0]->IsSelected());

    Click(view->tabButtons[2]);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
    // Letting go on Restore defaults leaves the chosen tab marked and selected.
    Click(view->restoreDefaultButton);
    H().AdvanceSeconds(0.5);
    EXPECT_TRUE(view->tabButtons[2]->IsSelected());
    EXPECT_FALSE(view->tabButtons[0]->IsSelected());
    EXPECT_EQ(eng::ui::EventSystem::Current()->CurrentSelected(),
              &view->tabButtons[2]->gameObject());

    Click(view->backButton);
    H().AdvanceSeconds(1.1);
    // The hidden screen's widgets are inert with its buttons.
    EXPECT_FALSE(view->audioSettings[0]->Control()->Interactable());
    EXPECT_FALSE(view->languageSettings[0]->Control()->Interactable());
    Open();
    EXPECT_TRUE(view->audioSettings[0]->Control()->Interactable());
    EXPECT_EQ(State<GameOptionsState>().selectedIndex, 2);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false}));
}

TEST_F(OptionsScreenTest, ChangedOptionsAreKeptAcrossALaunchUntilDefaultsAreRestored) {
    Launch();
    Open();
    Click(view->tabButtons[2]);
    auto* clickCards =
        dynamic_cast<Vornhelm::Options::OptionsToggle*>(Widget(OptionsType::ClickCards));
    ASSERT_NE(clickCards, nullptr);
    Click(clickCards->ToggleControl());
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::ClickCards));
    Click(view->tabButtons[0]);
    auto* music = dynamic_cast<Vornhelm::Options::OptionsSlider*>(Widget(OptionsType::MusicVolume));
    ASSERT_NE(music, nullptr);
    // Set on the control and not dragged with the pointer. The option read back on the next line
    // shows that the widget passes the control's changes on.
    music->SliderControl()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::MusicVolume), 0.25f);

    // Everything fetched before this line, view included, went with the old run. Open() and the
    // new lookup of the slider replace them before they are used.
    Relaunch();
    EXPECT_TRUE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::MusicVolume), 0.25f);
    Open();
    // The screen opens on the first tab in a new run, showing the kept values.
    music = dynamic_cast<Vornhelm::Options::OptionsSlider*>(Widget(OptionsType::MusicVolume));
    EXPECT_FLOAT_EQ(music->SliderControl()->Value(), 0.25f);

    Click(view->restoreDefaultButton);
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::MusicVolume), 0.7f);
    EXPECT_FLOAT_EQ(music->SliderControl()->Value(), 0.7f);
    // A second relaunch, because restoring has to be kept as well. If it only changed the running
    // game, the old values would come back here.
    Relaunch();
    EXPECT_FALSE(GlobalOptions::GetBool(OptionsType::ClickCards));
    EXPECT_FLOAT_EQ(GlobalOptions::GetFloat(OptionsType::MusicVolume), 0.7f);
}

// Every caption under the views on screen, by object, with its text.
std::map<const eng::SceneObject*, std::string> VisibleCaptions(eng::Scene& scene) {
    std::map<const eng::SceneObject*, std::string> out;
    // Held in a std::function because the lambda has to call itself for the children.
    std::function<void(eng::SceneObject&)> walk = [&](eng::SceneObject& object) {
        // Cuts off the whole branch, so the tabs and views that are switched off add nothing. The
        // result depends on what is open at the moment of the call.
        if (!object.ActiveInHierarchy())
            return;
        if (auto* label = object.GetComponent<eng::ui::Label>()) {
            if (!label->Text().empty())
                out[&object] = label->Text();
        }
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (eng::SceneObject* child = object.Child(i))
                walk(*child);
        }
    };
    // Starts from every root of the scene, so captions outside the open screen count as well if
    // they are showing.
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (eng::SceneObject* root = scene.Root(i))
            walk(*root);
    }
    return out;
}

TEST_F(OptionsScreenTest, ChoosingGermanChangesEveryVisibleCaptionAndIsKeptForTheNextLaunch) {
    Launch();
    Open();
    Click(view->tabButtons[4]);
    H().AdvanceSeconds(0.5);
    auto before = VisibleCaptions(H().scene());
    eng::SceneObject& german =
        H().Object("CanvasOverlay/GameOptionsView/SafeArea/Panel/LanguageTab/German (de)");
    Click(german);
    H().StepFrames(2);
    auto after = VisibleCaptions(H().scene());
    // The language names are each language's own and the same in every table.
    const std::set<std::string> same{"English", "Deutsch", "Français"};
    int changed = 0;
    for (const auto& [object, text] : before) {
        if (same.count(text))
            continue;
        SCOPED_TRACE(text);
        // Captions are matched by their object, so the label must still be there after the change.
        // A screen that rebuilt its labels for the new language would fail here.
        ASSERT_TRUE(after.count(object));
        EXPECT_NE(after[object], text);
        ++changed;
    }
    // Keeps the loop from passing on an almost empty screen, where there would be little or
    // nothing to compare.
    EXPECT_GE(changed, 8);
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "German (de)");

    // Every tab's rows are in German too.
    Click(view->tabButtons[0]);
    EXPECT_EQ(Widget(OptionsType::MusicVolume)->title->Text(), "Musiklautstärke");

    Relaunch();
    auto* menu = State<GameMainMenuState>().View();
    EXPECT_EQ(menu->newButton->buttonLabel->Text(), "Neues Spiel");
    EXPECT_EQ(Vornhelm::Localization::LocalizationSystem::Current()->SelectedLocale()->code, "de");
}

TEST_F(OptionsScreenTest, RestoringDefaultsPutsBackTheDefaultLanguageOnScreenToo) {
    Launch();
    Open();
    Click(view->tabButtons[4]);
    H().AdvanceSeconds(0.5);
    Click(H().Object("CanvasOverlay/GameOptionsView/SafeArea/Panel/LanguageTab/German (de)"));
    H().StepFrames(2);
    ASSERT_EQ(Vornhelm::Localization::LocalizationSystem::Current()->SelectedLocale()->code, "de");

    Click(view->restoreDefaultButton);
    H().StepFrames(2);
    // The language marked as chosen is the one the game speaks.
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "English (en)");
    EXPECT_EQ(Vornhelm::Localization::LocalizationSystem::Current()->SelectedLocale()->code, "en");
    for (Vornhelm::Options::OptionsElement* entry : view->languageSettings) {
        auto* language = dynamic_cast<Vornhelm::Options::OptionsLocalization*>(entry);
        ASSERT_NE(language, nullptr);
        SCOPED_TRACE(language->locale);
        // An entry without a control counts as not chosen. The comparison below then wants the
        // mark on English and on none of the others, so two marked languages fail as surely as a
        // wrong one.
        const bool chosen = language->ToggleControl() && language->ToggleControl()->IsOn();
        EXPECT_EQ(chosen, language->locale == "English (en)");
    }
    EXPECT_EQ(view->backButton->buttonLabel->Text(), "Back");
    Click(view->tabButtons[0]);
    EXPECT_EQ(Widget(OptionsType::MusicVolume)->title->Text(), "Music volume");
}

// ---- string tables

// Reads every locale's table keys straight from the files, so that one language cannot hide
// a missing entry behind the fallback.
std::map<std::string, std::set<std::pair<std::string, std::string>>> KeysOnDisk() {
    // From the language code to its pairs of table and key. The code is the file's name without
    // the ending, so de.json is entered under "de".
    std::map<std::string, std::set<std::pair<std::string, std::string>>> out;
    for (const auto& file :
         std::filesystem::directory_iterator(std::string(MARROWFEN_ASSET_DIR) + "/strings")) {
        if (file.path().extension() != ".json")
            continue;
        auto text = eng::fs::ReadText(file.path().string());
        EXPECT_TRUE(text) << file.path();
        nlohmann::json json = nlohmann::json::parse(text ? *text : "", nullptr, false);
        EXPECT_TRUE(json.is_object()) << file.path();
        auto& keys = out[file.path().stem().string()];
        for (const auto& [table, entries] : json["tables"].items()) {
            for (const auto& [key, value] : entries.items()) {
                // An entry that is not text is reported, but its key is still noted, so it is not
                // reported a second time as missing.
                EXPECT_TRUE(value.is_string()) << table << "/" << key;
                keys.emplace(table, key);
            }
        }
    }
    return out;
}

TEST_F(ScreensTest, EveryKeyTheGameLooksUpIsInEveryStringTable) {
    Launch();
    std::set<std::pair<std::string, std::string>> used;
    // The captions of every view and slot, built by entering every screen.
    StartMode(0);
    // The game played and left gives the load screen a slot when it is entered below, so that the
    // captions on a slot are among those collected.
    LeaveGame();
    for (Vornhelm::State::BaseState* state : App().States().States()) {
        App().ChangeApplicationState(typeid(*state), true);
        H().StepFrames(2);
    }
    // Unlike VisibleCaptions(), this goes through switched-off objects too, so hidden tabs and
    // popups are covered without opening them.
    std::function<void(eng::SceneObject&)> walk = [&](eng::SceneObject& object) {
        if (auto* caption = object.GetComponent<UI::Screens::LocalizedLabel>())
            used.emplace(caption->table, caption->key);
        if (auto* caption = object.GetComponent<UI::Elements::HudCaption>())
            used.emplace("Game", caption->key);
        for (int i = 0; i < object.ChildCount(); ++i) {
            if (eng::SceneObject* child = object.Child(i))
                walk(*child);
        }
    };
    for (int i = 0; i < H().scene().RootCount(); ++i)
        walk(*H().scene().Root(i));
    // Guards the collection itself: if the walk found almost no captions, the comparison further
    // down would pass without proving much.
    EXPECT_GT(used.size(), 40u);

    // The keys the code asks for by name.
    for (const char* key : {"Version", "EndGameDescription", "MoveDescription", "DeleteDescription",
                            "LevelUpDescription", "MergeDescription", "RewardDescriptionNextItem",
                            "RewardDescriptionMove", "RewardDescriptionsDelete",
                            "RewardDescriptionLevelUp", "RewardDescriptionMerge", ""})
        used.emplace("Game", key);
    for (int mode = 0; mode < UI::Screens::kModeCount; ++mode) {
        used.emplace("Game", std::string(UI::Screens::ModeDescriptionKey(mode)));
        used.emplace("Game", std::string(UI::Screens::ModeLabelKey(mode)));
    }
    for (int n = 1; n <= 10; ++n)
        used.emplace("Game", "Tutorial_" + std::to_string(n));
    used.emplace("Screens", "SlotScore");
    used.emplace("Screens", "SessionRefused");
    used.emplace("Screens", "SaveFailed");
    // Runs up to ClickCards and includes it. An option with a greater value is not looked at until
    // this bound is moved. Defaults is left out, so it needs no entry of its own.
    for (int type = 0; type <= static_cast<int>(OptionsType::ClickCards); ++type) {
        auto option = static_cast<OptionsType>(type);
        if (option != OptionsType::Defaults)
            used.emplace("Options", std::string(Vornhelm::Options::Enums::ToString(option)));
    }
    const auto& locales = Vornhelm::Localization::LocalizationSystem::Current()->AvailableLocales();
    EXPECT_GE(locales.size(), 3u);
    for (const auto& locale : locales)
        used.emplace("Options", "language_" + locale.code);

    auto onDisk = KeysOnDisk();
    // Also makes sure that looking up "en" inside the loop below finds an entry. Otherwise the
    // lookup would add one to the map while it is being walked.
    ASSERT_TRUE(onDisk.count("en"));
    // Checks two ways: the keys collected above must be in each file, English included, and each
    // file must have what English has. A key that only another language has is allowed.
    for (const auto& [code, keys] : onDisk) {
        for (const auto& key : used)
            EXPECT_TRUE(keys.count(key)) << code << " lacks " << key.first << "/" << key.second;
        // Nothing English has is missing from another language.
        for (const auto& key : onDisk["en"])
            EXPECT_TRUE(keys.count(key)) << code << " lacks " << key.first << "/" << key.second;
    }
}

// ---- the logos

TEST_F(ScreensTest, TheLogosPlayTheirSequenceWellWithinTheLaunchWait) {
    Vornhelm::UI::GameLogosView* logos = App().logosView;
    ASSERT_NE(logos, nullptr);
    // No Launch() here: the run has only been built, so these are its first frames and the emblem
    // has barely begun to fade in.
    H().StepFrames(2);
    ASSERT_TRUE(logos->gameObject().ActiveSelf());
    ASSERT_FALSE(logos->subLogos.empty());
    EXPECT_LT(logos->Logo->GetColor().a, 0.5f);
    H().AdvanceSeconds(0.25);
    EXPECT_EQ(logos->Logo->GetColor(), eng::Color::White());
    EXPECT_EQ(logos->subLogos[0]->GetColor().a, 0.0f);
    // The emblem's part and 0.2 s for each smaller logo. Three of them, for example, would give
    // 0.7 + 0.6 = 1.3 s, so adding logos to the scene lengthens the sequence without a change
    // here.
    const double total = 0.7 + 0.2 * double(logos->subLogos.size());
    // Takes off the 0.25 s already passed and adds 0.05 s to spare. With three logos that would be
    // 1.1 s.
    H().AdvanceSeconds(total - 0.25 + 0.05);
    for (eng::ui::Image* image : logos->subLogos)
        EXPECT_EQ(image->GetColor().a, 1.0f);
    EXPECT_LT(total, Vornhelm::Managers::GameApplication::kLaunchWaitSeconds);
    // The title under the emblem fades in with it.
    eng::SceneObject* title = logos->gameObject().Find("Block/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<eng::ui::Label>()->GetColor().a, 1.0f);
}

}  // namespace

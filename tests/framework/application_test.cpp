// The application object: the launch step by step, the frame-rate clamp, the orientation
// watch, the vibration wrappers, the "Back" action and the stored language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "engine/base/log.h"
#include "engine/input/input_snapshot.h"
#include "framework/application/base_application.h"
#include "framework/application/external_links.h"
#include "framework/localization/localization_system.h"
#include "framework/options/global_options.h"
#include "support/temp_data_dir.h"

namespace {

using Vornhelm::Managers::GameApplication;
using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::Enums::OptionsType;

using Log = std::vector<std::string>;

class Menu : public Vornhelm::State::BaseState {
public:
    explicit Menu(Log& log) : log_(log) {}
    void OnStateEnter() override { log_.push_back("menu.enter"); }
    void OnStateStart() override { log_.push_back("menu.start"); }
    void OnAndroidBackButton() override { log_.push_back("menu.back"); }

private:
    Log& log_;
};

class LaunchTest : public ::testing::Test {
protected:
    LaunchTest()
        : world(
              [this](Vornhelm::State::StateMachine& states) {
                  // Runs while world is still being constructed. That works because the log is a
                  // member of AppWorld and so exists before the constructor's body activates the
                  // application.
                  states.Add(std::make_unique<Menu>(world.calls));
              },
              typeid(Menu)) {}

    bool InMenu() { return world.app->CurrentState() == world.app->GetState<Menu>(); }
    bool Called(const std::string& what) {
        return std::find(world.calls.begin(), world.calls.end(), what) != world.calls.end();
    }

    test::AppWorld world;
};

TEST_F(LaunchTest, CreationBuildsTheTableThenMakesTheDayNightManager) {
    EXPECT_EQ(world.calls, (Log{"AddStates", "MakeDayNightManager"}));
    EXPECT_EQ(GameApplication::Instance(), world.app);
    EXPECT_EQ(BaseApplication::Current(), world.app);
    EXPECT_NE(world.app->InputManager(), nullptr);
    EXPECT_EQ(world.app->CurrentState(), nullptr);
}

TEST_F(LaunchTest, TheLaunchRunsItsStepsInOrderAndEntersTheFirstState) {
    world.h.StepFrames(1);
    EXPECT_EQ(world.h.engine().TargetFrameRate(), 60);
    EXPECT_EQ(world.h.engine().VSyncCount(), 0);
    EXPECT_TRUE(Called("MakePlatformManager"));
    EXPECT_FALSE(Called("LoadSaveFile"));

    // Five seconds of real time: 300 frames at 60 Hz.
    world.h.StepFrames(299);
    EXPECT_FALSE(Called("LoadSaveFile"));
    // The wait begins in the first frame, so frame 301 is the first one past it. Other tests step
    // 301 frames for this reason.
    world.h.StepFrames(1);
    EXPECT_EQ(world.calls, (Log{"AddStates", "MakeDayNightManager", "MakePlatformManager",
                                "LoadSaveFile", "MakeAchievementManager"}));
    EXPECT_TRUE(world.fade->gameObject().ActiveSelf());
    EXPECT_EQ(world.fade->canvas->alpha, 1.0f);
    EXPECT_FALSE(InMenu());

    // The cover holds for a second (its clock starts with the next frame's tweens), then
    // the first state comes and the cover fades.
    world.h.StepFrames(60);
    EXPECT_FALSE(InMenu());
    world.h.StepFrames(1);
    EXPECT_TRUE(InMenu());
    // The start follows the enter within the same frame.
    EXPECT_EQ(world.calls.back(), "menu.start");
    EXPECT_TRUE(world.app->Launched());
    world.h.AdvanceSeconds(0.6);
    EXPECT_FALSE(world.fade->gameObject().ActiveSelf());
}

TEST_F(LaunchTest, TheWaitIsRealTimeWhateverTheTimeScale) {
    // Scaled time stands still here, so a wait counted in it would never end.
    world.h.engine().clock().SetTimeScale(0.0f);
    world.h.StepFrames(301);
    EXPECT_TRUE(Called("LoadSaveFile"));
}

TEST_F(LaunchTest, TheLaunchWaitsForTheLocalizationSystem) {
    // Made after the application's creation, so nothing has started it yet.
    test::TempDataDir strings;
    Vornhelm::Localization::LocalizationSystem localization(strings.path().string());
    // Far more than the 301 frames a launch with nothing else to wait for needs, so the missing
    // call is down to the localization system.
    world.h.StepFrames(400);
    EXPECT_FALSE(Called("LoadSaveFile"));
    // Its initialisation completes with the next frame, and the launch goes on in it.
    localization.StartInitialization();
    EXPECT_FALSE(localization.IsInitialized());
    world.h.StepFrames(1);
    EXPECT_TRUE(Called("LoadSaveFile"));
}

TEST_F(LaunchTest, TheBackActionReachesTheCurrentStateOnly) {
    // The launch has not entered a state yet, so the press reaches nobody. The key is released
    // again so that the later one counts as a new press.
    world.input().InjectKey(eng::Key::Escape, true);
    world.h.StepFrames(1);
    world.input().InjectKey(eng::Key::Escape, false);
    EXPECT_FALSE(Called("menu.back"));

    // The menu comes on frame 362: 301 to the load, 60 under the cover and one more. 400 leaves
    // some room.
    world.h.StepFrames(400);
    ASSERT_TRUE(InMenu());
    world.input().InjectKey(eng::Key::Escape, true);
    world.h.StepFrames(1);
    EXPECT_TRUE(Called("menu.back"));
}

class BatterySaverLaunchTest : public ::testing::Test {
protected:
    BatterySaverLaunchTest() {
        // Written after the application's creation but before the first frame, in which the launch
        // sets the rate. Unload makes the options be read again, so the new value counts.
        world.prefs.store().SetInt("HasBatterySaver", 1);
        GlobalOptions::Unload();
    }
    test::AppWorld world;
};

TEST_F(BatterySaverLaunchTest, TheBatterySaverLaunchesAtThirtyFrames) {
    world.h.StepFrames(1);
    EXPECT_EQ(world.h.engine().TargetFrameRate(), 30);
}

TEST(FrameRateTest, TheRateIsClampedAndVerticalSyncTurnedOff) {
    test::Harness h;
    struct Case {
        int asked;
        int set;
    };
    for (Case c :
         {Case{10, 24}, Case{500, 120}, Case{24, 24}, Case{120, 120}, Case{60, 60}, Case{-5, 24}}) {
        // Turned on before each case, so the zero below is the work of this call and not of the
        // one before.
        h.engine().SetVSyncCount(1);
        BaseApplication::SetFrameRate(c.asked);
        EXPECT_EQ(h.engine().TargetFrameRate(), c.set) << c.asked;
        EXPECT_EQ(h.engine().VSyncCount(), 0) << c.asked;
    }
}

class OrientationTest : public ::testing::Test {
protected:
    OrientationTest() {
        // The event is static and outlives the fixture, and the handler holds this, so the
        // destructor has to remove it. Adding it after world is built loses nothing, as the first
        // report comes with the first frame.
        handler_ = BaseApplication::OnOrientationUpdate.Add([this](bool h) { seen.push_back(h); });
    }
    ~OrientationTest() override { BaseApplication::OnOrientationUpdate.Remove(handler_); }

    test::AppWorld world;
    std::vector<bool> seen;

private:
    eng::HandlerId handler_;
};

TEST_F(OrientationTest, TheFirstFrameReportsAndThenOnlyChangesDo) {
    world.h.StepFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_TRUE(BaseApplication::IsHorizontalOrientation());
    world.h.StepFrames(10);
    EXPECT_EQ(seen.size(), 1u);

    struct Case {
        int width, height;
        bool horizontal;
    };
    // A square is not horizontal: the width must exceed the height. It is reported although the
    // value was false already, so the count below is 4, one for the first frame and one for each
    // change of size.
    for (Case c : {Case{720, 1280, false}, Case{800, 800, false}, Case{1280, 720, true}}) {
        world.h.platform().SetResolution(c.width, c.height, false);
        world.h.StepFrames(1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.horizontal) << c.width << "x" << c.height;
        EXPECT_EQ(BaseApplication::IsHorizontalOrientation(), c.horizontal);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(OrientationTest, APortraitScreenReportsFalseOnTheFirstFrame) {
    // The first report is made whatever its value, so a false one must arrive too.
    world.h.platform().SetResolution(1080, 1920, false);
    world.h.StepFrames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false}));
}

class VibrationTest : public ::testing::Test {
protected:
    float Motor() {
        // -1 sets a missing pad apart from one at rest, which reads 0.
        const eng::GamepadState* pad = world.input().Snapshot().CurrentGamepad();
        return pad ? pad->motorLow : -1.0f;
    }
    void PlugPad() {
        world.input().InjectGamepadAdded(7, "Pad", eng::GamepadFamily::Other);
        world.h.StepFrames(1);
    }
    void Unrumble() { world.input().Rumble(7, 0.0f, 0.0f); }

    test::AppWorld world;
};

TEST_F(VibrationTest, WrappersVibrateOnlyWithTheOptionAndAVibrator) {
    // No vibrator: nothing to reach, nothing breaks.
    world.app->VibrateSoft();
    PlugPad();
    struct Case {
        const char* name;
        void (*call)(BaseApplication&);
        bool vibrates;
    };
    const Case cases[] = {{"soft", [](BaseApplication& a) { a.VibrateSoft(); }, true},
                          {"selection", [](BaseApplication& a) { a.VibrationSelection(); }, true},
                          {"rigid", [](BaseApplication& a) { a.VibrationFeedbackRigid(); }, true},
                          {"error", [](BaseApplication& a) { a.VibrationFeedbackError(); }, false}};
    for (const Case& c : cases) {
        // Stills the motor so that the reading below comes from this call and not from the one
        // before.
        Unrumble();
        GlobalOptions::SetBool(OptionsType::Vibrations, true, false);
        c.call(*world.app);
        EXPECT_EQ(Motor() > 0.0f, c.vibrates) << c.name;
        Unrumble();
        GlobalOptions::SetBool(OptionsType::Vibrations, false, false);
        c.call(*world.app);
        // Equality with 0 also fails at -1, so a lost pad cannot pass for a quiet one.
        EXPECT_EQ(Motor(), 0.0f) << c.name;
    }
}

TEST(ExternalLinksTest, TheStorePageIsBuiltFromTheSettings) {
    Vornhelm::Managers::ExternalLinks links;
    EXPECT_EQ(links.StorePage(), "");
    links.storeAddress = "https://store.example/";
    links.applicationIdentifier = "com.example.game";
    // The address brings its own slash and the page's path is joined straight onto it, with the
    // identifier at the end.
    EXPECT_EQ(links.StorePage(), "https://store.example/store/apps/details?id=com.example.game");
}

TEST_F(LaunchTest, OnlyTheCommunityPageTriesToOpen) {
    // No address is set here, so a try says so in the log; the wish list has nowhere to go.
    int warnings = eng::log::WarningCount();
    GameApplication::OnOpen(Vornhelm::Managers::ExternalPage::Wishlist);
    EXPECT_EQ(eng::log::WarningCount(), warnings);
    GameApplication::OnOpen(Vornhelm::Managers::ExternalPage::Discord);
    EXPECT_EQ(eng::log::WarningCount(), warnings + 1);
}

TEST(ExternalLinksTest, SettingsComeFromTheirFileAndABadFileGivesNone) {
    test::TempDataDir dir;
    std::string good = (dir.path() / "links.json").string();
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Load reads it. The number where an address belongs must not spoil the invitation beside it.
    std::ofstream(good) << R"({"communityInvite": "https://chat.example/x", "storeAddress": 3})";
    auto links = Vornhelm::Managers::ExternalLinks::Load(good);
    EXPECT_EQ(links.communityInvite, "https://chat.example/x");
    EXPECT_EQ(links.storeAddress, "");

    std::string bad = (dir.path() / "bad.json").string();
    std::ofstream(bad) << "{not json";
    // Taken after the good file, so only the broken and the missing one are counted, one warning
    // each.
    int warnings = eng::log::WarningCount();
    EXPECT_EQ(Vornhelm::Managers::ExternalLinks::Load(bad).communityInvite, "");
    EXPECT_EQ(
        Vornhelm::Managers::ExternalLinks::Load(dir.path().string() + "/none.json").communityInvite,
        "");
    EXPECT_EQ(eng::log::WarningCount(), warnings + 2);
}

// A strings folder with English and German, and the launch's choice of language.
class LanguageTest : public ::testing::Test {
protected:
    LanguageTest() {
        Write("en.json", R"j({"name": "English (en)", "tables": {"Game": {"Hi": "Hello"}}})j");
        Write("de.json", R"j({"name": "Deutsch (de)", "tables": {"Game": {}}})j");
        // Cannot be parsed, so it gives no locale; hence two are available and not three.
        Write("xx.json", "[broken");
        // Makes German the system's choice. It is set before the localization system and the
        // application exist, so whichever of them asks finds it.
        setenv("LANG", "de_DE.UTF-8", 1);
        // Made before any application, so the application's creation starts it and the tests need
        // not.
        localization =
            std::make_unique<Vornhelm::Localization::LocalizationSystem>(strings.path().string());
    }
    ~LanguageTest() override { unsetenv("LANG"); }
    void Write(const char* name, const char* text) { std::ofstream(strings.path() / name) << text; }
    void Launch() {
        world = std::make_unique<test::AppWorld>();
        world->h.StepFrames(301);
    }

    test::TempDataDir strings;
    std::unique_ptr<Vornhelm::Localization::LocalizationSystem> localization;
    // Declared last and so destroyed first: the application goes before the localization system it
    // uses, and that before its folder.
    std::unique_ptr<test::AppWorld> world;
};

TEST_F(LanguageTest, TheStoredLanguageIsSelected) {
    ASSERT_EQ(localization->AvailableLocales().size(), 2u);
    Launch();
    ASSERT_NE(localization->SelectedLocale(), nullptr);
    // LANG asks for German, so English here shows that the stored language wins over the system's.
    EXPECT_EQ(localization->SelectedLocale()->code, "en");
    // Missing in German would fall back to English.
    EXPECT_EQ(localization->Find("Game", "Hi").value_or(""), "Hello");
}

TEST_F(LanguageTest, AnUnknownStoredLanguageGivesWayToTheSystemsChoiceAndIsSaved) {
    world = std::make_unique<test::AppWorld>();
    // The option must be changed between the application's creation and its first frame, so this
    // test does not use Launch.
    world->prefs.store().SetString("Localization", "Klingon (tlh)");
    GlobalOptions::Unload();
    world->h.StepFrames(301);
    ASSERT_NE(localization->SelectedLocale(), nullptr);
    EXPECT_EQ(localization->SelectedLocale()->code, "de");
    // What is saved is the locale's full name, not its code, and the read-back shows that it
    // reached the store and not only the options in memory.
    EXPECT_EQ(GlobalOptions::GetString(OptionsType::Localization), "Deutsch (de)");
    EXPECT_EQ(world->prefs.ReadBack()->GetString("Localization"), "Deutsch (de)");
}

TEST(LocalizationTest, InitialisationCompletesAFrameLaterAndLocalesMatchByPart) {
    test::TempDataDir strings;
    std::ofstream(strings.path() / "en.json") << R"j({"name": "English (en)", "tables": {}})j";
    test::Harness h;
    Vornhelm::Localization::LocalizationSystem localization(strings.path().string());
    localization.StartInitialization();
    EXPECT_FALSE(localization.IsInitialized());
    h.StepFrames(1);
    EXPECT_TRUE(localization.IsInitialized());
    // A part of the name is enough, but its case has to match: "English" is found in "English
    // (en)", "english" is not.
    EXPECT_NE(localization.FindLocale("English"), nullptr);
    EXPECT_NE(localization.FindLocale("(en)"), nullptr);
    EXPECT_EQ(localization.FindLocale("english"), nullptr);
    EXPECT_EQ(localization.FindLocale(""), nullptr);
}

}  // namespace

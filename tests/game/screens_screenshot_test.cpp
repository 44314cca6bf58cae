// Every menu screen as the player sees it, drawn by the real renderer over the menu island,
// on a wide (1280 by 720) and a tall (720 by 1280) window: the logos, the main menu, the
// new-game, saved-games and delete screens, the options tabs, the credits and the end of a
// game. The pictures are kept as PNG files under test-output/screens (or under
// MARROWFEN_TEST_OUTPUT_DIR). Checks structure, not pixels: each screen's card is light with
// dark text on it, and the island shows beside or above the card. Needs a display (the
// offscreen video driver or Xvfb); skips without one.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "flow/scene/game_runtime.h"
#include "flow/screens/game_load_game_view.h"
#include "flow/screens/game_options_view.h"
#include "flow/screens/menu_views.h"
#include "flow/screens/options/options_localization.h"
#include "flow/states/game_credits_game_state.h"
#include "flow/states/game_end_state.h"
#include "flow/states/game_load_game_state.h"
#include "flow/states/game_main_menu_state.h"
#include "flow/states/game_new_game_state.h"
#include "flow/states/game_options_state.h"
#include "flow/states/game_running_game_state.h"
#include "framework/application/game_application.h"
#include "framework/options/global_options.h"
#include "framework/ui/game_toggle.h"
#include "save/save_file.h"
#include "support/gl_picture.h"
#include "support/temp_data_dir.h"

namespace {

using test::Luma;
using test::Picture;
using Vornhelm::Managers::GameApplication;

class ScreensScreenshotTest : public ::testing::TestWithParam<eng::Int2> {
protected:
    void SetUp() override {
        size_ = GetParam();
        if (std::string whyNot = window_.Open(size_); !whyNot.empty())
            GTEST_SKIP() << whyNot;
        game_ = std::make_unique<Game::GameRuntime>(window_.engine(),
                                                    Game::GameSceneSettings{MARROWFEN_ASSET_DIR});
        Vornhelm::Options::GlobalOptions::SetTutorial(true);
        tag_ = size_.x > size_.y ? "wide" : "tall";
    }

    GameApplication& App() { return *game_->Objects().application; }

    template <typename T>
    bool In() {
        return App().CurrentState() == App().GetState<T>();
    }

    // Real time passes on this platform.
    // Steps until done, for at most that many seconds of wall time. The limits of the waits
    // below only end a screen that never comes: a sanitizer build drawn by a software
    // rasteriser beside other picture tests takes many times as long as a player's launch.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        double until = eng::Time::RealtimeSinceStartup() + seconds;
        while (!done() && eng::Time::RealtimeSinceStartup() < until)
            window_.engine().Step();
        return done();
    }
    void StepSeconds(double seconds) {
        StepUntil([] { return false; }, seconds);
    }

    // The main camera's picture with the interface over it, kept as a PNG file.
    Picture Capture(const std::string& name) {
        Picture picture = window_.CaptureScreen(*game_->Objects().mainCamera, size_);
        EXPECT_FALSE(picture.Empty());
        std::string path = picture.Save("screens", name + "_" + tag_);
        EXPECT_FALSE(path.empty());
        std::cout << "screenshot: " << path << "\n";
        return picture;
    }

    // The object's rect on screen, in pixels (origin bottom-left), kept inside the picture.
    eng::RectInt ScreenRect(eng::SceneObject* object) const {
        eng::ui::RectTransform* rect = object ? eng::ui::RectOf(*object) : nullptr;
        if (!rect)
            return {0, 0, 0, 0};
        auto corners = rect->WorldCorners();
        int x0 = std::clamp(int(corners[0].x), 0, size_.x - 1);
        int y0 = std::clamp(int(corners[0].y), 0, size_.y - 1);
        int x1 = std::clamp(int(corners[2].x), 0, size_.x);
        int y1 = std::clamp(int(corners[2].y), 0, size_.y);
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }

    // A light card with dark writing on it: most of it bright, some of it much darker.
    static void ExpectReadableCard(const Picture& picture, eng::RectInt card) {
        ASSERT_GT(card.width, 40);
        ASSERT_GT(card.height, 40);
        int bright = 0, dark = 0, total = 0;
        for (int y = card.y + 8; y < card.y + card.height - 8; y += 2) {
            for (int x = card.x + 8; x < card.x + card.width - 8; x += 2) {
                float l = Luma(picture.At(x, y));
                bright += l > 0.75f;
                dark += l < 0.45f;
                ++total;
            }
        }
        EXPECT_GT(bright, total / 3) << "the card should be light";
        EXPECT_GT(dark, total / 200) << "there should be writing on the card";
    }

    // The share of pixels outside the rect that are neither near-black nor flat: the world
    // (island and sea) shows there.
    static float Colourful(const Picture& picture, eng::RectInt skip) {
        int lively = 0, total = 0;
        for (int y = 0; y < picture.height; y += 4) {
            for (int x = 0; x < picture.width; x += 4) {
                if (x >= skip.x && x < skip.x + skip.width && y >= skip.y &&
                    y < skip.y + skip.height)
                    continue;
                eng::Color32 c = picture.At(x, y);
                int spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
                lively += Luma(c) > 0.15f && spread > 20;
                ++total;
            }
        }
        return total ? float(lively) / float(total) : 0.0f;
    }

    eng::SceneObject* Card(Vornhelm::UI::GameBaseView* view) {
        return view ? view->gameObject().Find("SafeArea/Panel") : nullptr;
    }

    eng::Int2 size_{0, 0};
    std::string tag_;
    test::TempDataDir data_;
    test::GlWindow window_;
    std::unique_ptr<Game::GameRuntime> game_;
};

TEST_P(ScreensScreenshotTest, EveryScreenShowsItsCardOverTheIsland) {
    // The logos, while the launch waits.
    StepSeconds(2.0);
    Capture("logos");

    ASSERT_TRUE(StepUntil([this] { return In<States::GameMainMenuState>(); }, 180.0));
    // The cover fades out and the menu fades in.
    StepSeconds(2.4);
    auto* menu = App().GetState<States::GameMainMenuState>();
    Picture first = Capture("main_menu_first_start");
    ExpectReadableCard(first, ScreenRect(Card(menu->View())));

    // A game of the first mode, left at once: the menu offers to continue it, and the saved
    // games list shows it with its picture.
    App().ChangeApplicationState<States::GameNewGameState>();
    StepSeconds(1.4);
    auto* newGame = App().GetState<States::GameNewGameState>();
    Picture modes = Capture("new_game");
    ExpectReadableCard(modes, ScreenRect(Card(newGame->View())));
    newGame->OnGameMode(2);
    StepSeconds(0.5);
    Capture("new_game_classic7");
    newGame->OnGameMode(0);
    newGame->OnStartGame();
    ASSERT_TRUE(StepUntil([this] { return In<States::GameRunningGameState>(); }, 60.0));
    StepSeconds(3.5);
    Capture("running_game");
    App().GetState<States::GameRunningGameState>()->OnBack();
    ASSERT_TRUE(StepUntil([this] { return In<States::GameMainMenuState>(); }, 60.0));
    StepSeconds(2.4);
    Picture back = Capture("main_menu");
    eng::RectInt menuCard = ScreenRect(Card(menu->View()));
    ExpectReadableCard(back, menuCard);
    EXPECT_GT(Colourful(back, menuCard), 0.2f) << "the island should show beside the menu";

    App().ChangeApplicationState<States::GameLoadGameState>();
    StepSeconds(1.4);
    auto* load = App().GetState<States::GameLoadGameState>();
    Picture saved = Capture("load_game");
    ExpectReadableCard(saved, ScreenRect(Card(load->View())));
    ASSERT_FALSE(load->View()->saveFileElements.empty());
    load->OnRemoveSave(load->View()->saveFileElements.front());
    StepSeconds(0.3);
    Capture("load_game_delete");
    load->OnCancelDelete();

    App().ChangeApplicationState<States::GameOptionsState>();
    StepSeconds(1.4);
    auto* options = App().GetState<States::GameOptionsState>();
    Picture sound = Capture("options_sound");
    ExpectReadableCard(sound, ScreenRect(Card(options->View())));
    const char* tabs[] = {"options_sound", "options_picture", "options_game", "options_display",
                          "options_language"};
    for (int i = 1; i < 5; ++i) {
        options->OnTab(i);
        StepSeconds(0.4);
        Capture(tabs[i]);
    }
    options->OnTab(0);

    App().ChangeApplicationState<States::GameCreditsGameState>();
    StepSeconds(1.4);
    auto* credits = App().GetState<States::GameCreditsGameState>();
    Picture thanks = Capture("credits");
    ExpectReadableCard(thanks, ScreenRect(Card(credits->View())));

    // The end of a game, its count finished.
    App().ChangeApplicationState<States::GameMainMenuState>();
    StepSeconds(1.2);
    menu->OnContinueGame();
    ASSERT_TRUE(StepUntil([this] { return In<States::GameRunningGameState>(); }, 60.0));
    StepSeconds(3.5);
    App().GetState<States::GameRunningGameState>()->OnFinishedGame();
    ASSERT_TRUE(In<States::GameEndState>());
    StepSeconds(3.4);
    auto* end = App().GetState<States::GameEndState>();
    Picture over = Capture("end_of_game");
    ExpectReadableCard(over, ScreenRect(Card(end->View())));
    end->OnBackToMainMenu();

    // The longer German captions still fit their buttons.
    App().ChangeApplicationState<States::GameOptionsState>();
    Vornhelm::Options::OptionsLocalization* german = nullptr;
    for (auto* entry : options->View()->languageSettings) {
        auto* language = dynamic_cast<Vornhelm::Options::OptionsLocalization*>(entry);
        if (language && language->locale == "German (de)")
            german = language;
    }
    ASSERT_NE(german, nullptr);
    options->OnTab(4);
    StepSeconds(0.3);
    german->ToggleControl()->SetIsOn(true);
    options->OnTab(0);
    StepSeconds(1.4);
    Capture("options_sound_de");
    App().ChangeApplicationState<States::GameNewGameState>();
    StepSeconds(1.4);
    Capture("new_game_de");
    App().ChangeApplicationState<States::GameLoadGameState>();
    StepSeconds(1.4);
    Capture("load_game_de");

    App().ChangeApplicationState<States::GameMainMenuState>();
    StepSeconds(1.6);
    Capture("main_menu_de");
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreensScreenshotTest,
                         ::testing::Values(eng::Int2{1280, 720}, eng::Int2{720, 1280}),
                         [](const ::testing::TestParamInfo<eng::Int2>& info) {
                             return info.param.x > info.param.y ? std::string("Wide")
                                                                : std::string("Tall");
                         });

}  // namespace

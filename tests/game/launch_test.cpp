// The game launched headless: the sounds handed over with the first frame, the logos for five
// seconds of real time, the localization wait, the opaque cover and its hold that any input
// ends, the main menu with its music, and the cover fading away.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/io/preferences.h"
#include "engine/render/post_processing.h"
#include "engine/render/post_volume.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "flow/states/game_main_menu_state.h"
#include "framework/application/game_logos_view.h"
#include "framework/audio/game_audio_manager.h"
#include "framework/audio/game_sound_bank.h"
#include "framework/localization/localization_system.h"
#include "framework/options/global_options.h"
#include "framework/options/options_global_volume.h"
#include "framework/transitions/game_black_fade.h"
#include "game_world.h"

namespace {

using States::GameMainMenuState;

class LaunchGameTest : public ::testing::Test {
protected:
    test::GameWorld world;
};

TEST_F(LaunchGameTest, TheMainMenuComesNoEarlierThanFiveSecondsAndTheHold) {
    auto& fade = *world.app().fade;
    std::int64_t menuAt = -1;
    std::int64_t coverAt = -1;
    for (int frame = 0; frame < 600 && menuAt < 0; ++frame) {
        world.h.StepFrames(1);
        if (coverAt < 0 && fade.gameObject().ActiveSelf() && fade.canvas->alpha == 1.0f)
            coverAt = world.h.FrameCount();
        if (world.In<GameMainMenuState>())
            menuAt = world.h.FrameCount();
        if (menuAt < 0) {
            EXPECT_EQ(world.app().CurrentState(), nullptr);
        }
    }
    // Five seconds of real time at 60 Hz: the cover comes in the 301st frame, by which time
    // the string tables are ready.
    EXPECT_EQ(coverAt, 301);
    ASSERT_NE(Vornhelm::Localization::LocalizationSystem::Current(), nullptr);
    EXPECT_TRUE(Vornhelm::Localization::LocalizationSystem::Current()->IsInitialized());
    // And a one-second hold with no input.
    EXPECT_EQ(menuAt, 362);
    EXPECT_GE(world.h.engine().clock().Real(), eng::SecondsToMicros(6.0));
    EXPECT_FALSE(world.app().logosView->gameObject().ActiveSelf());
    EXPECT_NE(world.app().SaveFile, nullptr);
}

TEST_F(LaunchGameTest, InputDuringTheHoldBringsTheMenuAtTheNextFrame) {
    world.h.StepFrames(301);
    world.h.StepFrames(20);
    EXPECT_FALSE(world.In<GameMainMenuState>());
    world.input().InjectKey(eng::Key::Space, true);
    world.h.StepFrames(1);
    EXPECT_TRUE(world.In<GameMainMenuState>());
}

TEST_F(LaunchGameTest, InputDuringTheLogosDoesNotShortenTheWait) {
    world.h.StepFrames(100);
    world.input().InjectKey(eng::Key::Space, true);
    world.h.StepFrames(150);
    EXPECT_EQ(world.app().CurrentState(), nullptr);
}

TEST_F(LaunchGameTest, TheCoverFadesOutOverTheMenuAndGoes) {
    world.Launch();
    auto& fade = *world.app().fade;
    ASSERT_TRUE(world.In<GameMainMenuState>());
    EXPECT_TRUE(fade.gameObject().ActiveSelf());
    world.h.AdvanceSeconds(fade.fadeOutTime + 0.1);
    EXPECT_FALSE(fade.gameObject().ActiveSelf());
    EXPECT_EQ(fade.canvas->alpha, 0.0f);
}

TEST_F(LaunchGameTest, TheSoundsArriveWithTheFirstFrameAndTheFirstTrackFadesIn) {
    auto* audio = Vornhelm::Audio::GameAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    // Made on the worker before the first frame (a fixed clock waits for it), handed over by
    // the first frame.
    EXPECT_FALSE(world.app().soundBank->IsReady());
    EXPECT_TRUE(audio->sfxAudioSources.empty());
    world.h.StepFrames(1);
    ASSERT_TRUE(world.app().soundBank->IsReady());
    EXPECT_EQ(audio->sfxAudioSources.size(),
              std::size_t(Vornhelm::Audio::Enums::kAudioClipTypeCount));
    ASSERT_NE(audio->CurrentMusic(), nullptr);
    EXPECT_EQ(audio->CurrentMusic()->type, Vornhelm::Audio::Enums::GameMusicType::Track1);
    EXPECT_TRUE(audio->gameMusicAudioSource->IsPlaying());
    ASSERT_NE(audio->CurrentAmbience(), nullptr);
    EXPECT_EQ(audio->CurrentAmbience()->type, Vornhelm::Audio::Enums::GameAmbianceType::Default);
    EXPECT_TRUE(audio->ambienceMusicAudioSource->IsPlaying());
    // Both fade in from silence over two seconds.
    EXPECT_LT(audio->GetMusicVolume(), 0.01f);
    world.h.AdvanceSeconds(2.1);
    const float music = Vornhelm::Options::GlobalOptions::GetFloat(
        Vornhelm::Options::Enums::OptionsType::MusicVolume);
    EXPECT_FLOAT_EQ(audio->GetMusicVolume(), audio->CurrentMusic()->volume * music);
    EXPECT_FLOAT_EQ(audio->GetAmbienceVolume(), audio->CurrentAmbience()->volume * music);
}

TEST_F(LaunchGameTest, TheMenuPlaysTheFirstTrackAndTheSeaBirds) {
    world.Launch();
    world.h.AdvanceSeconds(4.5);
    auto* audio = Vornhelm::Audio::GameAudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->CurrentMusic(), nullptr);
    EXPECT_EQ(audio->CurrentMusic()->type, Vornhelm::Audio::Enums::GameMusicType::Track1);
    EXPECT_TRUE(audio->gameMusicAudioSource->IsPlaying());
    EXPECT_GT(audio->GetMusicVolume(), 0.0f);
    EXPECT_EQ(audio->GetCurrentAmbianceTrack(),
              Vornhelm::Audio::Enums::GameAmbianceType::OceanBirds);
    EXPECT_TRUE(audio->ambienceMusicAudioSource->IsPlaying());
}

// Every picture option stored by an earlier run is on screen from the first frame of the
// next launch, not only once some picture option is touched.
TEST(LaunchStoredPictureTest, EveryStoredRenderingOptionAndTheInterfaceSizeShowFromTheStart) {
    test::GameWorld world([](eng::Preferences& earlierRun) {
        earlierRun.SetInt("HasCRT", 1);
        earlierRun.SetInt("HasBloom", 0);
        earlierRun.SetInt("HasFilmGrain", 1);
        earlierRun.SetInt("HasHighContrast", 1);
        earlierRun.SetInt("HasDesaturation", 1);
        earlierRun.SetFloat("HasLargeFont", 1.0f);
    });
    auto& app = world.app();
    auto picture = [&] {
        return eng::PostSettings::From(app.optionsGlobalVolume->volumeProfile.get(),
                                       eng::RenderSystem::Get()->settings().crt);
    };
    auto* scaler = app.canvasOverlay->gameObject().GetComponent<eng::ui::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    for (int frames : {2, test::GameWorld::kLaunchFrames}) {
        world.h.StepFrames(frames);
        SCOPED_TRACE(frames);
        eng::PostSettings shown = picture();
        EXPECT_TRUE(shown.crt.active);
        EXPECT_TRUE(shown.lensDistortion);
        EXPECT_FALSE(shown.bloom);
        EXPECT_TRUE(shown.filmGrain);
        EXPECT_FLOAT_EQ(shown.contrast, 40.0f);
        EXPECT_FLOAT_EQ(shown.postExposure, 0.8f);
        EXPECT_FLOAT_EQ(shown.saturation, -100.0f);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.0f);
    }
    EXPECT_EQ(app.CurrentState(), app.GetState<GameMainMenuState>());
}

}  // namespace

// What the visual options change in the scene: the lighting, the post-processing effects,
// the CRT pass a frame later, and the overlay canvas's interface size.
#include <gtest/gtest.h>

#include "app_fixture.h"
#include "engine/render/post_processing.h"
#include "engine/render/post_volume.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/options/global_options.h"
#include "framework/options/options_global_volume.h"
#include "framework/options/options_render_feature_toggler.h"

namespace {

using Vornhelm::Options::GlobalOptions;
using Vornhelm::Options::OptionsGlobalVolume;
using Vornhelm::Options::OptionsRenderFeatureToggler;
using Vornhelm::Options::Enums::OptionsType;

// Changes options through GlobalOptions and checks that the change arrives in the scene. The
// fixture builds an app world and hands its app the volume and the feature toggler, and adds a
// scaler to the overlay. Each test then sets options and reads the result from those components or
// from the world's list of recorded calls. The option calls pass false for saving, so only the
// live effect is under test.
class OptionEffectsTest : public ::testing::Test {
protected:
    OptionEffectsTest() {
        eng::SceneObject& volumeObject = world.h.scene().Create("PostProcessing");
        // The object stays inactive until its profile is filled and both components are on it, so
        // whatever they do on activation finds the finished profile.
        volumeObject.SetActive(false);
        auto& postVolume = volumeObject.AddComponent<eng::PostVolume>();
        // Lens distortion starts off, so the CRT test can find it active only if the option
        // switched it on.
        postVolume.profile->Add<eng::LensDistortion>().active = false;
        postVolume.profile->Add<eng::Bloom>();
        postVolume.profile->Add<eng::FilmGrain>().active = false;
        postVolume.profile->Add<eng::ColorAdjustments>();
        volume = &volumeObject.AddComponent<OptionsGlobalVolume>();
        volumeObject.SetActive(true);
        toggler = &world.h.scene().Create("Features").AddComponent<OptionsRenderFeatureToggler>();
        toggler->crtEffectFeature.feature = &crt;
        world.app->optionsGlobalVolume = volume;
        world.app->optionsRenderFeatureToggler = toggler;
        scaler = &world.overlay->gameObject().AddComponent<eng::ui::CanvasScaler>();
        // The same value as the interface size's default, so the 0.25 set later is a real change
        // for the option and for the scaler.
        scaler->matchWidthOrHeight = 0.7f;
    }

    test::AppWorld world;
    eng::CrtSettings crt;
    OptionsGlobalVolume* volume = nullptr;
    OptionsRenderFeatureToggler* toggler = nullptr;
    eng::ui::CanvasScaler* scaler = nullptr;
};

TEST_F(OptionEffectsTest, NightModeSwitchesTheLightingAtOnceAndTheResetBringsDayBack) {
    // Drops what was recorded during setup, because the next check compares the whole list.
    world.calls.clear();
    GlobalOptions::SetBool(OptionsType::DayNight, true, false);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"TransitionDayNight night instant"}));
    GlobalOptions::ResetToDefaults(false);
    // Only the last call is compared, so others that the reset may record before it do not matter.
    EXPECT_EQ(world.calls.back(), "TransitionDayNight day instant");
}

TEST_F(OptionEffectsTest, TheCrtOptionDistortsAtOnceAndSwitchesThePassNextFrame) {
    GlobalOptions::SetBool(OptionsType::CrtEffect, true, false);
    EXPECT_TRUE(volume->lensDistortion->active);
    EXPECT_TRUE(toggler->crtEffectFeature.isEnabled);
    // So far only the toggler's own flag has changed. The settings its feature points to follow
    // during the next step, so a reader in the same frame still sees the old state.
    EXPECT_FALSE(crt.active);
    world.h.StepFrames(1);
    EXPECT_TRUE(crt.active);
}

TEST_F(OptionEffectsTest, ContrastExposureAndSaturationTakeTheirFixedValues) {
    struct Case {
        bool highContrast, desaturation;
        float contrast, exposure, saturation;
    };
    // The later cases also check the way back: the second returns contrast from 40 to 20 and
    // exposure from 0.8 to 0, the third returns saturation from -100 to -5.
    for (Case c : {Case{true, false, 40.0f, 0.8f, -5.0f}, Case{false, true, 20.0f, 0.0f, -100.0f},
                   Case{false, false, 20.0f, 0.0f, -5.0f}}) {
        // Toggling blur re-applies everything, so each case starts from a change.
        GlobalOptions::SetBool(OptionsType::HighContrast, c.highContrast, false);
        GlobalOptions::SetBool(OptionsType::Desaturation, c.desaturation, false);
        GlobalOptions::SetBool(OptionsType::Blur, !GlobalOptions::GetBool(OptionsType::Blur),
                               false);
        eng::ColorAdjustments& colors = *volume->colorAdjustments;
        EXPECT_EQ(colors.contrast.value, c.contrast);
        EXPECT_TRUE(colors.contrast.overrideState);
        EXPECT_FLOAT_EQ(colors.postExposure.value, c.exposure);
        EXPECT_EQ(colors.saturation.value, c.saturation);
    }
}

TEST_F(OptionEffectsTest, TheInterfaceSizeIsTheOverlayScalersMatch) {
    GlobalOptions::SetFloat(OptionsType::UISize, 0.25f, false);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0.25f);
}

// Builds its own world because the fixture's profile always has color adjustments.
TEST(OptionEffectsMissingTest, AProfileWithoutColorAdjustmentsStillSwitchesTheRest) {
    test::AppWorld world;
    eng::SceneObject& volumeObject = world.h.scene().Create("PostProcessing");
    volumeObject.SetActive(false);
    auto& postVolume = volumeObject.AddComponent<eng::PostVolume>();
    postVolume.profile->Add<eng::Bloom>();
    postVolume.profile->Add<eng::FilmGrain>().active = false;
    auto& volume = volumeObject.AddComponent<OptionsGlobalVolume>();
    volumeObject.SetActive(true);
    world.app->optionsGlobalVolume = &volume;
    EXPECT_EQ(volume.colorAdjustments, nullptr);
    // High contrast acts on the color adjustments, so it goes first, against the null pointer; the
    // two switches after it must still take effect.
    GlobalOptions::SetBool(OptionsType::HighContrast, true, false);
    GlobalOptions::SetBool(OptionsType::FilmGrain, true, false);
    GlobalOptions::SetBool(OptionsType::Bloom, false, false);
    EXPECT_TRUE(volume.filmGrain->active);
    EXPECT_FALSE(volume.bloom->active);
}

}  // namespace

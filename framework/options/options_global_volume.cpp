/*
 * Gives the options code simple switches and sliders over the effects of a post-processing volume.
 * Awake looks up the profile's effects once and keeps pointers to them; the other methods work
 * through those pointers, so Awake has to run first. An effect the profile lacks stays null, and a
 * call for it logs an error and changes nothing.
 */
#include "framework/options/options_global_volume.h"

#include "engine/core/scene_object.h"
#include "engine/render/post_volume.h"
#include "framework/application/base_application.h"

namespace Vornhelm::Options {

void OptionsGlobalVolume::Awake() {
    volume = gameObject().GetComponent<eng::PostVolume>();
    volumeProfile = volume ? volume->profile : nullptr;
    // Without a volume or a profile no effect is looked up, and later calls end in their error
    // branch.
    if (!volumeProfile)
        return;
    lensDistortion = volumeProfile->TryGet<eng::LensDistortion>();
    vignette = volumeProfile->TryGet<eng::Vignette>();
    bloom = volumeProfile->TryGet<eng::Bloom>();
    colorAdjustments = volumeProfile->TryGet<eng::ColorAdjustments>();
    filmGrain = volumeProfile->TryGet<eng::FilmGrain>();
    depthOfField = volumeProfile->TryGet<eng::DepthOfField>();
}

// Sets the state it is given rather than flipping it, so repeating a call is harmless. The other
// Toggle methods work the same way.
void OptionsGlobalVolume::ToggleLensDistortion(bool enable) {
    if (!lensDistortion) {
        BaseApplication::LogError("Missing lens distortion");
        return;
    }
    lensDistortion->active = enable;
}

void OptionsGlobalVolume::ToggleVignette(bool enable) {
    if (!vignette) {
        BaseApplication::LogError("Missing vignette");
        return;
    }
    vignette->active = enable;
}

void OptionsGlobalVolume::ToggleBloom(bool enable) {
    if (!bloom) {
        BaseApplication::LogError("Missing bloom");
        return;
    }
    bloom->active = enable;
}

void OptionsGlobalVolume::ToggleFilmGrain(bool enable) {
    if (!filmGrain) {
        BaseApplication::LogError("Missing filmGrain");
        return;
    }
    filmGrain->active = enable;
}

// Contrast, exposure and saturation belong to this one effect, so switching it off turns off all
// three together.
void OptionsGlobalVolume::ToggleColorAdjustments(bool enable) {
    if (!colorAdjustments) {
        BaseApplication::LogError("Missing color adjustments");
        return;
    }
    colorAdjustments->active = enable;
}

void OptionsGlobalVolume::AdjustContrast(float value) {
    if (!colorAdjustments) {
        BaseApplication::LogError("Missing color adjustments");
        return;
    }
    // Override replaces the profile's own contrast value. It does not touch the effect's active
    // flag, which ToggleColorAdjustments controls.
    colorAdjustments->contrast.Override(value);
}

void OptionsGlobalVolume::AdjustExposure(float value) {
    if (!colorAdjustments) {
        BaseApplication::LogError("Missing color adjustments");
        return;
    }
    colorAdjustments->postExposure.Override(value);
}

// Changes saturation alone; contrast and exposure keep what was last set, so the three can be
// adjusted in any order.
void OptionsGlobalVolume::AdjustSaturation(float value) {
    if (!colorAdjustments) {
        BaseApplication::LogError("Missing color adjustments");
        return;
    }
    colorAdjustments->saturation.Override(value);
}

// Sets where the Gaussian blur begins and where it reaches full strength. One check covers both,
// so the two distances change together or not at all.
void OptionsGlobalVolume::AdjustDepthOfField(float startValue, float endValue) {
    if (!depthOfField) {
        BaseApplication::LogError("Missing depthOfField");
        return;
    }
    depthOfField->gaussianStart.Override(startValue);
    depthOfField->gaussianEnd.Override(endValue);
}

}  // namespace Vornhelm::Options

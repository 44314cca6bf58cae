/*
 * Compares the wanted CRT state with the pipeline's switch on each update and writes the switch
 * when they differ.
 */
#include "framework/options/options_render_feature_toggler.h"

#include "engine/render/post_processing.h"

namespace Vornhelm::Options {

void OptionsRenderFeatureToggler::Update() {
    eng::CrtSettings* feature = crtEffectFeature.feature;
    if (feature && feature->active != crtEffectFeature.isEnabled)
        feature->active = crtEffectFeature.isEnabled;
}

}  // namespace Vornhelm::Options

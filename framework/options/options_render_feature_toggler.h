#pragma once
// Switches the CRT screen effect, a separate pass of the render pipeline: the wanted state is
// applied on the next frame, and the pipeline is touched only when it changes.

#include "engine/core/component.h"

namespace eng {
struct CrtSettings;
}

namespace Vornhelm::Options {

struct RenderFeatureToggle {
    // The pipeline's switch for the feature; none leaves the toggler idle.
    eng::CrtSettings* feature = nullptr;
    bool isEnabled = false;
};

class OptionsRenderFeatureToggler : public eng::Component {
public:
    RenderFeatureToggle crtEffectFeature;

    void ToggleCrtFeature(bool enable) { crtEffectFeature.isEnabled = enable; }
    // There is no blur pass to switch.
    void ToggleBlurFeature(bool enable) { (void)enable; }

protected:
    void Update() override;
};

}  // namespace Vornhelm::Options

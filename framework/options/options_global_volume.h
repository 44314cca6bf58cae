#pragma once
// Reaches into the global post-processing volume for the visual options: switches single
// effects of its profile on and off and overrides their values. Also used by the running
// game and the menu camera for the depth of field.

#include <memory>

#include "engine/core/component.h"
#include "engine/render/post_processing.h"

namespace eng {
class PostVolume;
}

namespace Vornhelm::Options {

class OptionsGlobalVolume : public eng::Component {
public:
    eng::PostVolume* volume = nullptr;
    std::shared_ptr<eng::PostProfile> volumeProfile;
    eng::LensDistortion* lensDistortion = nullptr;
    eng::Vignette* vignette = nullptr;
    eng::Bloom* bloom = nullptr;
    eng::FilmGrain* filmGrain = nullptr;
    eng::ColorAdjustments* colorAdjustments = nullptr;
    eng::DepthOfField* depthOfField = nullptr;

    // Each does nothing (and says so to the application's log hook) when the profile has
    // no such effect.
    void ToggleLensDistortion(bool enable);
    void ToggleVignette(bool enable);
    void ToggleBloom(bool enable);
    void ToggleFilmGrain(bool enable);
    void ToggleColorAdjustments(bool enable);
    void AdjustContrast(float value);
    void AdjustExposure(float value);
    void AdjustSaturation(float value);
    void AdjustDepthOfField(float startValue, float endValue);

protected:
    // Takes the volume of its own object and the profile's effects, once.
    void Awake() override;
};

}  // namespace Vornhelm::Options

// The change actions of the options registry that reach into the scene: lighting, the
// post-processing effects and the interface size.
#include "engine/base/math.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "framework/application/game_application.h"
#include "framework/options/global_options.h"
#include "framework/options/options_global_volume.h"
#include "framework/options/options_render_feature_toggler.h"

namespace Vornhelm::Options {

using Enums::OptionsType;
using Managers::GameApplication;

// Hands the DayNight value to the application's systems. Before the application or its systems
// exist it does nothing, so the stored choice has to be applied again once they do.
void GlobalOptions::ApplyNightMode() {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->Systems())
        return;
    app->Systems()->TransitionDayNight(*app, GetBool(OptionsType::DayNight), true);
}

// Pushes all the rendering options at once, whichever of them changed, so it can be repeated
// freely. The feature toggler and the volume are looked up separately, and either may be absent
// without stopping the other.
void GlobalOptions::ApplyRenderingSettings() {
    GameApplication* app = GameApplication::Instance();
    OptionsGlobalVolume* volume = app ? app->optionsGlobalVolume : nullptr;
    OptionsRenderFeatureToggler* toggler = app ? app->optionsRenderFeatureToggler : nullptr;
    bool crt = GetBool(OptionsType::CrtEffect);
    (void)GetBool(OptionsType::Blur);
    bool bloom = GetBool(OptionsType::Bloom);
    bool filmGrain = GetBool(OptionsType::FilmGrain);
    bool highContrast = GetBool(OptionsType::HighContrast);
    bool desaturation = GetBool(OptionsType::Desaturation);
    if (toggler)
        toggler->crtEffectFeature.isEnabled = crt;
    if (!volume)
        return;
    // The CRT option drives two things: the render feature above and this lens distortion.
    volume->ToggleLensDistortion(crt);
    volume->ToggleBloom(bloom);
    volume->ToggleFilmGrain(filmGrain);
    // High contrast raises contrast from the usual 20 to 40 and exposure from 0 to 0.8. Both
    // branches write a value, so switching the option off restores the normal look.
    volume->AdjustContrast(highContrast ? 40.0f : 20.0f);
    volume->AdjustExposure(highContrast ? 0.8f : 0.0f);
    // -100 removes all colour; the normal look is already slightly muted at -5.
    volume->AdjustSaturation(desaturation ? -100.0f : -5.0f);
}

void GlobalOptions::ApplyUIChange() {
    GameApplication* app = GameApplication::Instance();
    if (!app || !app->canvasOverlay)
        return;
    auto* scaler = app->canvasOverlay->gameObject().GetComponent<eng::ui::CanvasScaler>();
    if (!scaler)
        return;
    float size = GetFloat(OptionsType::UISize);
    // Written only on a real difference, so an unchanged size leaves the scaler untouched.
    if (!eng::Approximately(scaler->matchWidthOrHeight, size))
        scaler->matchWidthOrHeight = size;
}

}  // namespace Vornhelm::Options

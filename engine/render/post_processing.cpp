/*
 * Flattens the effect objects of a profile into one PostSettings of plain values. An effect is
 * copied only when the profile holds it, it is active and, where it has an intensity, that
 * intensity passes its test; otherwise the PostSettings defaults stay. Clamping touches only the
 * copy, so the profile keeps the numbers it was given.
 */
#include "engine/render/post_processing.h"

namespace eng {

PostSettings PostSettings::From(const PostProfile* profile, const CrtSettings& crt) {
    PostSettings s;
    // The CRT settings do not come from the profile, so they are copied before the null check and
    // survive without one.
    s.crt = crt;
    if (!profile)
        return s;
    if (auto* b = profile->TryGet<Bloom>(); b && b->active && b->intensity.value > 0.0f) {
        s.bloom = true;
        s.bloomIntensity = b->intensity;
        s.bloomThreshold = b->threshold;
        s.bloomScatter = Clamp01(b->scatter);
        s.bloomTint = b->tint;
    }
    if (auto* v = profile->TryGet<Vignette>(); v && v->active && v->intensity.value > 0.0f) {
        s.vignette = true;
        s.vignetteIntensity = Clamp01(v->intensity);
        s.vignetteSmoothness = Clamp01(v->smoothness);
        s.vignetteColor = v->color;
        s.vignetteCenter = v->center;
    }
    // Distortion works in both directions, hence the test for nonzero: -0.3 has to pass here.
    if (auto* d = profile->TryGet<LensDistortion>(); d && d->active && d->intensity.value != 0.0f) {
        s.lensDistortion = true;
        s.distortionIntensity = glm::clamp(d->intensity.value, -1.0f, 1.0f);
        s.distortionScale = glm::clamp(d->scale.value, 0.01f, 5.0f);
    }
    if (auto* g = profile->TryGet<FilmGrain>(); g && g->active && g->intensity.value > 0.0f) {
        s.filmGrain = true;
        s.grainIntensity = Clamp01(g->intensity);
        s.grainResponse = Clamp01(g->response);
    }
    if (auto* c = profile->TryGet<ColorAdjustments>(); c && c->active) {
        s.colorAdjust = true;
        s.postExposure = c->postExposure;
        s.contrast = glm::clamp(c->contrast.value, -100.0f, 100.0f);
        s.saturation = glm::clamp(c->saturation.value, -100.0f, 100.0f);
        s.colorFilter = c->colorFilter;
    }
    if (auto* d = profile->TryGet<DepthOfField>();
        d && d->active && d->mode.value == DepthOfFieldMode::Gaussian) {
        s.depthOfField = true;
        s.dofStart = d->gaussianStart;
        // Keeps the end beyond the start, so the blur range has a positive width: start 10 with
        // end 5 gives 10.001.
        s.dofEnd =
            d->gaussianEnd > d->gaussianStart ? d->gaussianEnd.value : d->gaussianStart + 0.001f;
        s.dofMaxRadius = glm::clamp(d->gaussianMaxRadius.value, 0.5f, 1.5f);
    }
    if (auto* t = profile->TryGet<Tonemapping>(); t && t->active)
        s.tonemap = t->mode;
    return s;
}

}  // namespace eng

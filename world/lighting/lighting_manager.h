#pragma once
// Runs a continuous time of day on a light, for a scene that wants the sun to wander: a
// whole day passes in 24 seconds, the light taking its colour from the preset and climbing
// from sunrise at a quarter of the day to its highest at noon. The game's own day and night
// switch does not use it.

#include "engine/core/component.h"

namespace eng {
class Light;
}
class LightingPreset;

class LightingManager : public eng::Component {
public:
    // Hours of the day that pass in a second.
    static constexpr float kHoursPerSecond = 1.0f;

    eng::Light* DirectionalLight = nullptr;
    const LightingPreset* Preset = nullptr;
    // Hours, 0..24.
    float TimeOfDay = 0.0f;

    // What an edit of the settings does: without a light, take the scene's sun, or else the
    // first directional light of the scene.
    void OnValidate();

    // The light's colour and angles for a time of day, without advancing it.
    void UpdateLighting(float timePercent);

protected:
    void Update() override;
};

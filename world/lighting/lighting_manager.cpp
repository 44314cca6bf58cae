/*
 * Advances a wrapping clock on each update and turns it into a fraction of the day, from which the
 * light's colour and pitch follow; OnValidate finds a light when none is set.
 */
#include "world/lighting/lighting_manager.h"

#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/render_system.h"
#include "world/lighting/lighting_preset.h"

void LightingManager::Update() {
    if (!Preset)
        return;
    // The remainder wraps the clock at midnight: 23.9 hours plus 0.2 gives 0.1 of the next day.
    TimeOfDay = std::fmod(TimeOfDay + eng::Time::DeltaTime() * kHoursPerSecond, 24.0f);
    UpdateLighting(TimeOfDay / 24.0f);
}

void LightingManager::UpdateLighting(float timePercent) {
    if (!Preset || !DirectionalLight)
        return;
    DirectionalLight->color = Preset->DirectionalColor.Evaluate(timePercent);
    // Pitch -90 at midnight: the light rises through the horizon at a quarter of the day.
    DirectionalLight->transform().SetLocalEulerAngles(
        {timePercent * 360.0f - 90.0f, 420.0f, 25.0f});
}

void LightingManager::OnValidate() {
    if (DirectionalLight)
        return;
    eng::RenderSystem* render = eng::RenderSystem::Get();
    if (render && render->settings().sun) {
        DirectionalLight = render->settings().sun;
        return;
    }
    eng::Scene& scene = gameObject().scene();
    // Roots are searched in order and the first match ends it; with none, DirectionalLight stays
    // null and UpdateLighting does nothing.
    for (int i = 0; i < scene.RootCount(); ++i) {
        for (eng::Light* light : scene.Root(i)->GetComponentsInChildren<eng::Light>(true)) {
            if (light->type == eng::LightType::Directional) {
                DirectionalLight = light;
                return;
            }
        }
    }
}

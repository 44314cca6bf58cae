/*
 * Keeps the day and night looks as constants and hands them to the light database and the scene.
 * FillLightDatabase turns each look into a LightSettings through Settings, sky material included,
 * wherever the database has no sky. ApplyDayScene reads the day settings back from the database,
 * not from the constants, so it needs a filled database to show a sky.
 */
#include "world/lighting/lighting_looks.h"

#include "engine/base/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "framework/databases/light_database.h"

namespace Lighting {

namespace {

using eng::Color;

// Afternoon: high in the south-west, warm.
constexpr eng::Vec3 kDayAngles{45.0f, -35.0f, 0.0f};
constexpr Color kSunColor(1.0f, 0.93f, 0.8f);
constexpr float kSunIntensity = 1.35f;
constexpr Color kDaySkyTop = Color::Bytes(96, 160, 226);
constexpr Color kDaySkyHorizon = Color::Bytes(214, 234, 246);
constexpr Color kDaySkyBottom = Color::Bytes(150, 196, 226);
// ApplyDayScene writes these ambient values; DayNightManager's Finish changes just the mode and
// the sky, so they are still in place when day returns.
constexpr Color kAmbientSky = Color::Bytes(160, 186, 220);
constexpr Color kAmbientHorizon = Color::Bytes(186, 180, 164);
constexpr Color kAmbientGround = Color::Bytes(120, 108, 90);
constexpr float kAmbientIntensity = 0.8f;

// Night: a steeper moon from the other side, blue and dim; the sky carries the ambient.
constexpr eng::Vec3 kNightAngles{55.0f, 30.0f, 0.0f};
// The night look of the surfaces is blue already, so the moon itself is only a little cool.
constexpr Color kMoonColor(0.78f, 0.84f, 1.0f);
constexpr float kMoonIntensity = 0.65f;
constexpr Color kNightSkyTop = Color::Bytes(22, 28, 58);
constexpr Color kNightSkyHorizon = Color::Bytes(74, 84, 124);
constexpr Color kNightSkyBottom = Color::Bytes(40, 48, 80);

// The sky of a look, named for the material list, and the light that goes with it.
struct Look {
    const char* skyName;
    Color skyTop;
    Color skyHorizon;
    Color skyBottom;
    float skyExposure;
    eng::Vec3 lightAngles;
    Color lightColor;
    float lightIntensity;
};

// Designated initialisers must follow the order of Look's fields, so moving a field means moving
// it in both looks.
constexpr Look kDay{.skyName = "DaySky",
                    .skyTop = kDaySkyTop,
                    .skyHorizon = kDaySkyHorizon,
                    .skyBottom = kDaySkyBottom,
                    .skyExposure = 1.6f,
                    .lightAngles = kDayAngles,
                    .lightColor = kSunColor,
                    .lightIntensity = kSunIntensity};
constexpr Look kNight{.skyName = "NightSky",
                      .skyTop = kNightSkyTop,
                      .skyHorizon = kNightSkyHorizon,
                      .skyBottom = kNightSkyBottom,
                      .skyExposure = 1.2f,
                      .lightAngles = kNightAngles,
                      .lightColor = kMoonColor,
                      .lightIntensity = kMoonIntensity};

LightSettings Settings(const Look& look) {
    LightSettings settings;
    settings.lightRotation = look.lightAngles;
    settings.skyboxMaterial = eng::RenderSettings::MakeSkyMaterial(
        look.skyTop, look.skyHorizon, look.skyBottom, look.skyExposure);
    settings.skyboxMaterial->SetName(look.skyName);
    settings.lightColor = look.lightColor;
    settings.lightIntensity = look.lightIntensity;
    return settings;
}

}  // namespace

void FillLightDatabase(Vornhelm::Databases::LightDatabase& database) {
    // The sky alone decides: settings with angles or colours but no sky are replaced whole.
    if (!database.dayLightSettings.skyboxMaterial)
        database.dayLightSettings = Settings(kDay);
    if (!database.nightLightSettings.skyboxMaterial)
        database.nightLightSettings = Settings(kNight);
    // A zero or negative time becomes 2 seconds, so turning the light at once has to be asked for
    // with TransitionTo's instant flag.
    if (database.transitionDuration <= 0.0f)
        database.transitionDuration = kTransitionSeconds;
}

void ApplyDayScene(eng::RenderSettings& settings, eng::Light& sun,
                   const Vornhelm::Databases::LightDatabase& database) {
    const LightSettings& day = database.dayLightSettings;
    sun.transform().SetEulerAngles(day.lightRotation);
    // Settings that bring their own sky may lack a colour or intensity; the built-in sun's warm
    // tint and 1.35 then step in, whereas TransitionTo would leave the light's value unchanged.
    sun.color = day.lightColor.value_or(kSunColor);
    sun.intensity = day.lightIntensity.value_or(kSunIntensity);
    sun.shadowStrength = 0.7f;
    sun.shadowDistance = 160.0f;
    sun.shadowSoftness = 1.5f;
    // LightingManager's OnValidate looks here first for a light, before it searches the scene.
    settings.sun = &sun;
    settings.ambientMode = eng::AmbientMode::Trilight;
    settings.ambientSkyColor = kAmbientSky;
    settings.ambientEquatorColor = kAmbientHorizon;
    settings.ambientGroundColor = kAmbientGround;
    settings.ambientIntensity = kAmbientIntensity;
    settings.skybox = day.skyboxMaterial;
    // Comes last so that the environment is updated with the new ambient values and sky in place.
    settings.UpdateEnvironment();
}

}  // namespace Lighting

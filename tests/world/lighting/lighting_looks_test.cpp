// The game's own lighting data: a warm, bright day and a cool, dim night, filled only where
// the database lacks them; and the optional running time of day on a light.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "framework/databases/light_database.h"
#include "support/harness.h"
#include "world/lighting/lighting_looks.h"
#include "world/lighting/lighting_manager.h"
#include "world/lighting/lighting_preset.h"

namespace {

// Sums the three colour channels, leaving alpha out, so full white gives 3 and black 0.
float Brightness(eng::Color c) {
    return c.r + c.g + c.b;
}

TEST(LightingLooksTest, DayIsWarmAndBrightAndNightCoolAndDim) {
    Vornhelm::Databases::LightDatabase database;
    Lighting::FillLightDatabase(database);
    const auto& day = database.dayLightSettings;
    const auto& night = database.nightLightSettings;
    // These assertions end the test at once when something is missing, since the lines below
    // dereference the materials and the optional values.
    ASSERT_TRUE(day.skyboxMaterial && night.skyboxMaterial);
    ASSERT_TRUE(day.lightColor && night.lightColor && day.lightIntensity && night.lightIntensity);
    EXPECT_GT(day.lightColor->r, day.lightColor->b);
    EXPECT_GT(night.lightColor->b, night.lightColor->r);
    EXPECT_GT(*day.lightIntensity, *night.lightIntensity);
    EXPECT_GT(database.transitionDuration, 0.0f);
    eng::Color dayTop = day.skyboxMaterial->GetColor("_SkyColor");
    eng::Color nightTop = night.skyboxMaterial->GetColor("_SkyColor");
    EXPECT_GT(Brightness(dayTop), 2.0f * Brightness(nightTop));
    // Both suns shine down onto the board.
    for (const auto* look : {&day, &night}) {
        // The rotated forward vector is a unit vector, so a y below -0.5 means the sun points more
        // than 30 degrees below the horizon.
        eng::Vec3 forward = eng::EulerToQuat(look->lightRotation) * eng::kForward;
        EXPECT_LT(forward.y, -0.5f);
    }
}

// The night look is half filled beforehand and the day look left alone, so the test covers both
// keeping a value and filling its neighbours.
TEST(LightingLooksTest, FillingKeepsWhatTheDatabaseAlreadyHas) {
    Vornhelm::Databases::LightDatabase database;
    auto ownSky = eng::Material::Create(eng::Material::kSky);
    database.nightLightSettings.skyboxMaterial = ownSky;
    database.nightLightSettings.lightRotation = {70.0f, 0.0f, 0.0f};
    database.transitionDuration = 4.0f;
    Lighting::FillLightDatabase(database);
    EXPECT_EQ(database.nightLightSettings.skyboxMaterial, ownSky);
    EXPECT_EQ(database.nightLightSettings.lightRotation, eng::Vec3(70.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(database.transitionDuration, 4.0f);
    EXPECT_NE(database.dayLightSettings.skyboxMaterial, nullptr);
}

TEST(LightingLooksTest, TheSceneStartsInTheDayLook) {
    test::Harness h;
    Vornhelm::Databases::LightDatabase database;
    Lighting::FillLightDatabase(database);
    eng::SceneObject& sunObject = h.scene().Create("Sun");
    auto& sun = sunObject.AddComponent<eng::Light>();
    eng::RenderSettings settings;
    // Starts from a mode other than the expected one, so the Trilight check below can pass only if
    // ApplyDayScene writes the mode.
    settings.ambientMode = eng::AmbientMode::Skybox;
    Lighting::ApplyDayScene(settings, sun, database);
    EXPECT_EQ(settings.ambientMode, eng::AmbientMode::Trilight);
    EXPECT_EQ(settings.skybox, database.dayLightSettings.skyboxMaterial);
    EXPECT_EQ(settings.sun, &sun);
    EXPECT_EQ(sun.color, *database.dayLightSettings.lightColor);
    // A quaternion and its negation describe the same rotation, so the absolute dot product is
    // compared with 1 instead of comparing components.
    float off = std::fabs(glm::dot(sunObject.transform().Rotation(),
                                   eng::EulerToQuat(database.dayLightSettings.lightRotation)));
    EXPECT_NEAR(off, 1.0f, 1e-5f);
}

// ---- the running time of day

class LightingManagerTest : public ::testing::Test {
protected:
    // The preset is filled but not handed to the manager. Each test that wants time to run assigns
    // it, and WithoutAPresetTimeStands depends on its absence.
    LightingManagerTest() {
        // A black to white gradient makes each colour channel equal to the fraction of the day, so
        // noon should read 0.5.
        preset.DirectionalColor = eng::Gradient::Between(eng::Color::Black(), eng::Color::White());
        eng::SceneObject& sun = h.scene().Create("Sun");
        light = &sun.AddComponent<eng::Light>();
        manager = &h.scene().Create("Lighting").AddComponent<LightingManager>();
        manager->DirectionalLight = light;
    }

    test::Harness h;
    LightingPreset preset;
    // Both pointers refer to components owned by the harness's scene, so they are valid as long as
    // `h` is.
    eng::Light* light = nullptr;
    LightingManager* manager = nullptr;
};

TEST_F(LightingManagerTest, AWholeDayPassesInTwentyFourSeconds) {
    manager->Preset = &preset;
    manager->TimeOfDay = 11.0f;
    h.AdvanceSeconds(1.0);
    EXPECT_NEAR(manager->TimeOfDay, 12.0f, 1e-3f);
    // Noon: the middle of the gradient, and the light at its highest (pitch 90).
    EXPECT_NEAR(light->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(light->transform().Forward().y, -1.0f, 1e-3f);
    // 12 plus 13 hours is 25, which has to wrap to 1 instead of running on.
    h.AdvanceSeconds(13.0);
    EXPECT_NEAR(manager->TimeOfDay, 1.0f, 1e-3f);
}

TEST_F(LightingManagerTest, TheLightRisesAtAQuarterOfTheDay) {
    manager->Preset = &preset;
    manager->UpdateLighting(0.25f);
    // A quarter of the day has pitch 0, as the noon test has 90 at one half. The yaw of 420 is the
    // same turn as 60, but its half angle of 210 degrees flips the quaternion's sign, hence the
    // absolute value below.
    eng::Quat expected = eng::EulerToQuat({0.0f, 420.0f, 25.0f});
    EXPECT_NEAR(std::fabs(glm::dot(light->transform().LocalRotation(), expected)), 1.0f, 1e-5f);
    EXPECT_NEAR(light->transform().Forward().y, 0.0f, 1e-4f);
}

TEST_F(LightingManagerTest, WithoutAPresetTimeStands) {
    manager->TimeOfDay = 5.0f;
    light->color = eng::Color(0.2f, 0.3f, 0.4f);
    h.AdvanceSeconds(1.0);
    EXPECT_FLOAT_EQ(manager->TimeOfDay, 5.0f);
    EXPECT_FLOAT_EQ(light->color.g, 0.3f);
}

TEST_F(LightingManagerTest, AnEditWithoutALightTakesTheScenesSunOrElseTheFirstDirectionalLight) {
    manager->DirectionalLight = nullptr;
    manager->OnValidate();
    EXPECT_EQ(manager->DirectionalLight, light);

    // The moon is created after the first light, so picking it shows that the scene's sun setting
    // wins over the search order.
    eng::SceneObject& other = h.scene().Create("Moon");
    auto& moon = other.AddComponent<eng::Light>();
    eng::RenderSystem::Get()->settings().sun = &moon;
    // The first OnValidate filled the field, so it is emptied again to make the second call choose
    // afresh.
    manager->DirectionalLight = nullptr;
    manager->OnValidate();
    EXPECT_EQ(manager->DirectionalLight, &moon);
    // The settings hold a plain pointer to a light the scene owns, so it is cleared before the
    // harness goes away.
    eng::RenderSystem::Get()->settings().sun = nullptr;
}

}  // namespace

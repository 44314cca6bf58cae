// Day and night: listeners hear every change at once with the database's transition time,
// the light turns angle by angle (at once, or over the transition), and only after the turn
// does the ambient light switch between three colours and the sky, with the sky itself.

#include "world/lighting/day_night_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "framework/databases/light_database.h"
#include "support/harness.h"

namespace {

using Utils::DayNightManager;
using Utils::Enums::DayState;

// How far apart two rotations are, in degrees.
float AngleBetween(const eng::Quat& a, const eng::Quat& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Rounding can push it slightly above 1, where acos would give NaN, hence the cap. A
    // dot of 0.5 gives 2 * 60 = 120 degrees.
    float d = std::fabs(glm::dot(a, b));
    return 2.0f * std::acos(std::fmin(d, 1.0f)) * eng::kRad2Deg;
}

// Each test gets a light standing at the day angles, a database with a distinct sky per state and
// a two-second transition, and a record of each change the event reports. Managers are made by the
// tests themselves, so they go before the database and settings they point to.
class DayNightTest : public ::testing::Test {
protected:
    // Pitch, yaw and roll in degrees. Both pitch and yaw differ between the two looks, so a turn
    // that moved only one of them would miss its target.
    static constexpr eng::Vec3 kDayAngles{40.0f, 300.0f, 0.0f};
    static constexpr eng::Vec3 kNightAngles{60.0f, 20.0f, 0.0f};

    DayNightTest() {
        daySky = eng::RenderSettings::MakeSkyMaterial(eng::Color(0.4f, 0.6f, 0.9f),
                                                      eng::Color(0.9f, 0.9f, 0.9f),
                                                      eng::Color(0.6f, 0.7f, 0.8f));
        nightSky = eng::RenderSettings::MakeSkyMaterial(eng::Color(0.02f, 0.03f, 0.1f),
                                                        eng::Color(0.2f, 0.25f, 0.45f),
                                                        eng::Color(0.1f, 0.1f, 0.2f));
        database.dayLightSettings.lightRotation = kDayAngles;
        database.dayLightSettings.skyboxMaterial = daySky;
        database.nightLightSettings.lightRotation = kNightAngles;
        database.nightLightSettings.skyboxMaterial = nightSky;
        database.transitionDuration = 2.0f;

        eng::SceneObject& sun = h.scene().Create("Sun");
        light = &sun.AddComponent<eng::Light>();
        sun.transform().SetEulerAngles(kDayAngles);
        // Trilight with no skybox is a state neither closing check accepts: ClosedAsDay also wants
        // the day sky, so it can't pass before a transition has closed.
        settings.ambientMode = eng::AmbientMode::Trilight;

        // The event is static and outlives the fixture, while this handler captures the fixture.
        // The destructor must therefore remove it by the id kept here.
        heard = DayNightManager::OnDayStateChanged.Add(
            [this](DayState state, float seconds) { changes.emplace_back(state, seconds); });
    }
    ~DayNightTest() override { DayNightManager::OnDayStateChanged.Remove(heard); }

    std::unique_ptr<DayNightManager> Make(eng::Light* withLight) {
        auto manager = std::make_unique<DayNightManager>(&database, withLight);
        // Without this call the manager would switch the render system's settings, and the closing
        // checks on the fixture's own would see nothing.
        manager->SetRenderSettings(&settings);
        return manager;
    }

    float FromNight() const {
        return AngleBetween(light->transform().Rotation(), eng::EulerToQuat(kNightAngles));
    }
    bool ClosedAsNight() const {
        return settings.ambientMode == eng::AmbientMode::Skybox && settings.skybox == nightSky;
    }
    bool ClosedAsDay() const {
        return settings.ambientMode == eng::AmbientMode::Trilight && settings.skybox == daySky;
    }

    // Declared first, so it is destroyed last: the scene that owns the light outlives the other
    // members.
    test::Harness h;
    Vornhelm::Databases::LightDatabase database;
    std::shared_ptr<eng::Material> daySky, nightSky;
    eng::RenderSettings settings;
    eng::Light* light = nullptr;
    std::vector<std::pair<DayState, float>> changes;
    eng::HandlerId heard = 0;
};

TEST_F(DayNightTest, TheEventStartsWithAHandlerOfItsOwn) {
    // With the fixture's handler gone, what keeps the event from being empty is a handler no test
    // added. A new one is added afterwards so that the destructor has a current id to remove.
    DayNightManager::OnDayStateChanged.Remove(heard);
    EXPECT_FALSE(DayNightManager::OnDayStateChanged.Empty());
    heard = DayNightManager::OnDayStateChanged.Add([](DayState, float) {});
}

TEST_F(DayNightTest, NothingChangesUntilTheFirstTransition) {
    auto manager = Make(light);
    h.StepFrames(5);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(settings.ambientMode, eng::AmbientMode::Trilight);
    // Still null although the database has a day sky: making a manager does not apply the day
    // look.
    EXPECT_EQ(settings.skybox, nullptr);
    EXPECT_EQ(manager->CurrentState(), DayState::Day);
}

// The option's switch: items hear Night at once with the full transition time; the light
// and the sky follow at the tween engine's next update.
TEST_F(DayNightTest, AnInstantNightTurnsTheLightAndSwitchesTheSkyAtTheNextUpdate) {
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, true);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, DayState::Night);
    // The instant flag shortens only the light's turn; listeners are still told the database's 2
    // seconds.
    EXPECT_FLOAT_EQ(changes[0].second, 2.0f);
    EXPECT_GT(FromNight(), 10.0f);
    EXPECT_FALSE(ClosedAsNight());

    h.StepFrames(1);
    EXPECT_LT(FromNight(), 0.01f);
    EXPECT_TRUE(ClosedAsNight());
    // The ambient light is recomputed from the new sky: bluer and darker than the day's.
    eng::FrameAmbient ambient = settings.ResolveAmbient();
    // The limit lies between the first colours of the two skies, whose red is 0.4 by day and 0.02
    // by night.
    EXPECT_LT(ambient.sky.r, 0.2f);
    EXPECT_GT(ambient.sky.b, ambient.sky.r);
}

TEST_F(DayNightTest, AnInstantDayComesBackToThreeColourAmbientAndTheDaySky) {
    auto manager = Make(light);
    // Night goes first so that the ambient mode and the light's angles really have to change back.
    manager->TransitionTo(DayState::Night, true);
    h.StepFrames(1);
    manager->TransitionTo(DayState::Day, true);
    h.StepFrames(1);
    EXPECT_TRUE(ClosedAsDay());
    EXPECT_LT(AngleBetween(light->transform().Rotation(), eng::EulerToQuat(kDayAngles)), 0.01f);
    EXPECT_EQ(manager->CurrentState(), DayState::Day);
}

TEST_F(DayNightTest, ASlowTransitionTurnsTheLightOverItsDurationAndClosesAfterIt) {
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, false);
    float start = FromNight();
    h.AdvanceSeconds(1.0);
    EXPECT_GT(FromNight(), 0.5f);
    EXPECT_LT(FromNight(), start);
    EXPECT_FALSE(ClosedAsNight());
    // 2.1 seconds in all, a little past the 2-second transition, so frame rounding can't leave the
    // turn unfinished.
    h.AdvanceSeconds(1.1);
    EXPECT_LT(FromNight(), 0.01f);
    EXPECT_TRUE(ClosedAsNight());
}

TEST_F(DayNightTest, OfTwoTransitionsInOneFrameOnlyTheSecondCloses) {
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, false);
    manager->TransitionTo(DayState::Day, true);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1].first, DayState::Day);
    EXPECT_FLOAT_EQ(changes[1].second, 2.0f);
    // 180 frames are 3 seconds, past the 2 seconds the first transition would have taken. The sky
    // is checked on every frame because a look at the end alone could miss a late switch to night.
    for (int i = 0; i < 180; ++i) {
        h.StepFrames(1);
        ASSERT_NE(settings.skybox, nightSky) << "the first transition closed after frame " << i;
    }
    EXPECT_TRUE(ClosedAsDay());
}

// Each angle runs on its own: a yaw of 10 kept, a pitch from 350 down to 10 by way of 180,
// so halfway the light points backwards.
TEST_F(DayNightTest, TheLightTakesTheLongWayRoundAngleByAngle) {
    light->transform().SetEulerAngles({350.0f, 10.0f, 0.0f});
    database.nightLightSettings.lightRotation = {10.0f, 10.0f, 0.0f};
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, false);
    // Forward z is cos(pitch) * cos(yaw). At pitch 180 and yaw 10 it is about -0.98, while the
    // short way through 0 would keep it above 0.9.
    float mostBackward = 1.0f;
    for (int i = 0; i < 130; ++i) {
        h.StepFrames(1);
        mostBackward = std::fmin(mostBackward, light->transform().Forward().z);
    }
    EXPECT_LT(mostBackward, -0.9f);
    EXPECT_LT(AngleBetween(light->transform().Rotation(), eng::EulerToQuat({10.0f, 10.0f, 0.0f})),
              0.01f);
}

TEST_F(DayNightTest, WithoutALightTheEventAndTheSkyStillChange) {
    auto manager = Make(nullptr);
    manager->TransitionTo(DayState::Night, false);
    EXPECT_EQ(changes.size(), 1u);
    // The transition was asked for as a slow one, but with no light to turn there is nothing to
    // wait for, so the sky closes within a frame.
    h.StepFrames(1);
    EXPECT_TRUE(ClosedAsNight());
}

TEST_F(DayNightTest, ALightDestroyedMeanwhileIsLeftAloneAndTheSkyStillCloses) {
    auto manager = Make(light);
    h.scene().Destroy(light->gameObject());
    // Destruction takes effect at the end of the frame, so one must pass before the light is
    // really gone. From here on the fixture's light pointer must not be used, and ClosedAsNight
    // reads only the settings.
    h.StepFrames(1);
    manager->TransitionTo(DayState::Night, true);
    h.StepFrames(1);
    EXPECT_TRUE(ClosedAsNight());
}

TEST_F(DayNightTest, AManagerThatGoesStopsItsTransitionWhereItIs) {
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, false);
    h.AdvanceSeconds(1.0);
    manager.reset();
    eng::Quat stopped = light->transform().Rotation();
    // Long enough for the remaining second of the turn to have run out, had it gone on.
    h.AdvanceSeconds(2.0);
    EXPECT_LT(AngleBetween(light->transform().Rotation(), stopped), 0.001f);
    EXPECT_FALSE(ClosedAsNight());
}

TEST_F(DayNightTest, TheLightTakesTheColourAndStrengthOfTheLookWhenItHasThem) {
    database.nightLightSettings.lightColor = eng::Color(0.5f, 0.6f, 1.0f);
    database.nightLightSettings.lightIntensity = 0.4f;
    // Red has to fall from 1.0 to 0.5 and blue to rise from 0.8 to 1.0, so neither check can pass
    // on the starting colour.
    light->color = eng::Color(1.0f, 0.9f, 0.8f);
    auto manager = Make(light);
    manager->TransitionTo(DayState::Night, false);
    h.AdvanceSeconds(1.0);
    EXPECT_GT(light->intensity, 0.4f);
    h.AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
    EXPECT_FLOAT_EQ(light->color.b, 1.0f);
    EXPECT_FLOAT_EQ(light->color.r, 0.5f);

    // A look without them leaves the light's colour as it is.
    manager->TransitionTo(DayState::Day, true);
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(light->intensity, 0.4f);
}

TEST_F(DayNightTest, WithoutSettingsOfItsOwnItSwitchesTheRenderSystemsSky) {
    // Built without Make, which would hand it the fixture's settings.
    auto manager = std::make_unique<DayNightManager>(&database, light);
    manager->TransitionTo(DayState::Night, true);
    h.StepFrames(1);
    eng::RenderSettings& global = eng::RenderSystem::Get()->settings();
    EXPECT_EQ(global.skybox, nightSky);
    EXPECT_EQ(global.ambientMode, eng::AmbientMode::Skybox);
    manager->TransitionTo(DayState::Day, true);
    h.StepFrames(1);
    EXPECT_EQ(global.ambientMode, eng::AmbientMode::Trilight);
}

}  // namespace

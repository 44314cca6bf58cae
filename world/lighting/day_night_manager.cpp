/*
 * Moves the directional light between the day and night settings with one tween sequence, and
 * switches ambient light and sky when that sequence ends. TransitionTo drives it all: it records
 * the state, raises the static event, fades the registered looks, then queues the light's tweens
 * with Finish as the last step. Looks are held as plain pointers, each storing its own index in
 * slot_, which AddLook, RemoveLook and the destructor keep in step with the list.
 */
#include "world/lighting/day_night_manager.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/tween/factories.h"
#include "framework/databases/light_database.h"
#include "world/lighting/day_night_look.h"

namespace Utils {

namespace {
// The event is never empty: it starts with one handler that does nothing.
bool StartWithEmptyHandler() {
    DayNightManager::OnDayStateChanged.Add([](Enums::DayState, float) {});
    return true;
}
}  // namespace

eng::Event<Enums::DayState, float> DayNightManager::OnDayStateChanged;
// Must stay below the event's definition: statics in one source file are initialised in order, so
// the event exists before a handler is added to it.
[[maybe_unused]] static const bool kDayStateHandlerAdded = StartWithEmptyHandler();

// The transition time is copied here for the light, while listeners get the database's current
// value, so fill the database before building a manager.
DayNightManager::DayNightManager(const Vornhelm::Databases::LightDatabase* lightDatabase_,
                                 eng::Light* directionalLight_)
    : transitionDuration(lightDatabase_ ? lightDatabase_->transitionDuration : 0.0f),
      lightDatabase(lightDatabase_),
      directionalLight(directionalLight_),
      lightAlive_(directionalLight_ ? directionalLight_->Handle() : eng::LifeHandle{}) {}

DayNightManager::~DayNightManager() {
    // The sequence's closing callback holds this, so it must not outlive the manager.
    if (transitionSequence.IsActive())
        transitionSequence.Kill();
    for (DayNightLook* look : looks_)
        look->slot_ = -1;
}

void DayNightManager::AddLook(DayNightLook& look) {
    if (look.slot_ >= 0)
        return;
    look.slot_ = static_cast<int>(looks_.size());
    looks_.push_back(&look);
}

void DayNightManager::RemoveLook(DayNightLook& look) {
    int slot = look.slot_;
    if (slot < 0 || static_cast<std::size_t>(slot) >= looks_.size() ||
        looks_[static_cast<std::size_t>(slot)] != &look)
        return;
    // The last look fills the gap: removing A from A, B, C leaves C, B with C's slot_ now 0.
    // Clearing look.slot_ comes at the end because look may itself be the last one.
    DayNightLook* last = looks_.back();
    looks_[static_cast<std::size_t>(slot)] = last;
    last->slot_ = slot;
    looks_.pop_back();
    look.slot_ = -1;
}

void DayNightManager::TransitionTo(Enums::DayState state, bool instant) {
    if (transitionSequence.IsActive())
        transitionSequence.Kill();
    // Set before the event is raised, so a handler that asks CurrentState gets the new state.
    state_ = state;
    transitionSequence = eng::tween::Sequence();

    static const Lighting::LightSettings kNoSettings;
    const Lighting::LightSettings* target = &kNoSettings;
    if (lightDatabase) {
        target = state == Enums::DayState::Night ? &lightDatabase->nightLightSettings
                                                 : &lightDatabase->dayLightSettings;
    }
    float listenersDuration = lightDatabase ? lightDatabase->transitionDuration : 0.0f;
    OnDayStateChanged.Raise(state, listenersDuration);
    // A copy: a look may be switched off by what it changes.
    std::vector<DayNightLook*> looks = looks_;
    for (DayNightLook* look : looks) {
        // An earlier look's fade may have removed this one since the copy was made, leaving its
        // slot_ at -1.
        if (look->slot_ >= 0)
            look->FadeTo(state, listenersDuration);
    }

    eng::Light* light = lightAlive_.Alive() ? directionalLight : nullptr;
    if (light) {
        float duration = instant ? 0.0f : transitionDuration;
        eng::Transform* turned = &light->transform();
        eng::LifeHandle alive = turned->Handle();
        // Each angle runs on its own from the light's angles as read back (0..360), so a
        // turn may go the long way round; that is how the sun is meant to swing.
        eng::Tween turn = eng::tween::To<eng::Vec3>(
            [turned] { return turned->EulerAngles(); },
            [turned](eng::Vec3 angles) { turned->SetEulerAngles(angles); }, target->lightRotation,
            duration);
        turn.SetTarget(turned, alive);
        transitionSequence.Append(turn);
        // Settings without a colour leave the light's present one alone; the same holds for the
        // intensity below.
        if (target->lightColor) {
            eng::Tween tint = eng::tween::To<eng::Color>(
                [light] { return light->color; }, [light](eng::Color c) { light->color = c; },
                *target->lightColor, duration);
            tint.SetTarget(light, light->Handle());
            transitionSequence.Join(tint);
        }
        if (target->lightIntensity) {
            eng::Tween strength = eng::tween::To<float>([light] { return light->intensity; },
                                                        [light](float v) { light->intensity = v; },
                                                        *target->lightIntensity, duration);
            strength.SetTarget(light, light->Handle());
            transitionSequence.Join(strength);
        }
    }
    // Without a live light this is the sequence's only step, so ambient light and sky still
    // change.
    transitionSequence.AppendCallback([this, state] { Finish(state); });
}

void DayNightManager::Update(float deltaTime) {
    (void)deltaTime;
}

void DayNightManager::Finish(Enums::DayState state) {
    eng::RenderSettings* settings = Settings();
    // With no settings given and no render system running, ambient light and sky stay as they are.
    if (!settings)
        return;
    const Lighting::LightSettings* target = nullptr;
    if (lightDatabase) {
        target = state == Enums::DayState::Night ? &lightDatabase->nightLightSettings
                                                 : &lightDatabase->dayLightSettings;
    }
    settings->ambientMode =
        state == Enums::DayState::Day ? eng::AmbientMode::Trilight : eng::AmbientMode::Skybox;
    settings->skybox = target ? target->skyboxMaterial : nullptr;
    settings->UpdateEnvironment();
}

eng::RenderSettings* DayNightManager::Settings() const {
    if (renderSettings_)
        return renderSettings_;
    eng::RenderSystem* render = eng::RenderSystem::Get();
    return render ? &render->settings() : nullptr;
}

}  // namespace Utils

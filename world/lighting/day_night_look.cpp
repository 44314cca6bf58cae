/*
 * Keeps the materials and sprites below an object in step with day and night. Registering with a
 * manager jumps to its current state; each FadeTo gathers the targets again and lets one tween
 * drive Apply, which writes a single value from 0 for day to 1 for night. The manager and the
 * materials are held weakly, so a look keeps neither alive.
 */
#include "world/lighting/day_night_look.h"

#include "engine/core/scene_object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/factories.h"
#include "framework/application/game_application.h"
#include "world/art/village_material.h"
#include "world/lighting/day_night_manager.h"

namespace Utils {

namespace {
eng::PropertyId DayNightId() {
    // The name is looked up once, on the first call.
    static const eng::PropertyId id = eng::Material::PropertyToId("_DayNight");
    return id;
}
}  // namespace

// Without an application or a manager it counts as day.
Enums::DayState CurrentDayState() {
    auto* app = Vornhelm::Managers::GameApplication::Instance();
    return app && app->dayNightManager ? app->dayNightManager->CurrentState()
                                       : Enums::DayState::Day;
}

float DayNightValue(Enums::DayState state) {
    return state == Enums::DayState::Night ? 1.0f : 0.0f;
}

void DayNightLook::Follow(const std::shared_ptr<DayNightManager>& manager) {
    // Read first, because Unregister sets slot_ to -1 and the look would no longer know it was
    // registered.
    bool on = slot_ >= 0;
    if (on)
        Unregister();
    manager_ = manager;
    // Stops a later OnEnable from going back to the application's manager, even when the one given
    // here is null.
    followSet_ = true;
    if (on || IsActiveAndEnabled())
        Register();
}

void DayNightLook::OnEnable() {
    if (!followSet_) {
        auto* app = Vornhelm::Managers::GameApplication::Instance();
        manager_ = app ? app->dayNightManager : nullptr;
    }
    Register();
}

void DayNightLook::OnDisable() {
    // A fade cut short leaves no lasting mark: on the next enable Register sets the value
    // outright.
    if (fade_.IsActive())
        fade_.Kill();
    Unregister();
}

void DayNightLook::Register() {
    auto manager = manager_.lock();
    if (!manager)
        return;
    manager->AddLook(*this);
    FadeTo(manager->CurrentState(), 0.0f);
}

void DayNightLook::Unregister() {
    if (auto manager = manager_.lock())
        manager->RemoveLook(*this);
    slot_ = -1;
}

void DayNightLook::FadeTo(Enums::DayState state, float seconds) {
    // The old tween writes through the same two lists, so it is finished before they are refilled;
    // otherwise its targets could be left halfway.
    if (fade_.IsActive())
        fade_.Complete();
    float target = DayNightValue(state);
    fading_.clear();
    // Gathered at each change, so a child added during a fade joins at the next one.
    for (const auto& material : Collect())
        fading_.push_back(material);
    CollectSprites();
    if (seconds <= 0.0f) {
        Apply(target);
        return;
    }
    // One tween drives every material, however many the object has below it.
    fade_ = eng::tween::To<float>([this] { return value_; }, [this](float v) { Apply(v); }, target,
                                  seconds)
                .SetTarget(this, Handle());
}

void DayNightLook::Apply(float value) {
    value_ = value;
    for (const auto& weak : fading_) {
        if (auto material = weak.lock())
            material->SetFloat(DayNightId(), value);
    }
    // Sprites are drawn unlit, so they take the tint the lit shader gives a white surface.
    const eng::Color tint = Vornhelm::Art::NightTint(eng::Color::White(), value);
    for (const Sprite& sprite : sprites_) {
        // The handle guards against a sprite destroyed during the fade. The tint replaces whatever
        // colour the sprite had.
        if (sprite.alive.Alive())
            sprite.renderer->color = tint;
    }
}

void DayNightLook::CollectSprites() {
    sprites_.clear();
    for (eng::SpriteRenderer* renderer :
         gameObject().GetComponentsInChildren<eng::SpriteRenderer>(true))
        sprites_.push_back({renderer, renderer->Handle()});
}

std::vector<std::shared_ptr<eng::Material>> DayNightLook::Collect() const {
    std::vector<std::shared_ptr<eng::Material>> found;
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(true)) {
        // Renderers with materials of their own are passed over, so their value is not driven from
        // here.
        if (renderer->HasOwnMaterials())
            continue;
        for (const auto& material : renderer->SharedMaterials()) {
            // A material shared by two renderers is listed twice and simply set twice. Being
            // shared, it also changes for objects outside this one that draw with it.
            if (material && material->HasProperty(DayNightId()))
                found.push_back(material);
        }
    }
    return found;
}

}  // namespace Utils

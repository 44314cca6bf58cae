/*
 * Runs a placed item from enable to tap to disable. Enabling caches the tap reactions and the
 * child materials that carry the day-night float, joins the day-night followers and sets the
 * current look; disabling leaves the followers and cuts short a number pop-up. Day changes and
 * pop-ups each have a tween sequence of their own, which is ended before a new one replaces it.
 * Effects attached to the item are tracked by life handles, so those already gone or moved
 * elsewhere are skipped on release.
 */
#include "board/game_tier_item.h"

#include "board/clicky/game_clicky_thing.h"
#include "board/day_night_followers.h"
#include "board/game_tier_number.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/transform_tweens.h"
#include "engine/render/material.h"
#include "engine/render/material_tweens.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/factories.h"
#include "framework/audio/game_audio_manager.h"
#include "world/lighting/day_night_look.h"

namespace Grid::Tier {

using Vornhelm::Managers::GameVisualEffectManager;

// Defined above the handler that is added to it: statics in one source file are initialised in
// order of definition, so the event exists before Add runs.
eng::Event<GameTierItem::GameTier, GameTierItem::GameItemType> GameTierItem::OnInteract;

namespace {
// The tap event is never empty: it starts with one handler that does nothing.
[[maybe_unused]] const bool kInteractHandlerAdded = [] {
    GameTierItem::OnInteract.Add([](GameTierItem::GameTier, GameTierItem::GameItemType) {});
    return true;
}();
}  // namespace

int GameTierItem::DayNight() {
    static const int id = eng::Material::PropertyToId("_DayNight");
    return id;
}

void GameTierItem::OnEnable() {
    HideTierNumber();
    GetClickyThing();
    CacheChildRenderersAndMaterials();
    DayNightFollowers::Add(*this);
    // An item made or shown at night wears the night look at once, not its template's
    // daylight until the next change.
    if (sequence.IsActive())
        sequence.Complete();
    // The fade is finished first because its later steps would overwrite the value set here.
    const float look = Utils::DayNightValue(Utils::CurrentDayState());
    for (const auto& material : cachedDayNightMaterials)
        material->SetFloat(DayNight(), look);
}

void GameTierItem::OnDisable() {
    if (tierNumberSequence.IsActive())
        tierNumberSequence.Kill();
    // Hidden directly, since the killed sequence may not have reached the step that hides it.
    HideTierNumber();
    DayNightFollowers::Remove(*this);
}

void GameTierItem::HideTierNumber() {
    if (tierNumber)
        tierNumber->gameObject().SetActive(false);
}

void GameTierItem::GetClickyThing() {
    if (clickyLookedUp_)
        return;
    // A separate flag, not an empty list, marks the lookup as done, so an item without reactions
    // is not searched again. Reactions added after the first call are not picked up.
    clickyLookedUp_ = true;
    clickyThing = gameObject().GetComponents<GameClickyThing>();
}

void GameTierItem::CacheChildRenderersAndMaterials() {
    cachedRenderers.clear();
    cachedDayNightMaterials.clear();
    cachedRenderers = gameObject().GetComponentsInChildren<eng::Renderer>(true);
    for (eng::Renderer* renderer : cachedRenderers) {
        if (!renderer)
            continue;
        // The renderer's own copies, so fading this item never changes another.
        for (const auto& material : renderer->Materials()) {
            // Only non-null materials that have the float get in, which is why OnEnable can set it
            // without checking.
            if (material && material->HasProperty(DayNight()))
                cachedDayNightMaterials.push_back(material);
        }
    }
}

// An unfinished fade jumps to its end first, so two sequences never drive the same float. The
// joined tweens run together, each lasting the full duration.
void GameTierItem::OnChangeDay(Utils::Enums::DayState state, float duration) {
    if (sequence.IsActive())
        sequence.Complete();
    float target = state == Utils::Enums::DayState::Night ? 1.0f : 0.0f;
    sequence = eng::tween::Sequence();
    for (const auto& material : cachedDayNightMaterials) {
        if (material)
            sequence.Join(eng::tween::Float(*material, DayNight(), target, duration));
    }
}

void GameTierItem::SetBonus(bool bonusActive) {
    if (bonus)
        bonus->SetActive(bonusActive);
}

Save::Structs::SaveItem GameTierItem::GetItemData() const {
    Save::Structs::SaveItem data;
    data.tier = tier;
    data.type = type;
    // Read from the mark object itself, so there is no second flag to keep in step; an item
    // without a mark saves false.
    data.bonus = bonus && bonus->ActiveSelf();
    return data;
}

void GameTierItem::PlaceSound() {
    if (interactAudio)
        Vornhelm::Audio::GameAudioManager::PlaySfx(interactAudio, 0.7f, 1.0f, 0.0f);
}

void GameTierItem::OnClickyThing(bool showNumber) {
    GetClickyThing();
    OnInteract.Raise(tier, type);
    // A reaction may destroy the item (a reward): that takes effect at the end of the frame,
    // so the rest of the tap still runs on a live object.
    for (GameClickyThing* reaction : clickyThing) {
        if (reaction)
            reaction->OnClicked();
    }
    PlaceSound();
    if (!showNumber || !tierNumber)
        return;
    // On a quick second tap the earlier pop-up would otherwise go on to shrink and hide the number
    // just shown.
    if (tierNumberSequence.IsActive())
        tierNumberSequence.Kill();
    // A finished pop-up leaves the scale at zero and a killed one leaves it part way, so it is set
    // afresh on each tap.
    eng::Transform& number = tierNumber->transform();
    // Mirrored so the text reads the right way round from the game camera.
    number.SetLocalScale(eng::Vec3(-1.0f, 1.0f, 1.0f));
    // Tiers count from zero but are shown from one: Tier0 reads 1 and Tier9 reads 10.
    tierNumber->SetTierNumber(static_cast<int>(tier) + 1);
    eng::SceneObject* numberObject = &tierNumber->gameObject();
    // The callbacks run later, when the number's object may be gone, so they test this handle
    // before using the raw pointer.
    eng::LifeHandle numberAlive = numberObject->Handle();
    tierNumberSequence = eng::tween::Sequence();
    tierNumberSequence
        .OnStart([numberObject, numberAlive] {
            if (numberAlive.Alive())
                numberObject->SetActive(true);
        })
        .Append(eng::tween::PunchScale(number, eng::Vec3(0.2f), 0.3f, 10, 1.0f))
        .AppendInterval(1.0f)
        .Append(eng::tween::Scale(number, 0.0f, 0.3f))
        .OnComplete([numberObject, numberAlive] {
            if (numberAlive.Alive())
                numberObject->SetActive(false);
        });
}

void GameTierItem::AttachEffect(eng::ParticleSystem* system, VisualEffectType effectType) {
    if (!system)
        return;
    system->gameObject().SetParent(&gameObject());
    // The type is kept because the manager asks for it when the effect is stopped.
    attachedEffects_.push_back({system, system->Handle(), effectType});
}

void GameTierItem::ReleaseAttachedEffects() {
    auto* effects = GameVisualEffectManager::Instance();
    for (const AttachedEffect& effect : attachedEffects_) {
        // An effect already handed back (the slide ended) lives elsewhere now.
        if (!effect.alive.Alive() || !effect.system->gameObject().IsChildOf(gameObject()))
            continue;
        // Unparented even without a manager, so the effect is not left under the item.
        effect.system->gameObject().SetParent(effects ? &effects->gameObject() : nullptr);
        if (effects)
            effects->StopVFXInstant(effect.system, effect.type);
    }
    attachedEffects_.clear();
}

}  // namespace Grid::Tier

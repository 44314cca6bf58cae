/*
 * Lends pooled particle systems to callers and brings them back by coroutine. A play runs through
 * TakeAndPlace and BeginPlay, then ScheduledReturn or DelayedPlay, and ends in HandBack, which
 * drops its record and returns the system to its pool. The records sit in plays_, keyed by system,
 * and the id in each, drawn from lastPlayId_, tells a resumed routine whether the system is still
 * its own. Stops go through CancelPlay first, which changes that id. The pools are built in Awake,
 * so the effect table must be filled before then.
 */
#include "world/effects/game_visual_effect_manager.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "framework/application/base_application.h"

namespace Vornhelm::Managers {

GameVisualEffectManager* GameVisualEffectManager::instance_ = nullptr;

GameVisualEffectManager::GameVisualEffectManager() : halfASecond(kCallbackSeconds) {}

// Text for the log warnings; the return after the switch covers a number cast to the enum that
// matches no kind.
std::string_view GameVisualEffectManager::TypeName(VisualEffectType type) {
    switch (type) {
        case VisualEffectType::Slide:
            return "Slide";
        case VisualEffectType::Build:
            return "Build";
        case VisualEffectType::Merge:
            return "Merge";
        case VisualEffectType::MergePowerUp:
            return "MergePowerUp";
        case VisualEffectType::LevelPowerUp:
            return "LevelPowerUp";
        case VisualEffectType::LeafExplosion:
            return "LeafExplosion";
    }
    return "Unknown";
}

void GameVisualEffectManager::Awake() {
    // A second manager removes itself before building pools, so the first keeps both its pools and
    // the instance pointer.
    if (instance_ && instance_ != this) {
        gameObject().RemoveComponent(*this);
        return;
    }
    instance_ = this;
    // There is one scene for the whole run, so the manager outlives every screen as it is.
    BuildPools();
}

void GameVisualEffectManager::OnDestroy() {
    // The test keeps a rejected duplicate from clearing the pointer to the manager in use.
    if (instance_ == this)
        instance_ = nullptr;
}

void GameVisualEffectManager::BuildPools() {
    for (const VFXParticleObject& record : visualEffectsParticles) {
        // The first row of a kind wins; later ones are logged and skipped.
        if (particlePools.contains(record.type)) {
            BaseApplication::LogWarning("Second effect record for one kind ignored.");
            continue;
        }
        particlePools.try_emplace(record.type, record.particleSystem, record.poolSizePerVFX,
                                  record.increaseFactorPerVFX, &transform());
    }
}

const GameVisualEffectManager::ParticlePool* GameVisualEffectManager::PoolFor(
    VisualEffectType type) const {
    // The pointer handed out stays good as long as the manager, since std::map does not move its
    // entries and no pool is erased.
    auto found = particlePools.find(type);
    return found == particlePools.end() ? nullptr : &found->second;
}

// A delayed play counts as playing during its wait too, because its record is made before the
// routine starts.
bool GameVisualEffectManager::IsPlaying(const eng::ParticleSystem* system) const {
    auto found = plays_.find(system);
    return found != plays_.end() && found->second.alive.Alive();
}

eng::ParticleSystem* GameVisualEffectManager::PlayVFX(VisualEffectType type,
                                                      const eng::Vec3& position, bool looping,
                                                      std::function<void()> onComplete) {
    eng::ParticleSystem* system = TakeAndPlace(type, position);
    if (!system)
        return nullptr;
    // The record must exist before the routine starts, because ScheduledReturn looks its id up
    // there to know the play is still current.
    std::uint64_t playId = BeginPlay(system, type);
    system->Play();
    // A looping play gets no return routine, so its record stays until a stop and onComplete is
    // not called.
    if (looping)
        return system;
    plays_[system].routine =
        StartRoutine(ScheduledReturn(system, playId, RunTime(*system), std::move(onComplete)));
    return system;
}

eng::ParticleSystem* GameVisualEffectManager::PlayVFXDelayed(VisualEffectType type,
                                                             const eng::Vec3& position, float delay,
                                                             bool looping,
                                                             std::function<void()> onComplete) {
    // A zero or negative delay plays within this call instead of waiting for a routine.
    if (delay <= 0.0f)
        return PlayVFX(type, position, looping, std::move(onComplete));
    eng::ParticleSystem* system = TakeAndPlace(type, position);
    if (!system)
        return nullptr;
    std::uint64_t playId = BeginPlay(system, type);
    // Kept in the record so that a stop during the delay calls off the start as well as the
    // return.
    plays_[system].routine =
        StartRoutine(DelayedPlay(system, playId, delay, looping, std::move(onComplete)));
    return system;
}

void GameVisualEffectManager::StopVFX(eng::ParticleSystem* system, VisualEffectType type) {
    if (!system) {
        BaseApplication::LogWarning(
            eng::Format("Cannot stop VFX when the system is null for type {0}", TypeName(type)));
        return;
    }
    // A system that is not out (its play already handed it back) may be waiting in its pool
    // or out with someone else's play: taking it back here would steal it.
    if (!CancelPlay(system))
        return;
    // CancelPlay left the record in place, so its type and life handle carry over and only the id
    // and routine are new. Zero seconds and no callback reduce ScheduledReturn to one wait
    // followed by HandBack.
    std::uint64_t playId = ++lastPlayId_;
    Play& play = plays_[system];
    play.id = playId;
    play.routine = StartRoutine(ScheduledReturn(system, playId, 0.0f, nullptr));
}

// The type only words the warning. HandBack picks the pool from the type recorded when the play
// began, so a wrong one here cannot send the system to another pool.
void GameVisualEffectManager::StopVFXInstant(eng::ParticleSystem* system, VisualEffectType type) {
    if (!system) {
        BaseApplication::LogWarning(
            eng::Format("Cannot stop VFX when the system is null for type {0}", TypeName(type)));
        return;
    }
    if (!CancelPlay(system))
        return;
    HandBack(system);
}

// A token must be read after the play begins and matches only until the next stop: StopVFX gives
// the play a new id even while the system still waits to go back.
std::uint64_t GameVisualEffectManager::PlayOf(const eng::ParticleSystem* system) const {
    auto found = plays_.find(system);
    // Zero is free to mean "not out" because lastPlayId_ is raised before each use, which makes
    // the first id 1.
    return found != plays_.end() && found->second.alive.Alive() ? found->second.id : 0;
}

void GameVisualEffectManager::StopPlayInstant(eng::ParticleSystem* system, std::uint64_t play,
                                              VisualEffectType type) {
    if (!system) {
        BaseApplication::LogWarning(
            eng::Format("Cannot stop VFX when the system is null for type {0}", TypeName(type)));
        return;
    }
    // Another play's system now: it is not this caller's to stop.
    if (play == 0 || PlayOf(system) != play)
        return;
    StopVFXInstant(system, type);
}

eng::ParticleSystem* GameVisualEffectManager::TakeAndPlace(VisualEffectType type,
                                                           const eng::Vec3& position) {
    auto found = particlePools.find(type);
    if (found == particlePools.end()) {
        BaseApplication::LogWarning("No object pool found for this VFX type.");
        return nullptr;
    }
    eng::ParticleSystem* system = found->second.GetObject();
    if (!system)
        return nullptr;
    // Placed before it is switched on, so that anything activation starts already finds the new
    // position.
    system->transform().SetPosition(position);
    system->gameObject().SetActive(true);
    return system;
}

std::uint64_t GameVisualEffectManager::BeginPlay(eng::ParticleSystem* system,
                                                 VisualEffectType type) {
    // The same address may still have a record from a system that was destroyed while out, so
    // every field is set afresh.
    Play& play = plays_[system];
    play.type = type;
    play.alive = system->Handle();
    play.routine = {};
    play.id = ++lastPlayId_;
    return play.id;
}

bool GameVisualEffectManager::IsCurrentPlay(const eng::ParticleSystem* system,
                                            std::uint64_t playId) const {
    // The pointer serves only as a key and is not dereferenced, so a routine may ask this after
    // the system is gone.
    auto found = plays_.find(system);
    return found != plays_.end() && found->second.id == playId && found->second.alive.Alive();
}

// On true the record is still in plays_ with no routine behind it, so the caller must hand the
// system back or schedule a new return.
bool GameVisualEffectManager::CancelPlay(const eng::ParticleSystem* system) {
    auto found = plays_.find(system);
    if (found == plays_.end())
        return false;
    if (!found->second.alive.Alive()) {
        // Destroyed while out (it rode on something that went): nothing to hand back.
        StopRoutine(found->second.routine);
        plays_.erase(found);
        return false;
    }
    StopRoutine(found->second.routine);
    found->second.routine = {};
    // A return already under way (the stop came from its own callback) sees a new play id
    // and lets go.
    found->second.id = ++lastPlayId_;
    return true;
}

void GameVisualEffectManager::HandBack(eng::ParticleSystem* system) {
    auto found = plays_.find(system);
    if (found == plays_.end())
        return;
    VisualEffectType type = found->second.type;
    bool alive = found->second.alive.Alive();
    // Type and life are copied out first because erasing ends the iterator. The record goes before
    // the system returns to the pool, so a system ready to be lent again has none left over.
    plays_.erase(found);
    if (!alive)
        return;
    auto pool = particlePools.find(type);
    if (pool != particlePools.end())
        pool->second.ReturnObject(system);
}

float GameVisualEffectManager::RunTime(const eng::ParticleSystem& system) {
    return system.main.duration + system.main.startLifetime.Max();
}

eng::Routine GameVisualEffectManager::ScheduledReturn(eng::ParticleSystem* system,
                                                      std::uint64_t playId, float seconds,
                                                      std::function<void()> onComplete) {
    // A run of 0.3 seconds waits 0.3, calls back and is handed back in the same step. Exactly 0.5
    // takes the other branch and adds a wait of zero after the callback.
    if (seconds < kCallbackSeconds) {
        co_await eng::WaitSeconds(seconds);
        if (!IsCurrentPlay(system, playId))
            co_return;
        if (onComplete)
            onComplete();
    } else {
        // A run of 2.6 seconds calls back after 0.5 and goes back 2.1 later.
        co_await halfASecond;
        if (!IsCurrentPlay(system, playId))
            co_return;
        if (onComplete)
            onComplete();
        co_await eng::WaitSeconds(seconds - kCallbackSeconds);
    }
    // Asked again because the callback, or anyone during the second wait, may have stopped the
    // play. If the id differs, the record belongs to a newer play and is left alone.
    if (IsCurrentPlay(system, playId)) {
        HandBack(system);
    } else if (auto found = plays_.find(system);
               found != plays_.end() && found->second.id == playId) {
        // It went with whatever it rode on; forget it.
        plays_.erase(found);
    }
}

eng::Routine GameVisualEffectManager::DelayedPlay(eng::ParticleSystem* system, std::uint64_t playId,
                                                  float delay, bool looping,
                                                  std::function<void()> onComplete) {
    co_await eng::WaitSeconds(delay);
    if (!IsCurrentPlay(system, playId))
        co_return;
    system->Play();
    if (looping)
        co_return;
    // The run is counted from the actual start: with a delay of 0.4 and a run of 2.6 the callback
    // comes about 0.9 seconds after the request and the return at about 3.0. The nested routine
    // does its own id checks.
    eng::Routine rest = ScheduledReturn(system, playId, RunTime(*system), std::move(onComplete));
    co_await rest;
}

}  // namespace Vornhelm::Managers

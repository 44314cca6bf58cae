#include "world/effects/game_visual_effect_manager.h"

#include "engine/core/scene_object.h"

namespace Vornhelm::Managers {

GameVisualEffectManager* GameVisualEffectManager::instance_ = nullptr;

void GameVisualEffectManager::Awake() {
    if (instance_ && instance_ != this) {
        gameObject().RemoveComponent(*this);
        return;
    }
    instance_ = this;
}

void GameVisualEffectManager::OnDestroy() {
    if (instance_ == this)
        instance_ = nullptr;
}

// No effect kind has a pool yet, so every play reports none, as for a kind missing from the
// effect table.
eng::ParticleSystem* GameVisualEffectManager::PlayVFX(VisualEffectType type,
                                                      const eng::Vec3& position, bool looping,
                                                      std::function<void()> onComplete) {
    (void)type;
    (void)position;
    (void)looping;
    (void)onComplete;
    return nullptr;
}

eng::ParticleSystem* GameVisualEffectManager::PlayVFXDelayed(VisualEffectType type,
                                                             const eng::Vec3& position, float delay,
                                                             bool looping,
                                                             std::function<void()> onComplete) {
    (void)delay;
    return PlayVFX(type, position, looping, std::move(onComplete));
}

void GameVisualEffectManager::StopVFX(eng::ParticleSystem* system, VisualEffectType type) {
    (void)system;
    (void)type;
}

void GameVisualEffectManager::StopVFXInstant(eng::ParticleSystem* system, VisualEffectType type) {
    (void)system;
    (void)type;
}

}  // namespace Vornhelm::Managers

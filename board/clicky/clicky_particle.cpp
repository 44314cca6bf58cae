#include "board/clicky/clicky_particle.h"

#include "engine/core/transform.h"

using Vornhelm::Managers::GameVisualEffectManager;

void ClickyParticle::OnClicked() {
    Reset();
    if (auto* effects = GameVisualEffectManager::Instance()) {
        system = effects->PlayVFX(effectType, transform().Position(), false, nullptr);
        play_ = effects->PlayOf(system);
    }
}

void ClickyParticle::Reset() {
    if (!system)
        return;
    // Only this tap's own burst is stopped, never a later play of the same system.
    if (auto* effects = GameVisualEffectManager::Instance())
        effects->StopPlayInstant(system, play_, effectType);
    system = nullptr;
    play_ = 0;
}

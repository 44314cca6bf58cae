#include "board/clicky/clicky_particle.h"

#include "engine/core/transform.h"

using Vornhelm::Managers::GameVisualEffectManager;

void ClickyParticle::OnClicked() {
    Reset();
    if (auto* effects = GameVisualEffectManager::Instance())
        system = effects->PlayVFX(effectType, transform().Position(), false, nullptr);
}

void ClickyParticle::Reset() {
    if (!system)
        return;
    if (auto* effects = GameVisualEffectManager::Instance())
        effects->StopVFXInstant(system, effectType);
    // Forgotten once handed back, so a second reset cannot take the system from a later play.
    system = nullptr;
}

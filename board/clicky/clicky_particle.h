#pragma once
// Tap reaction: a burst of an effect where the item stands.

#include <cstdint>

#include "board/clicky/game_clicky_thing.h"
#include "world/effects/game_visual_effect_manager.h"

namespace eng {
class ParticleSystem;
}

class ClickyParticle : public GameClickyThing {
public:
    Vornhelm::Managers::GameVisualEffectManager::VisualEffectType effectType =
        Vornhelm::Managers::GameVisualEffectManager::VisualEffectType::Slide;
    eng::ParticleSystem* system = nullptr;

    void OnClicked() override;
    void Reset() override;

private:
    // The play that `system` was handed out for: the burst may have gone back to its pool by
    // itself and be out with another item's play by the next tap.
    std::uint64_t play_ = 0;
};

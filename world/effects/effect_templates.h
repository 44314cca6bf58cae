#pragma once
// The particle effects of the board as templates, one per effect kind, and the effect table
// that names them: soft dust puffs for slides and placements, a burst of dust and sparkles
// where a merge lands, a lilac aura for the Merge power-up's preview, a green-gold fountain
// for a level-up and a handful of leaves for a tap.

#include <vector>

#include "world/effects/game_visual_effect_manager.h"

namespace eng {
class Templates;
}

namespace Vornhelm::Managers {

inline constexpr const char* kSlideEffect = "Effects/Slide";
inline constexpr const char* kBuildEffect = "Effects/Build";
inline constexpr const char* kMergeEffect = "Effects/Merge";
inline constexpr const char* kMergePowerUpEffect = "Effects/MergePowerUp";
inline constexpr const char* kLevelPowerUpEffect = "Effects/LevelPowerUp";
inline constexpr const char* kLeafExplosionEffect = "Effects/LeafExplosion";

// Registers every effect template (painting their particle shapes once).
void RegisterVisualEffectTemplates(eng::Templates& templates);

// One row per kind, in kind order, naming the templates above.
std::vector<GameVisualEffectManager::VFXParticleObject> DefaultVisualEffectTable();

}  // namespace Vornhelm::Managers

#pragma once
// Tweens of a material's values: a named float ("_DayNight", "_TransitionProgress"), its
// colour, a named colour, and its alpha. Each is keyed on the material (KillTarget(&material)
// stops it) and dies quietly once the material is gone.

#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"

namespace eng::tween {

Tween Float(Material& material, PropertyId property, float end, float duration);
Tween Float(Material& material, std::string_view property, float end, float duration);
Tween ColorTo(Material& material, const Color& end, float duration);
Tween ColorTo(Material& material, PropertyId property, const Color& end, float duration);
Tween Fade(Material& material, float endAlpha, float duration);

}  // namespace eng::tween

#pragma once
// The materials the models are drawn with: one lit shader, "Village", whose float
// "_DayNight" (0 day, 1 night) turns a surface darker and bluer and lights its "_NightGlow"
// colour, so windows shine warm after dark. Colours come from the mesh's vertex colours.

#include <memory>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/material.h"

namespace Vornhelm::Art {

inline constexpr std::string_view kVillageShader = "Village";
inline constexpr std::string_view kDayNightProperty = "_DayNight";
inline constexpr std::string_view kNightGlowProperty = "_NightGlow";

// Adds the shader to the engine's catalog when it is not there yet.
void RegisterVillageShader();

// Painted surfaces: white, so that the vertex colours show as they are.
std::shared_ptr<eng::Material> MakeBodyMaterial();
// Window panes: a dark pane by day, a warm glow (strength in the glow's alpha) at night.
std::shared_ptr<eng::Material> MakeGlowMaterial(eng::Color glow, float strength = 2.2f);
// The sea around the island: a little see-through.
std::shared_ptr<eng::Material> MakeWaterMaterial();
// The day and night look of a colour, as the shader draws it before lighting, for pictures
// painted without the renderer.
eng::Color NightTint(eng::Color c, float dayNight);

}  // namespace Vornhelm::Art

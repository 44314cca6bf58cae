#pragma once
// The screen transition's look: a 2D shader that reads "_TransitionProgress" and covers the
// screen fully at 0 and shows it fully at 1, sweeping a field of diamonds across it.

#include <memory>
#include <string_view>

namespace eng {
class Material;
}

namespace Vornhelm::UI {

inline constexpr std::string_view kTransitionShader = "Marrowfen/Transition";
inline constexpr std::string_view kTransitionProgress = "_TransitionProgress";

// Registers the shader (once) in the engine's shader catalogue.
void RegisterTransitionShader();
// A material of that shader at progress 1 (screen shown).
std::shared_ptr<eng::Material> MakeTransitionMaterial();

// The cover's opacity at a point (uv 0..1 over the screen) for a progress, as the shader
// draws it.
float TransitionCoverage(float progress, float u, float v);

}  // namespace Vornhelm::UI

/*
 * Registers a 2D shader that covers the screen in a grid of diamonds swept diagonally, and makes
 * materials that use it. TransitionCoverage computes the same formula on the CPU, so its constants
 * and those in the shader text must change together. Making a material registers the shader first,
 * so callers need no order of their own.
 */
#include "framework/transitions/transition_shader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/material.h"
#include "engine/render/shader_catalog.h"

namespace Vornhelm::UI {

namespace {

// The body of the interface shader's Shade function; the wrapper declares the progress.
constexpr const char* kShadeText = R"(
    vec2 cell = fract(uv * vec2(16.0, 9.0)) - 0.5;
    float diamond = abs(cell.x) + abs(cell.y);
    float sweep = (uv.x + uv.y) * 0.5;
    float v = clamp(0.6 * sweep + 0.4 * diamond, 0.0, 1.0);
    float edge = clamp(_TransitionProgress, 0.0, 1.0) * 1.25 - 0.125;
    return vec4(baseColor.rgb, baseColor.a * smoothstep(edge - 0.1, edge, v));
)";

float SmoothStep(float edge0, float edge1, float x) {
    // The two edges must differ, or this divides by zero; TransitionCoverage keeps them 0.1 apart.
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float Fract(float x) {
    return x - std::floor(x);
}

}  // namespace

void RegisterTransitionShader() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    eng::ShaderDesc desc;
    desc.name = std::string(kTransitionShader);
    desc.properties.push_back({std::string(kTransitionProgress), false, 1.0f, {}});
    desc.glslShade = kShadeText;
    desc.is2D = true;
    eng::ShaderCatalog::Register(std::move(desc));
}

std::shared_ptr<eng::Material> MakeTransitionMaterial() {
    RegisterTransitionShader();
    auto material = eng::Material::Create(kTransitionShader);
    material->SetName("Transition");
    material->SetBlend(eng::BlendMode::Transparent);
    material->SetFloat(kTransitionProgress, 1.0f);
    return material;
}

float TransitionCoverage(float progress, float u, float v) {
    float cx = Fract(u * 16.0f) - 0.5f;
    float cy = Fract(v * 9.0f) - 0.5f;
    float diamond = std::fabs(cx) + std::fabs(cy);
    float sweep = (u + v) * 0.5f;
    // For u = v = 0.5 the diamond and the sweep are both 0.5, and so is the value.
    float value = std::clamp(0.6f * sweep + 0.4f * diamond, 0.0f, 1.0f);
    // Stretches the progress to -0.125..1.125 so both ends are complete: at 0 each value lies past
    // the edge and coverage is 1, at 1 even the value 1 is below 1.025 and coverage is 0.
    float edge = std::clamp(progress, 0.0f, 1.0f) * 1.25f - 0.125f;
    return SmoothStep(edge - 0.1f, edge, value);
}

}  // namespace Vornhelm::UI

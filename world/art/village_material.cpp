/*
 * Registers one shared shader and makes the body, glow and water materials from it. Each maker
 * registers the shader first, so callers need no setup call, and starts its material at full day.
 * NightTint repeats the shader's night tint on the CPU.
 */
#include "world/art/village_material.h"

#include <string>

#include "engine/render/shader_catalog.h"
#include "world/art/palette.h"

namespace Vornhelm::Art {

namespace {

// The body of the renderer's Shade function; the material's properties are its uniforms.
constexpr const char* kShadeText = R"(
    float night = clamp(_DayNight, 0.0, 1.0);
    vec3 dusk = litColor.rgb * vec3(0.46, 0.54, 0.86);
    vec3 glow = ToLinear(_NightGlow.rgb) * _NightGlow.a;
    return vec4(mix(litColor.rgb, dusk, night) + glow * night, litColor.a);
)";

// The same factors as the vec3 in kShadeText; change both together, or painted pictures and
// rendered models will differ at night.
constexpr float kNightR = 0.46f, kNightG = 0.54f, kNightB = 0.86f;

}  // namespace

void RegisterVillageShader() {
    if (eng::ShaderCatalog::Find(kVillageShader))
        return;
    eng::ShaderDesc desc;
    desc.name = std::string(kVillageShader);
    // The shader text spells out _DayNight and _NightGlow literally, so these names must match it.
    desc.properties.push_back({std::string(kDayNightProperty), false, 0.0f, {}});
    desc.properties.push_back({std::string(kNightGlowProperty), true, 0.0f, eng::Color::Clear()});
    desc.glslShade = kShadeText;
    desc.is2D = false;
    eng::ShaderCatalog::Register(std::move(desc));
}

// Leaves _NightGlow at its clear default, so the surface darkens at night without shining.
std::shared_ptr<eng::Material> MakeBodyMaterial() {
    RegisterVillageShader();
    auto m = eng::Material::Create(kVillageShader);
    m->SetName("VillageBody");
    m->SetColor(eng::Color::White());
    m->SetFloat(kDayNightProperty, 0.0f);
    return m;
}

std::shared_ptr<eng::Material> MakeGlowMaterial(eng::Color glow, float strength) {
    RegisterVillageShader();
    auto m = eng::Material::Create(kVillageShader);
    m->SetName("VillageWindow");
    m->SetColor(eng::Color::White());
    m->SetFloat(kDayNightProperty, 0.0f);
    // The strength travels in alpha and may exceed 1: at 2.2, a half-night value of 0.5 adds 1.1
    // times the linear glow colour.
    m->SetColor(kNightGlowProperty, eng::Color(glow.r, glow.g, glow.b, strength));
    m->SetCastsShadows(false);
    return m;
}

std::shared_ptr<eng::Material> MakeWaterMaterial() {
    RegisterVillageShader();
    auto m = eng::Material::Create(kVillageShader);
    m->SetName("Water");
    m->SetColor(eng::Color(1.0f, 1.0f, 1.0f, 0.88f));
    m->SetBlend(eng::BlendMode::Transparent);
    m->SetCastsShadows(false);
    m->SetFloat(kDayNightProperty, 0.0f);
    return m;
}

// Leaves out the glow and keeps alpha. At dayNight 0.5 the red factor is 1 + (0.46 - 1) * 0.5 =
// 0.73.
eng::Color NightTint(eng::Color c, float dayNight) {
    float t = eng::Clamp01(dayNight);
    return {c.r * eng::LerpUnclamped(1.0f, kNightR, t), c.g * eng::LerpUnclamped(1.0f, kNightG, t),
            c.b * eng::LerpUnclamped(1.0f, kNightB, t), c.a};
}

}  // namespace Vornhelm::Art

/*
 * Turns the scene's lighting settings into the plain sky and ambient values of a frame. ResolveSky
 * works afresh on each call, while the Skybox ambient is cached in fromSky_ and follows later sky
 * changes only when UpdateEnvironment runs. MakeSkyMaterial writes its colours under the same
 * property ids that ResolveSky reads back.
 */
#include "engine/render/render_settings.h"

#include "engine/render/material.h"
#include "engine/render/shader_catalog.h"

namespace eng {

namespace {

const PropertyId kSkyColor = Material::PropertyToId("_SkyColor");
const PropertyId kHorizonColor = Material::PropertyToId("_HorizonColor");
const PropertyId kGroundColor = Material::PropertyToId("_GroundColor");
const PropertyId kExponent = Material::PropertyToId("_Exponent");
const PropertyId kSunSize = Material::PropertyToId("_SunSize");

// The built-in sky declares its colours so materials made from it have them.
void RegisterSkyShader() {
    // Makes repeated calls harmless: MakeSkyMaterial calls this every time, and only the first
    // registers.
    if (ShaderCatalog::Find(Material::kSky))
        return;
    ShaderDesc d;
    d.name = std::string(Material::kSky);
    // Takes the defaults from a fresh FrameSky, so the shader and the built-in gradient start from
    // the same values.
    FrameSky def;
    d.properties = {{"_SkyColor", true, 0.0f, def.top},
                    {"_HorizonColor", true, 0.0f, def.horizon},
                    {"_GroundColor", true, 0.0f, def.bottom},
                    {"_Exponent", false, def.exponent, {}},
                    {"_SunSize", false, def.sunSize, {}}};
    d.is2D = false;
    ShaderCatalog::Register(std::move(d));
}

}  // namespace

std::shared_ptr<Material> RenderSettings::MakeSkyMaterial(Color top, Color horizon, Color bottom,
                                                          float exponent) {
    RegisterSkyShader();
    auto m = Material::Create(Material::kSky);
    m->SetColor(kSkyColor, top);
    m->SetColor(kHorizonColor, horizon);
    m->SetColor(kGroundColor, bottom);
    m->SetFloat(kExponent, exponent);
    return m;
}

FrameSky RenderSettings::ResolveSky() const {
    // Each property the material lacks keeps its value from defaultSky.
    FrameSky sky = defaultSky;
    if (skybox) {
        if (skybox->HasProperty(kSkyColor))
            sky.top = skybox->GetColor(kSkyColor);
        if (skybox->HasProperty(kHorizonColor))
            sky.horizon = skybox->GetColor(kHorizonColor);
        if (skybox->HasProperty(kGroundColor))
            sky.bottom = skybox->GetColor(kGroundColor);
        if (skybox->HasProperty(kExponent))
            sky.exponent = skybox->GetFloat(kExponent);
        if (skybox->HasProperty(kSunSize))
            sky.sunSize = skybox->GetFloat(kSunSize);
        // A borrowed pointer: the skybox has to stay alive for as long as the returned sky is
        // used.
        sky.material = skybox.get();
    }
    return sky;
}

void RenderSettings::UpdateEnvironment() {
    FrameSky sky = ResolveSky();
    // Light from the sky reaches a surface softer than the sky itself looks: the upper half
    // blends toward the horizon.
    fromSky_.sky = Lerp(sky.top, sky.horizon, 0.35f);
    fromSky_.horizon = sky.horizon;
    fromSky_.ground = Lerp(sky.bottom, sky.horizon, 0.25f);
    fromSky_.intensity = ambientIntensity;
    environmentKnown_ = true;
}

FrameAmbient RenderSettings::ResolveAmbient() {
    if (ambientMode == AmbientMode::Skybox) {
        // The first Skybox request fills the cache, so an explicit UpdateEnvironment is needed
        // only after the sky changes.
        if (!environmentKnown_)
            UpdateEnvironment();
        FrameAmbient a = fromSky_;
        // Overrides the cached intensity, so a change to ambientIntensity shows at once without a
        // refresh.
        a.intensity = ambientIntensity;
        return a;
    }
    return {ambientSkyColor, ambientEquatorColor, ambientGroundColor, ambientIntensity};
}

}  // namespace eng

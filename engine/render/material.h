#pragma once
// A material: which shader draws a surface and the values it draws with. Colour, emission,
// main texture and blending are fields; anything else is a named float or colour property
// that tweens can drive ("_DayNight", "_TransitionProgress"). A material starts with the
// properties its shader declares (see shader_catalog.h), which is what HasProperty answers.
// Renderers share materials; a renderer's own copy (MeshRenderer::Materials()) lets one
// object fade without touching the others.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/render/gpu_resource.h"

namespace eng {

class Texture;

enum class BlendMode {
    Opaque,       // depth-written, drawn first
    Transparent,  // alpha blended, drawn back to front after the opaque pass
    Additive,     // glows: added on top, no depth write
};

// Interned property name; cache it in a static to skip the lookup.
using PropertyId = int;

class Material {
public:
    // Built-in shader names; custom shaders are registered in the shader catalog.
    static constexpr std::string_view kLit = "Lit";
    static constexpr std::string_view kUnlit = "Unlit";
    static constexpr std::string_view kUi = "UI";
    // Unlit, the main texture's alpha as coverage: glyph atlases for world-space text.
    static constexpr std::string_view kText = "Text";
    static constexpr std::string_view kParticle = "Particle";
    static constexpr std::string_view kSky = "Sky";

    explicit Material(std::string_view shader = kLit);
    Material(const Material& other);
    Material& operator=(const Material&) = delete;
    ~Material();

    static std::shared_ptr<Material> Create(std::string_view shader = kLit) {
        return std::make_shared<Material>(shader);
    }
    // A new material with the same shader and values (e.g. per-object fades).
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    static PropertyId PropertyToId(std::string_view name);
    static const std::string& PropertyName(PropertyId id);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Shader() const { return shader_; }
    // Changing the shader adds the new shader's declared properties (values already set
    // are kept).
    void SetShader(std::string_view shader);

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Light the surface gives off on its own, added after lighting (bloom picks it up).
    Color Emission() const { return emission_; }
    void SetEmission(Color c) { emission_ = c; }
    const std::shared_ptr<Texture>& MainTexture() const { return texture_; }
    void SetMainTexture(std::shared_ptr<Texture> t) { texture_ = std::move(t); }
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode b) { blend_ = b; }
    // Within a blend mode, lower queues draw first.
    int RenderQueue() const { return queue_; }
    void SetRenderQueue(int q) { queue_ = q; }
    bool DoubleSided() const { return doubleSided_; }
    void SetDoubleSided(bool on) { doubleSided_ = on; }
    // Surfaces that should not darken other surfaces (glows, water) can opt out.
    bool CastsShadows() const { return castShadows_; }
    void SetCastsShadows(bool on) { castShadows_ = on; }

    // Named properties. "_Color" and "_EmissionColor" are the colour and emission fields.
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
    bool HasProperty(PropertyId id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToId(name)); }
    float GetFloat(PropertyId id) const;  // 0 when absent
    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToId(name), v); }
    void SetFloat(PropertyId id, float v);
    Color GetColor(std::string_view name) const { return GetColor(PropertyToId(name)); }
    Color GetColor(PropertyId id) const;  // clear when absent
    void SetColor(std::string_view name, Color c) { SetColor(PropertyToId(name), c); }
    void SetColor(PropertyId id, Color c);

    struct Property {
        PropertyId id = 0;
        bool isColor = false;
        float value = 0.0f;
        Color color;
    };
    // Every named property other than colour and emission, in declaration order.
    const std::vector<Property>& Properties() const { return props_; }

    // The renderer's GPU data for this material (compiled shader lookup).
    GpuSlot& Gpu() const { return gpu_; }
    // Alive while the material exists; tweens of its properties key on it.
    LifeHandle Handle() const { return lifetime_.Handle(); }

private:
    Property* Find(PropertyId id);
    const Property* Find(PropertyId id) const;

    std::string name_;
    std::string shader_;
    Color color_ = Color::White();
    Color emission_ = Color::Black();
    std::shared_ptr<Texture> texture_;
    BlendMode blend_ = BlendMode::Opaque;
    int queue_ = 0;
    bool doubleSided_ = false;
    bool castShadows_ = true;
    std::vector<Property> props_;
    mutable GpuSlot gpu_;
    Lifetime lifetime_{this};
};

}  // namespace eng

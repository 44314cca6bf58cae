/*
 * Stores a material's shader name and values, and interns property names as small integer ids.
 * Colour and emission have their own fields, and the id-based accessors route those two ids there;
 * other ids go through a linear search of the property list. Choosing a shader fills that list
 * from the catalog.
 */
#include "engine/render/material.h"

#include <unordered_map>

#include "engine/render/shader_catalog.h"

namespace eng {

namespace {

// An id is the name's index in byId, so both containers grow together and entries are never
// removed.
struct Names {
    std::vector<std::string> byId;
    std::unordered_map<std::string, PropertyId> ids;
};

// Property names are interned once and live for the whole run, like shader ids.
Names& Interned() {
    // Built on first use, so static initialisers such as the two ids below can already intern
    // names.
    static Names names;
    return names;
}

const PropertyId kColorId = Material::PropertyToId("_Color");
const PropertyId kEmissionId = Material::PropertyToId("_EmissionColor");

}  // namespace

// An unknown name is registered, even when the caller only asks whether a property exists. Ids
// depend on the order of first use, so save names, not ids.
PropertyId Material::PropertyToId(std::string_view name) {
    Names& n = Interned();
    std::string key(name);
    auto it = n.ids.find(key);
    if (it != n.ids.end())
        return it->second;
    auto id = static_cast<PropertyId>(n.byId.size());
    n.byId.push_back(key);
    n.ids.emplace(std::move(key), id);
    return id;
}

// Copy the result to keep it: interning another name can move the stored strings.
const std::string& Material::PropertyName(PropertyId id) {
    static const std::string none;
    const Names& n = Interned();
    return id >= 0 && std::size_t(id) < n.byId.size() ? n.byId[std::size_t(id)] : none;
}

Material::Material(std::string_view shader) {
    SetShader(shader);
}

// The GPU slot and lifetime are left out: a copy gets its own, so tweens keyed on the original do
// not follow it. The texture is shared. New fields must be listed here.
Material::Material(const Material& other)
    : name_(other.name_),
      shader_(other.shader_),
      color_(other.color_),
      emission_(other.emission_),
      texture_(other.texture_),
      blend_(other.blend_),
      queue_(other.queue_),
      doubleSided_(other.doubleSided_),
      castShadows_(other.castShadows_),
      props_(other.props_) {}

Material::~Material() = default;

void Material::SetShader(std::string_view shader) {
    shader_ = std::string(shader);
    // GPU data made for the old shader must not outlive the switch.
    gpu_.Reset();
    if (const ShaderDesc* desc = ShaderCatalog::Find(shader)) {
        for (const ShaderProperty& p : desc->properties) {
            PropertyId id = PropertyToId(p.name);
            // Colour and emission live in fields, and a property already present keeps its value
            // and type.
            if (id == kColorId || id == kEmissionId || Find(id))
                continue;
            props_.push_back({id, p.isColor, p.value, p.color});
        }
    }
}

Material::Property* Material::Find(PropertyId id) {
    for (auto& p : props_) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

const Material::Property* Material::Find(PropertyId id) const {
    for (const auto& p : props_) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

bool Material::HasProperty(PropertyId id) const {
    return id == kColorId || id == kEmissionId || Find(id) != nullptr;
}

float Material::GetFloat(PropertyId id) const {
    const Property* p = Find(id);
    // A property that currently holds a colour reads as 0.
    return p && !p->isColor ? p->value : 0.0f;
}

// Writing decides the type: a colour property becomes a float, and a missing one is added, after
// which HasProperty is true.
void Material::SetFloat(PropertyId id, float v) {
    if (Property* p = Find(id)) {
        p->isColor = false;
        p->value = v;
    } else {
        props_.push_back({id, false, v, {}});
    }
}

Color Material::GetColor(PropertyId id) const {
    if (id == kColorId)
        return color_;
    if (id == kEmissionId)
        return emission_;
    const Property* p = Find(id);
    return p && p->isColor ? p->color : Color::Clear();
}

void Material::SetColor(PropertyId id, Color c) {
    if (id == kColorId) {
        color_ = c;
    } else if (id == kEmissionId) {
        emission_ = c;
    } else if (Property* p = Find(id)) {
        p->isColor = true;
        p->color = c;
    } else {
        props_.push_back({id, true, 0.0f, c});
    }
}

}  // namespace eng

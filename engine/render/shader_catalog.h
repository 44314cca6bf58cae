#pragma once
// Shaders by name. The built-in shaders (Lit, Unlit, UI, Particle, Sky) are always there;
// a game may register its own, giving the properties its materials start with and a GLSL
// function that the GL renderer wraps into a full program. Headless runs never compile
// anything, but materials still learn their properties from here.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace eng {

struct ShaderProperty {
    std::string name;
    bool isColor = false;
    float value = 0.0f;
    Color color;
};

struct ShaderDesc {
    std::string name;
    std::vector<ShaderProperty> properties;
    // For custom shaders: the body of
    //   vec4 Shade(vec4 baseColor, vec2 uv)
    // in GLSL 3.30. Each property is a uniform of the same name (float or vec4), the main
    // texture is `uMainTex`. 2D (UI) shaders get the vertex colour times the material
    // colour as baseColor; lit shaders get the lit colour.
    std::string glslShade;
    // Custom shaders draw flat 2D geometry (true) or meshes lit by the sun (false).
    bool is2D = true;
};

class ShaderCatalog {
public:
    // Adds or replaces a shader; materials made afterwards pick up its properties.
    static void Register(ShaderDesc desc);
    // nullptr when unknown (a material with an unknown shader draws as Unlit).
    static const ShaderDesc* Find(std::string_view name);
};

}  // namespace eng

#pragma once
// The GLSL 3.30 sources of the renderer's programs. Colours authored by the game are
// display (sRGB-like) values; shaders light in linear space and the final pass encodes
// back, so what the game picks is what the player sees on unlit surfaces.

#include <string>
#include <string_view>

#include "engine/render/shader_catalog.h"

namespace eng::gl::shaders {

// Meshes lit by the sun, ambient and shadows. `shade` is the body of a custom
// `vec4 Shade(vec4 litColor, vec2 uv)`; empty keeps the lit colour. `uniforms` declares
// the custom shader's properties.
std::string LitVertex();
std::string LitFragment(std::string_view shade = {}, std::string_view uniforms = {});
// Unlit meshes (Unlit shader, and world-space text when alphaOnly).
std::string UnlitFragment();
std::string ShadowVertex();
std::string ShadowFragment();
std::string SkyVertex();
std::string SkyFragment();
std::string ParticleVertex();
std::string ParticleFragment();
std::string Ui2DVertex();
// `shade` is the body of `vec4 Shade(vec4 baseColor, vec2 uv)`; empty multiplies by the
// main texture.
std::string Ui2DFragment(std::string_view shade = {}, std::string_view uniforms = {});
// GLSL declarations of a custom shader's properties: a float or a vec4 per property.
std::string PropertyUniforms(const ShaderDesc& desc);
std::string FullscreenVertex();
// The bright parts for bloom, and (second output) the plain picture, at half size.
std::string BloomPrefilterFragment();
std::string DownsampleFragment();
std::string UpsampleFragment();
// A blur along one axis (uStep, one texel along it) by `taps` filtered taps whose offsets
// and weights come as uniform arrays.
std::string BlurFragment(int taps);
// The effects a composite program does; each combination is a program of its own, since
// a software rasteriser pays for every branch of a shader, taken or not.
struct CompositeFeatures {
    bool distort = false;
    bool depthOfField = false;
    bool bloom = false;
    bool adjust = false;
    int tonemap = 0;  // 0 none, 1 neutral, 2 ACES
    bool vignette = false;
    bool grain = false;
    int Key() const {
        return int(distort) | int(depthOfField) << 1 | int(bloom) << 2 | int(adjust) << 3 |
               tonemap << 4 | int(vignette) << 6 | int(grain) << 7;
    }
};
std::string CompositeFragment(const CompositeFeatures& features);
std::string CrtFragment();
std::string CopyFragment();
// The same pixel of uSky (a picture of the target's size), unfiltered.
std::string CopyPixelFragment();

}  // namespace eng::gl::shaders

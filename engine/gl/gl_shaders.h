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
std::string BloomPrefilterFragment();
std::string DownsampleFragment();
std::string UpsampleFragment();
std::string BlurFragment();
std::string CompositeFragment();
std::string CrtFragment();
std::string CopyFragment();

}  // namespace eng::gl::shaders

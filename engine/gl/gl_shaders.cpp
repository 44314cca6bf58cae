/*
 * Builds the GLSL source of the engine's shaders by joining shared text pieces with the body of
 * each one. The functions keep no state and return complete sources, vertex and fragment stages
 * separately; a pair links only if the names and types passed between them agree. Mesh, particle
 * and sky shaders write linear light, which CompositeFragment turns into display values, while the
 * 2D shaders leave colours as given. Uniform names are a contract with the C++ code that sets them
 * by name. LitFragment and Ui2DFragment also take shading code and uniform declarations from
 * outside and place them in the middle of their text.
 */
#include "engine/gl/gl_shaders.h"

namespace eng::gl::shaders {

namespace {

// Goes first in each Join, because GLSL allows only blank space and comments before the version
// directive.
constexpr std::string_view kVersion = "#version 330 core\n";

// Shared helpers: colour decoding, relative luminance, and a cheap per-pixel noise for
// dithering and grain.
constexpr std::string_view kCommon = R"(
vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); }
vec3 ToDisplay(vec3 c) { return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)); }
float Luma(vec3 c) { return dot(c, vec3(0.2126, 0.7152, 0.0722)); }
float Noise(vec2 p) { return fract(52.9829189 * fract(dot(p, vec2(0.06711056, 0.00583715)))); }
// Less than one step of an 8-bit channel either way, to keep gradients free of bands.
float Dither(vec2 p) { return (Noise(p) - 0.5) / 255.0; }
)";

// The corners of one triangle over the whole viewport, from the vertex's number alone:
// (0, 0), (2, 0) and (0, 2).
constexpr std::string_view kFullscreenCorner = R"(
vec2 FullscreenCorner() { return vec2((gl_VertexID << 1) & 2, gl_VertexID & 2); }
)";

// What a coloured, textured vertex without a normal (particles, the interface) passes on.
constexpr std::string_view kColorUvVertex = R"(
in vec3 aPosition;
in vec4 aColor;
in vec2 aUv;
out vec4 vColor;
out vec2 vUv;
)";

// What a mesh's fragment receives, and the material's colours and texture.
constexpr std::string_view kMeshFragmentInputs = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;

uniform vec4 uColor;
uniform vec4 uTint;
uniform vec4 uEmission;
uniform sampler2D uMainTex;
)";

// Distance fog towards the camera.
constexpr std::string_view kFog = R"(
uniform vec3 uCameraPos;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
vec3 Fog(vec3 color, vec3 toEye) {
    if (uFog != 1) return color;
    float f = smoothstep(uFogRange.x, uFogRange.y, length(toEye));
    return mix(color, uFogColor, f);
}
)";

// A full-screen pass's picture position, its output and the picture it reads.
constexpr std::string_view kPostInputs = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uSource;
)";

// Copies the pieces in order. Some callers pass temporary strings as views; these live until the
// full call expression ends, which is after the copy is made.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts)
        s += p;
    return s;
}

}  // namespace

// Serves both lit and unlit fragment shaders, so its outputs cover what either reads. The world
// position is passed on for fog, shadows and flat normals. The uv rectangle holds an origin and a
// size: (0.5, 0, 0.5, 1) maps u from 0..1 to 0.5..1.
std::string LitVertex() {
    return Join({kVersion, R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform vec4 uUvRect;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uNormalMatrix) * aNormal;
    vColor = aColor;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uViewProj * world;
}
)"});
}

// Writes one declaration per property, so a colour named uGlow and a number named uWave give
// "uniform vec4 uGlow;" and "uniform float uWave;". Without properties the result is empty and
// adds nothing to the source.
std::string PropertyUniforms(const ShaderDesc& desc) {
    std::string out;
    for (const ShaderProperty& p : desc.properties) {
        out += (p.isColor ? "uniform vec4 " : "uniform float ") + p.name + ";\n";
    }
    return out;
}

// The shade text becomes the body of Shade, so it must return a vec4. It gets the finished colour,
// already lit, fogged and in linear light, with alpha, and may call the helpers joined before it.
// The uniforms text goes in at file scope ahead of Shade, so the body can use what it declares.
std::string LitFragment(std::string_view shade, std::string_view uniforms) {
    // An empty body would not return a value, so the plain lit shader passes its colour straight
    // through.
    std::string custom = shade.empty() ? std::string("return litColor;") : std::string(shade);
    // SunShadow gives 1.0 for lit and 0.0 for shadowed, and points outside the map count as lit.
    // Surfaces turned away from the sun skip the twelve taps, as they get no sunlight anyway. The
    // strength then softens the result: full shadow at strength 0.7 leaves mix(1, 0, 0.7) = 0.3 of
    // the sun. The small amount taken from the depth works with the normal offset against
    // self-shadowing. Emission is added after the light, so shadows do not dim it, but fog still
    // covers it.
    return Join({kVersion, kCommon, kMeshFragmentInputs, kFog, R"(
uniform int uFlat;

uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbSky;
uniform vec3 uAmbHorizon;
uniform vec3 uAmbGround;

uniform int uShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uLightViewProj;
uniform float uShadowStrength;
uniform float uShadowTexel;
uniform float uShadowSoftness;
uniform float uNormalBias;
)",
                 uniforms, R"(
const vec2 kDisk[12] = vec2[](
    vec2(-0.326, -0.406), vec2(-0.840, -0.074), vec2(-0.696, 0.457), vec2(-0.203, 0.621),
    vec2(0.962, -0.195), vec2(0.473, -0.480), vec2(0.519, 0.767), vec2(0.185, -0.893),
    vec2(0.507, 0.064), vec2(0.896, 0.412), vec2(-0.322, -0.933), vec2(-0.792, -0.598));

float SunShadow(vec3 world, vec3 n) {
    vec4 ls = uLightViewProj * vec4(world + n * uNormalBias, 1.0);
    vec3 s = ls.xyz / ls.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    // A disc of taps turned per pixel: soft edges without visible banding.
    float angle = Noise(gl_FragCoord.xy) * 6.2831853;
    mat2 turn = mat2(cos(angle), sin(angle), -sin(angle), cos(angle));
    float radius = uShadowTexel * uShadowSoftness;
    float lit = 0.0;
    // The map has one level: asking for it spares a software rasteriser working out a level
    // of detail for every tap.
    for (int i = 0; i < 12; ++i) {
        lit += textureLod(uShadowMap, vec3(s.xy + turn * kDisk[i] * radius, s.z - 0.0008), 0.0);
    }
    return lit / 12.0;
}

vec3 Ambient(vec3 n) {
    float up = n.y;
    vec3 above = mix(uAmbHorizon, uAmbSky, smoothstep(0.0, 1.0, up));
    vec3 below = mix(uAmbHorizon, uAmbGround, smoothstep(0.0, 1.0, -up));
    return up >= 0.0 ? above : below;
}

vec4 Shade(vec4 litColor, vec2 uv) {
)",
                 custom, R"(
}

void main() {
    vec3 n;
    vec3 toEye = uCameraPos - vWorld;
    if (uFlat == 1) {
        // Each triangle lit from its own plane: the faceted low-poly look.
        n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
        if (dot(n, toEye) < 0.0) n = -n;
    } else {
        n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
    }
    vec4 tex = texture(uMainTex, vUv);
    vec4 base = uColor * vColor * uTint;
    vec3 albedo = ToLinear(base.rgb) * ToLinear(tex.rgb);
    float ndl = max(dot(n, -uSunDir), 0.0);
    float shadow = 1.0;
    if (uShadows == 1 && ndl > 0.0) shadow = mix(1.0, SunShadow(vWorld, n), uShadowStrength);
    vec3 light = Ambient(n) + uSunColor * ndl * shadow;
    vec3 color = Fog(albedo * light + ToLinear(uEmission.rgb), toEye);
    fragColor = Shade(vec4(color, base.a * tex.a), vUv);
}
)"});
}

// With uAlphaOnly set, as DrawItems does for the text shader, the texture only shapes the alpha: a
// base alpha of 0.8 and a texel alpha of 0.5 give 0.4, and the texel's colour is ignored.
// Otherwise the whole texel multiplies the colour. Either way the result is decoded to linear
// before emission and fog are added.
std::string UnlitFragment() {
    return Join({kVersion, kCommon, kMeshFragmentInputs, kFog, R"(
uniform int uAlphaOnly;
void main() {
    vec4 tex = texture(uMainTex, vUv);
    vec4 base = uColor * vColor * uTint;
    vec4 c = uAlphaOnly == 1 ? vec4(base.rgb, base.a * tex.a) : base * tex;
    vec3 color = Fog(ToLinear(c.rgb) + ToLinear(uEmission.rgb), uCameraPos - vWorld);
    fragColor = vec4(color, c.a);
}
)"});
}

// Needs only positions. LitFragment projects with a uniform of the same name, and both must hold
// the same matrix for the depth comparison to mean anything.
std::string ShadowVertex() {
    return Join({kVersion, R"(
in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)"});
}

// Writes no colour; the depth that the rasteriser stores is the whole result.
std::string ShadowFragment() {
    return Join({kVersion, "void main() {}\n"});
}

// Shared by the sky and by the program that copies it. The corners become (-1, -1), (3, -1) and
// (-1, 3), and clipping leaves vNdc running from -1 to 1 across the viewport. With z and w both 1
// the depth is exactly 1.0, so on a depth buffer cleared to 1.0 the depth test has to accept equal
// values.
std::string SkyVertex() {
    return Join({kVersion, kFullscreenCorner, R"(
out vec2 vNdc;
void main() {
    vec2 p = FullscreenCorner() * 2.0 - 1.0;
    vNdc = p;
    // On the far plane, so everything drawn before stays in front.
    gl_Position = vec4(p, 1.0, 1.0);
}
)"});
}

std::string SkyFragment() {
    return Join({kVersion, kCommon, R"(
in vec2 vNdc;
out vec4 fragColor;
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform float uExponent;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform float uSunSize;
uniform int uSunDisc;
void main() {
    vec4 a = uInvViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float y = dir.y;
    vec3 color;
    if (y >= 0.0) {
        color = mix(uHorizon, uTop, pow(y, 1.0 / max(uExponent, 0.01)));
    } else {
        color = mix(uHorizon, uBottom, pow(-y, 0.5));
    }
    color = ToLinear(color);
    if (uSunDisc == 1) {
        float d = max(dot(dir, -uSunDir), 0.0);
        float edge = cos(uSunSize);
        float disc = smoothstep(edge - 0.0015, edge + 0.0005, d);
        float halo = pow(d, 48.0) * 0.35 + pow(d, 6.0) * 0.08;
        color += uSunColor * (disc * 6.0 + halo);
    }
    // A little noise keeps the wide gradient free of bands.
    color += Dither(gl_FragCoord.xy);
    fragColor = vec4(color, 1.0);
}
)"});
}

// Takes no model matrix, because DrawParticles already builds the corners in world space.
std::string ParticleVertex() {
    return Join({kVersion, kColorUvVertex, R"(
uniform mat4 uViewProj;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vUv = aUv;
    vWorld = aPosition;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)"});
}

// Without a texture the quad shows a dot that is solid out to a quarter of the half-width and gone
// at the full half-width; at 0.625 the alpha is 0.5. Emission is scaled by the shape's alpha so
// that the glow follows the shape instead of filling the square. Neither light nor fog is applied.
std::string ParticleFragment() {
    return Join({kVersion, kCommon, R"(
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform int uHasTexture;
uniform vec4 uColor;
uniform vec4 uEmission;
void main() {
    vec4 shape;
    if (uHasTexture == 1) {
        shape = texture(uMainTex, vUv);
    } else {
        // A soft round dot.
        float r = length(vUv * 2.0 - 1.0);
        shape = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.25, 1.0, r));
    }
    vec4 c = vColor * uColor * shape;
    vec3 color = ToLinear(c.rgb) + ToLinear(uEmission.rgb) * shape.a;
    fragColor = vec4(color, c.a);
}
)"});
}

// Ignores the z of the position and puts everything at 0, so a vertex's z has no effect on
// layering.
std::string Ui2DVertex() {
    return Join({kVersion, kColorUvVertex, R"(
uniform mat4 uProjection;
void main() {
    vColor = aColor;
    vUv = aUv;
    gl_Position = uProjection * vec4(aPosition.xy, 0.0, 1.0);
}
)"});
}

// Colours are neither decoded nor encoded here, so what goes in is blended and written as it is.
// The uniforms text must declare whatever extra names the shade body uses.
std::string Ui2DFragment(std::string_view shade, std::string_view uniforms) {
    // Shade gets the colour before any texture is read, unlike in LitFragment, so a custom body
    // has to sample uMainTex itself if it wants the texture. The default does so, and with
    // uAlphaOnly takes just the texel's alpha.
    std::string custom = shade.empty() ? std::string(
                                             "vec4 t = texture(uMainTex, uv);\n"
                                             "return uAlphaOnly == 1 ? vec4(baseColor.rgb, "
                                             "baseColor.a * t.a) : baseColor * t;")
                                       : std::string(shade);
    return Join({kVersion, kCommon, R"(
in vec4 vColor;
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform int uAlphaOnly;
uniform float uTime;
)",
                 uniforms, R"(
vec4 Shade(vec4 baseColor, vec2 uv) {
)",
                 custom, R"(
}
void main() { fragColor = Shade(vColor * uColor, vUv); }
)"});
}

// The uv runs from 0 to 2 along two sides of the triangle, which is 0 to 1 over the visible part.
// One triangle has no diagonal seam through the picture, as two would.
std::string FullscreenVertex() {
    return Join({kVersion, kFullscreenCorner, R"(
out vec2 vUv;
void main() {
    vec2 p = FullscreenCorner();
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)"});
}

// Fills two targets in one pass: the bright parts after exposure, and the plain picture before it.
// Exposure comes first so that the threshold applies to the brightness as exposed. With a
// threshold of 1 the knee is 0.5: brightness 0.5 gives nothing, 1 keeps about 0.125 of the colour,
// and 2 keeps half. The small constants prevent division by zero for black pixels and a zero
// threshold.
std::string BloomPrefilterFragment() {
    return Join({kVersion, R"(
in vec2 vUv;
layout(location = 0) out vec4 bloomColor;
layout(location = 1) out vec4 plainColor;
uniform sampler2D uSource;
uniform float uThreshold;
uniform float uExposure;
void main() {
    // At the middle of a half-size pixel one filtered read is the mean of the four picture
    // pixels under it.
    vec3 c = textureLod(uSource, vUv, 0.0).rgb;
    plainColor = vec4(c, 1.0);
    c *= uExposure;
    // Soft knee: brightness fades in above the threshold instead of switching on.
    float bright = max(c.r, max(c.g, c.b));
    float knee = uThreshold * 0.5;
    float soft = clamp(bright - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float weight = max(soft, bright - uThreshold) / max(bright, 1e-4);
    // Clamp stray fireflies so one hot pixel cannot flood the picture.
    bloomColor = vec4(min(c * weight, vec3(64.0)), 1.0);
}
)"});
}

// The centre counts four times and each diagonal once, and the division by 8 makes the weights sum
// to one, so an even area keeps its brightness at each level.
std::string DownsampleFragment() {
    return Join({kVersion, kPostInputs, R"(
uniform vec2 uTexel;
void main() {
    vec3 c = textureLod(uSource, vUv, 0.0).rgb * 4.0;
    c += textureLod(uSource, vUv + uTexel * vec2(-1.0, -1.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(1.0, -1.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(-1.0, 1.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(1.0, 1.0), 0.0).rgb;
    fragColor = vec4(c / 8.0, 1.0);
}
)"});
}

// Four taps of weight 1 and four of weight 2 sum to 12, so the widening does not change overall
// brightness. uSource is the wider glow and uHigher the tighter one: with values 0.5 and 1.0, a
// scatter of 0.7 gives 1.0 * 0.3 + 0.5 * 0.7 = 0.65. CompositeFragment does the last such mix
// itself.
std::string UpsampleFragment() {
    return Join({kVersion, kPostInputs, R"(
uniform sampler2D uHigher;
uniform vec2 uTexel;
uniform float uScatter;
void main() {
    vec3 c = vec3(0.0);
    c += textureLod(uSource, vUv + uTexel * vec2(-2.0, 0.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(2.0, 0.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(0.0, -2.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(0.0, 2.0), 0.0).rgb;
    c += textureLod(uSource, vUv + uTexel * vec2(-1.0, -1.0), 0.0).rgb * 2.0;
    c += textureLod(uSource, vUv + uTexel * vec2(1.0, -1.0), 0.0).rgb * 2.0;
    c += textureLod(uSource, vUv + uTexel * vec2(-1.0, 1.0), 0.0).rgb * 2.0;
    c += textureLod(uSource, vUv + uTexel * vec2(1.0, 1.0), 0.0).rgb * 2.0;
    vec3 wide = c / 12.0;
    vec3 near = textureLod(uHigher, vUv, 0.0).rgb;
    // Scatter decides how much of the wide glow survives against the tight one.
    fragColor = vec4(mix(near, wide, uScatter), 1.0);
}
)"});
}

// Blurs along the single direction in uStep, so blurring both ways takes two runs. The tap count
// is part of the source: each count needs its own program, and it must be at least 1 because GLSL
// has no empty arrays. The caller has to fill exactly that many offsets and weights, and the
// weights should sum to 1 to keep the brightness.
std::string BlurFragment(int taps) {
    // A fixed count lets the compiler unroll the loop, which a software rasteriser runs far
    // faster than a loop it must count through.
    return Join({kVersion, "#define TAPS " + std::to_string(taps) + "\n", kPostInputs, R"(
uniform vec2 uStep;
uniform float uOffsets[TAPS];
uniform float uWeights[TAPS];
void main() {
    vec3 c = vec3(0.0);
    for (int i = 0; i < TAPS; ++i)
        c += textureLod(uSource, vUv + uStep * uOffsets[i], 0.0).rgb * uWeights[i];
    fragColor = vec4(c, 1.0);
}
)"});
}

// Each combination of features gives a different source and so needs its own program; in return, a
// feature that is off costs nothing per pixel.
std::string CompositeFragment(const CompositeFeatures& f) {
    // Takes an int so that switches come out as 0 or 1 and the tone mapping choice as its number,
    // for example "#define TONEMAP 2".
    auto flag = [](const char* name, int value) {
        return std::string("#define ") + name + " " + std::to_string(value) + "\n";
    };
    // Every name is defined even when its value is 0, because the #if lines in the body test
    // values, not whether a name exists.
    std::string defines = flag("DISTORT", f.distort) + flag("DOF", f.depthOfField) +
                          flag("BLOOM", f.bloom) + flag("ADJUST", f.adjust) +
                          flag("TONEMAP", f.tonemap) + flag("VIGNETTE", f.vignette) +
                          flag("GRAIN", f.grain);
    // The order matters. The blurred picture is mixed in before exposure, while the glow is added
    // after it, since BloomPrefilterFragment has already applied exposure. Tone mapping needs
    // linear light and comes before the encoding; vignette, grain and dither work on display
    // values after it. Neutral scales all channels by one factor to hold the hue, and a peak of
    // 1.0 becomes about 0.926. LinearDepth turns stored depth into distance: with uClip (0.1,
    // 100), depth 0 gives 0.1 and depth 1 gives 100. Distorted positions outside the picture turn
    // black.
    return Join({kVersion, defines, kCommon, R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uScene;
uniform sampler2D uDepth;
uniform sampler2D uBloomTight;
uniform sampler2D uBloomWide;
uniform sampler2D uBlur;
uniform vec2 uResolution;
uniform float uTime;

uniform float uDistortAmount;
uniform float uDistortScale;
uniform vec2 uDofRange;
uniform vec2 uClip;
uniform float uBloomScatter;
uniform float uBloomIntensity;
uniform vec3 uBloomTint;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uFilter;
uniform vec3 uVignetteColor;
uniform vec2 uVignetteCenter;
uniform float uVignetteIntensity;
uniform float uVignetteSmoothness;
uniform float uGrainIntensity;
uniform float uGrainResponse;

vec3 Aces(vec3 x) {
    x *= 0.6;
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
vec3 Neutral(vec3 x) {
    // Keeps mid-tones and hues, rolls highlights off gently.
    float peak = max(x.r, max(x.g, x.b));
    float mapped = peak <= 0.8 ? peak : 0.8 + 0.2 * (1.0 - exp(-(peak - 0.8) / 0.2));
    return peak > 0.0 ? x * (mapped / peak) : x;
}
float LinearDepth(float d) {
    float z = d * 2.0 - 1.0;
    return 2.0 * uClip.x * uClip.y / (uClip.y + uClip.x - z * (uClip.y - uClip.x));
}
vec2 Distort(vec2 uv) {
    vec2 c = (uv - 0.5) / uDistortScale;
    float r2 = dot(c, c);
    return 0.5 + c * (1.0 + uDistortAmount * 0.5 * r2);
}

void main() {
#if DISTORT
    vec2 uv = Distort(vUv);
#else
    vec2 uv = vUv;
#endif
    vec3 c = textureLod(uScene, uv, 0.0).rgb;
#if DOF
    float dist = LinearDepth(textureLod(uDepth, uv, 0.0).r);
    float coc = smoothstep(uDofRange.x, uDofRange.y, dist);
    c = mix(c, textureLod(uBlur, uv, 0.0).rgb, coc);
#endif
    c *= uExposure;
#if BLOOM
    // The last step of the glow's walk up: the tight half-size glow and the wide one.
    vec3 tight = textureLod(uBloomTight, uv, 0.0).rgb;
    vec3 glow = mix(tight, textureLod(uBloomWide, uv, 0.0).rgb, uBloomScatter);
    c += glow * uBloomIntensity * uBloomTint;
#endif
#if ADJUST
    c *= uFilter;
    // Contrast around middle grey in log space, so highlights do not blow out.
    vec3 lc = log2(c + 1e-5) - log2(0.18);
    c = max(exp2(lc * uContrast + log2(0.18)) - 1e-5, 0.0);
    float lum = Luma(c);
    c = max(mix(vec3(lum), c, uSaturation), 0.0);
#endif
#if TONEMAP == 1
    c = Neutral(c);
#elif TONEMAP == 2
    c = Aces(c);
#endif
    c = ToDisplay(clamp(c, 0.0, 1.0));
#if VIGNETTE
    vec2 d = (vUv - uVignetteCenter) * vec2(uResolution.x / uResolution.y, 1.0);
    float v = smoothstep(0.9 - uVignetteSmoothness * 0.6, 1.25, length(d) * 1.3);
    c = mix(c, uVignetteColor, v * uVignetteIntensity);
#endif
#if GRAIN
    float n = Noise(gl_FragCoord.xy + fract(uTime * 7.13) * 311.0) - 0.5;
    float grainLum = Luma(c);
    c += n * uGrainIntensity * 0.18 * mix(1.0, 1.0 - grainLum, uGrainResponse);
#endif
#if DISTORT
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) c = vec3(0.0);
#endif
    // Dither before the 8-bit target.
    c += Dither(gl_FragCoord.yx);
    fragColor = vec4(c, 1.0);
}
)"});
}

// The bend grows with distance from the centre: at a corner a curvature of 0.2 scales by 1.1,
// which puts the lookup at 1.05, outside the picture, so the pixel is black. Scanlines follow the
// bent position and curve with the picture, while the colour mask follows real pixel columns. Each
// column favours one channel: at a mask of 0.4 that one is scaled by 1.2 and the others by 0.72,
// the gain making up for part of the lost light. The outer four percent fades to black.
std::string CrtFragment() {
    return Join({kVersion, kPostInputs, R"(
uniform vec2 uResolution;
uniform float uCurvature;
uniform float uScanlines;
uniform float uMask;
void main() {
    vec2 c = vUv * 2.0 - 1.0;
    c *= 1.0 + uCurvature * dot(c.yx, c.yx) * 0.25;
    vec2 uv = c * 0.5 + 0.5;
    if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) {
        fragColor = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec3 col = textureLod(uSource, uv, 0.0).rgb;
    // One dark line every three pixel rows at the native height.
    float line = 0.5 + 0.5 * cos(uv.y * uResolution.y * 2.0943951);
    col *= 1.0 - uScanlines * (1.0 - line) * 0.8;
    int column = int(gl_FragCoord.x) % 3;
    vec3 mask = vec3(column == 0 ? 1.0 : 1.0 - uMask, column == 1 ? 1.0 : 1.0 - uMask,
                     column == 2 ? 1.0 : 1.0 - uMask);
    col *= mask * (1.0 + uMask * 0.5);
    float edge = smoothstep(0.0, 0.04, min(min(uv.x, 1.0 - uv.x), min(uv.y, 1.0 - uv.y)));
    fragColor = vec4(col * edge, 1.0);
}
)"});
}

// Reads one texel without filtering: the pixel centred at (10.5, 4.5) takes texel (10, 4). Source
// and target must therefore have the same size. Alpha is copied too.
std::string CopyPixelFragment() {
    return Join({kVersion, R"(
out vec4 fragColor;
uniform sampler2D uSky;
void main() { fragColor = texelFetch(uSky, ivec2(gl_FragCoord.xy), 0); }
)"});
}

// Samples by uv, so the source may differ in size from the target, and sets alpha to 1 whatever
// the source holds.
std::string CopyFragment() {
    return Join({kVersion, kPostInputs, R"(
void main() { fragColor = vec4(textureLod(uSource, vUv, 0.0).rgb, 1.0); }
)"});
}

}  // namespace eng::gl::shaders

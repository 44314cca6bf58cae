#include "world/effects/effect_textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "world/art/painter.h"

namespace Vornhelm::Managers {

namespace {

constexpr int kSize = 64;

float SmoothStep(float edge0, float edge1, float x) {
    float t = eng::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

// A texture whose every pixel is white with the alpha the function gives for the point
// (0..1 across, y up).
std::shared_ptr<eng::Texture> PaintAlpha(const char* name,
                                         const std::function<float(eng::Vec2)>& alpha) {
    auto texture = eng::Texture::Create(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            eng::Vec2 p((float(x) + 0.5f) / kSize, (float(y) + 0.5f) / kSize);
            float a = eng::Clamp01(alpha(p));
            texture->SetPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(a * 255.0f + 0.5f)});
        }
    }
    texture->SetName(name);
    return texture;
}

// A bright core with four tapering rays and a faint halo, so that it reads as a twinkle
// even when small.
float Sparkle(eng::Vec2 p) {
    eng::Vec2 d = (p - eng::Vec2(0.5f)) * 2.0f;
    float r = glm::length(d);
    float core = std::exp(-r * r * 18.0f);
    float halo = 0.35f * std::exp(-r * r * 4.0f);
    float ax = std::fabs(d.x), ay = std::fabs(d.y);
    float rayX = std::exp(-ay * ay * 900.0f) * std::max(0.0f, 1.0f - ax);
    float rayY = std::exp(-ax * ax * 900.0f) * std::max(0.0f, 1.0f - ay);
    return core + halo + 0.9f * (rayX + rayY);
}

// A few overlapping soft circles: a cartoon puff of dust rather than a plain dot.
float Puff(eng::Vec2 p) {
    struct Lobe {
        eng::Vec2 at;
        float radius;
    };
    constexpr std::array<Lobe, 4> lobes{{
        {{0.5f, 0.46f}, 0.30f},
        {{0.33f, 0.56f}, 0.20f},
        {{0.66f, 0.58f}, 0.21f},
        {{0.52f, 0.68f}, 0.19f},
    }};
    float a = 0.0f;
    for (const Lobe& lobe : lobes) {
        float t = glm::length(p - lobe.at) / lobe.radius;
        a = std::max(a, 1.0f - SmoothStep(0.55f, 1.0f, t));
    }
    return a * 0.9f;
}

std::shared_ptr<eng::Texture> PaintLeaf() {
    Art::Painter painter(kSize, kSize);
    // A pointed leaf along the diagonal: the intersection of two circles (a lens).
    eng::Vec2 tip(0.86f, 0.86f), stem(0.14f, 0.14f);
    eng::Vec2 mid = (tip + stem) * 0.5f;
    eng::Vec2 across = glm::normalize(eng::Vec2(1.0f, -1.0f));
    float half = glm::length(tip - stem) * 0.5f;
    float bulge = 0.26f;
    // Circle through both ends whose edge passes `bulge` from the middle line.
    float radius = (half * half + bulge * bulge) / (2.0f * bulge);
    eng::Vec2 c1 = mid + across * (radius - bulge);
    eng::Vec2 c2 = mid - across * (radius - bulge);
    auto lens = [=](eng::Vec2 q) {
        return std::max(Art::Painter::CircleDistance(q, c1, radius),
                        Art::Painter::CircleDistance(q, c2, radius));
    };
    painter.Fill(lens, eng::Color::White());
    // A paler vein down the middle gives the leaf some shape once tinted.
    painter.Capsule(stem + (tip - stem) * 0.08f, tip - (tip - stem) * 0.12f, 0.018f,
                    eng::Color(0.72f, 0.72f, 0.72f, 1.0f));
    painter.Capsule({0.1f, 0.1f}, stem + (tip - stem) * 0.1f, 0.02f,
                    eng::Color(0.6f, 0.6f, 0.6f, 1.0f));
    return painter.ToTexture("EffectLeaf");
}

}  // namespace

EffectTextures EffectTextures::Paint() {
    EffectTextures textures;
    textures.sparkle = PaintAlpha("EffectSparkle", Sparkle);
    textures.puff = PaintAlpha("EffectPuff", Puff);
    textures.leaf = PaintLeaf();
    return textures;
}

}  // namespace Vornhelm::Managers

#include "framework/ui/ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Vornhelm::UI::Sprites {

namespace {

// Signed distance from a pixel centre to a rounded rectangle of half-size `half` around the
// origin (negative inside).
float RoundedDistance(float px, float py, float halfX, float halfY, float radius) {
    float qx = std::fabs(px) - (halfX - radius);
    float qy = std::fabs(py) - (halfY - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

// White pixels whose alpha the coverage function gives from the signed distance.
std::shared_ptr<eng::Sprite> Shape(int size, float halfExtent, float radius, float border,
                                   const std::function<float(float)>& coverage) {
    std::vector<eng::Color32> pixels(static_cast<std::size_t>(size) * size);
    float center = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float d = RoundedDistance(x + 0.5f - center, y + 0.5f - center, halfExtent, halfExtent,
                                      radius);
            float a = std::clamp(coverage(d), 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * size + x] = {
                255, 255, 255, static_cast<std::uint8_t>(std::lround(a * 255.0f))};
        }
    }
    auto texture = std::make_shared<eng::Texture>(size, size, std::move(pixels));
    texture->SetFilter(eng::FilterMode::Bilinear);
    eng::SpriteBorder slice{border, border, border, border};
    return eng::Sprite::Create(std::move(texture), {0.0f, 0.0f, float(size), float(size)},
                               {0.5f, 0.5f}, 100.0f, slice);
}

// Anti-aliased edge: full inside, none a pixel outside.
float Edge(float d) {
    return 0.5f - d;
}

}  // namespace

std::shared_ptr<eng::Sprite> RoundedRect(int radius) {
    radius = std::max(radius, 1);
    // One stretchable pixel row and column between the corners.
    int size = radius * 2 + 2;
    return Shape(size, size * 0.5f, float(radius), float(radius), Edge);
}

std::shared_ptr<eng::Sprite> RoundedRing(int radius, int thickness) {
    radius = std::max(radius, 1);
    thickness = std::clamp(thickness, 1, radius);
    int size = radius * 2 + 2;
    float t = float(thickness);
    return Shape(size, size * 0.5f, float(radius), float(radius),
                 [t](float d) { return std::min(Edge(d), 0.5f + d + t); });
}

std::shared_ptr<eng::Sprite> SoftShadow(int radius, int blur) {
    radius = std::max(radius, 1);
    blur = std::max(blur, 1);
    int size = (radius + blur) * 2 + 2;
    float b = float(blur);
    // The shape sits blur pixels inside the texture; outside it the alpha falls off smoothly
    // (smoothstep), which reads as a soft shadow rather than a hard halo.
    return Shape(size, size * 0.5f - b, float(radius), float(radius + blur), [b](float d) {
        if (d <= 0.0f)
            return 1.0f;
        float t = std::clamp(1.0f - d / b, 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    });
}

std::shared_ptr<eng::Sprite> Disc(int diameter) {
    diameter = std::max(diameter, 2);
    auto sprite = Shape(diameter, diameter * 0.5f, diameter * 0.5f, 0.0f, Edge);
    sprite->SetBorder({});
    return sprite;
}

}  // namespace Vornhelm::UI::Sprites

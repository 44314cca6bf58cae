/*
 * Rasterises shapes into a float RGBA buffer, one colour per pixel, row by row from the bottom.
 * The shape methods each wrap a signed distance in a lambda and hand it to Fill, which samples it
 * at pixel centres, turns distance into coverage and passes that to Blend. Erase samples the same
 * way but lowers alpha instead of adding colour. Calls take effect in order, since each one
 * changes the buffer the next one blends onto, and ToTexture converts a copy at the end.
 */
#include "world/art/painter.h"

#include <algorithm>
#include <cmath>

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;

// Sizes below 1 become 1, so the buffer is not empty and later divisions by width or height hold.
// pixels_ is declared after both sizes and so can use the clamped values.
Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(std::size_t(width_) * std::size_t(height_), Color::Clear()) {}

void Painter::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    float a = eng::Clamp01(c.a * coverage);
    if (a <= 0.0f)
        return;
    Color& d = pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
    float outA = a + d.a * (1.0f - a);
    if (outA <= 1e-6f) {
        d = Color::Clear();
        return;
    }
    // Colours are stored without alpha multiplied in, so the weighted sum is divided by outA.
    // Source alpha 0.5 over 0.5 gives outA 0.75 and a source weight of 0.5 / 0.75, two thirds.
    auto mix = [&](float s, float t) { return (s * a + t * d.a * (1.0f - a)) / outA; };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), outA};
}

void Painter::Fill(const std::function<float(Vec2)>& distance, Color color) {
    float pixel = 1.0f / float(std::min(width_, height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Vec2 p((float(x) + 0.5f) / float(width_), (float(y) + 0.5f) / float(height_));
            float d = distance(p);
            // The edge is one pixel wide, measured along the shorter side: distance 0 gives
            // coverage 0.5, half a pixel inside gives 1, half a pixel outside gives 0.
            float coverage = eng::Clamp01(0.5f - d / pixel);
            if (coverage > 0.0f)
                Blend(x, y, color, coverage);
        }
    }
}

void Painter::Erase(const std::function<float(Vec2)>& distance, float amount) {
    float pixel = 1.0f / float(std::min(width_, height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Vec2 p((float(x) + 0.5f) / float(width_), (float(y) + 0.5f) / float(height_));
            float coverage = eng::Clamp01(0.5f - distance(p) / pixel) * amount;
            pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)].a *= 1.0f - coverage;
        }
    }
}

float Painter::CircleDistance(Vec2 p, Vec2 center, float radius) {
    return glm::length(p - center) - radius;
}

float Painter::CapsuleDistance(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    // Clamping t keeps the nearest point on the segment; when a and b coincide, t stays 0 and the
    // capsule becomes a circle.
    float t = len2 > 1e-12f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t)) - radius;
}

float Painter::PolygonDistance(Vec2 p, std::span<const Vec2> v) {
    if (v.size() < 3)
        return 1e9f;
    // Distances stay squared until the return, so one square root serves the whole polygon. The
    // crossing test divides only when the edge's ends lie on different sides of p.y, so horizontal
    // edges cannot divide by zero.
    float d = glm::dot(p - v[0], p - v[0]);
    bool inside = false;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        Vec2 e = v[j] - v[i], w = p - v[i];
        float len2 = glm::dot(e, e);
        Vec2 b = w - e * (len2 > 1e-12f ? std::clamp(glm::dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
        d = std::min(d, glm::dot(b, b));
        // Even-odd crossing test for the sign.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return (inside ? -1.0f : 1.0f) * std::sqrt(d);
}

void Painter::Circle(Vec2 center, float radius, Color color) {
    Fill([&](Vec2 p) { return CircleDistance(p, center, radius); }, color);
}

void Painter::Ring(Vec2 center, float radius, float width, Color color) {
    Fill([&](Vec2 p) { return std::fabs(glm::length(p - center) - radius) - width * 0.5f; }, color);
}

void Painter::Capsule(Vec2 a, Vec2 b, float radius, Color color) {
    Fill([&](Vec2 p) { return CapsuleDistance(p, a, b, radius); }, color);
}

void Painter::RoundRect(Vec2 min, Vec2 max, float radius, Color color) {
    // The box shrinks by the radius and the distance then grows it back, which rounds the corners
    // within min and max.
    Vec2 center = (min + max) * 0.5f, half = (max - min) * 0.5f - Vec2(radius);
    Fill(
        [&](Vec2 p) {
            Vec2 q = glm::abs(p - center) - half;
            return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) -
                   radius;
        },
        color);
}

void Painter::Polygon(std::span<const Vec2> points, Color color, float grow) {
    Fill([&](Vec2 p) { return PolygonDistance(p, points) - grow; }, color);
}

void Painter::VerticalGradient(Color bottom, Color top) {
    for (int y = 0; y < height_; ++y) {
        Color c = eng::Lerp(bottom, top, float(y) / float(std::max(height_ - 1, 1)));
        for (int x = 0; x < width_; ++x)
            Blend(x, y, c, 1.0f);
    }
}

Color Painter::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Color::Clear();
    return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)];
}

std::shared_ptr<eng::Texture> Painter::ToTexture(std::string name) const {
    std::vector<eng::Color32> out(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); ++i)
        out[i] = eng::Color32::From(pixels_[i]);
    auto texture = std::make_shared<eng::Texture>(width_, height_, std::move(out));
    texture->SetName(std::move(name));
    return texture;
}

}  // namespace Vornhelm::Art

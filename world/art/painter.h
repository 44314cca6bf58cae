#pragma once
// A small anti-aliased 2D painter for pictures made without the renderer: icons, badges,
// logos. Coordinates run 0..1 across the canvas with the origin at the bottom-left; shapes
// are blended over what is already there.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/texture.h"

namespace Vornhelm::Art {

class Painter {
public:
    Painter(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Any shape given as a signed distance (negative inside, in canvas units).
    void Fill(const std::function<float(eng::Vec2)>& distance, eng::Color color);
    void Circle(eng::Vec2 center, float radius, eng::Color color);
    void Ring(eng::Vec2 center, float radius, float width, eng::Color color);
    void Capsule(eng::Vec2 a, eng::Vec2 b, float radius, eng::Color color);
    void RoundRect(eng::Vec2 min, eng::Vec2 max, float radius, eng::Color color);
    // A closed polygon (either winding, convex or not), grown by `grow` units.
    void Polygon(std::span<const eng::Vec2> points, eng::Color color, float grow = 0.0f);
    // Takes away what lies under a shape (cuts holes), by its coverage times `amount`.
    void Erase(const std::function<float(eng::Vec2)>& distance, float amount = 1.0f);
    // Top to bottom colour over the whole canvas, under what is painted later.
    void VerticalGradient(eng::Color bottom, eng::Color top);
    // Blends one pixel (pixel coordinates, y up) over the canvas.
    void Blend(int x, int y, eng::Color color, float coverage);

    eng::Color At(int x, int y) const;
    std::shared_ptr<eng::Texture> ToTexture(std::string name) const;

    // Signed distances of the shapes above, for combining.
    static float CircleDistance(eng::Vec2 p, eng::Vec2 center, float radius);
    static float CapsuleDistance(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b, float radius);
    static float PolygonDistance(eng::Vec2 p, std::span<const eng::Vec2> points);

private:
    int width_, height_;
    std::vector<eng::Color> pixels_;
};

}  // namespace Vornhelm::Art

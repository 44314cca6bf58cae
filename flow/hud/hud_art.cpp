/*
 * Paints each small picture as white shapes on a square painter, then turns the result into a
 * texture with bilinear filtering and wraps that in a sprite. Shapes are given in fractions of the
 * picture, with y growing upwards, so a glyph keeps its proportions at any size. The helpers share
 * no state: each one paints on the painter it is handed, and the order of fills and erases decides
 * what stays visible. Every call paints a new sprite, so a caller that needs one often should keep
 * it.
 */
#include "flow/hud/hud_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "world/art/painter.h"

namespace UI::Elements::HudArt {

namespace {

using eng::Color;
using eng::Vec2;
using Vornhelm::Art::Painter;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1, 1, 1, 1};

// A thick arc around c from angle a0 to a1 (radians, counter-clockwise).
float ArcDistance(Vec2 q, Vec2 c, float radius, float width, float a0, float a1) {
    // The result is negative inside the stroke and positive outside; width is half the stroke's
    // thickness, measured from the centre line.
    Vec2 d = q - c;
    float angle = std::atan2(d.y, d.x);
    float mid = 0.5f * (a0 + a1);
    float half = 0.5f * (a1 - a0);
    // Angle from the arc's middle, wrapped into -pi..pi.
    float off = std::remainder(angle - mid, 2.0f * kPi);
    if (std::fabs(off) <= half)
        return std::fabs(glm::length(d) - radius) - width;
    // Beyond the sweep the nearer end counts, and the distance to that single point gives the arc
    // a round cap.
    float end = off > 0 ? a1 : a0;
    Vec2 tip = c + radius * Vec2(std::cos(end), std::sin(end));
    return glm::length(q - tip) - width;
}

// A turn arrow: three quarters of a circle with a head at its end, running
// counter-clockwise (left) or clockwise (right).
void PaintTurn(Painter& p, bool clockwise) {
    const Vec2 c(0.5f, 0.47f);
    const float r = 0.28f;
    // Each arc sweeps 0.75 pi, or 135 degrees: left from 72 to 207 degrees, right from -27 to 108.
    // The two mirror each other about the vertical through c.
    float a0 = clockwise ? -0.15f * kPi : 0.4f * kPi;
    float a1 = clockwise ? 0.6f * kPi : 1.15f * kPi;
    p.Fill([&](Vec2 q) { return ArcDistance(q, c, r, 0.065f, a0, a1); }, kWhite);
    // The head sits at the arc's leading end and points along it.
    float end = clockwise ? a0 : a1;
    Vec2 tip = c + r * Vec2(std::cos(end), std::sin(end));
    // The tangent at the tip, in the direction of travel: angles fall when clockwise and rise
    // otherwise.
    Vec2 along =
        clockwise ? Vec2(std::sin(end), -std::cos(end)) : Vec2(-std::sin(end), std::cos(end));
    Vec2 side(-along.y, along.x);
    const std::array<Vec2, 3> head = {tip + along * 0.17f, tip + side * 0.15f - along * 0.02f,
                                      tip - side * 0.15f - along * 0.02f};
    p.Polygon(head, kWhite, 0.01f);
}

void PaintStar(Painter& p) {
    std::array<Vec2, 10> points;
    for (int i = 0; i < 10; ++i) {
        // The first point is straight up and each next one is 36 degrees on; even points are the
        // star's tips, odd ones its notches.
        float angle = kPi * 0.5f + float(i) * kPi / 5.0f;
        float r = i % 2 == 0 ? 0.44f : 0.2f;
        points[static_cast<std::size_t>(i)] =
            Vec2(0.5f, 0.48f) + r * Vec2(std::cos(angle), std::sin(angle));
    }
    p.Polygon(points, kWhite, 0.03f);
}

void PaintGift(Painter& p) {
    p.RoundRect({0.16f, 0.1f}, {0.84f, 0.58f}, 0.06f, kWhite);
    p.RoundRect({0.1f, 0.56f}, {0.9f, 0.72f}, 0.05f, kWhite);
    // The ribbon is cut out of the box, so the tint shows it as a gap.
    p.Erase([](Vec2 q) {
        return Painter::CapsuleDistance(q, {0.5f, 0.08f}, {0.5f, 0.74f}, 0.035f);
    });
    p.Erase([](Vec2 q) {
        return Painter::CapsuleDistance(q, {0.1f, 0.56f}, {0.9f, 0.56f}, 0.02f);
    });
    // The bow's loops go on after both cuts, so no erase reaches them.
    p.Ring({0.38f, 0.83f}, 0.09f, 0.04f, kWhite);
    p.Ring({0.62f, 0.83f}, 0.09f, 0.04f, kWhite);
}

void PaintCheck(Painter& p) {
    // Both strokes share the point (0.42, 0.3) and one radius, so the corner comes out round and
    // whole.
    p.Capsule({0.22f, 0.52f}, {0.42f, 0.3f}, 0.08f, kWhite);
    p.Capsule({0.42f, 0.3f}, {0.78f, 0.72f}, 0.08f, kWhite);
}

void PaintBack(Painter& p) {
    p.Capsule({0.3f, 0.5f}, {0.74f, 0.5f}, 0.075f, kWhite);
    p.Capsule({0.26f, 0.5f}, {0.48f, 0.74f}, 0.075f, kWhite);
    p.Capsule({0.26f, 0.5f}, {0.48f, 0.26f}, 0.075f, kWhite);
}

}  // namespace

std::shared_ptr<eng::Sprite> GlyphSprite(Glyph glyph, int size) {
    Painter p(size, size);
    switch (glyph) {
        case Glyph::Back:
            PaintBack(p);
            break;
        case Glyph::TurnLeft:
            PaintTurn(p, false);
            break;
        case Glyph::TurnRight:
            PaintTurn(p, true);
            break;
        case Glyph::Star:
            PaintStar(p);
            break;
        case Glyph::Gift:
            PaintGift(p);
            break;
        case Glyph::Check:
            PaintCheck(p);
            break;
    }
    auto texture = p.ToTexture("HudGlyph");
    texture->SetFilter(eng::FilterMode::Bilinear);
    return eng::Sprite::Create(std::move(texture));
}

}  // namespace UI::Elements::HudArt

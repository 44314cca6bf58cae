/*
 * Renders a model on the CPU with a parallel projection and a depth buffer. FitIconView first
 * measures the model along the view's axes; RasterizeModel then projects each triangle with that
 * view, shades it with one flat colour and fills the pixels it covers in an oversized buffer. The
 * last pass averages that buffer down to the requested size, turning partial coverage into alpha.
 */
#include "world/art/model_raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Vornhelm::Art {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

namespace {

// Drawn at twice the size and averaged down, for smooth edges.
constexpr int kSupersample = 2;

// Negative input is cut to 0 because pow with a fractional exponent would return NaN for it.
float ToLinear(float c) {
    return std::pow(std::max(c, 0.0f), 2.2f);
}
float ToDisplay(float c) {
    return std::pow(std::clamp(c, 0.0f, 1.0f), 1.0f / 2.2f);
}

}  // namespace

IconView FitIconView(const Model& model) {
    IconView v;
    eng::Quat q = eng::EulerToQuat({kIconPitch, kIconYaw, 0.0f});
    v.forward = q * Vec3(0, 0, 1);
    v.right = q * Vec3(1, 0, 0);
    v.up = q * Vec3(0, 1, 0);
    eng::Bounds bounds = model.LocalBounds();
    // The limits start inverted, so minX stays above maxX when there are no vertices; the check
    // after the loops relies on this.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (std::size_t i = 0; i < model.parts.size(); ++i) {
        eng::Mat4 m = model.PartMatrix(i);
        for (const Vec3& p : model.parts[i].mesh->positions) {
            Vec3 w = Vec3(m * eng::Vec4(p, 1.0f)) - bounds.center;
            float x = glm::dot(w, v.right), y = glm::dot(w, v.up);
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // With nothing to measure, the view falls back to the bounds, and the minimum span keeps the
    // later division by it valid.
    if (minX > maxX) {
        v.center = bounds.center;
        v.span = std::max(glm::length(bounds.extents) * 2.0f, 1e-3f);
        return v;
    }
    // The larger extent sets the square, with 8% to spare: an outline 5 by 3 units gives a span of
    // 5.4, leaving 0.2 units free on either side of the longer extent.
    v.span = std::max(std::max(maxX - minX, maxY - minY) * 1.08f, 1e-3f);
    // The extents were measured from bounds.center, so their midpoint is added back along the view
    // axes.
    v.center = bounds.center + v.right * ((minX + maxX) * 0.5f) + v.up * ((minY + maxY) * 0.5f);
    return v;
}

std::shared_ptr<eng::Texture> RasterizeModel(const Model& model, int size) {
    size = std::max(size, 8);
    const int n = size * kSupersample;
    const IconView view = FitIconView(model);
    const Vec3 forward = view.forward, right = view.right, up = view.up;
    const Vec3 toSun = glm::normalize(Vec3(-0.45f, 0.8f, -0.55f));
    // Maps a point to buffer pixels in x and y, with its distance along the view direction in z.
    // The view's centre lands at n / 2, and half a span to the right lands at n.
    auto project = [&](Vec3 w) {
        Vec3 d = w - view.center;
        return Vec3(glm::dot(d, right) / view.span * float(n) + float(n) * 0.5f,
                    glm::dot(d, up) / view.span * float(n) + float(n) * 0.5f, glm::dot(d, forward));
    };

    std::vector<Color> color(std::size_t(n) * std::size_t(n), Color::Clear());
    std::vector<float> depth(color.size(), std::numeric_limits<float>::max());
    for (std::size_t part = 0; part < model.parts.size(); ++part) {
        const auto& mesh = *model.parts[part].mesh;
        eng::Mat4 m = model.PartMatrix(part);
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            Vec3 w[3];
            for (int k = 0; k < 3; ++k)
                w[k] = Vec3(m * eng::Vec4(mesh.positions[mesh.indices[t + std::size_t(k)]], 1.0f));
            Vec3 normal = glm::cross(w[1] - w[0], w[2] - w[0]);
            float len = glm::length(normal);
            // A triangle with almost no area has no usable normal, and dividing by its length
            // would blow up.
            if (len < 1e-9f)
                continue;
            normal /= len;
            // Front faces only, as the renderer culls them.
            if (glm::dot(normal, forward) >= 0.0f)
                continue;
            Color albedo = mesh.colors.empty() ? Color::White() : mesh.colors[mesh.indices[t]];
            float ndl = std::max(glm::dot(normal, toSun), 0.0f);
            // Runs from 0 for a face pointing straight down to 1 for one pointing straight up; a
            // wall gets 0.5.
            float sky = 0.5f + 0.5f * normal.y;
            // Light is applied in linear space. An upward face gets about 0.42 + 0.12 + 0.64 =
            // 1.18 in green, and ToDisplay clamps whatever ends up above 1. The tints make the
            // sky's share slightly blue.
            auto shade = [&](float a, float ambientTint) {
                float light = 0.42f + 0.12f * sky * ambientTint + 0.85f * ndl;
                return ToDisplay(ToLinear(a) * light);
            };
            Color lit{shade(albedo.r, 0.9f), shade(albedo.g, 1.0f), shade(albedo.b, 1.15f), 1.0f};
            Vec3 s[3] = {project(w[0]), project(w[1]), project(w[2])};
            // Twice the signed area on screen. The weights below divide by it, so its sign cancels
            // out and either winding fills correctly.
            float area =
                (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
            if (std::fabs(area) < 1e-9f)
                continue;
            // Clamping the box to the buffer keeps the pixel indices below in range.
            int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
            int x1 = std::min(n - 1, int(std::ceil(std::max({s[0].x, s[1].x, s[2].x}))));
            int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
            int y1 = std::min(n - 1, int(std::ceil(std::max({s[0].y, s[1].y, s[2].y}))));
            for (int y = y0; y <= y1; ++y) {
                for (int x = x0; x <= x1; ++x) {
                    float px = float(x) + 0.5f, py = float(y) + 0.5f;
                    float b0 =
                        ((s[1].x - px) * (s[2].y - py) - (s[2].x - px) * (s[1].y - py)) / area;
                    float b1 =
                        ((s[2].x - px) * (s[0].y - py) - (s[0].x - px) * (s[2].y - py)) / area;
                    float b2 = 1.0f - b0 - b1;
                    if (b0 < 0.0f || b1 < 0.0f || b2 < 0.0f)
                        continue;
                    // Plain linear interpolation of depth is exact here because the projection has
                    // no perspective.
                    float z = b0 * s[0].z + b1 * s[1].z + b2 * s[2].z;
                    std::size_t i = std::size_t(y) * std::size_t(n) + std::size_t(x);
                    // Smaller z is nearer. On a tie, such as a pixel on an edge shared by two
                    // triangles, the one drawn first stays.
                    if (z < depth[i]) {
                        depth[i] = z;
                        color[i] = lit;
                    }
                }
            }
        }
    }

    std::vector<eng::Color32> out(std::size_t(size) * std::size_t(size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSupersample; ++sy) {
                for (int sx = 0; sx < kSupersample; ++sx) {
                    const Color& c = color[std::size_t(y * kSupersample + sy) * std::size_t(n) +
                                           std::size_t(x * kSupersample + sx)];
                    // Weighting by alpha keeps clear samples from darkening the outline: one red
                    // sample out of four gives full red at alpha 0.25.
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            Color c = a > 0.0f ? Color(r / a, g / a, b / a, a / float(kSupersample * kSupersample))
                               : Color::Clear();
            out[std::size_t(y) * std::size_t(size) + std::size_t(x)] = eng::Color32::From(c);
        }
    }
    return std::make_shared<eng::Texture>(size, size, std::move(out));
}

}  // namespace Vornhelm::Art

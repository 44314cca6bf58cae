/*
 * Turns an image's rect, sprite and fill settings into textured quads or triangle fans. Populate
 * picks the texture, the UV area and the tinted colour, then hands them to the builder for the
 * image type. Simple and sliced images adjust the geometry around the sprite, while filled ones
 * cut rect and UVs together, so the picture is uncovered rather than squeezed. Radial fills share
 * one sector builder and differ only in centre, starting angle and range.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/rect_transform.h"

namespace eng::ui {

namespace {

// Maps a point in r to the same relative place in uv; the tiny minimum size keeps a rect of zero
// width or height from dividing by zero.
Vec2 UvAt(const Rect& r, const Rect& uv, Vec2 p) {
    Vec2 t = (p - r.Min()) / glm::max(r.Size(), Vec2(1e-6f));
    return uv.Min() + t * uv.Size();
}

// Where a ray from c (inside or on the border of r) leaves r.
Vec2 RayExit(const Rect& r, Vec2 c, float degrees) {
    float a = degrees * kDeg2Rad;
    Vec2 d(std::cos(a), std::sin(a));
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Each axis gives the distance to the side the ray heads for, and the nearer one wins. From
    // the centre of a 100 by 50 rect at 45 degrees, the top is reached after about 35 and the side
    // after 71, so the ray leaves through the top. A direction almost parallel to a side yields
    // infinity and drops out.
    float tx = d.x > 1e-6f ? (r.x + r.width - c.x) / d.x : d.x < -1e-6f ? (r.x - c.x) / d.x : inf;
    float ty = d.y > 1e-6f ? (r.y + r.height - c.y) / d.y : d.y < -1e-6f ? (r.y - c.y) / d.y : inf;
    float t = std::max(0.0f, std::min(tx, ty));
    return c + d * t;
}

// The part of r inside the sector from `start` sweeping `sweep` degrees around c, as a fan.
void AddSector(UiMesh& mesh, const Rect& r, const Rect& uv, Color col, Vec2 c, float start,
               float sweep) {
    if (std::fabs(sweep) < 1e-4f)
        return;
    // Sorting the ends lets a negative sweep work like a positive one; the fan is built towards
    // larger angles either way.
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> angles = {lo, hi};
    // The rect's corners split the border into straight pieces.
    for (Vec2 corner : {r.Min(), Vec2(r.x + r.width, r.y), r.Max(), Vec2(r.x, r.y + r.height)}) {
        Vec2 d = corner - c;
        // A corner lying on the centre itself, as in Radial90, has no direction to measure.
        if (glm::dot(d, d) < 1e-8f)
            continue;
        float a = std::atan2(d.y, d.x) * kRad2Deg;
        // atan2 answers within -180 to 180, but a sector may run past that, so whole turns are
        // tried. In a sector from 90 to 270, a corner measured at -153 is found at 207. The strict
        // comparison avoids adding the end angles twice.
        for (float k = -720.0f; k <= 720.0f; k += 360.0f) {
            if (a + k > lo && a + k < hi)
                angles.push_back(a + k);
        }
    }
    std::sort(angles.begin(), angles.end());
    // Indices count from the vertices already in the mesh, so a sector can be appended to earlier
    // geometry.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({c, UvAt(r, uv, c), col});
    for (float a : angles) {
        Vec2 p = RayExit(r, c, a);
        mesh.vertices.push_back({p, UvAt(r, uv, p), col});
    }
    for (std::uint32_t i = 1; i + 1 < mesh.vertices.size() - base; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace

void Image::SetFillAmount(float f) {
    fillAmount_ = std::clamp(f, 0.0f, 1.0f);
}

Vec2 Image::PreferredSize() const {
    // The negative size tells layout there is no opinion; with a sprite, 64 by 32 pixels and a
    // multiplier of 2 give 32 by 16.
    if (!sprite_)
        return Vec2(-1.0f);
    return sprite_->PixelRect().Size() / std::max(pixelsPerUnitMultiplier, 1e-3f);
}

void Image::SetNativeSize() {
    if (sprite_)
        rectTransform().SetSize(PreferredSize());
}

void Image::Populate(UiMesh& mesh) {
    mesh.texture = sprite_ ? sprite_->GetTexture().get() : nullptr;
    Rect r = rectTransform().GetRect();
    Rect uv = sprite_ ? sprite_->UvRect() : Rect(0, 0, 1, 1);
    Color c = DrawColor();
    switch (type) {
        case Type::Simple:
            PopulateSimple(mesh, r, uv, c);
            break;
        case Type::Sliced:
            PopulateSliced(mesh, r, uv, c);
            break;
        case Type::Filled:
            PopulateFilled(mesh, r, uv, c);
            break;
    }
}

void Image::PopulateSimple(UiMesh& mesh, const Rect& rect, const Rect& uv, Color c) const {
    Rect r = rect;
    if (preserveAspect && sprite_ && sprite_->PixelRect().height > 0 && r.height > 0) {
        float spriteAspect = sprite_->PixelRect().width / sprite_->PixelRect().height;
        float rectAspect = r.width / r.height;
        Vec2 pivot = rectTransform().Pivot();
        // The sprite is fitted to the tighter side and the spare room is split by the pivot, which
        // keeps the pivot point in place. A 2:1 sprite in a 100 by 100 rect becomes 50 high, and a
        // pivot of 0.5 raises it by 25.
        if (spriteAspect > rectAspect) {
            float h = r.width / spriteAspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        } else {
            float w = r.height * spriteAspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        }
    }
    mesh.AddRect(r, uv, c);
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r, const Rect& uv, Color c) const {
    SpriteBorder b = sprite_ ? sprite_->Border() : SpriteBorder{};
    if (b.Empty()) {
        mesh.AddRect(r, uv, c);
        return;
    }
    Vec2 texSize = sprite_->PixelRect().Size();
    float m = std::max(pixelsPerUnitMultiplier, 1e-3f);
    // Border widths in local units, shrunk together when the rect is smaller than both.
    float l = b.left / m, rt = b.right / m, bt = b.bottom / m, tp = b.top / m;
    // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, so they meet without
    // overlapping and keep their proportion.
    if (l + rt > r.width && l + rt > 0) {
        float k = r.width / (l + rt);
        l *= k;
        rt *= k;
    }
    if (bt + tp > r.height && bt + tp > 0) {
        float k = r.height / (bt + tp);
        bt *= k;
        tp *= k;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
    const float ys[4] = {r.y, r.y + bt, r.y + r.height - tp, r.y + r.height};
    // UV cuts use the unscaled border pixels, so shrunken borders show their whole artwork, only
    // smaller.
    const float us[4] = {uv.x, uv.x + uv.width * (b.left / texSize.x),
                         uv.x + uv.width * (1.0f - b.right / texSize.x), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * (b.bottom / texSize.y),
                         uv.y + uv.height * (1.0f - b.top / texSize.y), uv.y + uv.height};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Columns or rows squeezed to nothing, or borders of zero width, add no quads.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0)
                continue;
            mesh.AddRect(Rect::MinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}),
                         Rect::MinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), c);
        }
    }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& r, const Rect& uv, Color c) const {
    float f = fillAmount_;
    if (f <= 0.0f)
        return;
    switch (fillMethod) {
        case FillMethod::Horizontal:
        case FillMethod::Vertical: {
            int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
            Vec2 lo = r.Min(), hi = r.Max();
            // Any origin other than 0 counts as the far end; at 0.25 of a width of 100 that keeps
            // the span from 75 to 100.
            if (fillOrigin == 0) {
                hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * f;
            } else {
                lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * f;
            }
            Rect part = Rect::MinMax(lo, hi);
            mesh.AddRect(part, Rect::MinMax(UvAt(r, uv, lo), UvAt(r, uv, hi)), c);
            return;
        }
        case FillMethod::Radial90:
        case FillMethod::Radial180:
        case FillMethod::Radial360: {
            // Wraps any origin into 0 to 3, negative ones too (-1 becomes 3), because it indexes
            // the tables below.
            int o = ((fillOrigin % 4) + 4) % 4;
            Vec2 center = r.Center();
            float range = 360.0f, a0 = 0.0f;
            if (fillMethod == FillMethod::Radial90) {
                // Each start is the smaller angle of the quarter that opens into the rect from its
                // corner: top-left, for instance, covers -90 to 0.
                static constexpr float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
                const Vec2 corners[4] = {
                    r.Min(), {r.x, r.y + r.height}, r.Max(), {r.x + r.width, r.y}};
                center = corners[o];
                range = 90.0f;
                a0 = starts[o];
            } else if (fillMethod == FillMethod::Radial180) {
                static constexpr float starts[4] = {0.0f, -90.0f, 180.0f, 90.0f};
                const Vec2 edges[4] = {{center.x, r.y},
                                       {r.x, center.y},
                                       {center.x, r.y + r.height},
                                       {r.x + r.width, center.y}};
                center = edges[o];
                range = 180.0f;
                a0 = starts[o];
            } else {
                static constexpr float starts[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
                a0 = starts[o];
            }
            // Clockwise (y up) runs towards smaller angles, starting from the far end.
            if (fillClockwise) {
                // For Radial90 from the bottom-left at half fill, this sweeps from 90 down to 45,
                // while the other branch sweeps from 0 up to 45.
                AddSector(mesh, r, uv, c, center, a0 + range, -range * f);
            } else {
                AddSector(mesh, r, uv, c, center, a0, range * f);
            }
            return;
        }
    }
}

}  // namespace eng::ui

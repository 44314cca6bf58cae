/*
 * Builds the small parts of the village models by adding coloured boxes, frustums, blobs and
 * triangles to a MeshBuilder that the caller owns. Nothing is kept between calls except the
 * builder's current part: windows switch it to the glowing part for their pane and then back to
 * the body. Pieces on a wall are stacked outwards along its facing direction, each starting where
 * or before the one behind it ends, so no gaps show. Scattered details derive from a seed, so the
 * same arguments give the same shapes.
 */
#include "world/art/details.h"

#include <cmath>
#include <numbers>

#include "world/art/palette.h"

namespace Vornhelm::Art::Details {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace P = Palette;

namespace {

// A box flat against a wall: `size` across the wall (width, height) and `depth` out of it.
void WallBox(MeshBuilder& b, Vec3 center, Vec2 size, float depth, Vec3 facing, Color color) {
    // The box's centre is pushed out by half its depth, so its back face lies on the wall. On a
    // wall facing along x the width has to run along z, hence the swapped sizes; slanted walls are
    // not supported.
    Vec3 n = glm::normalize(facing);
    bool alongX = std::fabs(n.x) > 0.5f;
    Vec3 full = alongX ? Vec3(depth, size.y, size.x) : Vec3(size.x, size.y, depth);
    b.Box(center + n * (depth * 0.5f), full, color);
}

}  // namespace

void Window(MeshBuilder& b, Vec3 center, Vec2 size, Vec3 facing, Color frame) {
    Vec3 n = glm::normalize(facing);
    WallBox(b, center, size + Vec2(0.24f), 0.08f, n, frame);
    WallBox(b, center - Vec3(0, size.y * 0.5f + 0.14f, 0), Vec2(size.x + 0.4f, 0.12f), 0.2f, n,
            frame);
    // The part is a state of the builder. Without the switch back to Body, the mullion and
    // whatever the caller adds next would glow as well.
    b.SetPart(MeshPart::Glow);
    WallBox(b, center + n * 0.08f, size, 0.04f, n, P::kWindow);
    b.SetPart(MeshPart::Body);
    // A mullion across the pane.
    WallBox(b, center + n * 0.1f, Vec2(size.x, 0.07f), 0.03f, n, frame);
}

void Door(MeshBuilder& b, Vec3 center, Vec2 size, Vec3 facing, Color wood) {
    Vec3 n = glm::normalize(facing);
    // `center` is at the foot of the door, so half the height is added to reach the box's middle.
    // The surround is 0.1 taller than the leaf and thus reaches 0.05 into the ground.
    WallBox(b, center + Vec3(0, size.y * 0.5f, 0), size + Vec2(0.2f, 0.1f), 0.06f, n, P::kWoodDark);
    WallBox(b, center + Vec3(0, size.y * 0.5f, 0) + n * 0.06f, size, 0.05f, n, wood);
    // The door knob.
    Vec3 side = std::fabs(n.x) > 0.5f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    b.Box(center + Vec3(0, size.y * 0.48f, 0) + side * (size.x * 0.3f) + n * 0.14f, Vec3(0.12f),
          P::kGold);
}

void Chimney(MeshBuilder& b, Vec3 base, float height) {
    b.Box(base + Vec3(0, height * 0.5f, 0), Vec3(0.7f, height, 0.7f), P::kStone);
    b.Box(base + Vec3(0, height + 0.08f, 0), Vec3(0.9f, 0.16f, 0.9f), P::kSlate);
}

void Fence(MeshBuilder& b, Vec2 from, Vec2 to, float spacing) {
    Vec2 d = to - from;
    float length = glm::length(d);
    // A fence without length has no direction, so nothing is drawn.
    if (length < 1e-3f)
        return;
    // The spacing is adjusted so that a post stands at both ends: 2.6 units at spacing 1 become 3
    // sections of about 0.87 with 4 posts. At least one section is kept for short fences.
    int posts = std::max(1, int(std::round(length / spacing)));
    // The arguments are x first because this is the angle from the z axis, along which the rails
    // below are laid out before turning.
    float yaw = std::atan2(d.x, d.y) * eng::kRad2Deg;
    for (int i = 0; i <= posts; ++i) {
        Vec2 p = from + d * (float(i) / float(posts));
        b.Box(Vec3(p.x, 0.4f, p.y), Vec3(0.18f, 0.8f, 0.18f), P::kWoodLight, yaw);
    }
    Vec2 mid = (from + to) * 0.5f;
    for (float y : {0.35f, 0.65f})
        b.Box(Vec3(mid.x, y, mid.y), Vec3(0.08f, 0.1f, length), P::kWood, yaw);
}

void Flowers(MeshBuilder& b, Vec2 at, float radius, int count, std::uint32_t seed) {
    static constexpr Color kColors[] = {P::kBlossom, P::kFlowerYellow, P::kFlowerWhite,
                                        P::kFlowerBlue, P::kBanner};
    for (int i = 0; i < count; ++i) {
        float a = Hash01(seed * 13u + std::uint32_t(i) * 7u) * 6.2831853f;
        // The square root spreads the flowers evenly over the disc; a plain random radius would
        // crowd them in the middle. A hash of 0.25 gives half the radius.
        float r = radius * std::sqrt(Hash01(seed * 17u + std::uint32_t(i) * 11u));
        Vec3 p(at.x + std::sin(a) * r, 0.0f, at.y + std::cos(a) * r);
        Color c = kColors[(seed + std::uint32_t(i)) % 5];
        b.Box(p + Vec3(0, 0.2f, 0), Vec3(0.06f, 0.4f, 0.06f), P::kLeafDark);
        b.Blob(p + Vec3(0, 0.45f, 0), Vec3(0.17f, 0.12f, 0.17f), c, seed + std::uint32_t(i), 0.1f);
    }
}

void Tree(MeshBuilder& b, Vec3 base, float scale, std::uint32_t seed, Color leaves) {
    float s = scale;
    b.Frustum(base, 0.32f * s, 0.22f * s, 1.8f * s, 6, P::kWood);
    b.Blob(base + Vec3(0, 2.5f * s, 0), Vec3(1.35f * s, 1.15f * s, 1.35f * s), leaves, seed, 0.16f,
           true);
    // The upper lump gets a sunnier tint of the same leaves: red and green are raised and capped
    // at 1, blue stays.
    Color light{std::min(leaves.r * 1.18f, 1.0f), std::min(leaves.g * 1.12f, 1.0f), leaves.b, 1.0f};
    b.Blob(base + Vec3(0.35f * s, 3.35f * s, -0.2f * s), Vec3(0.85f * s, 0.75f * s, 0.85f * s),
           light, seed + 5u, 0.16f, true);
}

void Fir(MeshBuilder& b, Vec3 base, float scale, Color leaves) {
    float s = scale;
    b.Frustum(base, 0.25f * s, 0.2f * s, 0.8f * s, 5, P::kWoodDark);
    // The two cones overlap, the lower spanning 0.7 to 2.6 and the upper 1.6 to 3.3 at scale 1,
    // and the trunk ends inside the lower one at 0.8.
    b.Frustum(base + Vec3(0, 0.7f * s, 0), 1.2f * s, 0.0f, 1.9f * s, 7, leaves, 10.0f);
    b.Frustum(base + Vec3(0, 1.6f * s, 0), 0.9f * s, 0.0f, 1.7f * s, 7, leaves, 35.0f);
}

void Bush(MeshBuilder& b, Vec3 base, float radius, std::uint32_t seed, Color leaves) {
    b.Blob(base + Vec3(0, radius * 0.7f, 0), Vec3(radius, radius * 0.8f, radius), leaves, seed,
           0.18f, true);
}

void Battlements(MeshBuilder& b, Vec3 center, Vec3 size, float merlon, Color stone) {
    float top = center.y + size.y * 0.5f;
    auto row = [&](Vec3 from, Vec3 to) {
        Vec3 d = to - from;
        float length = glm::length(d);
        // Leaves gaps about one merlon wide, stretched to fit the row. A side of 6 with merlons of
        // 0.5 has a row length of 5.5, so 5 steps of 1.1 and 6 merlons. At least three merlons
        // stand on each side.
        int count = std::max(2, int(length / (merlon * 2.0f)));
        for (int i = 0; i <= count; ++i) {
            Vec3 p = from + d * (float(i) / float(count));
            b.Box(Vec3(p.x, top + merlon * 0.5f, p.z), Vec3(merlon), stone);
        }
    };
    // Moves the rows in by half a merlon so that the outer faces stay flush with the wall.
    float hx = size.x * 0.5f - merlon * 0.5f, hz = size.z * 0.5f - merlon * 0.5f;
    Vec3 c(center.x, top, center.z);
    row(c + Vec3(-hx, 0, -hz), c + Vec3(hx, 0, -hz));
    row(c + Vec3(-hx, 0, hz), c + Vec3(hx, 0, hz));
    row(c + Vec3(-hx, 0, -hz), c + Vec3(-hx, 0, hz));
    row(c + Vec3(hx, 0, -hz), c + Vec3(hx, 0, hz));
}

float Tower(MeshBuilder& b, Vec3 base, float radius, float height, Color wall, Color roof,
            int sides) {
    b.Frustum(base, radius, radius * 0.92f, height, sides, wall);
    // The overhanging ring under the roof.
    b.Frustum(base + Vec3(0, height - 0.05f, 0), radius * 1.18f, radius * 1.18f, 0.3f, sides,
              P::kStoneLight);
    float roofHeight = radius * 2.4f;
    b.Frustum(base + Vec3(0, height + 0.25f, 0), radius * 1.25f, 0.0f, roofHeight, sides, roof);
    // The tip is an absolute height that includes base.y, ready for placing a flag on it. Radius 1
    // and height 4 on the ground give 6.65.
    return base.y + height + 0.25f + roofHeight;
}

void Flag(MeshBuilder& b, Vec3 base, float height, Color cloth) {
    b.Box(base + Vec3(0, height * 0.5f, 0), Vec3(0.1f, height, 0.1f), P::kWoodDark);
    // The pennant is the same triangle twice with opposite normals, so that it is lit and seen
    // from both sides.
    b.Tri(base + Vec3(0.05f, height, 0), base + Vec3(0.05f, height - 0.7f, 0),
          base + Vec3(1.1f, height - 0.35f, 0), cloth, Vec3(0, 0, -1));
    b.Tri(base + Vec3(0.05f, height, 0), base + Vec3(0.05f, height - 0.7f, 0),
          base + Vec3(1.1f, height - 0.35f, 0), cloth, Vec3(0, 0, 1));
    b.Box(base + Vec3(0, height + 0.08f, 0), Vec3(0.2f), P::kGold);
}

void GroundPatch(MeshBuilder& b, float radius, Color color, std::uint32_t seed) {
    (void)seed;
    b.Frustum(Vec3(0, 0, 0), radius, radius * 0.88f, 0.18f, 9, color, 7.0f);
}

}  // namespace Vornhelm::Art::Details

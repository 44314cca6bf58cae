/*
 * Tracks the target of a hole through a lifetime handle and turns its corners into a padded screen
 * rect.
 */
#include "engine/ui/mask.h"

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"

namespace eng::ui {

void InverseMask::SetHole(RectTransform* hole) {
    hole_ = hole;
    holeAlive_ = hole ? hole->Handle() : LifeHandle{};
}

RectTransform* InverseMask::Hole() const {
    return holeAlive_.Alive() ? hole_ : nullptr;
}

bool InverseMask::HoleScreenRect(Rect& out) const {
    RectTransform* hole = Hole();
    if (!hole)
        return false;
    auto corners = hole->WorldCorners();
    Vec2 lo(corners[0]), hi(corners[0]);
    // Taking the extremes of all corners makes a rotated target yield its enclosing box.
    for (const Vec3& c : corners) {
        lo = glm::min(lo, Vec2(c));
        hi = glm::max(hi, Vec2(c));
    }
    Vec3 s = hole->transform().LossyScale();
    // Padding follows the target's scale: 10 at scale 2 adds 20 pixels per side.
    Vec2 pad = Vec2(padding * s.x, padding * s.y);
    out = Rect::MinMax(lo - pad, hi + pad);
    return true;
}

}  // namespace eng::ui

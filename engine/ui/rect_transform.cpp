/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a Transform
 * position. The size is not stored: GetRect derives it on each call from the parent's rect,
 * recursing upward until it meets a root or an object whose parent has no rect. Setters write the
 * result to the Transform at once, through ApplySelf for a plain move and through ApplyTree where
 * descendants may be affected too.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/scene_object.h"

namespace eng::ui {

RectTransform* RectOf(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform& EnsureRect(SceneObject& object) {
    if (auto* r = RectOf(object))
        return *r;
    return object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin_ = v;
    ApplyTree();
}
void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax_ = v;
    ApplyTree();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyTree();
}
void RectTransform::SetPivot(Vec2 v) {
    pivot_ = v;
    ApplyTree();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // A move changes neither the size nor the rect around the pivot, so descendants keep their
    // local positions and need no update.
    ApplySelf();
}
void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta_ = v;
    ApplyTree();
}
void RectTransform::Stretch() {
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    anchoredPosition_ = Vec2(0.0f);
    sizeDelta_ = Vec2(0.0f);
    ApplyTree();
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = gameObject().Parent();
    // A null rect is looked up again on each call, so one added to the same parent later is found.
    // The handle catches a cached rect that has since been destroyed.
    if (parent != cachedParentObject_ || !cachedParent_ || !cachedParentAlive_.Alive()) {
        cachedParentObject_ = parent;
        cachedParent_ = parent ? RectOf(*parent) : nullptr;
        cachedParentAlive_ = cachedParent_ ? cachedParent_->Handle() : LifeHandle{};
    }
    return cachedParent_;
}

Rect RectTransform::GetRect() const {
    Vec2 parentSize(0.0f);
    if (!root_) {
        if (RectTransform* p = ParentRect())
            parentSize = p->GetRect().Size();
    }
    // Anchors 0 to 1 in a parent 400 wide with a size delta of -20 give 380. With equal anchors,
    // or no parent rect, the size delta is the size.
    Vec2 size = (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
    return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vec2 parentSize(0.0f);
    if (RectTransform* p = ParentRect())
        parentSize = p->GetRect().Size();
    Vec2 d = sizeDelta_;
    // Solves GetRect's formula for the size delta: 380 wanted across a full 400 parent gives -20.
    d[i] = size - (anchorMax_[i] - anchorMin_[i]) * parentSize[i];
    SetSizeDelta(d);
}

void RectTransform::SetSize(Vec2 size) {
    Vec2 parentSize(0.0f);
    if (RectTransform* p = ParentRect())
        parentSize = p->GetRect().Size();
    SetSizeDelta(size - (anchorMax_ - anchorMin_) * parentSize);
}

void RectTransform::ApplySelf() {
    if (root_)
        return;
    RectTransform* p = ParentRect();
    if (!p) {
        // Outside any canvas the anchored position is simply the local position.
        Vec3 lp = transform().LocalPosition();
        transform().SetLocalPosition({anchoredPosition_.x, anchoredPosition_.y, lp.z});
        return;
    }
    Rect pr = p->GetRect();
    Vec2 aMin = pr.Min() + pr.Size() * anchorMin_;
    Vec2 aMax = pr.Min() + pr.Size() * anchorMax_;
    // The parent's rect is measured from its pivot, which is also the origin of the child's local
    // position. Anchors 0 and 1 in a parent spanning -200 to 200, with pivot 0.5, give 0 plus the
    // anchored position.
    Vec2 pos = aMin + (aMax - aMin) * pivot_ + anchoredPosition_;
    Vec3 lp = transform().LocalPosition();
    transform().SetLocalPosition({pos.x, pos.y, lp.z});
}

namespace {
void ApplyChildren(SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject* child = object.Child(i);
        if (RectTransform* r = RectOf(*child)) {
            r->ApplyTree();
        } else {
            // A plain object has no rect to apply, but rects further down must still be reached.
            ApplyChildren(*child);
        }
    }
}
}  // namespace

void RectTransform::ApplyTree() {
    // Setters may run before the component is attached (never in practice, but be safe).
    ApplySelf();
    ApplyChildren(gameObject());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    Rect r = GetRect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0.0f}), t.TransformPoint({r.x, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}),
            t.TransformPoint({r.x + r.width, r.y, 0.0f})};
}

Vec3 RectTransform::WorldCenter() const {
    Vec2 c = GetRect().Center();
    return transform().TransformPoint({c.x, c.y, 0.0f});
}

bool RectTransform::ScreenPointToLocal(Vec2 screen, Vec2& local, const Camera*) const {
    const Transform& t = transform();
    Vec3 normal = t.Forward();
    // Seen edge-on, the plane has no single depth at this point and the division below would blow
    // up. local is left untouched, so callers must check the result.
    if (std::fabs(normal.z) < 1e-6f)
        return false;
    Vec3 planePoint = t.Position();
    // The line x = screen.x, y = screen.y met with the plane through planePoint.
    float z =
        planePoint.z -
        (normal.x * (screen.x - planePoint.x) + normal.y * (screen.y - planePoint.y)) / normal.z;
    Vec3 p = t.InverseTransformPoint({screen.x, screen.y, z});
    local = Vec2(p.x, p.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen, const Camera* camera) const {
    Vec2 local;
    if (!ScreenPointToLocal(screen, local, camera))
        return false;
    return GetRect().Contains(local);
}

}  // namespace eng::ui

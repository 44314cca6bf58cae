#pragma once
// The rectangle of an interface object, placed relative to its parent's rectangle: anchors
// (fractions of the parent), a pivot (fraction of itself), an anchored position (pivot's
// offset from the anchors) and a size delta (size beyond the anchors' span). It drives the
// object's Transform, so world queries and children follow it.

#include <array>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/render/rect.h"

namespace eng {
class Camera;
}

namespace eng::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    // Anchors spanning the whole parent with no margin.
    void Stretch();

    // Own rectangle in local space (origin at the pivot).
    Rect GetRect() const;
    Vec2 Size() const { return GetRect().Size(); }
    // Changes the size delta so the rect has this size along the axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vec2 size);

    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For interface
    // objects world space is screen pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const;

    // Screen point (pixels, y up) to a point in this rect's local space, by casting along the
    // view axis onto the rect's plane. False when the rect is seen edge-on. The camera of a
    // screen-space canvas draws it over its whole view, so both canvases map the same way.
    bool ScreenPointToLocal(Vec2 screen, Vec2& local, const Camera* camera = nullptr) const;
    bool ContainsScreenPoint(Vec2 screen, const Camera* camera = nullptr) const;

    RectTransform* ParentRect() const;
    // Writes the pivot's place into the Transform for this object and every descendant.
    void ApplyTree();

    // Set by a canvas on its own rect: the canvas places itself.
    void SetRoot(bool root) { root_ = root; }
    bool IsRoot() const { return root_; }

private:
    void ApplySelf();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchoredPosition_{0.0f};
    Vec2 sizeDelta_{100.0f};
    bool root_ = false;
    // The parent's rect, looked up again only when the parent object changes or the rect
    // goes away (lookups by type are the costly part of layout).
    mutable const SceneObject* cachedParentObject_ = nullptr;
    mutable RectTransform* cachedParent_ = nullptr;
    mutable LifeHandle cachedParentAlive_;
};

// The rect of an object, or null when it has none.
RectTransform* RectOf(const SceneObject& object);

// Makes sure the object has a RectTransform and returns it.
RectTransform& EnsureRect(SceneObject& object);

}  // namespace eng::ui

/*
 * Arranges children in a row or column, and fits a rect to its own content. CalculateInput
 * combines the children's sizes into totals_, and SetLayout divides the rect's actual size by
 * those totals along the row or column, so it must run after CalculateInput for the same axis and
 * the same children. Both read a child through ChildSizes, which keeps measuring and placing in
 * agreement. Placement ends in SetChildAlongAxis, which rewrites the child's anchors, size delta
 * and anchored position on that one axis.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace eng::ui {

RectTransform& LayoutGroup::Rect() const {
    return EnsureRect(gameObject());
}

std::vector<RectTransform*> LayoutGroup::Children() const {
    std::vector<RectTransform*> out;
    const SceneObject& o = gameObject();
    for (int i = 0; i < o.ChildCount(); ++i) {
        SceneObject* c = o.Child(i);
        if (TakesPartInLayout(*c))
            out.push_back(RectOf(*c));
    }
    return out;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float LayoutGroup::AlignmentAlong(Axis axis) const {
    // Relies on the enum listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // horizontally and 5 / 3 = 1 gives 0.5 vertically.
    int a = static_cast<int>(childAlignment);
    return axis == Axis::Horizontal ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(Axis axis, float requiredSpace) const {
    float available = Rect().GetRect().Size()[static_cast<int>(axis)];
    // Padding comes off here, so requiredSpace must not include it. With 200 available, 100
    // required and 10 on each side, surplus is 80 and a centred block starts at 10 + 40 = 50.
    float surplus = available - requiredSpace - PaddingAlong(axis);
    float start = axis == Axis::Horizontal ? padding.left : padding.top;
    return start + surplus * AlignmentAlong(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    const int i = static_cast<int>(axis);
    if (size < 0.0f)
        size = child.GetRect().Size()[i];
    // Children hang from the group's top-left corner.
    Vec2 aMin = child.AnchorMin(), aMax = child.AnchorMax();
    // With both anchors at one point the size delta is the whole size, whatever the parent
    // measures.
    aMin[i] = aMax[i] = axis == Axis::Horizontal ? 0.0f : 1.0f;
    Vec2 sd = child.SizeDelta();
    sd[i] = size;
    Vec2 ap = child.AnchoredPosition();
    // The pivot is what gets positioned, and y points up: pos 10, size 40 and pivot 0.5 give 30
    // horizontally and -30 vertically.
    ap[i] = axis == Axis::Horizontal ? pos + size * child.Pivot().x
                                     : -(pos + size * (1.0f - child.Pivot().y));
    child.SetAnchors(aMin, aMax);
    child.SetSizeDelta(sd);
    child.SetAnchoredPosition(ap);
}

LayoutSizes LinearLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    bool expand = axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
    LayoutSizes s;
    if (control) {
        s = GetLayoutSizes(child, axis);
    } else {
        // An uncontrolled child has equal min and preferred sizes, so a group that is too small
        // doesn't shrink its slot.
        s.min = s.preferred = child.GetRect().Size()[static_cast<int>(axis)];
    }
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::CalculateInput(Axis axis) {
    float pad = PaddingAlong(axis);
    LayoutSizes t{pad, pad, 0.0f};
    bool across = vertical_ != (axis == Axis::Vertical);
    auto children = Children();
    for (RectTransform* c : children) {
        LayoutSizes s = ChildSizes(*c, axis);
        if (across) {
            t.min = std::max(t.min, s.min + pad);
            t.preferred = std::max(t.preferred, s.preferred + pad);
            t.flexible = std::max(t.flexible, s.flexible);
        } else {
            t.min += s.min + spacing;
            t.preferred += s.preferred + spacing;
            t.flexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a spacing per child, but gaps lie only between children: three of 30 with
        // spacing 5 and padding 20 in total give 125 - 5 = 120.
        t.min -= spacing;
        t.preferred -= spacing;
    }
    t.preferred = std::max(t.min, t.preferred);
    totals_[static_cast<int>(axis)] = t;
}

void LinearLayoutGroup::SetLayout(Axis axis) {
    const int i = static_cast<int>(axis);
    float size = Rect().GetRect().Size()[i];
    bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
    float align = AlignmentAlong(axis);
    bool across = vertical_ != (axis == Axis::Vertical);
    auto children = Children();
    if (reverseArrangement)
        std::reverse(children.begin(), children.end());

    if (across) {
        float inner = size - PaddingAlong(axis);
        for (RectTransform* c : children) {
            LayoutSizes s = ChildSizes(*c, axis);
            float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*c, axis, start, required);
            } else {
                float offset = (required - c->GetRect().Size()[i]) * align;
                SetChildAlongAxis(*c, axis, start + offset);
            }
        }
        return;
    }

    const LayoutSizes& t = totals_[i];
    float pos = axis == Axis::Horizontal ? padding.left : padding.top;
    float perFlex = 0.0f;
    float surplus = size - t.preferred;
    if (surplus > 0.0f) {
        if (t.flexible == 0.0f) {
            // t.preferred already holds the padding and StartOffset subtracts it again, so it is
            // taken out first.
            pos = StartOffset(axis, t.preferred - PaddingAlong(axis));
        } else {
            // A size of 300 against a preferred 200, with two children of flexible 1, gives each
            // child 50 more.
            perFlex = surplus / t.flexible;
        }
    }
    float lerp = 0.0f;
    // Totals of 100 and 200 in a size of 150 give 0.5, so a child with min 40 and preferred 80
    // gets 60. Equal totals would divide by zero.
    if (t.min != t.preferred)
        lerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (RectTransform* c : children) {
        LayoutSizes s = ChildSizes(*c, axis);
        float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * perFlex;
        if (control) {
            SetChildAlongAxis(*c, axis, pos, childSize);
        } else {
            float offset = (childSize - c->GetRect().Size()[i]) * align;
            SetChildAlongAxis(*c, axis, pos + offset);
        }
        pos += childSize + spacing;
    }
}

void ContentSizeFitter::SetLayout(Axis axis) {
    Fit fit = axis == Axis::Horizontal ? horizontalFit : verticalFit;
    if (fit == Fit::Unconstrained)
        return;
    RectTransform& rt = EnsureRect(gameObject());
    // If the object has an enabled layout group this reads the group's totals, so they must have
    // been calculated for this axis already.
    LayoutSizes s = GetLayoutSizes(rt, axis);
    rt.SetSizeWithCurrentAnchors(axis, fit == Fit::MinSize ? s.min : s.preferred);
}

}  // namespace eng::ui

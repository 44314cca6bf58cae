#pragma once
// Layout groups arrange their children: in a row, in a column, or (grid_layout_group.h) in
// cells. Children are placed from the group's top-left corner inward by the padding, and the
// block of children is aligned in the remaining space.

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/layout.h"

namespace eng::ui {

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Where the children's block sits: rows top to bottom, columns left to right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
public:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;

    // Measures the children along the axis (children measured first).
    virtual void CalculateInput(Axis axis) = 0;
    // Sizes and places the children along the axis (parents placed first).
    virtual void SetLayout(Axis axis) = 0;
    const LayoutSizes& Totals(Axis axis) const { return totals_[static_cast<int>(axis)]; }

protected:
    std::vector<RectTransform*> Children() const;
    float PaddingAlong(Axis axis) const;
    float AlignmentAlong(Axis axis) const;
    // Offset from the group's start edge that aligns a block of this size.
    float StartOffset(Axis axis, float requiredSpace) const;
    // Places the child at pos from the start edge (left, or top), optionally sizing it.
    static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size = -1.0f);
    RectTransform& Rect() const;

    LayoutSizes totals_[2];
};

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Whether the group sets its children's widths and heights (from their layout sizes).
    bool childControlWidth = false;
    bool childControlHeight = false;
    // Whether extra space goes to the children (as if each were flexible).
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    void CalculateInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
    bool vertical_;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Resizes its own rect to its content's minimum or preferred size.
class ContentSizeFitter : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };
    Fit horizontalFit = Fit::Unconstrained;
    Fit verticalFit = Fit::Unconstrained;

    void SetLayout(Axis axis);
};

}  // namespace eng::ui

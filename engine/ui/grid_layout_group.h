#pragma once
// Arranges children in equal cells, filling rows (or columns) from a chosen corner; the
// number of columns or rows may be fixed or follow the group's size.

#include "engine/ui/layout_group.h"

namespace eng::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateInput(Axis axis) override;
    void SetLayout(Axis axis) override;
};

}  // namespace eng::ui

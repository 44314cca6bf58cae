/*
 * Works out how much room a grid of equal cells asks for, then puts the children into those cells.
 * CalculateInput turns a cell count into an extent for each axis, and SetLayout counts the cells
 * again from the final size. A flexible grid derives its height from its current width, so the
 * width must be settled before the vertical calculation runs.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace eng::ui {

namespace {
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}
}  // namespace

void GridLayoutGroup::CalculateInput(Axis axis) {
    const int n = static_cast<int>(Children().size());
    const int i = static_cast<int>(axis);
    int minCells = 1, prefCells = 1;
    if (axis == Axis::Horizontal) {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = prefCells = std::max(1, constraintCount);
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = prefCells = std::max(1, CeilDiv(n, std::max(1, constraintCount)));
        } else {
            // With no fixed count the preferred shape is roughly square: 10 children ask for 4
            // columns, while the minimum stays at one.
            prefCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(float(n)))));
        }
    } else {
        if (constraint == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, std::max(1, constraintCount));
        } else if (constraint == Constraint::FixedRowCount) {
            minCells = std::max(1, constraintCount);
        } else {
            float width = Rect().GetRect().width;
            // Adding one spacing makes up for the last cell having no gap after it: width 320
            // without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns. The small
            // 0.001 keeps rounding from losing a column that fits exactly.
            int columns = std::max(
                1, static_cast<int>(
                       std::floor((width - PaddingAlong(Axis::Horizontal) + spacing.x + 0.001f) /
                                  (cellSize.x + spacing.x))));
            minCells = CeilDiv(n, columns);
        }
        prefCells = minCells;
    }
    float pad = PaddingAlong(axis);
    // Gaps lie only between cells, so 3 cells of 100 with spacing 10 take 320 plus padding; zero
    // cells take the padding alone.
    auto extent = [&](int cells) {
        return pad + cellSize[i] * cells + spacing[i] * std::max(0, cells - 1);
    };
    totals_[i] = LayoutSizes{extent(minCells), extent(std::max(minCells, prefCells)), 0.0f};
}

void GridLayoutGroup::SetLayout(Axis axis) {
    // Both axes are placed together once the width is known and the height has been set.
    if (axis == Axis::Horizontal)
        return;
    auto children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0)
        return;
    Vec2 size = Rect().GetRect().Size();
    int countX = 1, countY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        countX = std::max(1, constraintCount);
        countY = CeilDiv(n, countX);
    } else if (constraint == Constraint::FixedRowCount) {
        countY = std::max(1, constraintCount);
        countX = CeilDiv(n, countY);
    } else {
        auto fit = [](float space, float cell, float gap) {
            return cell + gap <= 0.0f ? INT_MAX
                                      : std::max(1, static_cast<int>(std::floor(
                                                        (space + gap + 0.001f) / (cell + gap))));
        };
        countX = fit(size.x - PaddingAlong(Axis::Horizontal), cellSize.x, spacing.x);
        countY = fit(size.y - PaddingAlong(Axis::Vertical), cellSize.y, spacing.y);
    }
    // The corner's enum order encodes two flags: the remainder by 2 means right, the quotient
    // means lower, so LowerLeft (2) gives 0 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMain, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        // Children wrap after perMain cells, while the actual counts cover only cells in use, so 4
        // children with room for 5 columns are aligned as a block 4 wide.
        perMain = countX;
        actualX = std::clamp(countX, 1, n);
        actualY = std::clamp(countY, 1, CeilDiv(n, perMain));
    } else {
        perMain = countY;
        actualY = std::clamp(countY, 1, n);
        actualX = std::clamp(countX, 1, CeilDiv(n, perMain));
    }
    Vec2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                  actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vec2 start(StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y));
    for (int k = 0; k < n; ++k) {
        int x = startAxis == StartAxis::Horizontal ? k % perMain : k / perMain;
        int y = startAxis == StartAxis::Horizontal ? k / perMain : k % perMain;
        // Starting from the right mirrors the column index within the used columns: with 3 of
        // them, index 0 becomes 2.
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(*children[k], Axis::Horizontal, start.x + (cellSize.x + spacing.x) * x,
                          cellSize.x);
        SetChildAlongAxis(*children[k], Axis::Vertical, start.y + (cellSize.y + spacing.y) * y,
                          cellSize.y);
    }
}

}  // namespace eng::ui

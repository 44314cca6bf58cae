#include "board/cell_layout.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"

namespace Grid {

namespace {

std::int32_t ToCellIndex(double units) {
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(units))
        return std::numeric_limits<std::int32_t>::min();
    double cell = std::floor(units);
    if (cell <= kLow)
        return std::numeric_limits<std::int32_t>::min();
    if (cell >= kHigh)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cell);
}

}  // namespace

eng::Int3 CellLayout::WorldToCell(const eng::Vec3& world) const {
    eng::Vec3 local = transform().InverseTransformPoint(world);
    double size = cellSize;
    return {ToCellIndex(local.x / size), ToCellIndex(local.z / size), 0};
}

eng::Vec3 CellLayout::CornerToWorld(double x, double y) const {
    eng::Vec3 local(static_cast<float>(x * cellSize), 0.0f, static_cast<float>(y * cellSize));
    return transform().TransformPoint(local);
}

eng::Vec3 CellLayout::CellToWorld(const eng::Int3& cell) const {
    return CornerToWorld(cell.x, cell.y);
}

eng::Vec3 CellLayout::GetCellCenterWorld(const eng::Int3& cell) const {
    return CornerToWorld(cell.x + 0.5, cell.y + 0.5);
}

}  // namespace Grid

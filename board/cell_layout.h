#pragma once
// The board's cell layout: square cells on the ground plane of its object, cell x along the
// object's local x and cell y along its local z. Every conversion goes through the object's
// full world transform, so taps, drops and merges still find their tiles after the board has
// been turned.

#include <cstdint>

#include "engine/base/math.h"
#include "engine/core/component.h"

namespace Grid {

class CellLayout : public eng::Component {
public:
    float cellSize = 10.0f;

    // The cell under a world point (z = 0). Points beyond the 32-bit cell range land on its
    // edge; a point that is not a number gives the lowest cell.
    eng::Int3 WorldToCell(const eng::Vec3& world) const;
    // The cell's origin corner.
    eng::Vec3 CellToWorld(const eng::Int3& cell) const;
    // The corner at (x, y) in cell units; not limited to the 32-bit range, so the far corner
    // of the last cell can be named.
    eng::Vec3 CornerToWorld(double x, double y) const;
    eng::Vec3 GetCellCenterWorld(const eng::Int3& cell) const;
};

}  // namespace Grid

#pragma once
// Fewest-step paths through a set of cells, searched breadth first from one start with the
// neighbour order north, east, south, west. The search's predecessor of a cell does not
// depend on which target is asked for, so one search answers every target: the slides of a
// whole merge group cost one search instead of one per sliding item.

#include <vector>

#include "board/cell_math.h"
#include "engine/base/math.h"

namespace Grid {

class PathTree {
public:
    // Searches from start through the given cells (start must be one of them to reach any).
    PathTree(const eng::Int3& start, const std::vector<eng::Int3>& cells);

    // The path from the cell next to target back to the start (target excluded, start last);
    // empty for the start itself or a cell the search did not reach.
    std::vector<eng::Int3> PathTo(const eng::Int3& target) const;
    // Steps from target to the start; -1 when not reached.
    int Distance(const eng::Int3& target) const;
    // Where the path from target turns, and finally the start: the ends of its straight runs,
    // in order. Empty like PathTo. Costs one step per run, not per cell.
    std::vector<eng::Int3> Bends(const eng::Int3& target) const;

private:
    int IndexOf(const eng::Int3& cell) const;

    std::vector<eng::Int3> cells_;
    // Open addressing over cells_: slot holds index + 1, 0 when free.
    std::vector<int> slots_;
    std::vector<int> predecessor_;
    std::vector<int> distance_;
    // The far end of the straight run that leaves each cell toward the start.
    std::vector<int> runEnd_;
    int start_ = -1;
};

}  // namespace Grid

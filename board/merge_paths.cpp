/*
 * Indexes the cells in a hash table, then searches breadth first from the start, recording for
 * each reached cell its distance, its predecessor and the end of its straight run. The queries
 * only read these arrays: PathTo follows predecessors and Bends jumps from run to run. Cells are
 * handled as indices into the tree's own copy of the list, with -1 for none.
 */
#include "board/merge_paths.h"

namespace Grid {

PathTree::PathTree(const eng::Int3& start, const std::vector<eng::Int3>& cells) : cells_(cells) {
    // A power of two at least twice the cell count: 20 cells give 64 slots. At least half stay
    // free, so probing ends, and the mask can replace a modulo.
    std::size_t capacity = 16;
    while (capacity < cells_.size() * 2)
        capacity *= 2;
    slots_.assign(capacity, 0);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        std::size_t mask = capacity - 1;
        std::size_t s = CellHash{}(cells_[i]) & mask;
        // A repeated cell keeps its first index; later copies are never found and stay unreached.
        while (slots_[s] != 0 && cells_[static_cast<std::size_t>(slots_[s] - 1)] != cells_[i])
            s = (s + 1) & mask;
        if (slots_[s] == 0)
            slots_[s] = static_cast<int>(i) + 1;
    }
    predecessor_.assign(cells_.size(), -1);
    distance_.assign(cells_.size(), -1);
    runEnd_.assign(cells_.size(), -1);
    std::vector<int> direction(cells_.size(), -1);
    start_ = IndexOf(start);
    if (start_ < 0)
        return;
    // The order settles ties between equally short paths, so changing it changes the routes.
    static constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    std::vector<int> queue;
    queue.reserve(cells_.size());
    queue.push_back(start_);
    distance_[static_cast<std::size_t>(start_)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        int c = queue[head];
        auto uc = static_cast<std::size_t>(c);
        const eng::Int3& cell = cells_[uc];
        for (int d = 0; d < 4; ++d) {
            int n = IndexOf(OffsetCell(cell, kSteps[d][0], kSteps[d][1]));
            // Skips cells outside the set and those already reached, so no cell is queued twice.
            if (n < 0 || distance_[static_cast<std::size_t>(n)] >= 0)
                continue;
            auto un = static_cast<std::size_t>(n);
            distance_[un] = distance_[uc] + 1;
            predecessor_[un] = c;
            // With cells S, A north of S, B north of A and C east of B, the runs of A and B end at
            // S, while C turns and ends at B. Bends(C) is then B, S and PathTo(C) is B, A, S.
            direction[un] = d;
            // Reached in the same direction as c was: the run toward the start goes on past c.
            runEnd_[un] = c != start_ && direction[uc] == d ? runEnd_[uc] : c;
            queue.push_back(n);
        }
    }
}

int PathTree::IndexOf(const eng::Int3& cell) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t s = CellHash{}(cell)&mask;
    while (slots_[s] != 0) {
        int index = slots_[s] - 1;
        if (cells_[static_cast<std::size_t>(index)] == cell)
            return index;
        s = (s + 1) & mask;
    }
    return -1;
}

int PathTree::Distance(const eng::Int3& target) const {
    int index = IndexOf(target);
    return index < 0 ? -1 : distance_[static_cast<std::size_t>(index)];
}

std::vector<eng::Int3> PathTree::Bends(const eng::Int3& target) const {
    std::vector<eng::Int3> bends;
    int index = IndexOf(target);
    // Covers both an unreached cell (-1) and the start itself (0).
    if (index < 0 || distance_[static_cast<std::size_t>(index)] <= 0)
        return bends;
    for (int v = runEnd_[static_cast<std::size_t>(index)]; v >= 0;
         v = v == start_ ? -1 : runEnd_[static_cast<std::size_t>(v)])
        bends.push_back(cells_[static_cast<std::size_t>(v)]);
    return bends;
}

std::vector<eng::Int3> PathTree::PathTo(const eng::Int3& target) const {
    std::vector<eng::Int3> path;
    int index = IndexOf(target);
    if (index < 0 || distance_[static_cast<std::size_t>(index)] <= 0)
        return path;
    // Leaving out the target but counting the start gives exactly as many cells as steps.
    path.reserve(static_cast<std::size_t>(distance_[static_cast<std::size_t>(index)]));
    // Ends after the start, whose predecessor stays -1.
    for (int p = predecessor_[static_cast<std::size_t>(index)]; p >= 0;
         p = predecessor_[static_cast<std::size_t>(p)])
        path.push_back(cells_[static_cast<std::size_t>(p)]);
    return path;
}

}  // namespace Grid

#pragma once
// The board's tiles keyed by cell, enumerated in the order they were inserted since the table
// was last emptied. Insertion keeps the first tile of a cell; tiles are never removed one at
// a time. The order decides merge order, random picks and the saved order, so it is part of
// the game's determinism.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/lifetime.h"
#include "engine/base/math.h"

namespace Grid {

class GameGridTile;

class TileTable {
public:
    struct Entry {
        eng::Int3 key{0};
        GameGridTile* tile = nullptr;
        // The tile component's own liveness: an entry whose tile has gone reads as missing.
        eng::LifeHandle alive;

        GameGridTile* Present() const { return alive.Alive() ? tile : nullptr; }
    };

    // Adds the tile under the cell unless the cell is taken; true when added.
    bool TryAdd(const eng::Int3& cell, GameGridTile* tile, eng::LifeHandle alive);
    bool Contains(const eng::Int3& cell) const { return IndexOf(cell) >= 0; }
    // The present tile at the cell, or null.
    GameGridTile* Find(const eng::Int3& cell) const;
    // Position in enumeration order, or -1.
    int IndexOf(const eng::Int3& cell) const;

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const Entry& operator[](std::size_t index) const { return entries_[index]; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    void Clear();

private:
    void Grow();
    std::size_t Probe(const eng::Int3& cell) const;

    std::vector<Entry> entries_;
    // Open addressing: each slot holds an entry index + 1, 0 when free.
    std::vector<std::uint32_t> slots_;
};

}  // namespace Grid

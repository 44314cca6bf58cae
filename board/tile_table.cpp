#include "board/tile_table.h"

#include "board/cell_math.h"

namespace Grid {

std::size_t TileTable::Probe(const eng::Int3& cell) const {
    std::size_t mask = slots_.size() - 1;
    std::size_t i = CellHash{}(cell)&mask;
    while (slots_[i] != 0 && entries_[slots_[i] - 1].key != cell)
        i = (i + 1) & mask;
    return i;
}

int TileTable::IndexOf(const eng::Int3& cell) const {
    if (slots_.empty())
        return -1;
    std::uint32_t slot = slots_[Probe(cell)];
    return static_cast<int>(slot) - 1;
}

GameGridTile* TileTable::Find(const eng::Int3& cell) const {
    int index = IndexOf(cell);
    return index < 0 ? nullptr : entries_[static_cast<std::size_t>(index)].Present();
}

bool TileTable::TryAdd(const eng::Int3& cell, GameGridTile* tile, eng::LifeHandle alive) {
    // Kept at most half full so probes stay short.
    if ((entries_.size() + 1) * 2 > slots_.size())
        Grow();
    std::size_t i = Probe(cell);
    if (slots_[i] != 0)
        return false;
    entries_.push_back({cell, tile, std::move(alive)});
    slots_[i] = static_cast<std::uint32_t>(entries_.size());
    return true;
}

void TileTable::Grow() {
    std::size_t capacity = slots_.empty() ? 64 : slots_.size() * 2;
    slots_.assign(capacity, 0);
    for (std::size_t e = 0; e < entries_.size(); ++e)
        slots_[Probe(entries_[e].key)] = static_cast<std::uint32_t>(e + 1);
}

void TileTable::Clear() {
    entries_.clear();
    slots_.clear();
}

}  // namespace Grid

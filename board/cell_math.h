#pragma once
// Cell arithmetic of the board. Cells are three signed 32-bit integers and may come from a
// saved file, so stepping to a neighbour wraps around at the 32-bit limits instead of
// overflowing; every neighbour lies in the layer z = 0.

#include <cstddef>
#include <cstdint>

#include "engine/base/math.h"

namespace Grid {

inline std::int32_t WrapAdd(std::int32_t value, std::int32_t delta) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                     static_cast<std::uint32_t>(delta));
}

// The cell (x + dx, y + dy, 0).
inline eng::Int3 OffsetCell(const eng::Int3& cell, std::int32_t dx, std::int32_t dy) {
    return {WrapAdd(cell.x, dx), WrapAdd(cell.y, dy), 0};
}

struct CellHash {
    std::size_t operator()(const eng::Int3& c) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(c.x);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(c.y);
        h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(c.z);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 32;
        return static_cast<std::size_t>(h);
    }
};

}  // namespace Grid

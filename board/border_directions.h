#pragma once
// Which of a tile's eight neighbouring cells hold no tile: each set bit names one side or
// corner. The value 1 is unused; All (255) is not the union of the eight directions.

#include <cstdint>

namespace Grid::Enums {

enum class BorderDirections : std::int32_t {
    None = 0,
    North = 2,
    East = 4,
    South = 8,
    West = 16,
    NorthEast = 32,
    SouthEast = 64,
    SouthWest = 128,
    NorthWest = 256,
    All = 255,
};

constexpr BorderDirections operator|(BorderDirections a, BorderDirections b) {
    return static_cast<BorderDirections>(static_cast<std::int32_t>(a) |
                                         static_cast<std::int32_t>(b));
}
constexpr BorderDirections& operator|=(BorderDirections& a, BorderDirections b) {
    return a = a | b;
}
// True when every bit of b is set in a.
constexpr bool Has(BorderDirections a, BorderDirections b) {
    return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) ==
           static_cast<std::int32_t>(b);
}

}  // namespace Grid::Enums

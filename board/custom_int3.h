#pragma once
// A board cell as the save file stores it: three integers, written as the text
// "x: 2 y: -1 z: 0". Converts to and from the engine's integer vector that keys the tile table.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/math.h"

namespace Save::Structs {

struct CustomInt3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr CustomInt3() = default;
    constexpr CustomInt3(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}
    // From a grid cell.
    constexpr explicit CustomInt3(const eng::Int3& cell) : x(cell.x), y(cell.y), z(cell.z) {}

    explicit operator eng::Int3() const { return eng::Int3(x, y, z); }
    eng::Int3 ToCell() const { return eng::Int3(x, y, z); }

    friend constexpr bool operator==(const CustomInt3&, const CustomInt3&) = default;

    CustomInt3 operator+(const CustomInt3& o) const;
    CustomInt3 operator-(const CustomInt3& o) const;
    // Moves within the layer: z is kept.
    CustomInt3 operator+(const eng::Int2& o) const;
    CustomInt3 operator-(const eng::Int2& o) const;

    // x * 961 + y * 31 + z + 506447, wrapping like 32-bit integers.
    std::int32_t Hash() const;

    // The stored form, "x: {0} y: {1} z: {2}".
    std::string ToString() const;

    static const CustomInt3 Zero;
};

inline constexpr CustomInt3 CustomInt3::Zero{0, 0, 0};

}  // namespace Save::Structs

template <>
struct std::hash<Save::Structs::CustomInt3> {
    std::size_t operator()(const Save::Structs::CustomInt3& c) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(c.Hash()));
    }
};

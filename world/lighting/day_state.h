#pragma once
// Whether the world shows its day or its night look.

#include <cstdint>

namespace Utils::Enums {

enum class DayState : std::int32_t {
    Day = 0,
    Night = 1,
};

}  // namespace Utils::Enums

#pragma once
// Names one started routine so that it can be stopped or asked about later. A default handle
// names nothing; stopping it does nothing.

#include <cstdint>

namespace eng {

struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

}  // namespace eng

#pragma once
// Engine time is counted in integer microseconds so that frame-counted waits never drift
// (0.2 s at 60 Hz is exactly 12 frames, not "about" 12).

#include <cstdint>

namespace eng {

using Micros = std::int64_t;

// Rounds to the nearest microsecond, halves away from zero (as std::llround does; written out
// by hand because llround is not constexpr before C++23).
constexpr Micros SecondsToMicros(double seconds) {
    const double us = seconds * 1e6;
    return us >= 0.0 ? static_cast<Micros>(us + 0.5) : -static_cast<Micros>(-us + 0.5);
}

constexpr double MicrosToSeconds(Micros micros) {
    return static_cast<double>(micros) / 1e6;
}

}  // namespace eng

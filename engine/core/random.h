#pragma once
// The engine's general random source (clip choice, pitch jitter, delays, new-board seeds).
// Seeded from the clock unless given a seed; the same seed gives the same sequence on every
// machine. Separate from any random generator the game keeps for its own rules.

#include <cstdint>

namespace eng {

class Random {
public:
    // Seeded from the current time.
    Random();
    explicit Random(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    // Integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // Float in [min, max] (either order).
    float Range(float min, float max);
    // Float in [0, 1].
    float Value();
    std::uint32_t NextUInt();

private:
    std::uint64_t state_ = 0;
};

}  // namespace eng

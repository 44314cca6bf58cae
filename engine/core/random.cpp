/*
 * Every draw, whole or fractional, steps one shared 64-bit state through NextUInt, so the order of
 * calls decides which value each caller gets.
 */
#include "engine/core/random.h"

#include <chrono>
#include <utility>

namespace eng {

Random::Random() {
    auto now = std::chrono::system_clock::now().time_since_epoch().count() ^
               std::chrono::steady_clock::now().time_since_epoch().count();
    Seed(static_cast<std::uint64_t>(now));
}

// A permuted congruential generator (32-bit output from 64-bit state): small, fast and the
// same on every compiler, unlike the standard distributions.
void Random::Seed(std::uint64_t seed) {
    state_ = 0;
    NextUInt();
    state_ += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a rotation of 0 into a left shift of 0, since shifting by 32 would be
    // undefined.
    return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Scales the draw to 0 through span - 1: for Range(-3, 3) the span is 6, and a draw of 2^31
    // gives offset 3, so the result is 0.
    auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(min + offset);
}

float Random::Range(float min, float max) {
    if (max < min)
        std::swap(min, max);
    float v = min + (max - min) * Value();
    // Rounding in the sum can land just past max.
    return v > max ? max : v;
}

float Random::Value() {
    return static_cast<float>(NextUInt() / 4294967295.0);
}

}  // namespace eng

#pragma once
// The robot's own generator (SplitMix64): the same seed gives the same numbers on every
// machine and standard library, so a seed alone replays a whole soak.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace robot {

class RobotRandom {
public:
    explicit RobotRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, n); 0 for n of 1 or less.
    int Below(int n) {
        if (n <= 1)
            return 0;
        return static_cast<int>(Next() % static_cast<std::uint64_t>(n));
    }
    // [low, high], both included.
    int Between(int low, int high) { return high <= low ? low : low + Below(high - low + 1); }
    // [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    float Between(float low, float high) { return low + (high - low) * static_cast<float>(Unit()); }
    bool Chance(double p) { return Unit() < p; }
    // An index drawn by weight; -1 when every weight is 0.
    int Weighted(const std::vector<double>& weights) {
        double total = 0.0;
        for (double w : weights)
            total += w > 0.0 ? w : 0.0;
        if (total <= 0.0)
            return -1;
        double at = Unit() * total;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (weights[i] <= 0.0)
                continue;
            if (at < weights[i])
                return static_cast<int>(i);
            at -= weights[i];
        }
        for (std::size_t i = weights.size(); i-- > 0;) {
            if (weights[i] > 0.0)
                return static_cast<int>(i);
        }
        return -1;
    }
    template <typename T>
    T* Pick(const std::vector<T*>& from) {
        return from.empty() ? nullptr : from[static_cast<std::size_t>(Below(int(from.size())))];
    }
    template <typename T>
    const T* Pick(const std::vector<T>& from) {
        return from.empty() ? nullptr : &from[static_cast<std::size_t>(Below(int(from.size())))];
    }

private:
    std::uint64_t state_;
};

}  // namespace robot

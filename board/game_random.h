#pragma once
// The board's own seeded generator (a subtractive generator with a 56-word table). Every random
// choice that belongs to a game draws from it, and its whole state travels with the saved session,
// so a continued game draws exactly the numbers the uninterrupted one would have drawn.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Grid {

class GameRandom {
public:
    // Number of integers in a saved state: seed, two table indices, 56 table words.
    static constexpr int kStateLength = 59;

    // A range of integers as an index pair; an index counted from the end still contributes
    // its plain number (the from-end mark is ignored, as older saves' callers expect).
    struct IndexRange {
        std::int32_t start = 0;
        std::int32_t end = 0;
        bool startFromEnd = false;
        bool endFromEnd = false;
    };

    // Seeded from fresh randomness of the operating system.
    GameRandom();
    explicit GameRandom(std::int32_t seed);
    explicit GameRandom(std::string_view seed);
    // Restores a saved state; throws std::runtime_error("GameRandom state was corrupted!") when
    // the state cannot be one this generator wrote.
    explicit GameRandom(std::span<const std::int32_t> saveState);
    explicit GameRandom(const std::vector<std::int32_t>& saveState)
        : GameRandom(std::span<const std::int32_t>(saveState)) {}

    std::int32_t Seed() const { return seed_; }
    void SetSeed(std::int32_t seed) { Initialize(seed); }
    // Starts the current seed's sequence over.
    void Reset() { Initialize(seed_); }
    void Reseed();
    void Reseed(std::int32_t seed) { Initialize(seed); }
    void Reseed(std::string_view seed);

    // ---- single draws
    std::int32_t NextInteger() { return NextSample(); }
    std::int32_t NextInteger(std::int32_t minValue, std::int32_t maxValueExclusive);
    std::int32_t NextInteger(std::int32_t maxValue);
    std::int32_t NextRange(std::int32_t minValue, std::int32_t maxExclusiveValue);
    std::int32_t NextRange(IndexRange range) { return NextRange(range.start, range.end); }
    double NextDouble() { return Sample(); }
    double NextDouble(double minValue, double maxValue);
    float NextFloat() { return static_cast<float>(Sample()); }
    float NextFloat(float minValue, float maxValue);
    std::uint8_t NextByte();
    std::uint8_t NextByte(std::uint8_t minValue, std::uint8_t maxValue);
    std::uint8_t NextByte(std::uint8_t maxValue);
    bool NextBool();
    std::string NextString(std::string_view possibleCharacters, int length);
    bool NextProbability(float percent);
    bool NextProbability(int percent);
    bool NextOdds(std::int32_t a, std::int32_t b);

    // ---- bulk draws: the buffer forms fill in index order, the count forms return a new array
    void NextIntegers(std::span<std::int32_t> buffer);
    std::vector<std::int32_t> NextIntegers(int quantity);
    void NextIntegers(std::int32_t minValue, std::int32_t maxValueExclusive,
                      std::span<std::int32_t> buffer);
    std::vector<std::int32_t> NextIntegers(std::int32_t minValue, std::int32_t maxValueExclusive,
                                           int quantity);
    void NextIntegers(std::int32_t maxValue, std::span<std::int32_t> buffer);
    std::vector<std::int32_t> NextIntegers(std::int32_t maxValue, int quantity);

    void NextRanges(std::int32_t minValue, std::int32_t maxExclusiveValue,
                    std::span<std::int32_t> buffer);
    std::vector<std::int32_t> NextRanges(std::int32_t minValue, std::int32_t maxExclusiveValue,
                                         int quantity);
    void NextRanges(IndexRange range, std::span<std::int32_t> buffer);
    std::vector<std::int32_t> NextRanges(IndexRange range, int quantity);

    void NextDoubles(std::span<double> buffer);
    std::vector<double> NextDoubles(int quantity);
    void NextDoubles(double minValue, double maxValue, std::span<double> buffer);
    std::vector<double> NextDoubles(double minValue, double maxValue, int quantity);

    void NextFloats(std::span<float> buffer);
    std::vector<float> NextFloats(int quantity);
    void NextFloats(float minValue, float maxValue, std::span<float> buffer);
    std::vector<float> NextFloats(float minValue, float maxValue, int quantity);

    void NextBytes(std::span<std::uint8_t> buffer);
    std::vector<std::uint8_t> NextBytes(int quantity);
    void NextBytes(std::uint8_t minValue, std::uint8_t maxValue, std::span<std::uint8_t> buffer);
    std::vector<std::uint8_t> NextBytes(std::uint8_t minValue, std::uint8_t maxValue, int quantity);
    void NextBytes(std::uint8_t maxValue, std::span<std::uint8_t> buffer);
    std::vector<std::uint8_t> NextBytes(std::uint8_t maxValue, int quantity);

    void NextBools(std::span<bool> buffer);
    std::vector<bool> NextBools(int quantity);

    void NextStrings(std::string_view possibleCharacters, int length,
                     std::span<std::string> buffer);
    std::vector<std::string> NextStrings(std::string_view possibleCharacters, int length,
                                         int quantity);

    void NextOdds(std::int32_t a, std::int32_t b, std::span<bool> buffer);
    std::vector<bool> NextOdds(std::int32_t a, std::int32_t b, int quantity);

    void NextProbabilities(int percent, std::span<bool> buffer);
    std::vector<bool> NextProbabilities(int percent, int quantity);
    std::vector<bool> NextProbabilities(float percent, int quantity);
    void NextProbability(float percent, std::span<bool> buffer);

    // ---- picks and shuffles over any element type (picks are with replacement)
    template <typename T>
    int NextIndex(std::span<const T> items) {
        return NextInteger(static_cast<std::int32_t>(items.size()));
    }
    template <typename T>
    int NextIndex(const std::vector<T>& items) {
        return NextIndex(std::span<const T>(items));
    }
    template <typename T>
    const T& Choose(std::span<const T> items) {
        return items[static_cast<std::size_t>(
            NextInteger(static_cast<std::int32_t>(items.size())))];
    }
    template <typename T>
    const T& Choose(const std::vector<T>& items) {
        return Choose(std::span<const T>(items));
    }
    template <typename T>
    std::vector<T> Choose(std::span<const T> items, int quantity) {
        std::vector<T> picks;
        picks.reserve(quantity > 0 ? static_cast<std::size_t>(quantity) : 0);
        for (int i = 0; i < quantity; ++i) {
            picks.push_back(Choose(items));
        }
        return picks;
    }
    template <typename T>
    std::vector<T> Choose(const std::vector<T>& items, int quantity) {
        return Choose(std::span<const T>(items), quantity);
    }
    template <typename T>
    void Choose(std::span<const T> items, std::span<T> resultBuffer) {
        for (T& slot : resultBuffer) {
            slot = Choose(items);
        }
    }
    // In place, one draw per step from the end toward the start.
    template <typename T>
    void Shuffle(std::span<T> items) {
        auto n = static_cast<std::int32_t>(items.size());
        while (n > 1) {
            std::int32_t k = NextInteger(0, n);
            --n;
            std::swap(items[static_cast<std::size_t>(k)], items[static_cast<std::size_t>(n)]);
        }
    }
    template <typename T>
    void Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
    }

    // ---- state
    std::vector<std::int32_t> GetState() const;
    // Throws std::runtime_error("GameRandom state was corrupted!") for a state of the wrong
    // length or with a table index outside 0..55, leaving the generator as it was.
    void LoadState(std::span<const std::int32_t> saveState);
    void LoadState(const std::vector<std::int32_t>& saveState) {
        LoadState(std::span<const std::int32_t>(saveState));
    }

private:
    static constexpr int kTableLength = 56;

    void Initialize(std::int32_t seed);
    std::int32_t NextSample();
    double Sample() { return NextSample() * kSampleScale; }

    // The double nearest to 1 / 2147483647.
    static constexpr double kSampleScale = 1.0 / 2147483647.0;

    std::int32_t seed_ = 0;
    std::int32_t inext_ = 0;
    std::int32_t inextp_ = 21;
    std::array<std::int32_t, kTableLength> seedArray_{};
};

}  // namespace Grid

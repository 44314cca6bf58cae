/*
 * Produces repeatable random numbers from a seed or a saved state. Initialize expands the seed
 * into a table of words, and NextSample walks two indices through it, subtracting one word from
 * another and writing the result back. The other draws scale that sample to the type and range
 * asked for, and the bulk forms repeat single draws in order. Since each sample changes the table,
 * adding, dropping or reordering a draw changes everything drawn after it. GetState and LoadState
 * carry the seed, the indices and the table, and must agree on their layout.
 */
#include "board/game_random.h"

#include <limits>
#include <random>
#include <stdexcept>

namespace Grid {

namespace {

constexpr std::int32_t kModulus = 2147483647;
constexpr std::int32_t kSeedConstant = 161803398;
constexpr std::int32_t kLag = 21;
constexpr char kCorrupted[] = "GameRandom state was corrupted!";

// Table arithmetic wraps like the 32-bit integers it was designed for; a restored table holds
// whatever words were stored, so plain signed arithmetic could overflow.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    // Unsigned subtraction wraps by definition, where signed overflow would be undefined: the
    // smallest 32-bit value minus 1 gives 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// FNV-1a: a stable 32-bit hash, so a text seed gives the same game on every build.
std::int32_t HashText(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) {
        // The cast to an unsigned byte matters for characters above 127: where char is signed they
        // would otherwise extend to 32 bits and hash differently.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

// A GUID's worth of operating-system randomness folded to 32 bits.
std::int32_t FreshSeed() {
    std::random_device device;
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        std::uint32_t word = device();
        // Bytes are taken lowest first by shifting, so the machine's byte order plays no part;
        // four words make 16 bytes.
        for (int b = 0; b < 4; ++b) {
            bytes.push_back(static_cast<char>((word >> (8 * b)) & 0xff));
        }
    }
    return HashText(bytes);
}

// Truncation toward zero of a double known to lie within the 32-bit range.
std::int32_t Trunc(double v) {
    return static_cast<std::int32_t>(v);
}

// The width of a range as a double. It has to fit in a signed 32-bit integer, because the
// subtraction wraps before the conversion.
double Difference(std::int32_t high, std::int32_t low) {
    return static_cast<double>(WrapSub(high, low));
}

}  // namespace

GameRandom::GameRandom() {
    Initialize(FreshSeed());
}

GameRandom::GameRandom(std::int32_t seed) {
    Initialize(seed);
}

GameRandom::GameRandom(std::string_view seed) {
    Initialize(HashText(seed));
}

GameRandom::GameRandom(std::span<const std::int32_t> saveState) {
    LoadState(saveState);
}

void GameRandom::Reseed() {
    Initialize(FreshSeed());
}

void GameRandom::Reseed(std::string_view seed) {
    Initialize(HashText(seed));
}

// Rebuilds the whole sequence from the seed, so the same seed starts the same draws again. The
// seed is kept with its sign, for Seed() and Reset().
void GameRandom::Initialize(std::int32_t seed) {
    seed_ = seed;
    // The table is built from the absolute value, so 5 and -5 give the same sequence. The smallest
    // integer has no positive counterpart and negating it would overflow, so the modulus stands in
    // for it.
    std::int32_t k =
        seed == std::numeric_limits<std::int32_t>::min() ? kModulus : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(kSeedConstant, k);
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // exactly once. Slot 55 is set above, and slot 0 takes no part in the draws.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk = WrapAdd(mk, kModulus);
        }
        mj = seedArray_[ii];
    }
    // Four passes mix the words, each subtracting the word 31 places on, wrapped within 1 to 55:
    // slot 1 uses slot 32, slot 25 uses slot 1. The table changes in place, so later slots see
    // words already mixed in the same pass, and the order of the loop matters.
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            std::int32_t& word = seedArray_[i];
            word = WrapSub(word, seedArray_[1 + (i + 30) % 55]);
            if (word < 0) {
                word = WrapAdd(word, kModulus);
            }
        }
    }
    // Index 0 is just a starting position: the first draw steps to slots 1 and 22. Both indices
    // then advance together, keeping their distance.
    inext_ = 0;
    inextp_ = kLag;
}

// Takes one step of the generator. From a seeded table the result lies between 0 and 2147483646.
std::int32_t GameRandom::NextSample() {
    std::int32_t i = inext_ + 1;
    // Wraps to 1, not 0, since slot 0 is outside the cycle.
    if (i >= kTableLength) {
        i = 1;
    }
    std::int32_t j = inextp_ + 1;
    if (j >= kTableLength) {
        j = 1;
    }
    std::int32_t r = WrapSub(seedArray_[i], seedArray_[j]);
    // A result equal to the modulus would make Sample() return 1, and an exclusive upper bound
    // could then be reached.
    if (r == kModulus) {
        --r;
    }
    if (r < 0) {
        r = WrapAdd(r, kModulus);
    }
    // The result replaces the word it came from and feeds later draws; without this the table
    // would just repeat.
    seedArray_[i] = r;
    inext_ = i;
    inextp_ = j;
    return r;
}

std::int32_t GameRandom::NextInteger(std::int32_t minValue, std::int32_t maxValueExclusive) {
    // With bounds 1 and 3 the width is 2: a sample of 0.7 gives 1.4, cut to 1, so the result is 2,
    // and 3 is never returned. Equal bounds return that value but still use up a draw.
    return WrapAdd(minValue, Trunc(Sample() * Difference(maxValueExclusive, minValue)));
}

std::int32_t GameRandom::NextInteger(std::int32_t maxValue) {
    // The upper bound is excluded; a maxValue of 0 gives 0 and still takes a draw.
    return Trunc(Sample() * maxValue);
}

std::int32_t GameRandom::NextRange(std::int32_t minValue, std::int32_t maxExclusiveValue) {
    return NextInteger(minValue, maxExclusiveValue);
}

double GameRandom::NextDouble(double minValue, double maxValue) {
    return (maxValue - minValue) * Sample() + minValue;
}

float GameRandom::NextFloat(float minValue, float maxValue) {
    // Narrowing to float can round a sample just below 1 up to exactly 1, so maxValue itself can
    // come out, unlike in the integer ranges.
    float d = static_cast<float>(Sample());
    return (maxValue - minValue) * d + minValue;
}

std::uint8_t GameRandom::NextByte() {
    return static_cast<std::uint8_t>(Trunc(Sample() * 256));
}

std::uint8_t GameRandom::NextByte(std::uint8_t minValue, std::uint8_t maxValue) {
    // Computed in 32 bits so that it can be negative: bounds 10 and 20 give 10 to 19, while 20 and
    // 10 count down from 20 to 11.
    std::int32_t span = static_cast<std::int32_t>(maxValue) - static_cast<std::int32_t>(minValue);
    return static_cast<std::uint8_t>((minValue + Trunc(Sample() * span)) & 0xff);
}

std::uint8_t GameRandom::NextByte(std::uint8_t maxValue) {
    // The bound is excluded, so even 255 yields at most 254; the form without arguments covers all
    // 256 values.
    return static_cast<std::uint8_t>(Trunc(Sample() * maxValue));
}

bool GameRandom::NextBool() {
    return Trunc(Sample() * 2) == 1;
}

// Takes one draw per character. A zero or negative length gives an empty string without a draw;
// for a positive length possibleCharacters must hold at least one character, because an index is
// read each time.
std::string GameRandom::NextString(std::string_view possibleCharacters, int length) {
    std::string text;
    text.reserve(length > 0 ? static_cast<std::size_t>(length) : 0);
    auto count = static_cast<std::int32_t>(possibleCharacters.size());
    for (int i = 0; i < length; ++i) {
        text.push_back(possibleCharacters[static_cast<std::size_t>(Trunc(Sample() * count))]);
    }
    return text;
}

// Here percent is a fraction of 1, so 0.25f is a quarter and 50.0f is certain. Outcomes that are
// certain either way return before the draw and leave the generator where it was.
bool GameRandom::NextProbability(float percent) {
    if (percent >= 1.0f) {
        return true;
    }
    if (percent <= 0.0f) {
        return false;
    }
    return Sample() <= static_cast<double>(percent);
}

// Here percent counts from 0 to 100, unlike the float overload, so the argument's type decides the
// scale. The draw gives 0 to 100 and the comparison includes percent: 50 is true for 51 of 101
// values, and 1 for two of them.
bool GameRandom::NextProbability(int percent) {
    if (percent >= 100) {
        return true;
    }
    if (percent <= 0) {
        return false;
    }
    // 101, not 100: callers' odds were tuned against this exact formula.
    return Trunc(Sample() * 101) <= percent;
}

// The chance is a in b, so 1 and 4 give 0.25. A ratio of 1 or more, or of 0 or less, is decided
// without a draw.
bool GameRandom::NextOdds(std::int32_t a, std::int32_t b) {
    float p = static_cast<float>(a) / static_cast<float>(b);
    if (p >= 1.0f) {
        return true;
    }
    if (p <= 0.0f) {
        return false;
    }
    // 0/0 is NaN: it takes a draw and is never true.
    return Sample() <= static_cast<double>(p);
}

namespace {

// Calls draw once per slot in index order, so filling a buffer advances the generator just as the
// same number of single calls would. An empty buffer takes no draw.
template <typename T, typename Draw>
void FillWith(std::span<T> buffer, Draw draw) {
    for (T& slot : buffer) {
        slot = draw();
    }
}

// A zero or negative quantity gives an empty vector.
template <typename T, typename Draw>
std::vector<T> MakeWith(int quantity, Draw draw) {
    std::vector<T> values(quantity > 0 ? static_cast<std::size_t>(quantity) : 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Assigned by index because std::vector<bool> hands out proxies, which the reference loop
        // in FillWith could not bind to.
        values[i] = draw();
    }
    return values;
}

}  // namespace

void GameRandom::NextIntegers(std::span<std::int32_t> buffer) {
    FillWith(buffer, [this] { return NextInteger(); });
}
std::vector<std::int32_t> GameRandom::NextIntegers(int quantity) {
    return MakeWith<std::int32_t>(quantity, [this] { return NextInteger(); });
}
void GameRandom::NextIntegers(std::int32_t minValue, std::int32_t maxValueExclusive,
                              std::span<std::int32_t> buffer) {
    FillWith(buffer, [&] { return NextInteger(minValue, maxValueExclusive); });
}
std::vector<std::int32_t> GameRandom::NextIntegers(std::int32_t minValue,
                                                   std::int32_t maxValueExclusive, int quantity) {
    return MakeWith<std::int32_t>(quantity,
                                  [&] { return NextInteger(minValue, maxValueExclusive); });
}
void GameRandom::NextIntegers(std::int32_t maxValue, std::span<std::int32_t> buffer) {
    FillWith(buffer, [&] { return NextInteger(maxValue); });
}
std::vector<std::int32_t> GameRandom::NextIntegers(std::int32_t maxValue, int quantity) {
    return MakeWith<std::int32_t>(quantity, [&] { return NextInteger(maxValue); });
}

void GameRandom::NextRanges(std::int32_t minValue, std::int32_t maxExclusiveValue,
                            std::span<std::int32_t> buffer) {
    FillWith(buffer, [&] { return NextRange(minValue, maxExclusiveValue); });
}
std::vector<std::int32_t> GameRandom::NextRanges(std::int32_t minValue,
                                                 std::int32_t maxExclusiveValue, int quantity) {
    return MakeWith<std::int32_t>(quantity, [&] { return NextRange(minValue, maxExclusiveValue); });
}
// Uses the plain start and end of the pair, as the single draw does; end is excluded.
void GameRandom::NextRanges(IndexRange range, std::span<std::int32_t> buffer) {
    FillWith(buffer, [&] { return NextRange(range); });
}
std::vector<std::int32_t> GameRandom::NextRanges(IndexRange range, int quantity) {
    return MakeWith<std::int32_t>(quantity, [&] { return NextRange(range); });
}

void GameRandom::NextDoubles(std::span<double> buffer) {
    FillWith(buffer, [this] { return NextDouble(); });
}
std::vector<double> GameRandom::NextDoubles(int quantity) {
    return MakeWith<double>(quantity, [this] { return NextDouble(); });
}
void GameRandom::NextDoubles(double minValue, double maxValue, std::span<double> buffer) {
    FillWith(buffer, [&] { return NextDouble(minValue, maxValue); });
}
std::vector<double> GameRandom::NextDoubles(double minValue, double maxValue, int quantity) {
    return MakeWith<double>(quantity, [&] { return NextDouble(minValue, maxValue); });
}

void GameRandom::NextFloats(std::span<float> buffer) {
    FillWith(buffer, [this] { return NextFloat(); });
}
std::vector<float> GameRandom::NextFloats(int quantity) {
    return MakeWith<float>(quantity, [this] { return NextFloat(); });
}
void GameRandom::NextFloats(float minValue, float maxValue, std::span<float> buffer) {
    FillWith(buffer, [&] { return NextFloat(minValue, maxValue); });
}
std::vector<float> GameRandom::NextFloats(float minValue, float maxValue, int quantity) {
    return MakeWith<float>(quantity, [&] { return NextFloat(minValue, maxValue); });
}

void GameRandom::NextBytes(std::span<std::uint8_t> buffer) {
    FillWith(buffer, [this] { return NextByte(); });
}
std::vector<std::uint8_t> GameRandom::NextBytes(int quantity) {
    return MakeWith<std::uint8_t>(quantity, [this] { return NextByte(); });
}
void GameRandom::NextBytes(std::uint8_t minValue, std::uint8_t maxValue,
                           std::span<std::uint8_t> buffer) {
    FillWith(buffer, [&] { return NextByte(minValue, maxValue); });
}
std::vector<std::uint8_t> GameRandom::NextBytes(std::uint8_t minValue, std::uint8_t maxValue,
                                                int quantity) {
    return MakeWith<std::uint8_t>(quantity, [&] { return NextByte(minValue, maxValue); });
}
void GameRandom::NextBytes(std::uint8_t maxValue, std::span<std::uint8_t> buffer) {
    FillWith(buffer, [&] { return NextByte(maxValue); });
}
std::vector<std::uint8_t> GameRandom::NextBytes(std::uint8_t maxValue, int quantity) {
    return MakeWith<std::uint8_t>(quantity, [&] { return NextByte(maxValue); });
}

// The buffer must be an array of real bool values: std::vector<bool> packs its elements and cannot
// be viewed as a span.
void GameRandom::NextBools(std::span<bool> buffer) {
    FillWith(buffer, [this] { return NextBool(); });
}
std::vector<bool> GameRandom::NextBools(int quantity) {
    return MakeWith<bool>(quantity, [this] { return NextBool(); });
}

// Every string takes length draws, so three strings of length 5 advance the generator by 15.
void GameRandom::NextStrings(std::string_view possibleCharacters, int length,
                             std::span<std::string> buffer) {
    FillWith(buffer, [&] { return NextString(possibleCharacters, length); });
}
std::vector<std::string> GameRandom::NextStrings(std::string_view possibleCharacters, int length,
                                                 int quantity) {
    return MakeWith<std::string>(quantity, [&] { return NextString(possibleCharacters, length); });
}

// Shares its name with the single draw and is told apart by its arguments. Where the ratio already
// decides the outcome, the whole buffer is filled without advancing the generator.
void GameRandom::NextOdds(std::int32_t a, std::int32_t b, std::span<bool> buffer) {
    FillWith(buffer, [&] { return NextOdds(a, b); });
}
std::vector<bool> GameRandom::NextOdds(std::int32_t a, std::int32_t b, int quantity) {
    return MakeWith<bool>(quantity, [&] { return NextOdds(a, b); });
}

// Whole percentages from 0 to 100, with the inclusive comparison of the single int draw.
void GameRandom::NextProbabilities(int percent, std::span<bool> buffer) {
    FillWith(buffer, [&] { return NextProbability(percent); });
}
std::vector<bool> GameRandom::NextProbabilities(int percent, int quantity) {
    return MakeWith<bool>(quantity, [&] { return NextProbability(percent); });
}
// The float form reads percent as a fraction of 1: NextProbabilities(1, n) gives rare hits, while
// NextProbabilities(1.0f, n) gives only true.
std::vector<bool> GameRandom::NextProbabilities(float percent, int quantity) {
    return MakeWith<bool>(quantity, [&] { return NextProbability(percent); });
}
void GameRandom::NextProbability(float percent, std::span<bool> buffer) {
    FillWith(buffer, [&] { return NextProbability(percent); });
}

// The order is seed, the two indices, then the table: 3 + 56 = 59 integers. LoadState reads by
// these positions, so a change here needs the same change there and breaks states already saved.
std::vector<std::int32_t> GameRandom::GetState() const {
    std::vector<std::int32_t> state;
    state.reserve(kStateLength);
    state.push_back(seed_);
    state.push_back(inext_);
    state.push_back(inextp_);
    state.insert(state.end(), seedArray_.begin(), seedArray_.end());
    return state;
}

void GameRandom::LoadState(std::span<const std::int32_t> saveState) {
    // Both checks come before the first assignment, so a refused state cannot leave the generator
    // half overwritten.
    if (saveState.size() != static_cast<std::size_t>(kStateLength)) {
        throw std::runtime_error(kCorrupted);
    }
    // An index past the table would make the next draw read outside it.
    auto validIndex = [](std::int32_t index) { return index >= 0 && index < kTableLength; };
    // 0 is valid, being the index right after seeding, and so is 55, since the next draw steps
    // past it and wraps to 1.
    if (!validIndex(saveState[1]) || !validIndex(saveState[2])) {
        throw std::runtime_error(kCorrupted);
    }
    seed_ = saveState[0];
    inext_ = saveState[1];
    inextp_ = saveState[2];
    // The table words are taken as they are; the draws use wrapping arithmetic, so no stored word
    // can cause a signed overflow there.
    for (int w = 0; w < kTableLength; ++w) {
        seedArray_[static_cast<std::size_t>(w)] = saveState[3 + static_cast<std::size_t>(w)];
    }
}

}  // namespace Grid

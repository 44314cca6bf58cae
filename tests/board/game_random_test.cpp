/*
 * Pins down the random generator draw by draw, since a saved state or a seed must replay exactly
 * the same sequence. Two techniques carry most tests: a hand-built state that forces the next raw
 * sample to a chosen number, and a second generator with the same seed that repeats the work in
 * single draws. Comparing the next raw sample afterwards shows how many draws an operation used.
 * The later tests cover the saved state: its layout, its restoring and the refusal of malformed
 * ones.
 */
#include "board/game_random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Grid::GameRandom;

// A generator whose next raw sample is exactly `raw`: the first draw after seeding subtracts
// table word 22 from word 1.
GameRandom YieldingNext(std::int32_t raw) {
    // The state is the seed, two indices and then the table, so table word k sits at 3 + k. The
    // indices 0 and 21 advance to 1 and 22 before the draw, which then computes raw - 0. Only this
    // first draw is controlled; later ones come from the remaining zeros.
    std::vector<std::int32_t> state(GameRandom::kStateLength, 0);
    state[1] = 0;
    state[2] = 21;
    state[3 + 1] = raw;
    state[3 + 22] = 0;
    return GameRandom(state);
}

// Raw draws of a fresh generator, to see how many draws an operation consumed.
std::vector<std::int32_t> Raw(GameRandom random, int count) {
    // The generator arrives by value, so the draws advance a copy and the caller's generator stays
    // where it was.
    return random.NextIntegers(count);
}

struct SeedVector {
    std::int32_t seed;
    std::int32_t first[3];
};

class GameRandomSeedVectors : public testing::TestWithParam<SeedVector> {};

// One generator yields all three samples in turn, so their order counts as well as their values.
TEST_P(GameRandomSeedVectors, FirstRawSamplesMatchTheKnownSequence) {
    const SeedVector& v = GetParam();
    GameRandom random(v.seed);
    for (std::int32_t expected : v.first) {
        EXPECT_EQ(random.NextInteger(), expected);
    }
}

// These numbers are written out instead of computed, so a change to the seeding or the table
// arithmetic fails here even when the generator still agrees with itself.
INSTANTIATE_TEST_SUITE_P(KnownSeeds, GameRandomSeedVectors,
                         testing::Values(SeedVector{0, {1559595546, 1755192844, 1649316166}},
                                         SeedVector{12345, {143337951, 150666398, 1663795458}}));

// The table is filled from the seed's magnitude, while Seed() still reports the sign. 200 draws go
// round the 55 used table words more than three times.
TEST(GameRandomSeeding, NegatedSeedGivesTheSameSequenceButKeepsItsOwnSeed) {
    GameRandom positive(12345);
    GameRandom negative(-12345);
    EXPECT_EQ(positive.NextIntegers(200), negative.NextIntegers(200));
    EXPECT_EQ(negative.Seed(), -12345);
}

// The smallest seed has no positive counterpart in 32 bits, so its magnitude can't be taken by
// negating it. It shares the table of 2147483647 but is still reported as given.
TEST(GameRandomSeeding, SmallestSeedDrawsLikeTheLargest) {
    GameRandom smallest(std::numeric_limits<std::int32_t>::min());
    GameRandom largest(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(smallest.NextIntegers(200), largest.NextIntegers(200));
    EXPECT_EQ(smallest.Seed(), std::numeric_limits<std::int32_t>::min());
}

TEST(GameRandomSeeding, ResetAndReseedStartTheSequenceOver) {
    GameRandom random(777);
    // More than 55 draws overwrite every used table word, so Reset has to rebuild the table from
    // the seed; putting the indices back would not be enough.
    std::vector<std::int32_t> first = random.NextIntegers(60);  // past one lap of the table
    random.NextIntegers(13);
    random.Reset();
    EXPECT_EQ(random.NextIntegers(60), first);

    // Both calls restart the sequence at once: the expected values are the first samples listed
    // for seeds 12345 and 0 in KnownSeeds.
    random.SetSeed(12345);
    EXPECT_EQ(random.NextInteger(), 143337951);
    random.Reseed(0);
    EXPECT_EQ(random.NextInteger(), 1559595546);
    EXPECT_EQ(random.Seed(), 0);
}

// Equal texts must give equal seeds, and here a change of the last letter alone gives another one.
TEST(GameRandomSeeding, TextSeedIsStable) {
    GameRandom a(std::string_view("marrowfen"));
    GameRandom b(std::string_view("marrowfen"));
    GameRandom c(std::string_view("marrowfem"));
    EXPECT_EQ(a.Seed(), b.Seed());
    EXPECT_EQ(a.NextIntegers(10), b.NextIntegers(10));
    EXPECT_NE(a.Seed(), c.Seed());
}

// The range 5 to 5 leaves no choice, yet it uses up raw[0], so the next draw is raw[1]. The
// position in the sequence thus doesn't depend on how wide a range was.
TEST(GameRandomDraws, EmptyRangeStillConsumesADraw) {
    GameRandom random(42);
    std::vector<std::int32_t> raw = Raw(random, 2);
    EXPECT_EQ(random.NextInteger(5, 5), 5);
    EXPECT_EQ(random.NextInteger(), raw[1]);
}

// The result is 5 + trunc(d * -2) with d from 0 up to but not including 1. A d below 0.5 truncates
// to 0 and gives 5, the rest gives 4, and 3 is never reached.
TEST(GameRandomDraws, ReversedRangeLandsBetweenTheBoundsFromAbove) {
    GameRandom random(42);
    bool sawFour = false, sawFive = false;
    for (int i = 0; i < 500; ++i) {
        std::int32_t v = random.NextInteger(5, 3);
        ASSERT_TRUE(v == 4 || v == 5) << v;
        sawFour |= v == 4;
        sawFive |= v == 5;
    }
    EXPECT_TRUE(sawFour && sawFive);
}

// Multiplying d by -1 gives a value above -1 and at most 0, which truncates to 0 and leaves the
// lower bound.
TEST(GameRandomDraws, WholeIntegerRangeDoesNotOverflow) {
    GameRandom random(9);
    for (int i = 0; i < 200; ++i) {
        // The difference wraps to -1, so every draw lands on the lower bound.
        EXPECT_EQ(random.NextInteger(std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()),
                  std::numeric_limits<std::int32_t>::min());
    }
}

// With this sample d is about 0.6985. That gives 6 for a bound of 10, 3 for -3 to 7, 6 for the
// index range, 178 for a byte, 16 for a byte from 10 to 20, and the letter at index 2, "c". The
// comparisons are exact, so d is formed by multiplying with the reciprocal; a division could
// differ in the last bit.
TEST(GameRandomDraws, RangeFormulasUseTheBasicDrawExactly) {
    constexpr std::int32_t raw = 1500000000;
    const double d = raw * (1.0 / 2147483647.0);
    EXPECT_EQ(YieldingNext(raw).NextInteger(10), static_cast<int>(d * 10));
    EXPECT_EQ(YieldingNext(raw).NextInteger(-3, 7), -3 + static_cast<int>(d * 10));
    EXPECT_EQ(YieldingNext(raw).NextRange(GameRandom::IndexRange{2, 9, true, true}),
              2 + static_cast<int>(d * 7));
    EXPECT_EQ(YieldingNext(raw).NextFloat(2.0f, 4.0f), 2.0f * static_cast<float>(d) + 2.0f);
    EXPECT_EQ(YieldingNext(raw).NextDouble(-1.0, 1.0), 2.0 * d - 1.0);
    EXPECT_EQ(YieldingNext(raw).NextByte(), static_cast<int>(d * 256));
    EXPECT_EQ(YieldingNext(raw).NextByte(10, 20), 10 + static_cast<int>(d * 10));
    EXPECT_EQ(YieldingNext(raw).NextString("abcd", 1), std::string(1, "abcd"[int(d * 4)]));
}

// Floats just below 1 are 2^-24 apart, so a double within half that distance rounds up to 1.
// Sample 2147483583 is 64 steps short of 2147483647, about 2^-25 below 1, and still rounds up; one
// sample lower does not. Code that scales NextFloat() into an index must therefore allow for
// exactly 1, which NextDouble() doesn't return.
TEST(GameRandomDraws, FloatRoundsUpToOneForTheLargestSamples) {
    for (std::int32_t raw = 2147483583; raw <= 2147483646; ++raw) {
        ASSERT_EQ(YieldingNext(raw).NextFloat(), 1.0f) << raw;
    }
    EXPECT_LT(YieldingNext(2147483582).NextFloat(), 1.0f);
    EXPECT_LT(YieldingNext(2147483646).NextDouble(), 1.0);
    EXPECT_EQ(YieldingNext(0).NextDouble(), 0.0);
}

TEST(GameRandomDraws, BoolTurnsTrueAtOneHalf) {
    // 1073741824 * c is just above 0.5, 1073741823 * c just below.
    EXPECT_TRUE(YieldingNext(1073741824).NextBool());
    // No sample lands exactly on 0.5, because 2147483647 is odd; these two are the nearest on
    // either side.
    EXPECT_FALSE(YieldingNext(1073741823).NextBool());
}

// Adding 100 before dividing by 101 rounds the quotient up, giving 1084372931 as the first sample
// in bucket 51. The product needs 64 bits, since 51 times the range is far beyond 32.
TEST(GameRandomProbability, IntegerPercentCountsOneHundredAndOneBuckets) {
    // trunc(d * 101) <= 50 holds up to the sample just below 51/101 of the range.
    const auto firstFalse =
        static_cast<std::int32_t>((51 * static_cast<std::int64_t>(2147483647) + 100) / 101);
    EXPECT_TRUE(YieldingNext(firstFalse - 1).NextProbability(50));
    EXPECT_FALSE(YieldingNext(firstFalse).NextProbability(50));
    // The top bucket (100) is never reached by 99 or less.
    EXPECT_FALSE(YieldingNext(2147483646).NextProbability(99));
}

// About 51000 hits are expected in 101000 draws, and the tolerance allows 1010 either way. The
// fixed seed makes the count the same on each run.
TEST(GameRandomProbability, IntegerPercentIsTrueFiftyOneTimesInAHundredAndOne) {
    GameRandom random(2024);
    int hits = 0;
    constexpr int draws = 101000;
    for (int i = 0; i < draws; ++i) {
        hits += random.NextProbability(50) ? 1 : 0;
    }
    EXPECT_NEAR(hits / double(draws), 51.0 / 101.0, 0.01);
}

// The call is a plain function pointer, so the lambdas in the table can't capture anything. The
// name becomes part of the test's name and so must be unique and made of letters and digits.
struct FixedAnswer {
    const char* name;
    bool (*call)(GameRandom&);
    bool expected;
};

class GameRandomFixedAnswers : public testing::TestWithParam<FixedAnswer> {};

// The upcoming raw sample is read from a copy first. If the call had drawn anything, the generator
// would already be past it.
TEST_P(GameRandomFixedAnswers, TakesNoDraw) {
    GameRandom random(31337);
    std::int32_t next = Raw(random, 1)[0];
    EXPECT_EQ(GetParam().call(random), GetParam().expected);
    EXPECT_EQ(random.NextInteger(), next);
}

// Certain and impossible chances are answered without touching the sequence. Odds over zero follow
// the floating-point quotient: 1 over 0 is plus infinity, so certain, and -1 over 0 is minus
// infinity, so impossible.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, GameRandomFixedAnswers,
    testing::Values(
        FixedAnswer{"Int100", [](GameRandom& r) { return r.NextProbability(100); }, true},
        FixedAnswer{"Int0", [](GameRandom& r) { return r.NextProbability(0); }, false},
        FixedAnswer{"IntNegative", [](GameRandom& r) { return r.NextProbability(-5); }, false},
        FixedAnswer{"Float1", [](GameRandom& r) { return r.NextProbability(1.0f); }, true},
        FixedAnswer{"Float0", [](GameRandom& r) { return r.NextProbability(0.0f); }, false},
        FixedAnswer{"OddsOneOverZero", [](GameRandom& r) { return r.NextOdds(1, 0); }, true},
        FixedAnswer{"OddsMinusOneOverZero", [](GameRandom& r) { return r.NextOdds(-1, 0); }, false},
        FixedAnswer{"OddsTwoOverTwo", [](GameRandom& r) { return r.NextOdds(2, 2); }, true},
        FixedAnswer{"BulkInt100",
                    [](GameRandom& r) {
                        auto all = r.NextProbabilities(100, 5);
                        return std::all_of(all.begin(), all.end(), [](bool b) { return b; });
                    },
                    true}),
    [](const testing::TestParamInfo<FixedAnswer>& info) { return info.param.name; });

// Zero over zero is not a number, so it counts neither as certain nor as impossible. One draw is
// taken, and a comparison with such a value is false.
TEST(GameRandomProbability, ZeroOverZeroOddsDrawAndAreFalse) {
    GameRandom random(5);
    std::vector<std::int32_t> raw = Raw(random, 2);
    EXPECT_FALSE(random.NextOdds(0, 0));
    EXPECT_EQ(random.NextInteger(), raw[1]);
}

// The argument's type picks the scale. A float is a fraction of 1, so 1.0f is certain, whereas the
// integer 1 is a percentage that covers just buckets 0 and 1 of 101.
TEST(GameRandomProbability, FloatPercentComparesTheDrawInclusively) {
    EXPECT_TRUE(YieldingNext(0).NextProbability(0.0001f));
    EXPECT_FALSE(YieldingNext(2147483646).NextProbability(0.9999f));
}

// The single draws below must repeat the bulk calls in the same order, because both generators
// walk one sequence; swapping two loops would compare the wrong samples.
TEST(GameRandomBulk, BulkFormsDrawLikeRepeatedSingleDraws) {
    GameRandom bulk(99), single(99);
    std::vector<std::int32_t> ints = bulk.NextIntegers(3, 9, 6);
    std::vector<std::int32_t> buffer(4);
    // This form takes its count from the span and overwrites the four elements in place.
    bulk.NextIntegers(7, std::span<std::int32_t>(buffer));
    std::vector<float> floats = bulk.NextFloats(-1.0f, 1.0f, 3);
    std::vector<std::string> texts = bulk.NextStrings("xyz", 3, 2);
    std::vector<bool> odds = bulk.NextOdds(1, 3, 4);

    for (std::int32_t v : ints)
        EXPECT_EQ(v, single.NextInteger(3, 9));
    for (std::int32_t v : buffer)
        EXPECT_EQ(v, single.NextInteger(7));
    for (float v : floats)
        EXPECT_EQ(v, single.NextFloat(-1.0f, 1.0f));
    for (const std::string& v : texts)
        EXPECT_EQ(v, single.NextString("xyz", 3));
    for (bool v : odds)
        EXPECT_EQ(v, single.NextOdds(1, 3));
    // Equal next samples show that the bulk forms used exactly as many draws as the single ones,
    // with none extra at the end.
    EXPECT_EQ(bulk.NextInteger(), single.NextInteger());
}

// Each step swaps the last open slot with one picked from 0 to n - 1, so an item may also stay
// put. Ten items take nine draws, as the loop stops once a single slot is left.
TEST(GameRandomPicks, ShuffleSwapsFromTheEndWithOneDrawPerStep) {
    GameRandom shuffler(4242), twin(4242);
    std::vector<int> items(10);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> expected = items;
    for (int n = 10; n > 1; --n) {
        std::swap(expected[twin.NextInteger(0, n)], expected[n - 1]);
    }
    shuffler.Shuffle(items);
    EXPECT_EQ(items, expected);
    EXPECT_EQ(shuffler.NextInteger(), twin.NextInteger());

    // An empty list is accepted and takes no draw, so both generators remain in step.
    std::vector<int> empty;
    shuffler.Shuffle(empty);
    EXPECT_EQ(shuffler.NextInteger(), twin.NextInteger());
}

// Fifty picks from three items are possible only because an item may be picked again. Each pick is
// the item at the index of one bounded draw, and NextIndex likewise costs one draw.
TEST(GameRandomPicks, ChooseIsWithReplacementAndDrawsOncePerPick) {
    GameRandom chooser(8), twin(8);
    const std::vector<char> items{'a', 'b', 'c'};
    std::vector<char> picks = chooser.Choose(items, 50);
    ASSERT_EQ(picks.size(), 50u);
    for (char c : picks)
        EXPECT_EQ(c, items[twin.NextInteger(3)]);
    EXPECT_EQ(chooser.NextIndex(items), twin.NextInteger(3));
}

// The 59 numbers are 3 leading ones and 56 table words. A draw advances both indices and writes
// its sample into the table at the new first index, so after one draw word 1 equals the first
// sample of the seed.
TEST(GameRandomState, LayoutIsSeedIndicesThenTable) {
    GameRandom random(-8);
    std::vector<std::int32_t> state = random.GetState();
    ASSERT_EQ(state.size(), 59u);
    EXPECT_EQ(state[0], -8);
    EXPECT_EQ(state[1], 0);
    EXPECT_EQ(state[2], 21);
    EXPECT_EQ(state[3], 0);  // word 0 is never used
    random.NextInteger();
    state = random.GetState();
    EXPECT_EQ(state[1], 1);
    EXPECT_EQ(state[2], 22);
    EXPECT_EQ(state[3 + 1], GameRandom(-8).NextInteger());
}

TEST(GameRandomState, RestoredGeneratorContinuesTheSameSequence) {
    // The counts lie on both sides of 55, where the index comes to the end of the table and wraps,
    // and include a fresh and a long-used generator.
    for (int drawsBefore : {0, 1, 54, 55, 56, 1000}) {
        GameRandom original(12345);
        original.NextIntegers(drawsBefore);
        GameRandom restored(original.GetState());
        // Starting from another seed shows that LoadState replaces the seed along with the table.
        // Both copies must be made before the original draws on, or they would start 120 samples
        // late.
        GameRandom loaded(1);
        loaded.LoadState(original.GetState());
        std::vector<std::int32_t> expected = original.NextIntegers(120);
        EXPECT_EQ(restored.NextIntegers(120), expected) << drawsBefore;
        EXPECT_EQ(loaded.NextIntegers(120), expected) << drawsBefore;
        EXPECT_EQ(loaded.Seed(), 12345);
    }
}

TEST(GameRandomState, StateIsACopy) {
    GameRandom random(3);
    std::vector<std::int32_t> state = random.GetState();
    // Element 4 is table word 1, which the first draw reads, so a state sharing memory with the
    // generator would change that draw.
    state[4] = 0;
    EXPECT_EQ(random.NextInteger(), GameRandom(3).NextInteger());
}

struct BadState {
    const char* name;
    std::vector<std::int32_t> state;
};

// Starts from a state that would be accepted and changes one number, so a refusal can only come
// from that number.
std::vector<std::int32_t> ValidStateWith(int index, std::int32_t value) {
    std::vector<std::int32_t> state = GameRandom(11).GetState();
    state[static_cast<std::size_t>(index)] = value;
    return state;
}

class GameRandomBadStates : public testing::TestWithParam<BadState> {};

TEST_P(GameRandomBadStates, AreRefusedAndLeaveTheGeneratorUnchanged) {
    GameRandom random(12345);
    // A few draws move the generator off its starting state, so an unwanted reset to the seed
    // would show up as a change too.
    random.NextIntegers(7);
    std::vector<std::int32_t> before = random.GetState();
    try {
        random.LoadState(GetParam().state);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GameRandom state was corrupted!");
    }
    // Loading is all or nothing: the state has to be checked before any of it is taken over.
    EXPECT_EQ(random.GetState(), before);
    EXPECT_THROW(GameRandom{GetParam().state}, std::runtime_error);
}

// Lengths 58 and 60 lie on either side of the valid 59, and their ones are valid indices, so the
// length alone is at fault. Index 56 is the first one past the table.
INSTANTIATE_TEST_SUITE_P(Refused, GameRandomBadStates,
                         testing::Values(BadState{"Empty", {}},
                                         BadState{"Length58", std::vector<std::int32_t>(58, 1)},
                                         BadState{"Length60", std::vector<std::int32_t>(60, 1)},
                                         BadState{"NextIndexNegative", ValidStateWith(1, -1)},
                                         BadState{"NextIndexPastTable", ValidStateWith(1, 56)},
                                         BadState{"LagIndexNegative", ValidStateWith(2, -7)},
                                         BadState{"LagIndexPastTable", ValidStateWith(2, 1000000)}),
                         [](const testing::TestParamInfo<BadState>& info) {
                             return info.param.name;
                         });

// Both 0 and 55 are valid for either index. From 55, the last table word, the next step has to go
// to word 1, because 56 would be outside the table.
TEST(GameRandomState, IndicesAtBothEndsOfTheTableAreAccepted) {
    for (std::int32_t index : {0, 55}) {
        GameRandom random(ValidStateWith(1, index));
        random.LoadState(ValidStateWith(2, index));
        random.NextIntegers(200);  // wraps to word 1, never reads outside the table
    }
}

}  // namespace

// The engine's general random source: seeded runs repeat, ranges hold their bounds.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "support/harness.h"

namespace {

// Draws from the random source and checks that it repeats, keeps its bounds and reaches all of a
// small range. Fixed seeds make the statistical checks come out the same on every run; the last
// test leaves its sources unseeded on purpose.
TEST(RandomTest, SameSeedSameSequenceOtherSeedOtherSequence) {
    eng::Random a(1234), b(1234), c(1235);
    std::vector<int> ra, rb, rc;
    for (int i = 0; i < 32; ++i) {
        ra.push_back(a.Range(0, 1'000'000));
        rb.push_back(b.Range(0, 1'000'000));
        rc.push_back(c.Range(0, 1'000'000));
    }
    EXPECT_EQ(ra, rb);
    EXPECT_NE(ra, rc);
    // Seeding again restarts the sequence, although 32 values have been drawn since.
    a.Seed(1234);
    EXPECT_EQ(a.Range(0, 1'000'000), ra[0]);
}

TEST(RandomTest, IntegerRangeExcludesItsEndAndReachesEveryValue) {
    eng::Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // -3 to 3 is seven values.
    EXPECT_EQ(seen.size(), 7u);
    // Empty and reversed ranges give the minimum; the widest range does not overflow.
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        int v = r.Range(100000, 999999);
        ASSERT_GE(v, 100000);
        ASSERT_LT(v, 999999);
    }
    // The span, 4294967295, does not fit in an int.
    int wide = r.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomTest, FloatRangeStaysInsideItsBounds) {
    eng::Random r(99);
    // Each starts beyond the opposite bound, so the first draw replaces both.
    float lowest = 1, highest = -1;
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-0.1f, 0.1f);
        ASSERT_GE(v, -0.1f);
        ASSERT_LE(v, 0.1f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lowest, -0.09f);
    EXPECT_GT(highest, 0.09f);
    // A reversed float range yields a value between the two ends, where the integer one gives its
    // first argument.
    float reversed = r.Range(0.4f, 0.0f);
    EXPECT_GE(reversed, 0.0f);
    EXPECT_LE(reversed, 0.4f);
}

TEST(RandomTest, EngineSourcesDifferUnlessSeeded) {
    auto draw = [] {
        test::Harness h;
        return h.engine().random().Range(0, 1 << 30);
    };
    // With 2^30 possible values, a chance match is about one in a billion.
    EXPECT_NE(draw(), draw());
}

}  // namespace

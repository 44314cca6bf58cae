/*
 * Checks that floats are written in their shortest decimal form and read back to the same value. A
 * table fixes the exact spelling, a long random run compares bit patterns, and the remaining tests
 * cover non-finite values, rounding and refused texts.
 */
#include "engine/io/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace {

struct FloatCase {
    float value;
    const char* text;
};

class FloatTextCases : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextCases, WritesTheShortestFormAndReadsItBack) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(eng::FloatText(c.value), c.text);
    std::optional<float> back = eng::ParseFloatText(c.text);
    ASSERT_TRUE(back.has_value());
    // 0.0 and -0.0 compare equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*back), std::signbit(c.value));
    EXPECT_EQ(*back, c.value);
}

// The plain form still holds at 0.0001 and 123456790.0, while 1E-05 and 1E+09 use an exponent.
// Floats near 123456792 are 8 apart, so the eight digits 12345679 and a filling zero are enough to
// find it again.
INSTANTIATE_TEST_SUITE_P(
    Values, FloatTextCases,
    testing::Values(FloatCase{0.7f, "0.7"}, FloatCase{100.0f, "100.0"},
                    FloatCase{10000.0f, "10000.0"}, FloatCase{1e-7f, "1E-07"},
                    FloatCase{3.4e38f, "3.4E+38"}, FloatCase{33.333336f, "33.333336"},
                    FloatCase{0.0f, "0.0"}, FloatCase{-0.0f, "-0.0"}, FloatCase{-2.5f, "-2.5"},
                    FloatCase{0.0001f, "0.0001"}, FloatCase{0.00001f, "1E-05"},
                    FloatCase{1.5e-5f, "1.5E-05"}, FloatCase{16777216.0f, "16777216.0"},
                    FloatCase{123456792.0f, "123456790.0"}, FloatCase{1e9f, "1E+09"},
                    FloatCase{std::numeric_limits<float>::max(), "3.4028235E+38"},
                    FloatCase{std::numeric_limits<float>::denorm_min(), "1E-45"}));

TEST(FloatText, NonFiniteValuesHaveNames) {
    EXPECT_EQ(eng::FloatText(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(eng::FloatText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(eng::FloatText(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(FloatText, EveryTextReadsBackToTheSameBits) {
    // The fixed seed gives the same bit patterns on each run, so a failure can be repeated. Random
    // bits reach very small and very large exponents alike.
    std::mt19937 bitsSource(1234);
    for (int i = 0; i < 200000; ++i) {
        std::uint32_t bits = bitsSource();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        std::optional<float> back = eng::ParseFloatText(eng::FloatText(value));
        ASSERT_TRUE(back.has_value()) << eng::FloatText(value);
        std::uint32_t backBits;
        std::memcpy(&backBits, &*back, sizeof backBits);
        // Comparing bits also tells -0.0 from 0.0.
        ASSERT_EQ(backBits, bits) << eng::FloatText(value);
    }
}

TEST(FloatText, ReadingDoesNotRoundTwice) {
    // The nearest double to this text lies exactly between two floats, so a detour through
    // double lands on the wrong one.
    float value;
    std::uint32_t bits = 0x15ae43fd;
    std::memcpy(&value, &bits, sizeof value);
    // Makes sure first that this text is the one FloatText gives for the chosen bits.
    ASSERT_EQ(eng::FloatText(value), "7.038531E-26");
    EXPECT_EQ(eng::ParseFloatText("7.038531E-26"), value);
}

TEST(FloatText, RefusesWhatIsNotANumberOrDoesNotFit) {
    // 1e39 is above the largest float, about 3.4e38, and has to be refused instead of becoming
    // infinity.
    for (const char* text : {"", "abc", "1.0x", " 1.0", "1e39", "-1e39", "NaN", "+1"}) {
        EXPECT_FALSE(eng::ParseFloatText(text).has_value()) << text;
    }
    // Reading is more lenient than writing: FloatText would give "100.0" for both.
    EXPECT_EQ(eng::ParseFloatText("100"), 100.0f);
    EXPECT_EQ(eng::ParseFloatText("1e2"), 100.0f);
}

}  // namespace

/*
 * Checks that new GUIDs have the lower-case, hyphenated version 4 form, that given bits turn into
 * the expected text, and that IsGuidText refuses near misses of that form.
 */
#include "engine/io/guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Guid, NewGuidsHaveTheVersionFourFormAndDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 1000; ++i) {
        std::string id = eng::NewGuid();
        ASSERT_EQ(id.size(), 36u) << id;
        EXPECT_TRUE(eng::IsGuidText(id)) << id;
        // The set drops repeats, so it reaches 1000 entries only if no two texts were equal.
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 1000u);
}

// The version digit is overwritten with 4, so "cdef" becomes "4def". Of the variant digit just the
// top two bits are set, to binary 10: f (1111) becomes b (1011), and "fedc" turns into "bedc".
TEST(Guid, BitsBecomeTheTextWithVersionAndVariantSet) {
    EXPECT_EQ(eng::GuidFromBits(0, 0), "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(eng::GuidFromBits(~0ull, ~0ull), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    EXPECT_EQ(eng::GuidFromBits(0x0123456789abcdefull, 0xfedcba9876543210ull),
              "01234567-89ab-4def-bedc-ba9876543210");
}

struct GuidTextCase {
    const char* text;
    bool valid;
};

class GuidText : public testing::TestWithParam<GuidTextCase> {};

TEST_P(GuidText, AcceptsOnlyTheExactForm) {
    EXPECT_EQ(eng::IsGuidText(GetParam().text), GetParam().valid) << GetParam().text;
}

// The variant digit must be one of 8, 9, a or b, so "cc2a" fails. The text with the underscore has
// the right length and fails on its separator alone.
INSTANTIATE_TEST_SUITE_P(
    Guid, GuidText,
    testing::Values(GuidTextCase{"3f2b8c1e-9a4d-4e7b-8c2a-1d5e6f7a8b9c", true},
                    GuidTextCase{"3F2B8C1E-9A4D-4E7B-8C2A-1D5E6F7A8B9C", false},    // upper case
                    GuidTextCase{"3f2b8c1e9a4d4e7b8c2a1d5e6f7a8b9c", false},        // no hyphens
                    GuidTextCase{"{3f2b8c1e-9a4d-4e7b-8c2a-1d5e6f7a8b9c}", false},  // braces
                    GuidTextCase{"3f2b8c1e-9a4d-1e7b-8c2a-1d5e6f7a8b9c", false},    // version 1
                    GuidTextCase{"3f2b8c1e-9a4d-4e7b-cc2a-1d5e6f7a8b9c", false},    // variant
                    GuidTextCase{"3f2b8c1e-9a4d-4e7b-8c2a-1d5e6f7a8b9", false},     // short
                    GuidTextCase{"3f2b8c1e-9a4d-4e7b-8c2a-1d5e6f7a8b9g", false},    // not hex
                    GuidTextCase{"3f2b8c1e-9a4d-4e7b-8c2a_1d5e6f7a8b9c", false},
                    GuidTextCase{"", false}));

}  // namespace

// The end screen's count: whole points rounded half to even, never past the score, exactly
// the score at the end however large it is.

#include <gtest/gtest.h>

#include <cstdint>

#include "flow/screens/score_count_up.h"

namespace screens_test {
namespace {

using UI::Screens::CountUpValue;

TEST(ScoreCountUpTest, ShownValuesAlongTheCount) {
    struct Case {
        double progress;
        std::int64_t score;
        std::int64_t shown;
    };
    const Case cases[] = {
        {0.0, 1234, 0},
        {-0.5, 1234, 0},
        {1.0, 1234, 1234},
        {1.7, 1234, 1234},
        // Halves go to the even neighbour.
        {0.5, 5, 2},
        {0.5, 7, 4},
        {0.25, 10, 2},
        {0.75, 10, 8},
        // Above what a single-precision float holds exactly.
        {1.0, 16'777'217, 16'777'217},
        {1.0, 9'007'199'254'740'993, 9'007'199'254'740'993},
        {1.0, INT64_MAX, INT64_MAX},
        {0.5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountUpValue(c.progress, c.score), c.shown)
            << "progress " << c.progress << " score " << c.score;
    }
}

TEST(ScoreCountUpTest, TheCountNeverFallsBackNorPassesTheScore) {
    for (std::int64_t score : {std::int64_t{3}, std::int64_t{16'777'219}, INT64_MAX}) {
        std::int64_t last = 0;
        for (int step = 0; step <= 1000; ++step) {
            std::int64_t shown = CountUpValue(step / 1000.0, score);
            EXPECT_GE(shown, last) << score << " at " << step;
            EXPECT_LE(shown, score) << score << " at " << step;
            last = shown;
        }
        EXPECT_EQ(last, score);
    }
}

}  // namespace
}  // namespace screens_test

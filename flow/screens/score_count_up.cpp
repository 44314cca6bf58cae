#include "flow/screens/score_count_up.h"

#include <algorithm>
#include <cmath>

namespace UI::Screens {

std::int64_t CountUpValue(double progress, std::int64_t score) {
    if (progress >= 1.0)
        return score;
    if (progress <= 0.0)
        return 0;
    // Doubles hold every score a game reaches exactly enough for the count; the last step
    // is the score itself, never a rounded neighbour.
    double value = std::nearbyint(progress * static_cast<double>(score));
    std::int64_t low = std::min<std::int64_t>(0, score);
    std::int64_t high = std::max<std::int64_t>(0, score);
    // Compared as doubles first: near the ends of the range the cast alone could overflow.
    if (value >= static_cast<double>(high))
        return high;
    if (value <= static_cast<double>(low))
        return low;
    return static_cast<std::int64_t>(value);
}

}  // namespace UI::Screens

#pragma once
// The end screen's count from 0 to the final score: the number shown at a point of the
// count, in whole points (halves to the even neighbour), exact at the end however large the
// score.

#include <cstdint>

namespace UI::Screens {

inline constexpr float kCountDelay = 1.0f;
inline constexpr float kCountTime = 1.88f;

// progress 0 shows 0 and 1 (or more) shows the score itself.
std::int64_t CountUpValue(double progress, std::int64_t score);

}  // namespace UI::Screens

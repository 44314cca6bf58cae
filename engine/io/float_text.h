#pragma once
// Text of a 32-bit float as data files store it: the fewest digits that read back to the same
// float, ".0" appended when the text has neither a point nor an exponent (100 -> "100.0").
// Plain digits between 1e-4 and the 9-digit mark, otherwise an exponent as in "1E-07", "3.4E+38".

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Non-finite values give "NaN", "Infinity" and "-Infinity" (callers that write JSON quote them).
std::string FloatText(float value);

// Reads decimal text (as FloatText writes, or any JSON number) straight to the nearest float,
// without a detour through double; nullopt for anything else or a value beyond the float range.
std::optional<float> ParseFloatText(std::string_view text);

}  // namespace eng

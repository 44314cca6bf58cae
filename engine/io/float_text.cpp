#include "engine/io/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace eng {

namespace {

// Widest decimal exponent still written in plain digits: a float has at most 9 significant
// digits, so up to 9 integer digits never need an exponent.
constexpr int kPlainDigits = 9;

void AppendExponent(std::string& out, int exponent) {
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) {
        out += '0';
    }
    out += std::to_string(magnitude);
}

}  // namespace

std::string FloatText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }

    // Shortest round-trip digits in scientific form, e.g. "-3.3333336e+01".
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<std::size_t>(end - buf));
    bool negative = !sci.empty() && sci.front() == '-';
    if (negative) {
        sci.remove_prefix(1);
    }
    std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    std::string_view expText = sci.substr(ePos + 1);
    if (!expText.empty() && expText.front() == '+') {
        expText.remove_prefix(1);
    }
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // Position of the decimal point relative to the first digit.
    const int n = static_cast<int>(digits.size());
    const int scale = exponent + 1;
    std::string out;
    if (negative) {
        out += '-';
    }
    if (scale > std::max(n, kPlainDigits) || scale < -3) {
        out += digits[0];
        if (n > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        AppendExponent(out, exponent);
        return out;
    }
    if (scale <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-scale), '0');
        out += digits;
    } else if (scale >= n) {
        out += digits;
        out.append(static_cast<std::size_t>(scale - n), '0');
        out += ".0";
    } else {
        out.append(digits, 0, static_cast<std::size_t>(scale));
        out += '.';
        out.append(digits, static_cast<std::size_t>(scale), std::string::npos);
    }
    return out;
}

std::optional<float> ParseFloatText(std::string_view text) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no leading '+', and JSON allows none either.
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace eng

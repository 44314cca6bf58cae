#pragma once
// Composite formatting with numbered placeholders: Format("{0}/{1}", 3, 10) gives "3/10".
// "{{" and "}}" stand for single braces. A placeholder whose index has no argument, or that
// is malformed, is kept as written, so a bad string table entry shows rather than crashes.

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eng {

// Text of one value as the formatter writes it.
inline std::string ToText(std::string_view s) { return std::string(s); }
inline std::string ToText(const std::string& s) { return s; }
inline std::string ToText(const char* s) { return s ? std::string(s) : std::string(); }
inline std::string ToText(char c) { return std::string(1, c); }
inline std::string ToText(bool b) { return b ? "True" : "False"; }

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
std::string ToText(T value) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// Shortest text that reads back to the same value (no forced ".0").
template <std::floating_point T>
std::string ToText(T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

template <typename T>
    requires std::is_enum_v<T>
std::string ToText(T value) {
    return ToText(static_cast<std::underlying_type_t<T>>(value));
}

// Formats with already-converted arguments.
std::string FormatList(std::string_view fmt, const std::vector<std::string>& args);

template <typename... Args>
std::string Format(std::string_view fmt, const Args&... args) {
    return FormatList(fmt, std::vector<std::string>{ToText(args)...});
}

}  // namespace eng

/*
 * Expands numbered placeholders in one left-to-right pass; inserted argument text is not scanned
 * again, so braces inside an argument stay as they are.
 */
#include "engine/base/format.h"

namespace eng {

std::string FormatList(std::string_view fmt, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and never looks up
        // an argument.
        if (c == '{' && i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        if (c == '}' && i + 1 < fmt.size() && fmt[i + 1] == '}') {
            out += '}';
            i += 2;
            continue;
        }
        if (c == '{') {
            size_t close = fmt.find('}', i + 1);
            if (close != std::string_view::npos) {
                std::string_view inner = fmt.substr(i + 1, close - i - 1);
                // Alignment and format specifiers after ',' or ':' are accepted and ignored.
                size_t end = inner.find_first_of(",:");
                std::string_view digits = inner.substr(0, end);
                size_t index = 0;
                bool valid = !digits.empty();
                for (char d : digits) {
                    if (d < '0' || d > '9') {
                        valid = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                // On failure only the '{' is copied and scanning resumes right after it, so a
                // later placeholder still works: "{x{0}" with argument "a" gives "{xa".
                if (valid && index < args.size()) {
                    out += args[index];
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace eng

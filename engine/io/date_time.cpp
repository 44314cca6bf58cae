/*
 * Converts between system time, calendar fields and two fixed text forms. LocalNow takes its
 * moment from the replaceable clock, or the system clock when none is set, and hands it to
 * LocalDateTime. Parsing runs from fixed positions to digits to a calendar check, so a parsed
 * value has passed IsValidDateTime; the formatters do no such check.
 */
#include "engine/io/date_time.h"

#include <atomic>
#include <ctime>

namespace eng {
namespace {

// Reads `width` ASCII digits at `at`; nothing when any of them is not a digit.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t width) {
    // Does no bounds check: the caller must ensure that at + width lies within the text. "2025"
    // builds up as 2, 20, 202, 2025.
    int value = 0;
    for (std::size_t i = at; i < at + width; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The width counts digits only and is a minimum: 7 at width 2 gives "07", -5 at width 4 gives
// "-0005", and a longer number is not cut.
void AppendPadded(std::string& out, int value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    for (int i = static_cast<int>(digits.size()); i < width; ++i) {
        out += '0';
    }
    out += digits;
}

// Atomic so that one thread may replace the clock while another reads it.
std::atomic<CalendarClock> gCalendarClock{nullptr};

}  // namespace

DateTime LocalNow() {
    // Loaded once, so the pointer tested is the pointer called even if the clock is replaced in
    // between.
    CalendarClock clock = gCalendarClock.load();
    return LocalDateTime(clock ? clock() : std::chrono::system_clock::now());
}

void SetCalendarClock(CalendarClock clock) {
    gCalendarClock = clock;
}

DateTime LocalDateTime(std::chrono::system_clock::time_point moment) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    // tm counts years from 1900 and months from 0. A leap second can arrive as 60 and is held at
    // 59 to stay in the valid range.
    return DateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                    parts.tm_hour,        parts.tm_min,     parts.tm_sec > 59 ? 59 : parts.tm_sec};
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below; the 0 also makes every day of such a month invalid.
    if (month < 1 || month > 12) {
        return 0;
    }
    // 2024 and 2000 are leap years, 1900 is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool IsValidDateTime(const DateTime& v) {
    return v.year >= 1 && v.year <= 9999 && v.month >= 1 && v.month <= 12 && v.day >= 1 &&
           v.day <= DaysInMonth(v.year, v.month) && v.hour >= 0 && v.hour <= 23 && v.minute >= 0 &&
           v.minute <= 59 && v.second >= 0 && v.second <= 59;
}

std::string FormatDateTime(const DateTime& v) {
    std::string out;
    out.reserve(19);
    AppendPadded(out, v.year, 4);
    out += '/';
    AppendPadded(out, v.month, 2);
    out += '/';
    AppendPadded(out, v.day, 2);
    out += ' ';
    AppendPadded(out, v.hour, 2);
    out += ':';
    AppendPadded(out, v.minute, 2);
    out += ':';
    AppendPadded(out, v.second, 2);
    return out;
}

// With four-digit years, sorting these names as text also sorts them by time.
std::string FormatDateTimeStamp(const DateTime& v) {
    std::string out;
    out.reserve(15);
    AppendPadded(out, v.year, 4);
    AppendPadded(out, v.month, 2);
    AppendPadded(out, v.day, 2);
    out += '_';
    AppendPadded(out, v.hour, 2);
    AppendPadded(out, v.minute, 2);
    AppendPadded(out, v.second, 2);
    return out;
}

// The length is tested first, which keeps the separator lookups and the digit reads inside the
// text.
std::optional<DateTime> ParseDateTime(std::string_view text) {
    // yyyy/MM/dd HH:mm:ss
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    auto year = Digits(text, 0, 4);
    auto month = Digits(text, 5, 2);
    auto day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2);
    auto minute = Digits(text, 14, 2);
    auto second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second) {
        return std::nullopt;
    }
    DateTime value{*year, *month, *day, *hour, *minute, *second};
    // Catches what digits alone let through, such as 2025/02/29 or hour 24.
    if (!IsValidDateTime(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace eng

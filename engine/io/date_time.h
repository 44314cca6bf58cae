#pragma once
// A calendar date and wall-clock time to the second, in local time: what the save file
// stamps its sessions with and how set-aside files are named.

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct DateTime {
    int year = 1;
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    // Field order makes this chronological order.
    friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

// The local date and time now, and of any moment (the system's time zone applies).
DateTime LocalNow();
// A stand-in for the system clock behind LocalNow, for runs that must stamp the same dates
// each time they are replayed; null gives the system clock back.
using CalendarClock = std::chrono::system_clock::time_point (*)();
void SetCalendarClock(CalendarClock clock);
DateTime LocalDateTime(std::chrono::system_clock::time_point moment);

// A real calendar moment: year 1..9999, a day that its month has (leap years included).
bool IsValidDateTime(const DateTime& value);
int DaysInMonth(int year, int month);

// "2025/03/01 18:04:55": ASCII digits, zero-padded, whatever the locale.
std::string FormatDateTime(const DateTime& value);
// "20250301_180455", for file names.
std::string FormatDateTimeStamp(const DateTime& value);

// Reads exactly the FormatDateTime form: no white space before or after, every field at its
// full width, a date the calendar has. Anything else gives nothing.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace eng

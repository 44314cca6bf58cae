/*
 * Formats broken-down local time into two fixed text forms and reads one of them back as a time
 * point that can be compared.
 */
#include "save/save_dates.h"

#include <cstdio>

namespace Save {

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// The struct counts years from 1900 and months from 0, so tm_year 124 and tm_mon 0 give 2024/01.
std::string FormatSaveDate(const std::tm& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

std::string FormatFileStamp(const std::tm& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d_%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buf;
}

namespace {

// The caller must make sure that at + count lies within the text, as ParseSaveDate does by
// checking the length first. On false, value is zero or holds the digits read so far.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

}  // namespace

bool ParseSaveDate(std::string_view text, std::chrono::local_seconds& date) {
    // yyyy/MM/dd HH:mm:ss
    if (text.size() != 19 || text[4] != '/' || text[7] != '/' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return false;
    }
    int year, month, day, hour, minute, second;
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) ||
        !Digits(text, 17, 2, second)) {
        return false;
    }
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // The calendar check turns down 2023/02/29 but takes 2024/02/29.
    if (year < 1 || !ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return false;
    }
    // Assigned on success alone, and without any time-zone conversion.
    date = local_days(ymd) + hours(hour) + minutes(minute) + seconds(second);
    return true;
}

}  // namespace Save

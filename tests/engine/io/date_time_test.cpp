/*
 * Checks how DateTime values are written, read, compared and taken from the clock. One table
 * drives a round trip through the separated text form, and a second one lists texts that the
 * parser has to refuse. The local time test changes the time zone of the whole process through a
 * scope guard, which puts the old zone back before the final check of the current time.
 */
#include "engine/io/date_time.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <ctime>
#include <optional>
#include <string>

namespace {

using eng::DateTime;

// `text` is the form that ParseDateTime reads back. `stamp` has just digits and an underscore,
// which suits file names, and is checked in the writing direction alone.
struct FormatCase {
    DateTime value;
    const char* text;
    const char* stamp;
};

class DateTimeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormat, WritesBothFormsAndReadsTheFirstBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(eng::FormatDateTime(c.value), c.text);
    EXPECT_EQ(eng::FormatDateTimeStamp(c.value), c.stamp);
    std::optional<DateTime> back = eng::ParseDateTime(c.text);
    ASSERT_TRUE(back.has_value()) << c.text;
    EXPECT_EQ(*back, c.value);
}

// The years 1 and 9999 are the edges of a four-digit year: year 1 has to be padded to "0001". 2024
// and 2000 are leap years by different rules, one divisible by 4 and the other by 400.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeFormat,
    testing::Values(
        FormatCase{{2025, 3, 1, 18, 4, 55}, "2025/03/01 18:04:55", "20250301_180455"},
        FormatCase{{1999, 12, 31, 23, 59, 59}, "1999/12/31 23:59:59", "19991231_235959"},
        FormatCase{{2024, 2, 29, 0, 0, 0}, "2024/02/29 00:00:00", "20240229_000000"},
        FormatCase{{2000, 2, 29, 12, 30, 5}, "2000/02/29 12:30:05", "20000229_123005"},
        FormatCase{{1, 1, 1, 0, 0, 0}, "0001/01/01 00:00:00", "00010101_000000"},
        FormatCase{{9999, 12, 31, 23, 59, 59}, "9999/12/31 23:59:59", "99991231_235959"}));

class DateTimeParseRefuses : public testing::TestWithParam<const char*> {};

TEST_P(DateTimeParseRefuses, AnythingButTheExactForm) {
    // Impossible dates have to give an empty optional and must not roll over: 2025/02/29 may not
    // turn into 1 March.
    EXPECT_FALSE(eng::ParseDateTime(GetParam()).has_value()) << GetParam();
}

// In the last entry four bytes stand where the year belongs, so it is 19 bytes long like a valid
// text, and a check of the length alone would let it through.
INSTANTIATE_TEST_SUITE_P(DateTime, DateTimeParseRefuses,
                         testing::Values("",                                   //
                                         "   ",                                //
                                         " 2025/03/01 18:04:55",               // leading blank
                                         "2025/03/01 18:04:55 ",               // trailing blank
                                         "2025/03/01 18:04:55\n",              //
                                         "2025-03-01 18:04:55",                // other separators
                                         "2025/03/01T18:04:55",                //
                                         "2025/3/1 18:04:55",                  // short fields
                                         "2025/03/01 8:04:55",                 //
                                         "25/03/01 18:04:55",                  //
                                         "2025/03/01 18:04",                   // no seconds
                                         "2025/03/01 18:04:55.5",              // fractions
                                         "2025/13/01 18:04:55",                // month 13
                                         "2025/00/01 18:04:55",                // month 0
                                         "2025/01/00 18:04:55",                // day 0
                                         "2025/04/31 18:04:55",                // April has 30 days
                                         "2025/02/29 18:04:55",                // not a leap year
                                         "1900/02/29 18:04:55",                // century, not leap
                                         "0000/01/01 00:00:00",                // no year 0
                                         "2025/03/01 24:00:00",                // hour 24
                                         "2025/03/01 18:60:00",                //
                                         "2025/03/01 18:04:60",                // leap second
                                         "2025/03/+1 18:04:55",                // sign
                                         "2025/03/-1 18:04:55",                //
                                         "2025/03/ 1 18:04:55",                // padded with blank
                                         "2025/03/01 18:04:5x",                //
                                         "\xD9\xA2\xD9\xA5/03/01 18:04:55"));  // non-ASCII digits

// The pairs show that the larger unit decides. c is before a although its day and time are larger,
// because its month is smaller; d is before c although its month is larger, because its year is
// smaller.
TEST(DateTime, ComparesChronologically) {
    const DateTime a{2025, 3, 1, 10, 0, 0};
    const DateTime b{2025, 3, 1, 10, 0, 5};
    const DateTime c{2025, 2, 28, 23, 59, 59};
    const DateTime d{2024, 12, 31, 23, 59, 59};
    EXPECT_LT(a, b);
    EXPECT_LT(c, a);
    EXPECT_LT(d, c);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into more macro arguments.
    EXPECT_EQ(b, (DateTime{2025, 3, 1, 10, 0, 5}));
    // Equal values must not count as less, or sorting by this operator would be undefined.
    EXPECT_FALSE(b < DateTime(b));
    EXPECT_GT(DateTime({2025, 1, 1, 0, 0, 0}), DateTime({2024, 12, 31, 23, 59, 59}));
}

// 1900 is divisible by 100 but not by 400, so February has 28 days; 2000 is divisible by 400 and
// gets 29. A month out of range gives 0 days.
TEST(DateTime, DaysInMonthFollowTheGregorianCalendar) {
    EXPECT_EQ(eng::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(eng::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(eng::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(eng::DaysInMonth(2000, 2), 29);
    EXPECT_EQ(eng::DaysInMonth(2025, 4), 30);
    EXPECT_EQ(eng::DaysInMonth(2025, 12), 31);
    EXPECT_EQ(eng::DaysInMonth(2025, 13), 0);
}

// Restores the time zone of the process after a test changed it.
class TimeZone {
public:
    // The old value is copied before setenv replaces it. tzset makes the C library take up the new
    // TZ. The zone belongs to the process, so objects of this type have to end in the reverse
    // order of their making.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            previous_ = old;
        }
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Without a saved value TZ is removed, since an empty TZ would not mean the system's default
    // zone.
    ~TimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST(DateTime, LocalTimeAppliesTheTimeZone) {
    // 2025-03-01 18:04:55 UTC.
    const auto moment = std::chrono::system_clock::from_time_t(1740852295);
    {
        TimeZone utc("UTC0");
        EXPECT_EQ(eng::FormatDateTime(eng::LocalDateTime(moment)), "2025/03/01 18:04:55");
    }
    {
        // In a POSIX zone text the offset is what must be added to local time to get UTC, so -3
        // lies east. The moment plus three hours is 21:04:55 UTC, and three more for the zone give
        // 00:04:55 on the next day.
        TimeZone east("XYZ-3");  // three hours ahead of UTC, across midnight
        EXPECT_EQ(eng::FormatDateTime(eng::LocalDateTime(moment + std::chrono::hours(3))),
                  "2025/03/02 00:04:55");
    }
    // Both guards have ended, so this uses the zone the process started with. The exact time is
    // unknown here, hence a check for validity and a lower bound on the year, which relies on a
    // machine clock that is set.
    DateTime now = eng::LocalNow();
    EXPECT_TRUE(eng::IsValidDateTime(now));
    EXPECT_GE(now.year, 2024);
}

}  // namespace

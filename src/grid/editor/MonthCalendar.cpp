// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/MonthCalendar.h"

#include "core/Clock.h"

#include <ctime>

namespace calendar {

// So 2024 and 2000 are leap years, but 1900 is not.
bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month indexes the table unchecked, so callers must keep it within 0 to 11. Month 1 is
// February.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 1 && IsLeapYear(year) ? 29 : kDays[month];
}

int Weekday(int year, int month, int day) {
    // Days since 1970-01-01 of the proleptic Gregorian calendar (Howard Hinnant's days_from_civil).
    const int m = month + 1;
    // January and February count with the year before, which puts the leap day at the end of the
    // counted year.
    const int y = m <= 2 ? year - 1 : year;
    // Division truncates towards zero, so negative years are shifted first to round down: -1
    // becomes -400 / 400 = -1.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // Days since 1 March: 1 March gives 0 and 1 April (153 + 2) / 5 = 31.
    const int dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const long long days = static_cast<long long>(era) * 146097 + dayOfEra - 719468;
    // 1970-01-01 was a Thursday (3 when Monday is 0).
    return static_cast<int>(((days + 3) % 7 + 7) % 7);
}

namespace {

// The caller must make sure that the range lies within the text. After a failure value holds only
// the digits read so far.
bool ReadDigits(std::u16string_view text, std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return false;
        value = value * 10 + (text[i] - u'0');
    }
    return true;
}

} // namespace

bool ParseDayMonthYear(std::u16string_view text, Date& date) {
    // The length is settled first, because the indexing here and in ReadDigits relies on it.
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return false;
    int day = 0;
    int month = 0;
    int year = 0;
    if (!ReadDigits(text, 0, 2, day) || !ReadDigits(text, 3, 2, month) || !ReadDigits(text, 6, 4, year))
        return false;
    // The month is checked before DaysInMonth uses it as an index. "31.04.2024" fails because
    // April has 30 days.
    if (month < 1 || month > 12 || year < 1 || day < 1 || day > DaysInMonth(year, month - 1))
        return false;
    // Written only on success, so a failed parse leaves the caller's date alone. "29.02.2024"
    // gives {2024, 1, 29}.
    date = {year, month - 1, day};
    return true;
}

Date Today() {
    const auto now = static_cast<std::time_t>(Now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, while tm_mon already runs from 0 like Date's month.
    return {local.tm_year + 1900, local.tm_mon, local.tm_mday};
}

} // namespace calendar

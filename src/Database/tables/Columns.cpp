// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/Columns.h"

#include <array>

namespace {
struct Day {
    int day = 0;
    int month = 0;
    int year = 0;
};

// Day, month and year of a stored date-time "dd.mm.yyyy...", the only characters ParseDate reads; false
// when those are not digits and dots as expected.
bool ReadDay(std::u16string_view value, Day& read) {
    constexpr std::size_t kDayLength = 10;
    if (value.size() < kDayLength || value[2] != u'.' || value[5] != u'.')
        return false;
    int digits[8];
    int n = 0;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (value[i] < u'0' || value[i] > u'9')
            return false;
        digits[n++] = value[i] - u'0';
    }
    read = {digits[0] * 10 + digits[1], digits[2] * 10 + digits[3],
            ((digits[4] * 10 + digits[5]) * 10 + digits[6]) * 10 + digits[7]};
    return true;
}
} // namespace

// ParseDate goes through mktime, which takes a lock and consults the time zone on every call, while a
// journal holds few distinct days: remember the days already read (the time of day is ignored), in a
// table indexed by the day itself, sixteen years deep, since a hashed lookup cost as much as the rest of
// the row.
void ReadColumn(std::int64_t& field, std::u16string_view value) {
    struct Remembered {
        int year = -1;
        std::int64_t seconds = 0;
    };
    constexpr int kYears = 16;
    static std::array<Remembered, kYears * 12 * 31> days;
    Day day;
    if (!ReadDay(value, day) || day.day < 1 || day.day > 31 || day.month < 1 || day.month > 12) {
        field = ParseDate(std::u16string(value));
        return;
    }
    Remembered& slot =
        days[static_cast<std::size_t>(((day.year % kYears) * 12 + day.month - 1) * 31 + day.day - 1)];
    if (slot.year != day.year)
        slot = {day.year, ParseDate(std::u16string(value))};
    field = slot.seconds;
}

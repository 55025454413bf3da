// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Calendar arithmetic of the Gregorian calendar; months are counted 0 (January) to 11.
namespace calendar {

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Weekday of a day, Monday 0 through Sunday 6.
int Weekday(int year, int month, int day);

struct Date {
    int year = 1970;
    int month = 0;
    int day = 1;
};

// Reads "dd.mm.yyyy"; false when the text is not such a date or names a day the month lacks.
bool ParseDayMonthYear(std::u16string_view text, Date& date);
Date Today();

} // namespace calendar

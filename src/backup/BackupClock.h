// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <functional>

// A moment of local time as the calendar shows it. Copies are named and kept by it, so their days and
// months are the user's, and tests give moments directly, whatever the machine's time zone and date.
struct LocalStamp {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalStamp&) const = default;
    bool SameDay(const LocalStamp& other) const {
        return year == other.year && month == other.month && day == other.day;
    }
    bool SameMonth(const LocalStamp& other) const { return year == other.year && month == other.month; }
};

using BackupClock = std::function<LocalStamp()>;

// Now, in the machine's local time.
LocalStamp LocalNow();

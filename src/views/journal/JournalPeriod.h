// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The one period of a family's inspections that the journal window's views show: the inspections table
// and the family's chart read and pick the same one. Until the user picks a period it is this year's up
// to the end of today, taken anew at every read, so a window left open overnight or over New Year
// follows the date.
class CJournalPeriod {
public:
    struct Range {
        std::int64_t start = 0; // the first second of the period
        std::int64_t end = 0;   // its last second
        bool Holds(std::int64_t date) const { return date >= start && date <= end; }
    };

    Range Current() const;
    // From the start day's midnight to the end of the end day.
    void Pick(std::int64_t startDay, std::int64_t endDay);

private:
    Range m_picked;
    bool m_isPicked = false;
};

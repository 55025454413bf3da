// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/JournalPeriod.h"

#include "core/Clock.h"
#include "core/Text.h"

#include <ctime>

namespace {

std::tm LocalTime(std::int64_t instant) {
    const std::time_t time = static_cast<std::time_t>(instant);
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::int64_t StartOfDay(std::int64_t instant) {
    const std::tm local = LocalTime(instant);
    // std::tm counts months from 0 and years from 1900: 5 March 2024 is held as 5, 2, 124 and
    // passed on as 5, 3, 2024.
    return text::LocalMidnight(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

// The last second of the local day of the instant.
std::int64_t EndOfDay(std::int64_t instant) {
    std::tm local = LocalTime(instant);
    // Takes the next midnight less one second, since a day on which the clocks change is not 24
    // hours long. mktime turns a 32nd into the 1st of the next month, and -1 lets it work out
    // summer time for that day.
    local.tm_mday += 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local)) - 1;
}

} // namespace

CJournalPeriod::Range CJournalPeriod::Current() const {
    if (m_isPicked)
        return m_picked;
    // One reading of the clock serves both ends, so they cannot fall in different years.
    const std::int64_t now = Now();
    return {text::LocalMidnight(1, 1, LocalTime(now).tm_year + 1900), EndOfDay(now)};
}

void CJournalPeriod::Pick(std::int64_t startDay, std::int64_t endDay) {
    m_picked = {StartOfDay(startDay), EndOfDay(endDay)};
    m_isPicked = true;
}

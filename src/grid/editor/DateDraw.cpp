// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/DateDraw.h"

#include "grid/editor/ArrowKeys.h"
#include "grid/editor/EditKeys.h"
#include "grid/editor/JumpKeys.h"
#include "grid/editor/MonthCalendar.h"
#include "platform/Messages.h"

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the calendar's state and moves it by day, month, click or today's date. Days and months
// count from 0 inside and from 1 in the value text. The month and year change only through
// ShowMonth, which also derives the first column, limits the selected day and has the owner
// measure again, as the number of week rows may differ. Moves made by keys or mouse first drop any
// half-typed date.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

} // namespace

CDateDraw::CDateDraw(const std::u16string& value) : CDrawControl(value) {
    calendar::Date date;
    if (value.empty())
        date = calendar::Today();
    else if (!calendar::ParseDayMonthYear(value, date))
        date = calendar::Date{};
    // Set before ShowMonth, which limits the day to the month's length.
    m_selectedDay = date.day - 1;
    ShowMonth(date.year, date.month);
    AddKeyHandlers<CArrowLeft, CArrowRight, CArrowUp, CArrowDown, CHomeKey, CPageKey, CBackSpace, CCharKey>();
}

int CDateDraw::DaysInShownMonth() const {
    return calendar::DaysInMonth(m_year, m_month);
}

// Rounds up to whole weeks: a 31-day month starting in column 5 needs (5 + 31 + 6) / 7 = 6 rows.
int CDateDraw::WeekRows() const {
    return (m_firstColumn + DaysInShownMonth() + 6) / 7;
}

void CDateDraw::Measure() {
    m_bottom = m_top + kDaysTop + kCellHeight * WeekRows();
}

platform::Rect CDateDraw::DayCell(int day) const {
    const int cell = m_firstColumn + day;
    return platform::RectOfSize(CalendarLeft() + (cell % 7) * kCellWidth,
                                m_top + kDaysTop + (cell / 7) * kCellHeight, kCellWidth, kCellHeight);
}

std::u16string CDateDraw::GetValue() const {
    char text[48];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", m_selectedDay + 1, m_month + 1, m_year);
    return std::u16string(text, text + 10);
}

void CDateDraw::ShowMonth(int year, int month) {
    m_year = year;
    m_month = month;
    m_firstColumn = calendar::Weekday(year, month, 1);
    m_selectedDay = std::min(m_selectedDay, DaysInShownMonth() - 1);
    RemeasureOwner();
}

bool CDateDraw::StepMonth(int months) {
    // Counts months from year 0, so the year turns by itself: January 1970 less one month is
    // 23639, which is year 1969, month 11.
    const int target = m_year * 12 + m_month + months;
    const int year = target / 12;
    if (year < kFirstYear || year > kLastYear)
        return false;
    ShowMonth(year, target % 12);
    return true;
}

void CDateDraw::StepMonths(int months) {
    ForgetTyped();
    StepMonth(months);
}

void CDateDraw::ShowToday() {
    ForgetTyped();
    const calendar::Date today = calendar::Today();
    m_selectedDay = today.day - 1;
    ShowMonth(today.year, today.month);
}

void CDateDraw::SetActive(bool active) {
    if (!active)
        ForgetTyped();
    CDrawControl::SetActive(active);
}

// Crosses one month per loop pass, using up the days that takes. From the 3rd with d = -5, going
// to the previous month's last day uses 3 days and leaves -2; if that month has 31 days, the
// result is the 29th. At either end of the year range the selection stops on the last reachable
// day.
void CDateDraw::ShiftDays(int d) {
    ForgetTyped();
    while (d < 0 && m_selectedDay < -d) {
        const int old = m_selectedDay;
        if (!StepMonth(-1)) {
            m_selectedDay = 0;
            return;
        }
        m_selectedDay = DaysInShownMonth() - 1;
        d += old + 1;
    }
    while (d > 0 && m_selectedDay + d >= DaysInShownMonth()) {
        // Both values are saved first because StepMonth changes the month shown and may lower
        // m_selectedDay.
        const int old = m_selectedDay;
        const int oldDays = DaysInShownMonth();
        if (!StepMonth(+1)) {
            m_selectedDay = oldDays - 1;
            return;
        }
        m_selectedDay = 0;
        d += old - oldDays;
    }
    m_selectedDay += d;
}

bool CDateDraw::OnMouse(int event, int x, int y, int) {
    if (event != static_cast<int>(platform::WM_LBUTTONDOWN))
        return false;
    ForgetTyped();
    if (y - m_top > kDaysTop) {
        for (int day = 0; day < DaysInShownMonth(); ++day) {
            if (DayCell(day).Contains({x, y}))
                m_selectedDay = day;
        }
    } else if (y - m_top < kBandHeight) {
        OnBandClick(x);
    }
    return true;
}

// The arrow zones start 0, 87, 107 and 155 pixels from the calendar's left edge: month back, month
// on, year back, year on. Month arrows stay within the year. PaintBand draws its arrows at the
// same places.
void CDateDraw::OnBandClick(int x) {
    const int left = CalendarLeft();
    const int middle = left + 87;
    const int right = left + kCalendarWidth;
    const auto inZone = [x](int zoneLeft) { return x >= zoneLeft && x < zoneLeft + kArrowZone; };
    if (inZone(left) && m_month > 0)
        ShowMonth(m_year, m_month - 1);
    else if (inZone(middle) && m_month < 11)
        ShowMonth(m_year, m_month + 1);
    else if (inZone(middle + kArrowZone) && m_year > kFirstYear)
        ShowMonth(m_year - 1, m_month);
    else if (inZone(right - kArrowZone) && m_year < kLastYear)
        ShowMonth(m_year + 1, m_month);
}

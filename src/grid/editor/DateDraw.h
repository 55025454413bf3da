// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/DrawControl.h"
#include "platform/Geometry.h"

// Month calendar drawn in place: a band with the month, the year and four arrows, a row of weekday
// names and one cell per day; the selected day is highlighted. Its value is "dd.mm.yyyy". A date can
// also be typed: day, month and year with separators between them (".", ",", "/" or "-"; two digits
// of a day or a month go on to the next part by themselves). The band shows what is typed, and the
// calendar follows as soon as the typed parts name a day: a day alone in the month shown, a day and a
// month in the year shown, or all three.
class CDateDraw : public CDrawControl {
public:
    static constexpr int kCalendarWidth = 175;
    static constexpr int kBandHeight = 25;
    static constexpr int kDaysTop = 41; // the day cells start this far below the control's top
    static constexpr int kCellWidth = 25;
    static constexpr int kCellHeight = 20;
    static constexpr int kArrowZone = 20;

    // An empty value shows today; a text that is not such a date shows 1 January 1970.
    explicit CDateDraw(const std::u16string& value);

    void Measure() override;
    void PaintFocused(DrawDevice& device) override;
    void PaintPlain(DrawDevice& device) override;
    bool OnMouse(int event, int x, int y, int extra) override;
    std::u16string GetValue() const override;
    // Losing the focus forgets what was typed.
    void SetActive(bool active) override;

    // Moves the selection by d days, turning months and years as needed.
    void ShiftDays(int d);
    // Shows the month that many months away, keeping the day where the month has it (else its last).
    void StepMonths(int months);
    void ShowToday();
    // Takes a typed digit or separator; false when it cannot go into a date where it is typed.
    bool TypeChar(char16_t c);
    // Takes back the last typed character; false when nothing is typed.
    bool EraseTyped();
    // What is typed so far (separators shown as "."), and whether it names a day of the calendar.
    const std::u16string& Typed() const { return m_typed; }
    bool TypedIsDate() const { return m_typedIsDate; }

    int Month() const { return m_month; }
    int Year() const { return m_year; }
    int SelectedDay() const { return m_selectedDay; }
    int FirstColumn() const { return m_firstColumn; }
    int DaysInShownMonth() const;
    int WeekRows() const;
    int CalendarLeft() const { return (m_left + m_right) / 2 - 87; }
    platform::Rect DayCell(int day) const;

private:
    // Shows another month; the selected day index is kept within the month's days.
    void ShowMonth(int year, int month);
    bool StepMonth(int months);
    // Shows the day the typed parts name, when they name one.
    void FollowTyped();
    void ForgetTyped();
    void OnBandClick(int x);
    void PaintBand(DrawDevice& device);
    void PaintWeekdays(DrawDevice& device);
    void PaintDays(DrawDevice& device);

    int m_month = 0;
    int m_year = 1970;
    int m_selectedDay = 0;
    int m_firstColumn = 0;
    std::u16string m_typed;
    bool m_typedIsDate = false;
};

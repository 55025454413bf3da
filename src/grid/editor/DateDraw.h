#pragma once

#include "grid/editor/DrawControl.h"
#include "platform/Geometry.h"

// Month calendar drawn in place: a band with the month, the year and four arrows, a row of weekday
// names and one cell per day; the selected day is highlighted. Its value is "dd.mm.yyyy".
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

    // Moves the selection by d days, turning months and years as needed.
    void ShiftDays(int d);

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
    bool StepMonth(int direction);
    void OnBandClick(int x);
    void PaintBand(DrawDevice& device);
    void PaintWeekdays(DrawDevice& device);
    void PaintDays(DrawDevice& device);

    int m_month = 0;
    int m_year = 1970;
    int m_selectedDay = 0;
    int m_firstColumn = 0;
};

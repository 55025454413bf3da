// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/DateDraw.h"

#include "EditorTestSupport.h"
#include "core/Text.h"
#include "grid/editor/MonthCalendar.h"
#include "platform/Messages.h"

#include <ctime>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// One row of the arrow key table: the date shown before, the key pressed and the date expected
// after it.
struct ShiftCase {
    std::u16string from;
    int key;
    std::u16string to;
};

// The centre of a 20-pixel arrow zone of the band, counted from the calendar's left edge.
Point BandPoint(const CDateDraw& date, int zoneLeft) {
    // CalendarLeft depends on the control's place and width, so call MoveTo and SetWidth first. At
    // width 300 the calendar starts at x 63, and zone 87 gives 63 + 87 + 10 = 160.
    return {date.CalendarLeft() + zoneLeft + 10, date.Top() + 12};
}

} // namespace

TEST(DateDraw, ArrowKeysShiftTheDayAcrossMonthsAndYears) {
    // Left and right move one day, up and down seven. Up from 03.03.2024 goes back to the last day
    // of February and four more, 29 - 4 = 25; in 2023 it is 28 - 4 = 24. 2000 is a leap year,
    // while 1900 and 2100 are not.
    const ShiftCase cases[] = {
        {u"31.01.2024", VK_RIGHT, u"01.02.2024"},
        {u"01.02.2024", VK_LEFT, u"31.01.2024"},
        {u"03.03.2024", VK_UP, u"25.02.2024"},
        {u"03.03.2023", VK_UP, u"24.02.2023"},
        {u"03.03.2000", VK_UP, u"25.02.2000"},
        {u"03.03.1900", VK_UP, u"24.02.1900"}, // 1900 had no 29 February
        {u"03.03.2100", VK_UP, u"24.02.2100"},
        {u"31.12.2023", VK_RIGHT, u"01.01.2024"},
        {u"01.01.2024", VK_LEFT, u"31.12.2023"},
        {u"05.01.2024", VK_UP, u"29.12.2023"},
        {u"28.12.2023", VK_DOWN, u"04.01.2024"},
        {u"22.02.2024", VK_DOWN, u"29.02.2024"},
        {u"23.02.2023", VK_DOWN, u"02.03.2023"},
        {u"15.05.2024", VK_DOWN, u"22.05.2024"},
    };
    for (const ShiftCase& c : cases) {
        CDateDraw date(c.from);
        EXPECT_TRUE(Press(date, c.key));
        EXPECT_EQ(date.GetValue(), c.to) << text::ToUtf8(c.from);
    }
}

TEST(DateDraw, ReadsItsValueAndFallsBackForTextThatIsNoDate) {
    EXPECT_EQ(CDateDraw(u"07.11.2025").GetValue(), u"07.11.2025");
    EXPECT_EQ(CDateDraw(u"beehive").GetValue(), u"01.01.1970");
    // A well-formed date with an impossible day is not moved to the nearest real one; the whole
    // value falls back.
    EXPECT_EQ(CDateDraw(u"31.02.2024").GetValue(), u"01.01.1970");
    EXPECT_EQ(CDateDraw(u"29.02.1900").GetValue(), u"01.01.1970");
    const calendar::Date today = calendar::Today();
    CDateDraw now(u"");
    EXPECT_EQ(now.Year(), today.year);
    EXPECT_EQ(now.Month(), today.month);
    // Empty text means today rather than the fallback. SelectedDay counts from 0, hence the 1
    // taken off.
    EXPECT_EQ(now.SelectedDay(), today.day - 1);
}

TEST(DateDraw, LaysTheMonthOutInWeekRowsFromMonday) {
    struct MonthCase {
        std::u16string date;
        int firstColumn;
        int weekRows;
    };
    // The rows needed are the first column plus the days of the month, divided by seven and
    // rounded up: March 2026 has 6 + 31 = 37 cells, so six rows, and September has 1 + 30 = 31, so
    // five.
    const MonthCase months[] = {
        {u"10.01.2024", 0, 5}, // a Monday the 1st, 31 days
        {u"10.02.2021", 0, 4}, // 28 days from a Monday: exactly four weeks
        {u"10.03.2026", 6, 6}, // a Sunday the 1st
        {u"10.09.2026", 1, 5},
    };
    for (const MonthCase& m : months) {
        CDateDraw date(m.date);
        date.MoveTo(0, 100);
        date.SetWidth(300);
        EXPECT_EQ(date.FirstColumn(), m.firstColumn) << text::ToUtf8(m.date);
        EXPECT_EQ(date.GetHeight(), CDateDraw::kDaysTop + CDateDraw::kCellHeight * m.weekRows)
            << text::ToUtf8(m.date);
    }
    CDateDraw date(u"01.03.2026");
    date.MoveTo(0, 100);
    date.SetWidth(300);
    EXPECT_EQ(date.CalendarLeft(), 150 - 87);
    // Day indexes start at 0. The 1st is a Sunday and sits in column 6, so the 2nd wraps to column
    // 0 one row of 20 pixels lower.
    EXPECT_EQ(date.DayCell(0), RectOfSize(63 + 6 * 25, 141, 25, 20));
    EXPECT_EQ(date.DayCell(1), RectOfSize(63, 161, 25, 20));
}

TEST(DateDraw, MouseSelectsDaysAndStepsMonthsAndYears) {
    CDateDraw date(u"31.01.2024");
    date.MoveTo(0, 0);
    date.SetWidth(300);
    // Previous month in January does nothing; previous year keeps the month.
    date.OnMouse(WM_LBUTTONDOWN, BandPoint(date, 0).x, BandPoint(date, 0).y, 0);
    EXPECT_EQ(date.GetValue(), u"31.01.2024");
    // The zone at 107 steps a year back, the one at 155 a year forward and the one at 87 a month
    // forward.
    date.OnMouse(WM_LBUTTONDOWN, BandPoint(date, 107).x, BandPoint(date, 107).y, 0);
    EXPECT_EQ(date.GetValue(), u"31.01.2023");
    date.OnMouse(WM_LBUTTONDOWN, BandPoint(date, 155).x, BandPoint(date, 155).y, 0);
    EXPECT_EQ(date.GetValue(), u"31.01.2024");
    // Next month from the 31st: February has no such day, so its last day is selected.
    date.OnMouse(WM_LBUTTONDOWN, BandPoint(date, 87).x, BandPoint(date, 87).y, 0);
    EXPECT_EQ(date.GetValue(), u"29.02.2024");
    // Index 9 is the tenth day. The cell is fetched after the month steps, since its place depends
    // on the month shown.
    const Rect tenth = date.DayCell(9);
    EXPECT_TRUE(date.OnMouse(WM_LBUTTONDOWN, tenth.left + 3, tenth.top + 3, 0));
    EXPECT_EQ(date.GetValue(), u"10.02.2024");
    EXPECT_FALSE(date.OnMouse(WM_LBUTTONUP, tenth.left + 3, tenth.top + 3, 0));
}

TEST(DateDraw, DecemberStepsNoFurtherWithTheMonthArrow) {
    CDateDraw date(u"15.12.2024");
    date.MoveTo(0, 0);
    date.SetWidth(300);
    // The month arrow stops at the year's end, unlike the right arrow key, which carries
    // 31.12.2023 over into January.
    date.OnMouse(WM_LBUTTONDOWN, BandPoint(date, 87).x, BandPoint(date, 87).y, 0);
    EXPECT_EQ(date.GetValue(), u"15.12.2024");
}

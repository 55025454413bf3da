// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"
#include "grid/editor/DateDraw.h"
#include "language/LanguageManager.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

namespace {

// Paints the calendar from top to bottom: the band, the weekday names, then the day cells. Focused
// painting first fills the whole control with the window colour and then does the same as plain
// painting. Nothing here changes the date; the month, selected day and typed text are only read.
// Positions come from CalendarLeft, DayCell and the header's sizes, which the click handling
// shares, so a size changed in one place must suit both.
const platform::Color kBand = platform::Rgb(221, 165, 54);
const platform::Color kBlack = platform::Rgb(0, 0, 0);
const platform::Color kHighlight = platform::Rgb(0, 0, 255);
const platform::Color kWhite = platform::Rgb(255, 255, 255);
const platform::Color kNotADate = platform::Rgb(190, 0, 0);
// Added to the band height of 25 this gives 41, the header's kDaysTop; if they differ, the names
// and the day cells overlap or leave a gap.
constexpr int kWeekdayRowHeight = 16;
// Month names are twelve consecutive texts, 23 to 34, picked by the zero-based month.
constexpr int kFirstMonthText = 23;
// Weekday names are texts 16 to 22, in the order of the calendar's columns.
constexpr int kFirstWeekdayText = 16;
constexpr unsigned kCentredLine =
    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE | platform::DT_NOPREFIX;

// A small filled triangle 5 pixels deep and 10 high in the middle of a 20-pixel arrow zone.
void PaintArrow(DrawDevice& device, int zoneLeft, int middleY, bool pointsLeft) {
    // The tip lies on the side the arrow points to: 7 pixels into the zone for left, 12 for right,
    // with the base at the other offset.
    const int tip = pointsLeft ? zoneLeft + 7 : zoneLeft + 12;
    const int base = pointsLeft ? zoneLeft + 12 : zoneLeft + 7;
    device.SetPen({kBlack});
    device.SetBrush({kBlack});
    device.Polygon({{tip, middleY}, {base, middleY - 5}, {base, middleY + 5}});
}

} // namespace

void CDateDraw::PaintFocused(DrawDevice& device) {
    device.FillRect({m_left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_WINDOW));
    PaintPlain(device);
}

void CDateDraw::PaintPlain(DrawDevice& device) {
    PaintBand(device);
    PaintWeekdays(device);
    PaintDays(device);
}

void CDateDraw::PaintBand(DrawDevice& device) {
    const int left = CalendarLeft();
    const int middle = left + 87;
    const int right = left + kCalendarWidth;
    const int bandBottom = m_top + kBandHeight;
    device.FillRect({left, m_top, right, bandBottom}, kBand);
    device.SetFont(platform::Font(u"MS Sans Serif", 16, platform::FW_BOLD));
    device.SetTextColor(kBlack);
    device.SetBackTransparent(true);
    if (!m_typed.empty()) {
        // What is being typed stands in for the month, the year and their arrows, red while it names
        // no day.
        device.SetTextColor(m_typedIsDate ? kBlack : kNotADate);
        device.DrawText(m_typed + u"_", platform::Rect{left, m_top, right, bandBottom}, kCentredLine);
        return;
    }
    // The month's area spans both of its arrow zones, 107 pixels in all, and the year gets the
    // other 68, so each text is centred between its own arrows.
    device.DrawText(GetText(kFirstMonthText + m_month),
                    platform::Rect{left, m_top, middle + kArrowZone, bandBottom}, kCentredLine);
    device.DrawText(text::FromInt(m_year), platform::Rect{middle + kArrowZone, m_top, right, bandBottom},
                    kCentredLine);
    const int arrowY = m_top + kBandHeight / 2;
    // No arrow is drawn in January or December where OnBandClick would ignore the click.
    if (m_month > 0)
        PaintArrow(device, left, arrowY, true);
    if (m_month < 11)
        PaintArrow(device, middle, arrowY, false);
    PaintArrow(device, middle + kArrowZone, arrowY, true);
    PaintArrow(device, right - kArrowZone, arrowY, false);
}

void CDateDraw::PaintWeekdays(DrawDevice& device) {
    const int left = CalendarLeft();
    const int top = m_top + kBandHeight;
    device.FillRect({left, top, left + kCalendarWidth, top + kWeekdayRowHeight},
                    platform::GetSysColor(platform::COLOR_WINDOW));
    device.SetFont(platform::Font(u"MS Sans Serif", 14));
    device.SetTextColor(kBlack);
    device.SetBackTransparent(true);
    for (int day = 0; day < 7; ++day) {
        const platform::Rect name =
            platform::RectOfSize(left + day * kCellWidth, top, kCellWidth, kWeekdayRowHeight);
        device.DrawText(GetText(kFirstWeekdayText + day), name, kCentredLine);
    }
}

void CDateDraw::PaintDays(DrawDevice& device) {
    device.SetFont(platform::Font());
    device.SetBackTransparent(true);
    device.SetPen({kBlack});
    device.SetBrush({kWhite, true});
    // The empty cells before the 1st share one frame: 75 pixels wide when the month starts in
    // column 3.
    if (m_firstColumn > 0)
        device.Rectangle(
            platform::RectOfSize(CalendarLeft(), m_top + kDaysTop, kCellWidth * m_firstColumn, kCellHeight));
    for (int day = 0; day < DaysInShownMonth(); ++day) {
        const platform::Rect cell = DayCell(day);
        const bool selected = day == m_selectedDay;
        // Chosen again for each cell, as the selected day needs another fill than its neighbours.
        // The number is drawn after the rectangle so that the fill cannot cover it.
        device.SetBrush({kHighlight, !selected});
        device.Rectangle(cell);
        device.SetTextColor(selected ? kWhite : kBlack);
        device.DrawText(text::FromInt(day + 1), cell, kCentredLine);
    }
}

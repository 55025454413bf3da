// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ChartFrame.h"

#include "core/Text.h"

#include <algorithm>

// Draws the frame around a chart's data and picks a round scale for its values. PaintChartFrame
// works from the top down and returns the space left, in which the caller places its own parts.
// ScaleOf turns the extremes of the data into axis bounds and a step, which RoundStep chooses.
// Nothing is remembered between calls apart from the settings left on the canvas.
ChartFonts TableChartFonts() {
    return {platform::Font(u"Arial", 16, platform::FW_BOLD), platform::Font(u"Arial", 15)};
}

std::u16string ChartValue(std::int64_t value, const std::u16string& unit) {
    return unit.empty() ? text::FromInt(value) : text::FromInt(value) + u" " + unit;
}

platform::Rect PaintChartFrame(platform::Canvas& canvas, const platform::Rect& rect,
                               const std::u16string& title, const std::u16string& note,
                               const ChartFonts& fonts) {
    canvas.FillRect(rect, platform::Rgb(255, 255, 255));
    canvas.SetBackTransparent(true);
    canvas.SetTextColor(kChartText);
    platform::Rect area{rect.left + kChartMargin, rect.top + kChartMargin, rect.right - kChartMargin,
                        rect.bottom - kChartMargin};
    canvas.SetFont(fonts.title);
    platform::Rect titleRect = area;
    // DrawText returns the height of the wrapped text, so a title of several lines pushes
    // everything below it down.
    area.top += canvas.DrawText(title, titleRect,
                                platform::DT_LEFT | platform::DT_WORDBREAK | platform::DT_NOPREFIX) +
                4;
    if (!note.empty()) {
        canvas.SetFont(fonts.text);
        platform::Rect noteRect = area;
        area.top += canvas.DrawText(note, noteRect,
                                    platform::DT_LEFT | platform::DT_WORDBREAK | platform::DT_NOPREFIX) +
                    4;
    }
    return area;
}

namespace {

// 1, 2, 5, 10, 20, 50, ...: the least such step whose multiples cover the span in the steps given.
std::int64_t RoundStep(std::int64_t span, int steps) {
    // Span 37 in 4 steps tries 1, 2 and 5, which reach at most 20, and returns 10, which reaches
    // 40. The loop ends only for a positive number of steps, which ScaleOf ensures.
    for (std::int64_t decade = 1;; decade *= 10)
        for (std::int64_t factor : {1, 2, 5})
            if (decade * factor * steps >= span)
                return decade * factor;
}

} // namespace

ValueScale ScaleOf(std::int64_t least, std::int64_t most, int steps) {
    steps = std::max(1, steps);
    const std::int64_t low = std::min<std::int64_t>(0, least);
    const std::int64_t step = RoundStep(std::max<std::int64_t>(1, most - low), steps);
    // Both ends are rounded outward to multiples of the step. For -7 to 12 in 4 steps the step is
    // 5, the low end -10 and the high end 15, which makes five steps, one more than asked for.
    const std::int64_t from = low >= 0 ? 0 : -((-low + step - 1) / step) * step;
    const std::int64_t to = from + ((most - from + step - 1) / step) * step;
    // When all values are 0 the high end still lies one step up, so high exceeds low and the range
    // can be divided by.
    return {from, std::max(to, from + step), step};
}

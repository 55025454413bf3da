// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "views/charts/ChartPaint.h"

#include <cstdint>
#include <string>
#include <vector>

// What the line and bar charts share: the frame of a chart (background, title, note and legend) and the
// scale of its values.

constexpr int kChartMargin = 10;
inline const platform::Color kChartText = platform::Rgb(0, 0, 0);
inline const platform::Color kChartGrid = platform::Rgb(217, 217, 217);

// The value shown on a chart, with its unit when it has one.
std::u16string ChartValue(std::int64_t value, const std::u16string& unit);

// Paints the background, the title and the note, and returns the rectangle left below them.
platform::Rect PaintChartFrame(platform::Canvas& canvas, const platform::Rect& rect,
                               const std::u16string& title, const std::u16string& note,
                               const ChartFonts& fonts);
// Paints one legend entry per name along the top of the rectangle, sampled by `sample` (its look, a
// rectangle of kLegendSample x text height), wrapping; returns the rectangle left below.
constexpr int kLegendSample = 28;
template <class Sample>
platform::Rect PaintLegend(platform::Canvas& canvas, const platform::Rect& rect,
                           const std::vector<std::u16string>& names, const ChartFonts& fonts, Sample sample) {
    canvas.SetFont(fonts.text);
    const int lineHeight = fonts.text.Height() + 4;
    int x = rect.left;
    int y = rect.top;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int width = kLegendSample + 6 + fonts.text.Measure(names[i]).width + 18;
        if (x > rect.left && x + width > rect.right) {
            x = rect.left;
            y += lineHeight;
        }
        sample(i, platform::RectOfSize(x, y + 2, kLegendSample, fonts.text.Height()));
        canvas.SetTextColor(kChartText);
        canvas.TextOut(x + kLegendSample + 6, y + 2, names[i]);
        x += width;
    }
    return {rect.left, names.empty() ? rect.top : y + lineHeight + 4, rect.right, rect.bottom};
}

// The scale of values from 0 (or the least negative value) to a round step above the largest.
struct ValueScale {
    std::int64_t low = 0;
    std::int64_t high = 1;
    std::int64_t step = 1;
};
ValueScale ScaleOf(std::int64_t least, std::int64_t most, int steps);

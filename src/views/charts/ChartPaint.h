// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Canvas.h"
#include "views/charts/ChartModel.h"

#include <vector>

// The painting of the charts on a Canvas into a given rectangle, the same for the screen, a picture
// file and a printed page. The fonts are the tables' (the title in the tables' bold face).
struct ChartFonts {
    platform::Font title;
    platform::Font text;
};
ChartFonts TableChartFonts();

// Each paints a white rectangle with the chart and appends to `hits`, when given, what lies where.
void PaintLineChart(platform::Canvas& canvas, const platform::Rect& rect, const LineChart& chart,
                    const ChartFonts& fonts, std::vector<ChartHit>* hits);
// The rows from firstRow on, as many as fit.
void PaintBarChart(platform::Canvas& canvas, const platform::Rect& rect, const BarChart& chart,
                   const ChartFonts& fonts, int firstRow, std::vector<ChartHit>* hits);
// How many rows of the chart a rectangle shows, and how tall a rectangle must be for some rows.
int BarRowsThatFit(const platform::Rect& rect, const BarChart& chart, const ChartFonts& fonts);
int BarChartHeight(const BarChart& chart, const ChartFonts& fonts, int rows);

// The tip of a hovered spot: a framed note beside the pointer, kept inside the bounds.
void PaintChartTip(platform::Canvas& canvas, const platform::Rect& bounds, platform::Point pointer,
                   const std::u16string& tip, const ChartFonts& fonts);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Date.h"
#include "core/Text.h"
#include "views/charts/ChartFrame.h"
#include "views/charts/ChartPalette.h"

#include <algorithm>

namespace {

using platform::Canvas;
using platform::Rect;

// Besides the size of the dots, this sets the hover areas, the margin of the clip and the point at
// which a line counts as dense.
constexpr int kMarkerRadius = 4;

// Where dates and values land in the plot rectangle.
struct Plot {
    Rect area;
    std::int64_t firstDate = 0;
    std::int64_t lastDate = 0;
    ValueScale scale;

    int X(std::int64_t date) const {
        // With a single date, or several equal ones, the range is zero and cannot be divided by;
        // the dots then stand in the middle.
        if (lastDate == firstDate)
            return (area.left + area.right) / 2;
        // The product is formed in 64 bits before dividing: a year of seconds times 600 pixels is
        // far beyond an int. The first date lands on the left edge and the last on the last pixel
        // column inside the area.
        return area.left + static_cast<int>((date - firstDate) * (area.Width() - 1) / (lastDate - firstDate));
    }
    int Y(std::int64_t value) const {
        // Pixels count downward, so the offset is taken from the bottom row. On a scale of 0 to 50
        // with a height of 201, the value 20 lies 20 * 200 / 50 = 80 pixels above it.
        return area.bottom - 1 -
               static_cast<int>((value - scale.low) * (area.Height() - 1) / (scale.high - scale.low));
    }
};

// Horizontal grid lines with their values at the left.
void PaintValueAxis(Canvas& canvas, const Plot& plot, const ChartFonts& fonts) {
    canvas.SetFont(fonts.text);
    canvas.SetTextColor(kChartText);
    // ScaleOf makes both ends multiples of the step, so the last line falls exactly on the high
    // end.
    for (std::int64_t value = plot.scale.low; value <= plot.scale.high; value += plot.scale.step) {
        const int y = plot.Y(value);
        canvas.SetPen({kChartGrid, 1});
        canvas.Line(plot.area.left, y, plot.area.right, y);
        const std::u16string label = text::FromInt(value);
        const platform::Size size = fonts.text.Measure(label);
        canvas.TextOut(plot.area.left - size.width - 6, y - size.height / 2, label);
    }
}

// The dates under the plot: every date when they all fit, else evenly spaced days.
void PaintDateAxis(Canvas& canvas, const Plot& plot, const std::vector<std::int64_t>& dates,
                   const ChartFonts& fonts) {
    const int labelWidth = fonts.text.Measure(u"00.00.0000").width + 16;
    const int fit = std::max(1, plot.area.Width() / labelWidth);
    std::vector<std::int64_t> shown;
    std::vector<std::int64_t> distinct = dates;
    // Unique drops only neighbouring duplicates, which suffices because the dates ascend.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (static_cast<int>(distinct.size()) <= fit) {
        shown = distinct;
    } else {
        // The instants run from the first date to the last, both included: a fit of 5 places them
        // at 0, 1/4, 1/2, 3/4 and 1 of the range. A fit of 1 shows the first date only, and the
        // inner max keeps its divisor from being 0.
        for (int i = 0; i < fit; ++i)
            shown.push_back(plot.firstDate + (plot.lastDate - plot.firstDate) * i / std::max(1, fit - 1));
    }
    canvas.SetPen({kChartText, 1});
    canvas.Line(plot.area.left, plot.area.bottom, plot.area.right, plot.area.bottom);
    canvas.SetFont(fonts.text);
    // Starting a label's width left of the plot keeps the overlap test below from dropping the
    // first label.
    int lastRight = plot.area.left - labelWidth;
    for (std::int64_t date : shown) {
        const int x = plot.X(date);
        const std::u16string label = FormatDate(date);
        const int width = fonts.text.Measure(label).width;
        // A label is centred under its tick but may stick out at most 20 pixels at either side;
        // PaintLineChart keeps that much free at the right.
        const int left = std::clamp(x - width / 2, plot.area.left - 20, plot.area.right + 20 - width);
        canvas.SetPen({kChartText, 1});
        canvas.Line(x, plot.area.bottom, x, plot.area.bottom + 4);
        // The tick is already drawn, so a date whose label would crowd the one before keeps its
        // mark and loses only the text.
        if (left < lastRight + 8)
            continue;
        canvas.TextOut(left, plot.area.bottom + 6, label);
        lastRight = left + width;
    }
}

void PaintSeries(Canvas& canvas, const Plot& plot, const LineChart& chart, std::size_t index,
                 std::vector<ChartHit>* hits) {
    const LineChart::Series& series = chart.series[index];
    const SeriesLook look = LookOfSeries(index);
    std::vector<platform::Point> points;
    points.reserve(chart.dates.size());
    // Stops at the shorter of dates and values, so the index of a point is valid in both when the
    // tips are made below.
    for (std::size_t i = 0; i < chart.dates.size() && i < series.values.size(); ++i)
        points.push_back({plot.X(chart.dates[i]), plot.Y(series.values[i])});
    // Where the dots lie closer than a dot's width the line is a thin solid one: dashes no longer show
    // there, the dots' shapes tell the lines apart, and wide dashed strokes would cost a long season
    // its drawing time.
    const bool dense = static_cast<int>(points.size()) * kMarkerRadius * 2 > plot.area.Width();
    // In a plot 600 pixels wide, 75 points make 75 * 8 = 600 and keep the dashed line; the 76th
    // turns it thin and solid.
    canvas.SetPen(dense ? platform::Pen{look.color, 1} : platform::Pen{look.color, 2, look.dash});
    canvas.Polyline(points);
    // The dots come after the line so that they lie on top of it.
    for (std::size_t i = 0; i < points.size(); ++i) {
        DrawMarker(canvas, look.marker, points[i], kMarkerRadius, look.color);
        // The hover area reaches a pixel beyond the radius, 11 by 11 pixels for radius 4, which
        // takes in the tips of triangles and diamonds.
        if (hits)
            hits->push_back(
                {{points[i].x - kMarkerRadius - 1, points[i].y - kMarkerRadius - 1,
                  points[i].x + kMarkerRadius + 2, points[i].y + kMarkerRadius + 2},
                 FormatDate(chart.dates[i]) + u"\n" + series.name + u": " + text::FromInt(series.values[i])});
    }
}

} // namespace

// Each stage takes its space from the rectangle the one before left: frame, legend, then the plot
// with its axes. The scale has to be known before the plot area, because the width of its labels
// sets the left edge.
void PaintLineChart(Canvas& canvas, const Rect& rect, const LineChart& chart, const ChartFonts& fonts,
                    std::vector<ChartHit>* hits) {
    Rect area = PaintChartFrame(canvas, rect, chart.title, {}, fonts);
    std::vector<std::u16string> names;
    for (const LineChart::Series& series : chart.series)
        names.push_back(series.name);
    area = PaintLegend(canvas, area, names, fonts, [&](std::size_t index, const Rect& sample) {
        const SeriesLook look = LookOfSeries(index);
        const int y = (sample.top + sample.bottom) / 2;
        canvas.SetPen({look.color, 2, look.dash});
        canvas.Line(sample.left, y, sample.right, y);
        DrawMarker(canvas, look.marker, {(sample.left + sample.right) / 2, y}, kMarkerRadius, look.color);
    });
    // This has to come before front() and back() are read below. Title and legend are already
    // painted and stay visible above the message.
    if (chart.dates.empty()) {
        canvas.SetFont(fonts.text);
        canvas.SetTextColor(kChartText);
        canvas.DrawText(chart.emptyText, area,
                        platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
        return;
    }
    // Starting both extremes at 0 keeps the zero line on the scale, even when all values lie far
    // above it.
    std::int64_t least = 0;
    std::int64_t most = 0;
    for (const LineChart::Series& series : chart.series)
        for (std::int64_t value : series.values) {
            least = std::min(least, value);
            most = std::max(most, value);
        }
    Plot plot;
    plot.firstDate = chart.dates.front();
    plot.lastDate = chart.dates.back();
    const int textHeight = fonts.text.Height();
    // Allows one step per three text heights: an area 315 high with text of 15 gives 300 / 45 = 6
    // steps.
    plot.scale = ScaleOf(least, most, std::max(1, (area.Height() - textHeight) / (textHeight * 3)));
    const int valueWidth = std::max(fonts.text.Measure(text::FromInt(plot.scale.low)).width,
                                    fonts.text.Measure(text::FromInt(plot.scale.high)).width);
    // The margins hold the labels: the value column at the left, half a line above for the topmost
    // value, and below the plot the ticks and one line of dates.
    plot.area = {area.left + valueWidth + 10, area.top + textHeight / 2, area.right - 20,
                 area.bottom - textHeight - 8};
    // In too small a rectangle the chart ends with its title and legend, and no hits are added.
    if (plot.area.Width() < 20 || plot.area.Height() < 20)
        return;
    PaintValueAxis(canvas, plot, fonts);
    PaintDateAxis(canvas, plot, chart.dates, fonts);
    // The clip is set only after the axes, whose labels lie outside it. It is wider than the plot
    // so that the dots of the first and last date are not cut.
    canvas.SetClip(
        {plot.area.left - kMarkerRadius - 2, rect.top, plot.area.right + kMarkerRadius + 2, rect.bottom});
    for (std::size_t index = 0; index < chart.series.size(); ++index)
        PaintSeries(canvas, plot, chart, index, hits);
    canvas.ResetClip();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"
#include "views/charts/ChartFrame.h"
#include "views/charts/ChartPalette.h"

#include <algorithm>

namespace {

using platform::Canvas;
using platform::Rect;

// Paints horizontal bar charts, a group of bars for each row, and the tip shown at the pointer.
// RowsArea decides where the rows go for painting and measuring alike, and RowHeight is shared
// too, so the number of rows reported to fit agrees with the number painted. PaintBarChart scales
// the values to pixels and, if asked, records a rectangle and a text for each bar.
constexpr int kRowGap = 6;

// Each bar as tall as its value's text beside it.
int BarHeight(const BarChart& chart, const ChartFonts& fonts) {
    // PaintBarChart leaves one pixel free above and below each bar. With text 13 high, a bar takes
    // 16 in a single series and 14 among several.
    return fonts.text.Height() + (chart.seriesNames.size() > 1 ? 1 : 3);
}

int RowHeight(const BarChart& chart, const ChartFonts& fonts) {
    // A chart without series names still counts one bar. Three series with bars of 14 give 3 * 14
    // + 6 = 48.
    const int bars = static_cast<int>(std::max<std::size_t>(1, chart.seriesNames.size()));
    return bars * BarHeight(chart, fonts) + kRowGap;
}

// The legend of the series, or nothing for a single one.
std::vector<std::u16string> LegendNames(const BarChart& chart) {
    return chart.seriesNames.size() > 1 ? chart.seriesNames : std::vector<std::u16string>{};
}

void FillBar(Canvas& canvas, const Rect& bar, const SeriesLook& look) {
    canvas.SetPen({look.color, 1});
    // A light series keeps its colour in the outline only.
    canvas.SetBrush({look.lightFill ? platform::Rgb(235, 235, 235) : look.color});
    canvas.Rectangle(bar);
}

// Where the rows go below the frame and the legend.
Rect RowsArea(Canvas* canvas, const Rect& rect, const BarChart& chart, const ChartFonts& fonts) {
    // With a canvas the frame and legend are painted; with null they are only measured, by a
    // second call that paints on a scratch canvas and therefore goes no deeper.
    if (canvas) {
        const Rect area = PaintChartFrame(*canvas, rect, chart.title, chart.note, fonts);
        return PaintLegend(
            *canvas, area, LegendNames(chart), fonts,
            [&](std::size_t index, const Rect& sample) { FillBar(*canvas, sample, LookOfSeries(index)); });
    }
    // Measured as painted, on a canvas of our own one pixel high: what falls outside it costs nothing.
    platform::Bitmap scratch(std::max(1, rect.Width()), 1);
    Canvas measure(scratch);
    // Measured from the origin and moved back afterwards: for a rect whose top is 50, rows that
    // start at 30 here start at 80 in the result.
    const Rect shifted{0, 0, rect.Width(), rect.Height()};
    Rect area = RowsArea(&measure, shifted, chart, fonts);
    area.left += rect.left;
    area.right += rect.left;
    area.top += rect.top;
    area.bottom += rect.top;
    return area;
}

} // namespace

int BarRowsThatFit(const Rect& rect, const BarChart& chart, const ChartFonts& fonts) {
    const Rect area = RowsArea(nullptr, rect, chart, fonts);
    // Only whole rows count: a height of 200 with rows of 48 gives 4. Where the frame and legend
    // leave no room, the result is 0.
    return std::max(0, area.Height() / RowHeight(chart, fonts));
}

int BarChartHeight(const BarChart& chart, const ChartFonts& fonts, int rows) {
    // Tall enough that the height does not limit the frame and legend. As the rect starts at 0,
    // area.top is the height they take; if that is 40, three rows of 48 give 184 plus the margin.
    constexpr int kProbe = 100000;
    const Rect area = RowsArea(nullptr, {0, 0, 1000, kProbe}, chart, fonts);
    return area.top + rows * RowHeight(chart, fonts) + kChartMargin;
}

void PaintBarChart(Canvas& canvas, const Rect& rect, const BarChart& chart, const ChartFonts& fonts,
                   int firstRow, std::vector<ChartHit>* hits) {
    const Rect area = RowsArea(&canvas, rect, chart, fonts);
    canvas.SetFont(fonts.text);
    canvas.SetTextColor(kChartText);
    if (chart.rows.empty()) {
        Rect middle = area;
        canvas.DrawText(chart.emptyText, middle,
                        platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE);
        return;
    }
    // Starting from zero keeps zero on the scale even if all values lie on one side of it. All
    // rows are read, not just those shown, so scrolling does not change the scale.
    std::int64_t least = 0;
    std::int64_t most = 0;
    int labelWidth = 0;
    for (const BarChart::Row& row : chart.rows) {
        for (std::int64_t value : row.values) {
            least = std::min(least, value);
            most = std::max(most, value);
        }
    }
    const int rowHeight = RowHeight(chart, fonts);
    const int shownRows = std::max(0, area.Height() / rowHeight);
    // A negative first row starts at 0; one past the end leaves nothing to draw.
    const int first = std::clamp(firstRow, 0, static_cast<int>(chart.rows.size()));
    const int last = std::min(static_cast<int>(chart.rows.size()), first + shownRows);
    for (int i = first; i < last; ++i)
        labelWidth = std::max(labelWidth, fonts.text.Measure(chart.rows[i].label).width);
    // Long labels may take at most two fifths of the width, 200 of 500, so that the bars keep
    // their room.
    labelWidth = std::min(labelWidth, area.Width() * 2 / 5);
    const int valueWidth = std::max(fonts.text.Measure(ChartValue(most, chart.unit)).width,
                                    fonts.text.Measure(ChartValue(least, chart.unit)).width);
    const int barsLeft = area.left + labelWidth + 10;
    // Room for the value text is kept on the right, but the bars have at least one pixel even in a
    // very narrow area.
    const int barsRight = std::max(barsLeft + 1, area.right - valueWidth - 8);
    const std::int64_t low = std::min<std::int64_t>(0, least);
    // At least 1, because x divides by it and all values may be zero.
    const std::int64_t span = std::max<std::int64_t>(1, most - low);
    // Multiplies in 64 bits before dividing, to keep the precision. With values from -50 to 150
    // and bars from 100 to 500, zero lies at 100 + 50 * 400 / 200 = 200 and 150 at 500.
    const auto x = [&](std::int64_t value) {
        return barsLeft + static_cast<int>((value - low) * (barsRight - barsLeft) / span);
    };
    const int barHeight = BarHeight(chart, fonts);
    int y = area.top;
    for (int i = first; i < last; ++i, y += rowHeight) {
        const BarChart::Row& row = chart.rows[i];
        const Rect rowRect{area.left, y, area.right, y + rowHeight - kRowGap};
        Rect label{area.left, rowRect.top, area.left + labelWidth, rowRect.bottom};
        canvas.SetTextColor(kChartText);
        canvas.DrawText(row.label, label,
                        platform::DT_RIGHT | platform::DT_VCENTER | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
        // Centred by the row's own number of values, so a row with fewer values than there are
        // series stays in the middle.
        const int barsTop =
            (rowRect.top + rowRect.bottom) / 2 - static_cast<int>(row.values.size()) * barHeight / 2;
        for (std::size_t s = 0; s < row.values.size(); ++s) {
            const int top = barsTop + static_cast<int>(s) * barHeight;
            // A bar spans from zero to its value, so a negative one reaches to the left of zero.
            const int from = x(std::min<std::int64_t>(0, row.values[s]));
            const int to = x(std::max<std::int64_t>(0, row.values[s]));
            // At least one pixel wide, which keeps a value of zero visible.
            const Rect bar{from, top + 1, std::max(to, from + 1), top + barHeight - 1};
            FillBar(canvas, bar, LookOfSeries(s));
            const std::u16string value = ChartValue(row.values[s], chart.unit);
            canvas.SetTextColor(kChartText);
            Rect valueRect{bar.right + 4, top, area.right, top + barHeight};
            if (chart.seriesNames.size() <= 1)
                valueRect = {bar.right + 4, rowRect.top, area.right, rowRect.bottom};
            canvas.DrawText(value, valueRect,
                            platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE);
            if (hits) {
                // With several series, a row must not hold more values than there are series
                // names, since the name is looked up by the value's index.
                const std::u16string name =
                    chart.seriesNames.size() > 1 ? row.label + u", " + chart.seriesNames[s] : row.label;
                // The spot starts at the label's left edge, so pointing at the label finds the bar
                // as well.
                const Rect spot = chart.seriesNames.size() > 1
                                      ? Rect{label.left, top, bar.right, top + barHeight}
                                      : Rect{label.left, rowRect.top, bar.right + 4, rowRect.bottom};
                hits->push_back({spot, name + u": " + value, row.id_family});
            }
        }
    }
}

void PaintChartTip(Canvas& canvas, const Rect& bounds, platform::Point pointer, const std::u16string& tip,
                   const ChartFonts& fonts) {
    canvas.SetFont(fonts.text);
    // DT_CALCRECT draws nothing; it wraps the text at this width and sets the rectangle to the
    // size needed.
    Rect measured{0, 0, bounds.Width(), 0};
    canvas.DrawText(tip, measured, platform::DT_CALCRECT | platform::DT_NOPREFIX | platform::DT_WORDBREAK);
    const int width = measured.Width() + 12;
    const int height = measured.Height() + 8;
    // Below and to the right of the pointer by default. A tip 60 wide at pointer x 480 would end
    // at 554; if the bounds end at 500, it moves to 480 - 60 - 4 = 416, but never past the left
    // edge. The vertical direction works the same way.
    int left = pointer.x + 14;
    int top = pointer.y + 18;
    if (left + width > bounds.right)
        left = std::max(bounds.left, pointer.x - width - 4);
    if (top + height > bounds.bottom)
        top = std::max(bounds.top, pointer.y - height - 4);
    const Rect box = platform::RectOfSize(left, top, width, height);
    canvas.SetPen({kChartText, 1});
    canvas.SetBrush({platform::Rgb(255, 255, 225)});
    canvas.Rectangle(box);
    canvas.SetTextColor(kChartText);
    canvas.SetBackTransparent(true);
    // Takes off the 12 and 8 pixels added above, so the text wraps in the width it was measured
    // for.
    Rect inner{box.left + 6, box.top + 4, box.right - 6, box.bottom - 4};
    canvas.DrawText(tip, inner, platform::DT_LEFT | platform::DT_NOPREFIX | platform::DT_WORDBREAK);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

// What a chart shows, apart from where its figures come from and how it is painted.

// One line per figure over dated points.
struct LineChart {
    struct Series {
        std::u16string name;
        std::vector<std::int64_t> values; // one per date
    };
    std::u16string title;
    std::u16string emptyText;        // shown instead of the plot when there is no date
    std::vector<std::int64_t> dates; // ascending
    std::vector<Series> series;
};

// Rows of bars: one row per category (a family, a season, a point), one bar per series in each row.
struct BarChart {
    struct Row {
        std::u16string label;
        int id_family = 0;                // a family's row: a click on it selects the family
        std::vector<std::int64_t> values; // one per series
    };
    std::u16string title;
    std::u16string note;                     // a line under the title; none when empty
    std::u16string emptyText;                // shown instead of the rows when there is none
    std::u16string unit;                     // after each value
    std::vector<std::u16string> seriesNames; // a legend is drawn when there are two or more
    std::vector<Row> rows;
};

// What lies at a spot of a painted chart.
struct ChartHit {
    platform::Rect area;
    std::u16string tip; // what the spot shows: the date or the name, and the value
    int id_family = 0;  // a family's bar
};

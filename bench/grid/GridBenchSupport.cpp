// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridBenchSupport.h"

#include <algorithm>
#include <ctime>
#include <random>

namespace gridbench {

// Milliseconds of CPU time used by the whole process, so time spent waiting or taken by other
// programs does not count; only differences between two readings are meaningful.
double Now() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(double start) {
    return Now() - start;
}

// Partially orders its own copy, so the caller's rounds keep their order. An even count gives the
// upper middle value (index 2 of 4), and an empty vector must not be passed.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

namespace {

std::u16string Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

const std::u16string kFrames[] = {u"6", u"7", u"8", u"9", u"10", u"11", u"12"};
const std::u16string kHoney[] = {u"0.5", u"12.5", u"3.25", u"20", u"7.75"};

} // namespace

// The fixed seed repeats the same names on each run; the index at the end keeps them distinct even
// when the random number recurs.
std::vector<std::u16string> FamilyNames(int count) {
    std::mt19937 random(42);
    std::vector<std::u16string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(Ascii("Family " + std::to_string(random() % 1000000) + "-" + std::to_string(i)));
    return names;
}

// Clearing first lets a grid that already holds rows be refilled. Any columnCount above 1 gives
// all five columns.
void Fill(CTableDrawer& drawer, const std::vector<std::u16string>& names, bool sort, int columnCount) {
    drawer.Clear();
    CTableHeader* columns[] = {
        &drawer.AddColumn(u"Family", 512, COLUMN_TEXT),
        columnCount > 1 ? &drawer.AddColumn(u"Frames", 513, COLUMN_INTEGER) : nullptr,
        columnCount > 1 ? &drawer.AddColumn(u"Honey, kg", 514, COLUMN_REAL) : nullptr,
        columnCount > 1 ? &drawer.AddColumn(u"Queen marked", 515, COLUMN_FLAG) : nullptr,
        columnCount > 1 ? &drawer.AddColumn(u"Last inspection", 516, COLUMN_DATE) : nullptr,
    };
    drawer.LayoutColumns();
    for (std::size_t id = 0; id < names.size(); ++id) {
        auto row = drawer.CreateRow(static_cast<int>(id), ROW_FAMILY);
        row->AddCell(*columns[0], names[id]);
        if (columnCount > 1) {
            // Values cycle by row: id 8 gets "7" frames, "20" honey and "+".
            row->AddCell(*columns[1], kFrames[id % 7]);
            row->AddCell(*columns[2], kHoney[id % 5]);
            row->AddCell(*columns[3], id % 3 ? u"+" : u"-");
            row->AddCell(*columns[4], u"01.06.2026");
        }
        drawer.AppendRow(std::move(row));
    }
    if (sort)
        drawer.SortRows(512);
}

} // namespace gridbench

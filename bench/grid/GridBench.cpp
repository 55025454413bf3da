// Table grid timings, measured side by side in one run:
//  - painting a grid scrolled to a position costs the same with 100,000 rows as with 100;
//  - a scroll step costs one walk down the height index, not a pass over the rows;
//  - filling and sorting 100,000 rows against std::sort of the same texts.
// Run: QT_QPA_PLATFORM=offscreen ./grid_bench   (exit code 1 when a target is missed)

#include "grid/layout/LayoutStores.h"
#include "grid/table/TableDrawer.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <vector>

namespace {

// Processor time of this process: the machine may be shared, and waiting for a core is not our cost.
struct Clock {
    using time_point = double;
    static double now() {
        timespec params{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &params);
        return params.tv_sec * 1e3 + params.tv_nsec / 1e6;
    }
};

double MillisecondsSince(double start) {
    return Clock::now() - start;
}

std::u16string Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

std::vector<std::u16string> FamilyNames(int count) {
    std::mt19937 random(42);
    std::vector<std::u16string> names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.push_back(Ascii("Family " + std::to_string(random() % 1000000) + "-" + std::to_string(i)));
    return names;
}

const std::u16string kFrames[] = {u"6", u"7", u"8", u"9", u"10", u"11", u"12"};
const std::u16string kHoney[] = {u"0.5", u"12.5", u"3.25", u"20", u"7.75"};

// Builds the grid as a view does: columns, rows with one cell per column, then the sort by the names.
// With one column the rows hold just the names; with five they look like the families table.
void Fill(CTableDrawer& drawer, const std::vector<std::u16string>& names, bool sort, int columnCount = 5) {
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

struct Grid {
    CTableDrawer drawer;
    int rows = 0;
};

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Median milliseconds of one paint (scroll and draw) at each of several scroll fractions, the two grids
// alternating so that both see the same machine load.
void ComparePaints(Grid& small, Grid& large, bool& ok) {
    platform::Bitmap screen(800, 600);
    platform::Canvas canvas(screen);
    constexpr int kRounds = 101;
    for (double fraction : {0.0, 0.37, 0.5, 0.999}) {
        std::vector<double> times[2];
        for (int round = 0; round < kRounds; ++round) {
            Grid* grids[2] = {&small, &large};
            for (int g = 0; g < 2; ++g) {
                CTableDrawer& drawer = grids[g]->drawer;
                const int v = static_cast<int>(fraction * std::max(0, drawer.RowsHeight() - 560));
                const auto start = Clock::now();
                drawer.ScrollToOffset(v);
                drawer.Draw(canvas, 0, 0, 800, 600);
                times[g].push_back(MillisecondsSince(start));
            }
        }
        const double smallMs = Median(times[0]);
        const double largeMs = Median(times[1]);
        const double ratio = largeMs / smallMs;
        ok = ok && ratio <= 1.2;
        std::printf("paint at %5.1f%%: %6d rows %.3f ms, %6d rows %.3f ms, ratio %.2f (target <= 1.2)\n",
                    fraction * 100, small.rows, smallMs, large.rows, largeMs, ratio);
    }
}

// Average microseconds of one scroll step (a line down, as the bar asks) across the whole table.
double ScrollStepMicroseconds(CTableDrawer& drawer) {
    constexpr int kSteps = 200000;
    const int range = std::max(1, drawer.RowsHeight());
    const auto start = Clock::now();
    for (int step = 0; step < kSteps; ++step)
        drawer.ScrollToOffset(static_cast<int>((static_cast<long long>(step) * 10) % range));
    return MillisecondsSince(start) * 1000 / kSteps;
}

volatile std::size_t g_walkSink; // keeps the walk below from being optimised away

// For comparison: finding the row at an offset by walking the row list, as a grid without the index would.
double WalkStepMicroseconds(const CTableDrawer& drawer) {
    constexpr int kSteps = 200;
    const int range = std::max(1, drawer.RowsHeight());
    std::size_t found = 0;
    const auto start = Clock::now();
    for (int step = 0; step < kSteps; ++step) {
        const int v = static_cast<int>((static_cast<long long>(step) * 7919 * 42) % range);
        int top = 0;
        const tableRow* row = drawer.Rows().front().get();
        while (row->next && top + row->height < v) {
            top += row->height;
            row = row->next;
        }
        found += row->position;
    }
    const double microseconds = MillisecondsSince(start) * 1000 / kSteps;
    g_walkSink = found;
    return microseconds;
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application toolkit(argc, argv);
    bool ok = true;

    Grid small;
    Grid large;
    small.rows = 100;
    large.rows = 100000;
    Fill(small.drawer, FamilyNames(small.rows), true);
    Fill(large.drawer, FamilyNames(large.rows), true);
    ComparePaints(small, large, ok);

    const double smallStep = ScrollStepMicroseconds(small.drawer);
    const double largeStep = ScrollStepMicroseconds(large.drawer);
    std::printf(
        "scroll step: %6d rows %.3f us, %6d rows %.3f us (index depth %d); walking the %d rows instead: "
        "%.1f us\n",
        small.rows, smallStep, large.rows, largeStep, large.drawer.HeightIndex().Depth(), large.rows,
        WalkStepMicroseconds(large.drawer));

    // Fill and sort against std::sort of the same texts, side by side: each round fills a fresh grid, then
    // sorts a copy of the texts; the median of the rounds' ratios is the figure. The target holds for a
    // grid of the texts alone; the five-column table is shown beside it.
    const std::vector<std::u16string> names = FamilyNames(100000);
    for (int columnCount : {1, 5}) {
        std::vector<double> fills;
        std::vector<double> fillSorts;
        std::vector<double> stdSorts;
        std::vector<double> ratios;
        for (int round = 0; round < 9; ++round) {
            {
                CTableDrawer drawer;
                const auto start = Clock::now();
                Fill(drawer, names, false, columnCount);
                fills.push_back(MillisecondsSince(start));
            }
            CTableDrawer drawer;
            auto start = Clock::now();
            Fill(drawer, names, true, columnCount);
            fillSorts.push_back(MillisecondsSince(start));
            std::vector<std::u16string> texts = names;
            start = Clock::now();
            std::sort(texts.begin(), texts.end());
            stdSorts.push_back(MillisecondsSince(start));
            ratios.push_back(fillSorts.back() / stdSorts.back());
        }
        const double ratio = Median(ratios);
        if (columnCount == 1)
            ok = ok && ratio <= 3.0;
        std::printf(
            "%d column(s), 100000 rows: fill %.1f ms; fill and sort by the names %.1f ms; std::sort of the "
            "names %.1f ms (medians); median ratio %.2f%s\n",
            columnCount, Median(fills), Median(fillSorts), Median(stdSorts), ratio,
            columnCount == 1 ? " (target <= 3)" : "");
    }
    ColumnWidthStore().clear();
    RowHeightStore().clear();
    std::printf(ok ? "all targets met\n" : "a target was missed\n");
    return ok ? 0 : 1;
}

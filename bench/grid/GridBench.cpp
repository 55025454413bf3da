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
        timespec spec{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spec);
        return spec.tv_sec * 1e3 + spec.tv_nsec / 1e6;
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

// Builds the grid as a view does: columns, rows with five cells each, then the sort.
void Fill(CTableDrawer& drawer, const std::vector<std::u16string>& names, bool sort) {
    drawer.Clear();
    CTableHeader* columns[] = {
        &drawer.AddColumn(u"Family", 512, COLUMN_TEXT),
        &drawer.AddColumn(u"Frames", 513, COLUMN_INTEGER),
        &drawer.AddColumn(u"Honey, kg", 514, COLUMN_REAL),
        &drawer.AddColumn(u"Queen marked", 515, COLUMN_FLAG),
        &drawer.AddColumn(u"Last inspection", 516, COLUMN_DATE),
    };
    drawer.LayoutColumns();
    for (std::size_t id = 0; id < names.size(); ++id) {
        auto row = drawer.CreateRow(static_cast<int>(id), ROW_FAMILY);
        row->AddCell(*columns[0], names[id]);
        row->AddCell(*columns[1], Ascii(std::to_string(6 + id % 7)));
        row->AddCell(*columns[2], Ascii(std::to_string(id % 30) + ".5"));
        row->AddCell(*columns[3], id % 3 ? u"+" : u"-");
        row->AddCell(*columns[4], u"01.06.2026");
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
    std::printf("scroll step: %6d rows %.3f us, %6d rows %.3f us (index depth %d; a walk over the rows would "
                "cost about 1000 times more)\n",
                small.rows, smallStep, large.rows, largeStep, large.drawer.HeightIndex().Depth());

    // Fill and sort against std::sort of the same texts, each in a fresh grid, best of a few runs.
    const std::vector<std::u16string> names = FamilyNames(100000);
    double fillSortMs = 1e9;
    double fillMs = 1e9;
    double stdSortMs = 1e9;
    for (int run = 0; run < 7; ++run) {
        {
            CTableDrawer drawer;
            const auto start = Clock::now();
            Fill(drawer, names, false);
            fillMs = std::min(fillMs, MillisecondsSince(start));
        }
        {
            CTableDrawer drawer;
            const auto start = Clock::now();
            Fill(drawer, names, true);
            fillSortMs = std::min(fillSortMs, MillisecondsSince(start));
        }
        std::vector<std::u16string> texts = names;
        const auto start = Clock::now();
        std::sort(texts.begin(), texts.end());
        stdSortMs = std::min(stdSortMs, MillisecondsSince(start));
    }
    const double ratio = fillSortMs / stdSortMs;
    ok = ok && ratio <= 3.0;
    std::printf("fill 100000 rows: %.1f ms; fill and sort by the text column: %.1f ms; std::sort of the same "
                "texts: %.1f ms; ratio %.2f (target <= 3)\n",
                fillMs, fillSortMs, stdSortMs, ratio);
    ColumnWidthStore().clear();
    RowHeightStore().clear();
    std::printf(ok ? "all targets met\n" : "a target was missed\n");
    return ok ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Table grid timings, measured side by side in one run:
//  - painting a grid scrolled to a position costs the same with 100,000 rows as with 100;
//  - a scroll step costs one walk down the height index, not a pass over the rows;
//  - filling and sorting 100,000 rows against std::sort of the same texts, in any order of the values;
//  - refilling a grid that holds 100,000 rows against filling an empty one.
// Run: ./grid_bench [paint|fill|sort|refill]   (exit code 1 when a target is missed)

#include "FillBench.h"
#include "GridBenchSupport.h"
#include "grid/layout/LayoutStores.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

using namespace gridbench;

namespace {

struct Grid {
    CTableDrawer drawer;
    int rows = 0;
};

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
                const auto v = static_cast<std::int64_t>(
                    fraction * static_cast<double>(std::max<std::int64_t>(0, drawer.RowsHeight() - 560)));
                const double start = Now();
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
    const std::int64_t range = std::max<std::int64_t>(1, drawer.RowsHeight());
    const double start = Now();
    for (int step = 0; step < kSteps; ++step)
        drawer.ScrollToOffset(std::int64_t{step} * 10 % range);
    return MillisecondsSince(start) * 1000 / kSteps;
}

volatile std::size_t g_walkSink; // keeps the walk below from being optimised away

// For comparison: finding the row at an offset by walking the row list, as a grid without the index would.
double WalkStepMicroseconds(const CTableDrawer& drawer) {
    constexpr int kSteps = 200;
    const std::int64_t range = std::max<std::int64_t>(1, drawer.RowsHeight());
    std::size_t found = 0;
    const double start = Now();
    for (int step = 0; step < kSteps; ++step) {
        const std::int64_t v = std::int64_t{step} * 7919 * 42 % range;
        std::int64_t top = 0;
        const TableRow* row = drawer.Rows().front().get();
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

// Paints of a grid of 100 rows against one of 100,000, and the scroll steps of both.
void ComparePaintsAndScrolls(bool& ok) {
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
}

// Runs one measure in a process of its own, so that no measure works on a heap that an earlier one
// left fragmented (filling a grid is mostly allocation). True when its targets are met.
bool RunApart(const char* program, const char* measure) {
    char* const arguments[] = {const_cast<char*>(program), const_cast<char*>(measure), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environ) != 0)
        return false;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

// With one argument (paint, fill, sort or refill) that measure runs here, for instance under a profiler;
// without, each runs in a process of its own, one after the other.
int main(int argc, char** argv) {
    const struct {
        const char* name;
        void (*run)(bool&);
    } measures[] = {{"paint", ComparePaintsAndScrolls},
                    {"fill", CompareFillAndSort},
                    {"sort", CompareSortOrders},
                    {"refill", CompareRefill}};
    bool ok = true;
    if (argc < 2) {
        for (const auto& measure : measures)
            ok = RunApart("/proc/self/exe", measure.name) && ok;
    } else {
        const auto* measure =
            std::find_if(std::begin(measures), std::end(measures),
                         [&](const auto& candidate) { return argv[1] == std::string(candidate.name); });
        if (measure == std::end(measures)) {
            std::fprintf(stderr, "usage: %s [paint|fill|sort|refill]\n", argv[0]);
            return 2;
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        platform::Application toolkit(argc, argv);
        measure->run(ok);
        ColumnWidthStore().clear();
        RowHeightStore().clear();
    }
    std::printf(ok ? "all targets met\n" : "a target was missed\n");
    std::fflush(stdout);
    return ok ? 0 : 1;
}

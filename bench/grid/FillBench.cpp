// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillBench.h"

#include "core/Text.h"
#include "GridBenchSupport.h"
#include "grid/layout/LayoutStores.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace gridbench;

namespace {

constexpr int kRows = 100000;
constexpr int kRounds = 9;

// The C library's allocator merges the small blocks freed so far when a larger block is asked for; this
// does it now, so that the untimed destruction of one grid is not billed to the next timed section.
void* volatile g_settleBlock; // kept visible, so the request is not optimised away

void SettleHeap() {
    g_settleBlock = std::malloc(std::size_t{1} << 16);
    std::free(g_settleBlock);
}

} // namespace

// Each round fills a fresh grid, then sorts a copy of the texts; the median of the rounds' ratios is the
// figure. The target holds for a grid of the texts alone; the five-column table is shown beside it.
void CompareFillAndSort(bool& ok) {
    const std::vector<std::u16string> names = FamilyNames(kRows);
    for (int columnCount : {1, 5}) {
        std::vector<double> fills;
        std::vector<double> fillSorts;
        std::vector<double> stdSorts;
        std::vector<double> ratios;
        for (int round = 0; round < kRounds; ++round) {
            {
                CTableDrawer drawer;
                const double start = Now();
                Fill(drawer, names, false, columnCount);
                fills.push_back(MillisecondsSince(start));
            }
            CTableDrawer drawer;
            double start = Now();
            Fill(drawer, names, true, columnCount);
            fillSorts.push_back(MillisecondsSince(start));
            std::vector<std::u16string> texts = names;
            start = Now();
            std::sort(texts.begin(), texts.end());
            stdSorts.push_back(MillisecondsSince(start));
            ratios.push_back(fillSorts.back() / stdSorts.back());
        }
        const double ratio = Median(ratios);
        if (columnCount == 1)
            ok = ok && ratio <= 3.0;
        std::printf("%d column(s), %d rows: fill %.1f ms; fill and sort by the names %.1f ms; std::sort of "
                    "the names %.1f ms (medians); median ratio %.2f%s\n",
                    columnCount, kRows, Median(fills), Median(fillSorts), Median(stdSorts), ratio,
                    columnCount == 1 ? " (target <= 3)" : "");
    }
}

// A view refills its grid whenever its data changes: refilling a grid that holds the rows of the last
// fill against filling an empty one, the two alternating, five columns, no sort.
void CompareRefill(bool& ok) {
    const std::vector<std::u16string> names = FamilyNames(kRows);
    RowHeightStore().clear();
    CTableDrawer held;
    Fill(held, names, false);
    std::vector<double> fills;
    std::vector<double> refills;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        {
            CTableDrawer empty;
            const double start = Now();
            Fill(empty, names, false);
            fills.push_back(MillisecondsSince(start));
        }
        SettleHeap();
        const double start = Now();
        Fill(held, names, false);
        refills.push_back(MillisecondsSince(start));
        ratios.push_back(refills.back() / fills.back());
    }
    const double ratio = Median(ratios);
    ok = ok && ratio <= 1.2;
    std::size_t stored = 0;
    for (const auto& [kind, heights] : RowHeightStore())
        stored += heights.size();
    std::printf("refill of %d rows: into an empty grid %.1f ms, into a grid holding them %.1f ms (medians); "
                "median ratio %.2f (target <= 1.2); row heights stored: %zu\n",
                kRows, Median(fills), Median(refills), ratio, stored);
}

namespace {

// The values in ascending order laid out rising and then falling: every other one up, the rest down.
template <class Value> std::vector<Value> RiseThenFall(std::vector<Value> values) {
    std::sort(values.begin(), values.end());
    std::vector<Value> laid;
    std::vector<Value> falling;
    for (std::size_t i = 0; i < values.size(); ++i)
        (i % 2 == 0 ? laid : falling).push_back(values[i]);
    laid.insert(laid.end(), falling.rbegin(), falling.rend());
    return laid;
}

// Milliseconds of SortRows on a grid of one column holding the texts, and of std::sort of the same
// values (the numbers for an integer column).
double GridSort(const std::vector<std::u16string>& texts, int columnType) {
    CTableDrawer drawer;
    CTableHeader& column = drawer.AddColumn(u"Sorted", 600, columnType);
    drawer.LayoutColumns();
    for (std::size_t id = 0; id < texts.size(); ++id) {
        auto row = drawer.CreateRow(static_cast<int>(id), ROW_INSPECTION);
        row->AddCell(column, texts[id]);
        drawer.AppendRow(std::move(row));
    }
    const double start = Now();
    drawer.SortRows(600);
    return MillisecondsSince(start);
}

double StdSort(const std::vector<std::u16string>& texts, int columnType) {
    if (columnType == COLUMN_INTEGER) {
        std::vector<std::int64_t> numbers;
        numbers.reserve(texts.size());
        for (const std::u16string& text : texts)
            numbers.push_back(text::LeadingInt64(text));
        const double start = Now();
        std::sort(numbers.begin(), numbers.end());
        return MillisecondsSince(start);
    }
    std::vector<std::u16string> copy = texts;
    const double start = Now();
    std::sort(copy.begin(), copy.end());
    return MillisecondsSince(start);
}

std::vector<std::u16string> Texts(const std::vector<std::int64_t>& numbers) {
    std::vector<std::u16string> texts;
    texts.reserve(numbers.size());
    for (std::int64_t number : numbers)
        texts.push_back(text::FromInt(number));
    return texts;
}

// Rounds alternate the two orders, each sorted by the grid and by std::sort; the median of the rounds'
// ratios of the grid's two sorts is the figure.
void CompareSortOrder(const char* label, int columnType, const std::vector<std::u16string>& shuffled,
                      const std::vector<std::u16string>& riseThenFall, bool& ok) {
    std::vector<double> shuffledGrid, shuffledStd, pipeGrid, pipeStd, ratios;
    for (int round = 0; round < 5; ++round) {
        shuffledGrid.push_back(GridSort(shuffled, columnType));
        shuffledStd.push_back(StdSort(shuffled, columnType));
        pipeGrid.push_back(GridSort(riseThenFall, columnType));
        pipeStd.push_back(StdSort(riseThenFall, columnType));
        ratios.push_back(pipeGrid.back() / shuffledGrid.back());
    }
    const double ratio = Median(ratios);
    ok = ok && ratio <= 1.5;
    std::printf(
        "sort of %d %s: shuffled: grid %.1f ms, std::sort %.1f ms; rising then falling: grid %.1f ms, "
        "std::sort %.1f ms (medians); median ratio rising then falling / shuffled %.2f (target <= 1.5)\n",
        kRows, label, Median(shuffledGrid), Median(shuffledStd), Median(pipeGrid), Median(pipeStd), ratio);
}

} // namespace

// The grid's sort of a column whose values rise and then fall against its sort of the same values
// shuffled, with std::sort of the same values in the same order beside each.
void CompareSortOrders(bool& ok) {
    std::mt19937 random(11);
    std::vector<std::int64_t> numbers;
    for (int i = 0; i < kRows; ++i)
        numbers.push_back(static_cast<std::int64_t>(i) * 3 - kRows);
    std::shuffle(numbers.begin(), numbers.end(), random);
    std::vector<std::u16string> names = FamilyNames(kRows);
    std::shuffle(names.begin(), names.end(), random);
    CompareSortOrder("integers", COLUMN_INTEGER, Texts(numbers), Texts(RiseThenFall(numbers)), ok);
    CompareSortOrder("names", COLUMN_TEXT, names, RiseThenFall(names), ok);
}

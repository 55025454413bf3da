#include "grid/layout/LayoutStores.h"
#include "grid/table/TableDrawer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct SortCase {
    const char* name;
    int columnType;
    std::vector<std::u16string> cells;
    std::vector<std::u16string> expected; // ascending
    std::size_t equalLeaders = 0;         // how many leading rows have equal keys, in any order
};

void PrintTo(const SortCase& sortCase, std::ostream* out) {
    *out << sortCase.name;
}

class SortRowsTest : public testing::TestWithParam<SortCase> {};

std::vector<std::u16string> SortedColumn(CTableDrawer& drawer, int columnType,
                                         const std::vector<std::u16string>& cells) {
    drawer.Clear();
    CTableHeader& other = drawer.AddColumn(u"Id", 700, COLUMN_INTEGER);
    CTableHeader& sorted = drawer.AddColumn(u"Sorted", 701, columnType);
    drawer.LayoutColumns();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto row = drawer.CreateRow(static_cast<int>(i), ROW_INSPECTION);
        row->height = 10 + static_cast<int>(i);
        row->AddCell(other, u"0");
        row->AddCell(sorted, cells[i]);
        drawer.AppendRow(std::move(row));
    }
    drawer.SortRows(701);
    std::vector<std::u16string> order;
    int top = 0;
    const tableRow* previous = nullptr;
    for (const tableRow* row = drawer.Rows().front().get(); row; row = row->next) {
        EXPECT_EQ(row->prev, previous);
        EXPECT_EQ(drawer.HeightIndex().TopOf(row->position), top);
        top += row->height;
        previous = row;
        order.push_back(drawer.CellText(*row, 701));
    }
    EXPECT_EQ(order.size(), cells.size());
    return order;
}

TEST_P(SortRowsTest, RowsFollowTheColumnType) {
    const SortCase& sortCase = GetParam();
    CTableDrawer drawer;
    std::vector<std::u16string> order = SortedColumn(drawer, sortCase.columnType, sortCase.cells);
    std::vector<std::u16string> expected = sortCase.expected;
    const auto leaders = static_cast<std::ptrdiff_t>(sortCase.equalLeaders);
    std::sort(order.begin(), order.begin() + leaders);
    std::sort(expected.begin(), expected.begin() + leaders);
    EXPECT_EQ(order, expected);
}

INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, SortRowsTest,
    testing::Values(
        SortCase{
            "TextIsOrdinal", COLUMN_TEXT, {u"b", u"a", u"B", u"", u"ab"}, {u"", u"B", u"a", u"ab", u"b"}},
        SortCase{"IntegersByLeadingNumber",
                 COLUMN_INTEGER,
                 {u"10", u"9 frames", u"abc", u"-3", u"100"},
                 {u"-3", u"abc", u"9 frames", u"10", u"100"}},
        SortCase{"RealsByLeadingNumber",
                 COLUMN_REAL,
                 {u"2.5", u"10.25", u"x", u"-0.5", u"2.45kg"},
                 {u"-0.5", u"x", u"2.45kg", u"2.5", u"10.25"}},
        SortCase{"FlagsMinusBeforePlus", COLUMN_FLAG, {u"+", u"-", u"+", u"-"}, {u"-", u"-", u"+", u"+"}},
        SortCase{
            "DatesWithMalformedFirst",
            COLUMN_DATE,
            {u"05.03.2021", u"31.12.2019", u"1.2.2020", u"01.01.2020", u"", u"15/06/2020", u"02.01.2020"},
            {u"1.2.2020", u"15/06/2020", u"", u"31.12.2019", u"01.01.2020", u"02.01.2020", u"05.03.2021"},
            3}),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

TEST(SortRowsEdgeTest, ARowWithoutTheColumnSortsAsEmptyTextAndAnUnknownColumnAsText) {
    CTableDrawer drawer;
    CTableHeader& name = drawer.AddColumn(u"Name", 1, COLUMN_TEXT);
    drawer.LayoutColumns();
    for (const char16_t* text : {u"b", u"a"}) {
        auto row = drawer.CreateRow(0, ROW_POINT);
        row->AddCell(name, text);
        drawer.AppendRow(std::move(row));
    }
    drawer.AppendRow(drawer.CreateRow(5, ROW_POINT));
    drawer.SortRows(1);
    EXPECT_EQ(drawer.Rows()[0]->id, 5);
    EXPECT_EQ(drawer.CellText(*drawer.Rows()[1], 1), u"a");
    drawer.SortRows(42);
    EXPECT_EQ(drawer.Rows().size(), 3u);
}

} // namespace

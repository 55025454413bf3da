// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/LayoutStores.h"
#include "grid/table/TableDrawer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One column to sort: the cells in fill order and the order they should end in. The two counts
// mark rows at either end whose keys are equal although their texts differ.
struct SortCase {
    const char* name;
    int columnType;
    std::vector<std::u16string> cells;
    std::vector<std::u16string> expected; // ascending
    std::size_t equalLeaders = 0;         // how many leading rows have equal keys, in any order
    std::size_t equalTrailers = 0;        // how many trailing rows have equal keys (in fill order)
};

void PrintTo(const SortCase& sortCase, std::ostream* out) {
    *out << sortCase.name;
}

class SortRowsTest : public testing::TestWithParam<SortCase> {};

// Refills the drawer with the cells, sorts by that column and returns its texts in the order
// shown. On the way it checks that the links between rows and the height index follow the new
// order. There must be at least one cell, because the walk starts at the front row.
std::vector<std::u16string> SortedColumn(CTableDrawer& drawer, int columnType,
                                         const std::vector<std::u16string>& cells, bool descending = false) {
    drawer.Clear();
    CTableHeader& other = drawer.AddColumn(u"Id", 700, COLUMN_INTEGER);
    CTableHeader& sorted = drawer.AddColumn(u"Sorted", 701, columnType);
    drawer.LayoutColumns();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The row id is the cell's place in the fill, which SortTiesTest relies on to tell equal
        // rows apart.
        auto row = drawer.CreateRow(static_cast<int>(i), ROW_INSPECTION);
        // Each row gets its own height, so an index still in fill order would show. Heights 10,
        // 11, 12 turned round give the tops 0, 12, 23 instead of 0, 10, 21.
        row->height = 10 + static_cast<int>(i);
        // The other column is the same in all rows, so sorting by it by mistake could not produce
        // the expected order.
        row->AddCell(other, u"0");
        row->AddCell(sorted, cells[i]);
        drawer.AppendRow(std::move(row));
    }
    drawer.SortRows(701, descending);
    EXPECT_EQ(drawer.SortColumn(), 701);
    EXPECT_EQ(drawer.SortDescending(), descending);
    std::vector<std::u16string> order;
    int top = 0;
    const TableRow* previous = nullptr;
    // The walk uses the next links rather than the vector; a chain that ends early is caught by
    // the size check after the loop.
    for (const TableRow* row = drawer.Rows().front().get(); row; row = row->next) {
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
    // Putting the leaders of both lists in plain text order removes their mutual order from the
    // comparison. Only which texts come first is checked here, for instance the three malformed
    // dates.
    std::sort(order.begin(), order.begin() + leaders);
    std::sort(expected.begin(), expected.begin() + leaders);
    EXPECT_EQ(order, expected);

    // The other way round: the leaders with equal keys come last, the trailers first, each group still
    // in the order of the fill.
    order = SortedColumn(drawer, sortCase.columnType, sortCase.cells, true);
    expected = sortCase.expected;
    const auto trailers = static_cast<std::ptrdiff_t>(sortCase.equalTrailers);
    // Reversing the whole list also turns round the trailers, which must keep their fill order, so
    // these are reversed back. In IntegersBeyond32Bits the two largest keys are equal, and
    // 99999999999999999999 must again stand before 9223372036854775807.
    std::reverse(expected.begin(), expected.end());
    std::reverse(expected.begin(), expected.begin() + trailers);
    std::sort(order.end() - leaders, order.end());
    std::sort(expected.end() - leaders, expected.end());
    EXPECT_EQ(order, expected);
}

// A text without a leading number sorts where 0 would: "abc" falls between "-3" and "9 frames",
// and "x" between "-0.5" and "2.45kg". A date counts only with two-digit day and month and full
// stops, so "1.2.2020" goes to the front with the malformed ones.
INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, SortRowsTest,
    testing::Values(
        // Natural order: without regard to case (equal so, by code units), numbers by value.
        SortCase{"TextInNaturalOrder",
                 COLUMN_TEXT,
                 {u"Colony 100", u"b", u"Colony 12", u"a", u"B", u"", u"ab", u"colony 2"},
                 {u"", u"a", u"ab", u"B", u"b", u"colony 2", u"Colony 12", u"Colony 100"}},
        SortCase{"IntegersByLeadingNumber",
                 COLUMN_INTEGER,
                 {u"10", u"9 frames", u"abc", u"-3", u"100"},
                 {u"-3", u"abc", u"9 frames", u"10", u"100"}},
        // Read into 32 bits, 3,000,000,000 would sort below -7 and 4294967289 would equal it; beyond 64
        // bits a number counts as the largest of its sign.
        SortCase{"IntegersBeyond32Bits",
                 COLUMN_INTEGER,
                 {u"3000000000", u"-7", u"4294967289", u"-3000000000", u"2147483648", u"99999999999999999999",
                  u"-99999999999999999999", u"9223372036854775807"},
                 {u"-99999999999999999999", u"-3000000000", u"-7", u"2147483648", u"3000000000",
                  u"4294967289", u"99999999999999999999", u"9223372036854775807"},
                 0,
                 2},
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

// Values in ascending order, distinct, of one column type.
std::vector<std::u16string> AscendingValues(int columnType, int count) {
    std::vector<std::u16string> values;
    for (int i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        std::string value;
        switch (columnType) {
        case COLUMN_INTEGER: // from -3,000,000,000 to about the same above 0
            // The product passes the int range from i = 1074 on, hence the cast before
            // multiplying. With 3000 values the column ends at 2,998,008,997, so it crosses both
            // 32-bit limits.
            value = std::to_string(static_cast<long long>(i) * 2000003 - 3000000000LL);
            break;
        case COLUMN_REAL:
            // Steps of a quarter: i = 4 gives "1.0" and i = 5 gives "1.25".
            value = std::to_string(i / 4) + (i % 4 == 0   ? ".0"
                                             : i % 4 == 1 ? ".25"
                                             : i % 4 == 2 ? ".5"
                                                          : ".75");
            break;
        case COLUMN_DATE:
            // Months have 28 days here, so every date exists, and a year takes 28 * 12 = 336
            // values: i = 335 is 28.12.1990 and i = 336 is 01.01.1991. The added zeros keep day
            // and month at two digits.
            value = (i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1) + "." +
                    (i / 28 % 12 < 9 ? "0" : "") + std::to_string(i / 28 % 12 + 1) + "." +
                    std::to_string(1990 + i / 336);
            break;
        default:
            // Padded to five digits, as in "Q00007". The count may not exceed 100,000, because a
            // sixth digit would make the unsigned padding length wrap round.
            value = "Q" + std::string(5 - number.size(), '0') + number;
            break;
        }
        values.emplace_back(value.begin(), value.end());
    }
    return values;
}

// The parameter is the column type.
class RiseThenFallTest : public testing::TestWithParam<int> {};

// Middle-pivot partitioning takes quadratic time on such a column; whatever the algorithm, the result
// must be the ascending order.
TEST_P(RiseThenFallTest, AColumnThatRisesAndThenFallsSortsAscending) {
    const std::vector<std::u16string> ascending = AscendingValues(GetParam(), 3000);
    std::vector<std::u16string> laid;
    // The even places rise first, 0, 2, up to 2998; the odd ones then fall from 2999 to 1.
    for (std::size_t i = 0; i < ascending.size(); i += 2)
        laid.push_back(ascending[i]);
    // After i = 1 the subtraction wraps to a huge unsigned value, which ends the loop. This needs
    // an even number of values; with an odd one the even places would be laid twice, and the size
    // assertion would stop the test.
    for (std::size_t i = ascending.size() - 1; i < ascending.size(); i -= 2)
        laid.push_back(ascending[i]);
    ASSERT_EQ(laid.size(), ascending.size());
    CTableDrawer drawer;
    EXPECT_EQ(SortedColumn(drawer, GetParam(), laid), ascending);
}

// Test names must be unique within the suite, so a further column type needs its own case here
// instead of falling to "Text".
std::string ColumnTypeName(const testing::TestParamInfo<int>& info) {
    switch (info.param) {
    case COLUMN_INTEGER:
        return "Integer";
    case COLUMN_REAL:
        return "Real";
    case COLUMN_DATE:
        return "Date";
    default:
        return "Text";
    }
}

// COLUMN_FLAG is left out because AscendingValues has no flag values and would give it the "Q"
// texts.
INSTANTIATE_TEST_SUITE_P(ColumnTypes, RiseThenFallTest,
                         testing::Values(COLUMN_TEXT, COLUMN_INTEGER, COLUMN_REAL, COLUMN_DATE),
                         ColumnTypeName);

// Ids are compared instead of texts, because rows with the same text could swap places unnoticed.
struct TieCase {
    const char* name;
    int columnType;
    std::vector<std::u16string> cells;
    std::vector<int> expectedIds;           // row ids are the cells' places in the fill
    std::vector<int> expectedDescendingIds; // the other way round, equal keys still in fill order
};

void PrintTo(const TieCase& tieCase, std::ostream* out) {
    *out << tieCase.name;
}

class SortTiesTest : public testing::TestWithParam<TieCase> {};

TEST_P(SortTiesTest, RowsWithEqualKeysKeepTheirOrder) {
    const TieCase& tieCase = GetParam();
    CTableDrawer drawer;
    // Reads the ids from the vector of rows, while SortedColumn follows the links, so both views
    // of the order are checked.
    const auto ids = [&drawer] {
        std::vector<int> found;
        for (const auto& row : drawer.Rows())
            found.push_back(row->id);
        return found;
    };
    SortedColumn(drawer, tieCase.columnType, tieCase.cells);
    EXPECT_EQ(ids(), tieCase.expectedIds);
    // SortedColumn fills the drawer again, so the descending sort also starts from fill order and
    // not from the ascending result.
    SortedColumn(drawer, tieCase.columnType, tieCase.cells, true);
    EXPECT_EQ(ids(), tieCase.expectedDescendingIds);
}

// Descending turns round the groups but not the rows inside them. Among the integers, rows 0, 2
// and 4 all count as 7: ascending they follow "x" and "3", descending they lead, as 0, 2, 4 both
// times. Flag texts other than plus and minus form one group between the two.
INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, SortTiesTest,
    testing::Values(
        TieCase{"Text", COLUMN_TEXT, {u"b", u"a", u"b", u"a", u"b"}, {1, 3, 0, 2, 4}, {0, 2, 4, 1, 3}},
        TieCase{"IntegersEqualByLeadingNumber",
                COLUMN_INTEGER,
                {u"7", u"3", u"7 frames", u"x", u"07"},
                {3, 1, 0, 2, 4},
                {0, 2, 4, 1, 3}},
        TieCase{"Reals", COLUMN_REAL, {u"2.5", u"2.50", u"1", u"2.5kg"}, {2, 0, 1, 3}, {0, 1, 3, 2}},
        TieCase{"FlagsAndOtherTexts",
                COLUMN_FLAG,
                {u"+", u"-", u"", u"+", u"-", u"?"},
                {1, 4, 2, 5, 0, 3},
                {0, 3, 2, 5, 1, 4}},
        TieCase{"MalformedDatesAllEarliest",
                COLUMN_DATE,
                {u"01.01.2020", u"", u"1.1.2020", u"x"},
                {1, 2, 3, 0},
                {0, 1, 2, 3}}),
    [](const testing::TestParamInfo<TieCase>& info) { return std::string(info.param.name); });

TEST(SortRowsEdgeTest, ARowWithoutTheColumnSortsAsEmptyTextAndAnUnknownColumnAsText) {
    CTableDrawer drawer;
    CTableHeader& name = drawer.AddColumn(u"Name", 1, COLUMN_TEXT);
    drawer.LayoutColumns();
    for (const char16_t* text : {u"b", u"a"}) {
        auto row = drawer.CreateRow(0, ROW_POINT);
        row->AddCell(name, text);
        drawer.AppendRow(std::move(row));
    }
    // This row has no cells at all; it sorts as empty text and so comes ahead of "a".
    drawer.AppendRow(drawer.CreateRow(5, ROW_POINT));
    drawer.SortRows(1);
    EXPECT_EQ(drawer.Rows()[0]->id, 5);
    EXPECT_EQ(drawer.CellText(*drawer.Rows()[1], 1), u"a");
    // No column has the id 42, so the rows have nothing to be compared by; the test asks only that
    // all three are still there.
    drawer.SortRows(42);
    EXPECT_EQ(drawer.Rows().size(), 3u);
}

} // namespace

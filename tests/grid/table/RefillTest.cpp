// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/LayoutStores.h"
#include "grid/table/TableDrawer.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One fill of the grid as a view makes it: its columns and, for each row, the row id and one text per
// column.
struct Content {
    std::vector<int> columnIds;
    std::vector<std::pair<int, std::vector<std::u16string>>> rows;
};

struct RefillCase {
    const char* name;
    std::vector<Content> fills; // one after the other into the same grid
};

void PrintTo(const RefillCase& refillCase, std::ostream* out) {
    *out << refillCase.name;
}

class RefillTest : public testing::TestWithParam<RefillCase> {
protected:
    void SetUp() override {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
    }
    void TearDown() override { RowHeightStore().clear(); }

    void Fill(const Content& content) {
        m_drawer.Clear();
        std::vector<CTableHeader*> columns;
        for (int id : content.columnIds)
            columns.push_back(
                &m_drawer.AddColumn(u"Column " + std::u16string(1, u'A' + id % 26), id, COLUMN_TEXT));
        m_drawer.LayoutColumns();
        for (const auto& [id, texts] : content.rows) {
            auto row = m_drawer.CreateRow(id, ROW_FAMILY);
            for (std::size_t c = 0; c < texts.size(); ++c)
                row->AddCell(*columns[c], texts[c]);
            m_drawer.AppendRow(std::move(row));
        }
    }

    // The grid shows exactly the content: no cell, colour or height left over from an earlier fill.
    void ExpectShows(const Content& content) {
        ASSERT_EQ(m_drawer.Rows().size(), content.rows.size());
        EXPECT_EQ(m_drawer.SelectedRow(), nullptr);
        std::int64_t top = 0;
        for (std::size_t r = 0; r < content.rows.size(); ++r) {
            const TableRow& row = *m_drawer.Rows()[r];
            const auto& [id, texts] = content.rows[r];
            EXPECT_EQ(row.id, id);
            EXPECT_EQ(row.kind, ROW_FAMILY);
            EXPECT_EQ(row.height, RowHeightFor(ROW_FAMILY, id)) << id;
            EXPECT_EQ(row.position, r);
            EXPECT_EQ(row.prev, r > 0 ? m_drawer.Rows()[r - 1].get() : nullptr);
            EXPECT_EQ(row.next, r + 1 < content.rows.size() ? m_drawer.Rows()[r + 1].get() : nullptr);
            EXPECT_EQ(m_drawer.HeightIndex().TopOf(r), top);
            top += row.height;
            ASSERT_EQ(row.cells.size(), texts.size()) << id;
            for (std::size_t c = 0; c < texts.size(); ++c) {
                const CTableCel& cell = row.cells[c];
                EXPECT_EQ(cell.text, texts[c]);
                EXPECT_EQ(&cell.Header(), m_drawer.Headers()[c].get());
                EXPECT_EQ(cell.x, cell.Header().x);
                EXPECT_EQ(cell.width, cell.Header().width);
                EXPECT_EQ(cell.height, row.height);
                EXPECT_EQ(cell.colour, kCellColour);
            }
        }
        EXPECT_EQ(m_drawer.RowsHeight(), top);
    }

    CTableDrawer m_drawer;
};

// Between fills the first row is selected and resized, and the last one too, so that colours and
// heights would show if they leaked into the rows of the next fill.
TEST_P(RefillTest, ARefillShowsOnlyTheNewContent) {
    int resizedTo = 50;
    for (const Content& content : GetParam().fills) {
        Fill(content);
        ExpectShows(content);
        if (m_drawer.Rows().empty())
            continue;
        m_drawer.SelectFirst();
        for (TableRow* row : {m_drawer.Rows().front().get(), m_drawer.Rows().back().get()})
            m_drawer.SetRowHeight(*row, ++resizedTo);
    }
    // Heights handed over by the refills come back for the same row ids.
    Fill(GetParam().fills.back());
    EXPECT_EQ(m_drawer.Rows().back()->height, resizedTo);
    ExpectShows(GetParam().fills.back());
}

const std::u16string kLong = u"A family name long enough to live outside the string itself";

INSTANTIATE_TEST_SUITE_P(
    Shapes, RefillTest,
    testing::Values(
        RefillCase{"SameShapeLongerTexts",
                   {{{1, 2}, {{1, {u"a", u"b"}}, {2, {u"c", u"d"}}}},
                    {{1, 2}, {{1, {kLong, u"x"}}, {2, {u"", kLong + kLong}}}}}},
        RefillCase{"FewerColumns",
                   {{{1, 2, 3}, {{1, {kLong, u"b", u"c"}}, {2, {u"d", kLong, u"f"}}}},
                    {{7}, {{1, {u"only"}}, {2, {u"one"}}}}}},
        RefillCase{"MoreColumnsAndFewerThenMoreRows",
                   {{{1}, {{1, {u"a"}}, {2, {u"b"}}, {3, {u"c"}}, {4, {kLong}}, {5, {u"e"}}}},
                    {{1, 2, 3}, {{9, {u"x", u"y", u"z"}}, {5, {kLong, u"", u"w"}}}},
                    {{2, 3},
                     {{1, {u"p", u"q"}},
                      {2, {u"r", u"s"}},
                      {3, {u"t", u"u"}},
                      {4, {u"v", u"w"}},
                      {5, {u"x", u"y"}},
                      {6, {u"z", kLong}}}}}},
        RefillCase{"EmptyBetween",
                   {{{1}, {{1, {u"a"}}, {2, {u"b"}}}}, {{1}, {}}, {{1}, {{2, {u"c"}}, {1, {u"d"}}}}}},
        RefillCase{"RowsMissingCells",
                   {{{1, 2}, {{1, {u"a", u"b"}}, {2, {u"c", u"d"}}}}, {{1, 2}, {{1, {}}, {2, {u"e"}}}}}}),
    [](const testing::TestParamInfo<RefillCase>& info) { return std::string(info.param.name); });

// A refill keeps the rows it clears for the next fill; having handed their heights over, they must not
// hand them again later, over what another grid stored since.
TEST(RefillStoreTest, RowsKeptForTheNextFillDoNotWriteTheirHeightsAgain) {
    RowHeightStore().clear();
    {
        CTableDrawer drawer;
        CTableHeader& column = drawer.AddColumn(u"Name", 1, COLUMN_TEXT);
        drawer.LayoutColumns();
        for (int id : {8, 9}) {
            auto row = drawer.CreateRow(id, ROW_POINT);
            row->AddCell(column, u"a");
            drawer.AppendRow(std::move(row));
        }
        drawer.SetRowHeight(*drawer.Rows()[0], 77);
        drawer.Clear();
        drawer.Clear();
        EXPECT_EQ(RowHeightFor(ROW_POINT, 8), 77);
        RememberRowHeight(ROW_POINT, 8, 90);
        // A row created and dropped without being shown leaves its height like any other.
        auto dropped = drawer.CreateRow(9, ROW_POINT);
        dropped->SetHeight(30);
    }
    EXPECT_EQ(RowHeightFor(ROW_POINT, 8), 90);
    EXPECT_EQ(RowHeightFor(ROW_POINT, 9), 30);
    RowHeightStore().clear();
}

} // namespace

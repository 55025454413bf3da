// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/LayoutStores.h"
#include "grid/table/TableGrid.h"
#include "platform/Messages.h"
#include "platform/Window.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// 250,000 rows at the largest height a row may have: 2.5 billion pixels, more than the platform's
// scroll bars can count in pixels.
class TallTableTest : public testing::Test {
protected:
    static constexpr int kRows = 250000;
    static constexpr int kRowHeight = 10000;
    static constexpr int kHeight = 300;

    void SetUp() override {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
        platform::WindowParams params;
        params.style = platform::WS_VISIBLE | platform::WS_POPUP;
        params.rect = platform::RectOfSize(40, 40, 400, kHeight);
        ASSERT_TRUE(m_window.Create(params));
        m_grid.Create(m_window);
        m_grid.SetRect(m_window.GetClientRect());
        CTableDrawer& drawer = m_grid.Drawer();
        CTableHeader& column = drawer.AddColumn(u"Inspection", 768, COLUMN_INTEGER);
        drawer.LayoutColumns();
        for (int id = 0; id < kRows; ++id) {
            auto row = drawer.CreateRow(id, ROW_INSPECTION);
            // Set before the row is appended, so that the total is built from 10,000 pixels a row
            // and not from the default height.
            row->SetHeight(kRowHeight);
            row->AddCell(column, u"1");
            drawer.AppendRow(std::move(row));
        }
        // No host window lays out this grid, so the test does it once all rows are in.
        m_grid.Layout();
    }

    void TearDown() override {
        // The drawer goes first because clearing it hands the row heights to the store; the other
        // way round they would be left behind for later tests.
        m_grid.Drawer().Clear();
        RowHeightStore().clear();
        m_window.Destroy();
    }

    // Moves the vertical bar as a drag of its thumb ends there, and lets the grid follow it.
    void ScrollBarTo(int position) {
        m_grid.VerticalBar().SetPos(position);
        m_grid.Scroll(&m_grid.VerticalBar(), platform::SB_ENDSCROLL);
    }

    // Turns the negative position into the distance scrolled, in 64 bits because it goes beyond
    // INT_MAX here.
    std::int64_t Offset() { return -m_grid.Drawer().VerticalPosition(); }

    platform::Window m_window;
    CTableGrid m_grid;
};

TEST_F(TallTableTest, TheBarCountsTheWholeTableInItsIntRange) {
    CTableDrawer& drawer = m_grid.Drawer();
    // One factor is widened first, as the product of 2,500,000,000 does not fit an int.
    ASSERT_EQ(drawer.RowsHeight(), std::int64_t{kRows} * kRowHeight);
    ASSERT_TRUE(m_grid.VerticalBarShown());
    // The number of pixels that one step of the bar stands for.
    const std::int64_t unit = m_grid.VerticalUnit();
    EXPECT_GT(unit, 1);
    const std::int64_t range = m_grid.VerticalBar().GetRangeHigh();
    EXPECT_LE(range, CTableGrid::kLargestBarRange);
    // The range must reach the end of the table, band included, even though it counts whole units.
    EXPECT_GE(range * unit, drawer.RowsHeight() + drawer.BandHeight());
    EXPECT_EQ(m_grid.VerticalBar().GetPage(), kHeight / unit);
}

TEST_F(TallTableTest, EveryPositionOfTheBarShowsTheRowsAtThatOffset) {
    const std::int64_t unit = m_grid.VerticalUnit();
    const int range = m_grid.VerticalBar().GetRangeHigh();
    const int positions[] = {
        0,
        static_cast<int>(10001 / unit) + 1,   // inside row 1
        range / 2,                            // about row 125,000
        static_cast<int>(INT_MAX / unit) + 1, // just past the largest int in pixels
    };
    for (int position : positions) {
        ScrollBarTo(position);
        EXPECT_EQ(m_grid.VerticalBar().GetPos(), position);
        const std::int64_t offset = position * unit;
        EXPECT_EQ(Offset(), offset) << position;
        // The first row shown is the one whose bottom is at or below the offset.
        const auto firstRow = static_cast<std::size_t>(offset == 0 ? 0 : (offset - 1) / kRowHeight);
        ASSERT_NE(m_grid.Drawer().FirstVisibleRow(), nullptr);
        EXPECT_EQ(m_grid.Drawer().FirstVisibleRow()->position, firstRow) << position;
        // Zero or negative: how far the top of that row lies above the rows' area.
        EXPECT_EQ(m_grid.Drawer().FirstRowOffset(), static_cast<std::int64_t>(firstRow) * kRowHeight - offset)
            << position;
    }
    // The last position is just past INT_MAX, and 2,147,483,647 / 10,000 = 214,748, so the row was
    // found without overflow.
    EXPECT_EQ(m_grid.Drawer().FirstVisibleRow()->position, 214748u);
}

TEST_F(TallTableTest, TheEndOfTheBarShowsTheBottomOfTheLastRow) {
    // Far beyond the range, so the bar stops at its last position.
    ScrollBarTo(INT_MAX);
    CTableDrawer& drawer = m_grid.Drawer();
    EXPECT_EQ(drawer.FirstVisibleRow(), drawer.Rows().back().get());
    // The bool counts as 0 or 1, so the strip is taken off only if the horizontal bar is there.
    const std::int64_t rowsShown = kHeight - CTableGrid::kBarThickness * m_grid.HorizontalBarShown();
    EXPECT_LE(drawer.RowsHeight() + drawer.BandHeight() - Offset(), rowsShown);
    // A laid out table keeps its place.
    const std::int64_t offset = Offset();
    m_grid.Layout();
    EXPECT_EQ(Offset(), offset);
}

TEST_F(TallTableTest, StepsMoveBySeveralPixelsAtLeast) {
    const std::int64_t unit = m_grid.VerticalUnit();
    // The bar moves in whole units, so a step is rounded down to a multiple of the unit: 10 pixels
    // with a unit of 3 would move 9.
    const struct {
        int code;
        std::int64_t moved;
    } steps[] = {
        {platform::SB_LINEDOWN, CTableGrid::kLineStep / unit * unit},
        {platform::SB_WHEELDOWN, CTableGrid::kWheelStep / unit * unit},
        {platform::SB_PAGEDOWN, kHeight / unit * unit},
        {platform::SB_PAGEUP, -(kHeight / unit * unit)},
        {platform::SB_LINEUP, -(CTableGrid::kLineStep / unit * unit)},
    };
    // Starting in the middle keeps both ends of the bar from cutting a step short.
    ScrollBarTo(m_grid.VerticalBar().GetRangeHigh() / 2);
    for (const auto& step : steps) {
        const std::int64_t before = Offset();
        m_grid.Scroll(&m_grid.VerticalBar(), step.code);
        EXPECT_EQ(Offset() - before, step.moved) << step.code;
        // A step smaller than one unit would round to 0, and the table would not move at all.
        EXPECT_NE(step.moved, 0);
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableDrawer.h"

#include "grid/layout/LayoutStores.h"
#include "grid/table/TextMeasure.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// A families-like table: one text column and one integer column, rows of kind 2.
class TableDrawerTest : public testing::Test {
protected:
    // Both stores outlive a drawer, so a width or height left there by one test would change the
    // default sizes that the next one counts on.
    void SetUp() override {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
    }

    // Builds the table in the order the drawer needs: old content out, columns in and laid out,
    // then the rows, whose cells name their column. Row ids run from 0, so a row's id equals its
    // index, and a second Fill makes rows with the same ids, which find the sizes stored for the
    // first ones. Header and row pointers taken before a call are stale after it.
    void Fill(int rowCount) {
        m_drawer.Clear();
        m_name = &m_drawer.AddColumn(u"Family", 512, COLUMN_TEXT);
        m_count = &m_drawer.AddColumn(u"Frames", 513, COLUMN_INTEGER);
        m_drawer.LayoutColumns();
        for (int id = 0; id < rowCount; ++id) {
            auto row = m_drawer.CreateRow(id, ROW_FAMILY);
            // The letters start over after 26 rows: id 27 gives 27 % 26 = 1, so "Family B".
            row->AddCell(*m_name, u"Family " + std::u16string(1, u'A' + id % 26));
            row->AddCell(*m_count, u"1" + std::u16string(1, u'0' + id % 10));
            m_drawer.AppendRow(std::move(row));
        }
    }

    TableRow& Row(std::size_t index) { return *m_drawer.Rows()[index]; }
    // Gives the row's top in view coordinates. VerticalPosition() is zero or negative: scrolled by
    // 5460, row 130 comes to band - 5460 + 130 * 42, which is the lower edge of the band.
    int RowTop(std::size_t index) {
        return m_drawer.BandHeight() + m_drawer.VerticalPosition() + m_drawer.HeightIndex().TopOf(index);
    }
    int InsideX() const { return m_name->x + 5; }

    CTableDrawer m_drawer;
    CTableHeader* m_name = nullptr;
    CTableHeader* m_count = nullptr;
};

TEST_F(TableDrawerTest, ColumnsAreChainedAndPlacedLeftToRight) {
    Fill(0);
    EXPECT_EQ(m_name->next, m_count);
    EXPECT_EQ(m_count->prev, m_name);
    EXPECT_EQ(m_name->prev, nullptr);
    EXPECT_EQ(m_count->x, m_name->width);
    EXPECT_EQ(m_drawer.TotalWidth(), m_name->width + m_count->width);
    EXPECT_GT(m_drawer.BandHeight(), 10);
    m_drawer.ScrollColumnsTo(-30);
    EXPECT_EQ(m_name->x, -30);
    EXPECT_EQ(m_count->x, -30 + m_name->width);
}

TEST_F(TableDrawerTest, AStoredNarrowWidthWrapsTheCaptionAndEveryHeaderTakesTheTallestHeight) {
    Fill(0);
    const int oneLine = m_drawer.BandHeight();
    m_drawer.Clear();
    // The width has to be in the store before the column is set up, since the new header takes its
    // size from there.
    ColumnWidthStore()[512] = 50;
    CTableHeader& wrapped = m_drawer.AddColumn(u"Family of the apiary", 512, COLUMN_TEXT);
    CTableHeader& plain = m_drawer.AddColumn(u"Frames", 513, COLUMN_INTEGER);
    m_drawer.LayoutColumns();
    EXPECT_EQ(wrapped.width, 50);
    EXPECT_GE(m_drawer.BandHeight(), 3 * oneLine);
    EXPECT_EQ(wrapped.height, m_drawer.BandHeight());
    EXPECT_EQ(plain.height, m_drawer.BandHeight());
}

TEST_F(TableDrawerTest, ResizedSizesSurviveARefill) {
    Fill(3);
    EXPECT_EQ(Row(1).height, 42);
    m_drawer.BeginRowResize(Row(1));
    m_drawer.ResizeRowBy(18);
    m_drawer.BeginColumnResize(*m_count);
    m_drawer.ResizeColumnBy(25);
    // Read before the refill, which replaces the header that m_count points to.
    const int countWidth = m_count->width;
    EXPECT_EQ(m_drawer.RowsHeight(), 42 + 60 + 42);
    EXPECT_EQ(Row(1).cells[0].height, 60);

    // The refill clears the drawer first, which hands the dragged sizes to the stores; the new row
    // with id 1 and the new column 513 then take them back.
    Fill(3);
    EXPECT_EQ(Row(1).height, 60);
    EXPECT_EQ(Row(0).height, 42);
    EXPECT_EQ(m_count->width, countWidth);
    EXPECT_EQ(m_drawer.RowsHeight(), 42 + 60 + 42);
    // Another kind with the same row id is a different row.
    EXPECT_EQ(m_drawer.CreateRow(1, ROW_POINT)->height, 42);
}

TEST_F(TableDrawerTest, DraggingBelowTheMinimumKeepsThreePixels) {
    Fill(2);
    m_drawer.BeginColumnResize(*m_name);
    // A plain sum would make the width negative; it stops at 3 instead, so a border stays to be
    // grabbed, and the next column moves up to x = 3.
    m_drawer.ResizeColumnBy(-1000);
    EXPECT_EQ(m_name->width, 3);
    EXPECT_EQ(m_count->x, 3);
    m_drawer.BeginRowResize(Row(0));
    m_drawer.ResizeRowBy(-1000);
    EXPECT_EQ(Row(0).height, 3);
    EXPECT_EQ(m_drawer.RowsHeight(), 3 + 42);
}

TEST_F(TableDrawerTest, BordersAreHitWithinTheirTolerance) {
    Fill(3);
    const int border = m_name->x + m_name->width;
    const int y = m_drawer.BandHeight() / 2;
    for (int x : {border - 1, border, border + 1})
        EXPECT_EQ(m_drawer.HitColumnBorder(x, y), m_name) << x;
    for (int x : {border - 2, border + 2})
        EXPECT_EQ(m_drawer.HitColumnBorder(x, y), nullptr) << x;
    // The top line of the view does not count as part of the header for resizing, even at the
    // border's x.
    EXPECT_EQ(m_drawer.HitColumnBorder(border, 0), nullptr);

    // The tolerance of a row border reaches upwards: the line itself and the two pixels above it
    // hit, the third one misses.
    const int bottom = RowTop(0) + Row(0).height;
    for (int dy : {-2, -1, 0})
        EXPECT_EQ(m_drawer.HitRowBorder(InsideX(), bottom + dy), &Row(0)) << dy;
    EXPECT_EQ(m_drawer.HitRowBorder(InsideX(), bottom - 3), nullptr);
    EXPECT_EQ(m_drawer.HitRowBorder(m_drawer.TotalWidth() + 1, bottom), nullptr);
}

TEST_F(TableDrawerTest, ClicksOnBorderLinesOrBelowTheRowsClearTheSelection) {
    Fill(3);
    const int top = RowTop(1);
    const int bottom = top + Row(1).height;
    // The line at top is the border of row 0 and the line at bottom is row 1's own, so these are
    // the first and the last y that select row 1.
    const int selectables[] = {top + 1, bottom - 1};
    const int clearing[] = {top, bottom, RowTop(2) + Row(2).height + 5};
    for (int y : selectables) {
        m_drawer.SelectAt(InsideX(), y);
        EXPECT_EQ(m_drawer.SelectedRow(), &Row(1)) << y;
    }
    // The click fell in column 0, yet the cell of column 1 is coloured too: a selection covers the
    // whole row.
    EXPECT_EQ(Row(1).cells[1].colour, kSelectedCellColour);
    for (int y : clearing) {
        // Row 1 is selected anew in each pass, so the null afterwards can come only from the
        // second click.
        m_drawer.SelectAt(InsideX(), top + 1);
        m_drawer.SelectAt(InsideX(), y);
        EXPECT_EQ(m_drawer.SelectedRow(), nullptr) << y;
        EXPECT_EQ(Row(1).cells[0].colour, kCellColour);
    }
    // The header band and the space right of the columns change nothing.
    m_drawer.SelectAt(InsideX(), top + 1);
    m_drawer.SelectAt(InsideX(), m_drawer.BandHeight());
    // This y lies one pixel inside row 2, so a click that ignored x would move the selection
    // there.
    m_drawer.SelectAt(m_drawer.TotalWidth(), top + 1 + Row(1).height);
    EXPECT_EQ(m_drawer.SelectedRow(), &Row(1));
}

TEST_F(TableDrawerTest, KeysMoveTheSelectionAndWrapFromTheLastRowToTheFirst) {
    Fill(3);
    // With nothing selected, a step down picks row 0. A step up from row 0 stays put: the wrap
    // works downwards only.
    m_drawer.SelectAdjacent(true);
    EXPECT_EQ(m_drawer.SelectedRow(), &Row(0));
    m_drawer.SelectAdjacent(false);
    EXPECT_EQ(m_drawer.SelectedRow(), &Row(0));
    m_drawer.SelectAdjacent(true);
    m_drawer.SelectAdjacent(true);
    EXPECT_EQ(m_drawer.SelectedRow(), &Row(2));
    m_drawer.SelectAdjacent(true);
    EXPECT_EQ(m_drawer.SelectedRow(), &Row(0));
    EXPECT_EQ(Row(2).cells[0].colour, kCellColour);
    EXPECT_EQ(Row(0).cells[0].colour, kSelectedCellColour);
}

TEST_F(TableDrawerTest, AnEmptyTableSelectsNothing) {
    Fill(0);
    m_drawer.SelectAdjacent(true);
    m_drawer.SelectAt(InsideX(), m_drawer.BandHeight() + 5);
    m_drawer.SelectFirst();
    EXPECT_EQ(m_drawer.SelectedRow(), nullptr);
    EXPECT_EQ(m_drawer.FirstVisibleRow(), nullptr);
    // This is where the border of a first row of default height would be.
    EXPECT_EQ(m_drawer.HitRowBorder(InsideX(), m_drawer.BandHeight() + 42), nullptr);
}

TEST_F(TableDrawerTest, ScrollingToTheTopOfRow130ShowsItRightUnderTheHeaders) {
    Fill(250);
    // Offset 5460 is the top of row 130 and also the bottom of row 129. A row whose bottom is
    // exactly at the offset still counts as visible, so row 129 comes first, with its top 42
    // pixels above the rows' area.
    m_drawer.ScrollToOffset(130 * 42);
    EXPECT_EQ(m_drawer.FirstVisibleRow(), &Row(129));
    EXPECT_EQ(m_drawer.FirstRowOffset(), -42);
    EXPECT_EQ(m_drawer.VerticalPosition(), -130 * 42);
    EXPECT_EQ(m_drawer.HitRow(InsideX(), m_drawer.BandHeight() + 1), &Row(130));
    EXPECT_EQ(m_drawer.HitRowBorder(InsideX(), m_drawer.BandHeight() + 42), &Row(130));
}

TEST_F(TableDrawerTest, DrawingShowsTheHeaderBandOverThePartlyScrolledRowsAndStopsAtTheBottom) {
    const auto colourAt = [](const platform::Bitmap& image, int x, int y) {
        return platform::ColorOf(image.GetPixel(x, y));
    };
    const platform::Color face = platform::GetSysColor(platform::COLOR_BTNFACE);
    // The fill colour marks pixels that no drawing has touched.
    platform::Bitmap screen(400, 300, platform::Rgb(1, 2, 3));
    platform::Canvas canvas(screen);

    Fill(0);
    // The rectangle runs from (10, 20) to (310, 220), so a table point (x, y) is found on the
    // screen at (10 + x, 20 + y).
    m_drawer.Draw(canvas, 10, 20, 310, 220);
    EXPECT_EQ(colourAt(screen, 5, 25), platform::Rgb(1, 2, 3)); // outside the rectangle: untouched
    EXPECT_EQ(colourAt(screen, 10 + 3, 20 + m_drawer.BandHeight() + 10), face);
    EXPECT_EQ(colourAt(screen, 10 + m_drawer.TotalWidth() - 3, 20 + m_drawer.BandHeight() - 2),
              kHeaderColour);

    // Fresh rows have y = 0 until a draw places them, which the last check of this test relies on.
    Fill(250);
    // Selected before scrolling, while row 1 still starts 42 pixels below the band.
    m_drawer.SelectAt(InsideX(), m_drawer.BandHeight() + 42 + 5);
    m_drawer.ScrollToOffset(30); // row 0 shows its last 12 pixels under the band, half covered by it
    m_drawer.Draw(canvas, 10, 20, 310, 220);
    const int band = m_drawer.BandHeight();
    const int x = 10 + m_count->x + 3; // left of the short, centred numbers
    EXPECT_EQ(colourAt(screen, x, 20 + band - 2), kHeaderColour);
    EXPECT_EQ(colourAt(screen, x, 20 + band + 4), kCellColour);
    // Row 0 keeps 42 - 30 = 12 pixels below the band, so its border line is at band + 12 and four
    // pixels further on is the selected row 1.
    EXPECT_EQ(colourAt(screen, x, 20 + band + 12 + 4), kSelectedCellColour);
    EXPECT_EQ(colourAt(screen, x, 20 + band + 12), platform::Rgb(0, 0, 0)); // the border line
    // Right of the columns the face colour shows; rows are placed in view only.
    EXPECT_EQ(colourAt(screen, 10 + m_drawer.TotalWidth() + 5, 20 + band + 4), face);
    const int height = 200;
    // Adding 41 rounds the division up to the first row whose top is at or below the bottom edge.
    // With a band of 20 it is (200 + 10 + 41) / 42 = 5: row 5 starts at -10 + 210 = 200, just
    // outside, and row 4 at 158 is the last one placed.
    const std::size_t firstBelow = static_cast<std::size_t>((height - (band - 30) + 41) / 42);
    // A row's y counts from the top of the drawing rectangle, so the 20 of its screen position is
    // not in it.
    EXPECT_EQ(Row(firstBelow - 1).y, band - 30 + 42 * static_cast<int>(firstBelow - 1));
    EXPECT_EQ(Row(firstBelow).y, 0); // never placed: drawing stopped above it
}

} // namespace

namespace {

// The expected widths are measured in this font, so the checks hold only while it agrees with the
// one the drawer measures with.
platform::Font HeaderFont() {
    return platform::Font(u"Arial", 16, platform::FW_BOLD);
}

// Cell texts wider than the captions; each case stores (or not) a width for the name column first.
class ColumnFitTest : public TableDrawerTest {
protected:
    // Leaves the stores alone, so a width put there beforehand takes effect. The fitting comes
    // last because it needs the cell texts of the appended rows.
    void FillWide() {
        m_drawer.Clear();
        m_name = &m_drawer.AddColumn(u"Family", 512, COLUMN_TEXT);
        m_count = &m_drawer.AddColumn(u"Frames", 513, COLUMN_INTEGER);
        m_drawer.LayoutColumns();
        // std::pair turns the literals into pointers, which gives both elements the same type
        // although the texts differ in length; the braced list needs that.
        for (const auto& [name, count] :
             {std::pair{u"Carniolan Queen present", u"7"}, std::pair{u"Dadant 1", u"12"}}) {
            auto row = m_drawer.CreateRow(static_cast<int>(m_drawer.Rows().size()), ROW_FAMILY);
            row->AddCell(*m_name, name);
            row->AddCell(*m_count, count);
            m_drawer.AppendRow(std::move(row));
        }
        m_drawer.FitColumnsToContent();
    }
};

TEST_F(ColumnFitTest, ColumnsWidenToTheirWidestCellAndPlaceAgain) {
    FillWide();
    const int cellWidth = MeasureText(u"Carniolan Queen present", 0, HeaderFont()).width;
    EXPECT_GE(m_name->width, cellWidth + 4);
    EXPECT_LE(m_name->width, CTableDrawer::kMaxFittedWidth);
    // The caption is wider than any number under it: the number column keeps the caption's width, with
    // room beside it for the sort arrow.
    const int caption = MeasureText(u"Frames", 0, HeaderFont()).width + CTableDrawer::kSortArrowRoom;
    EXPECT_GE(m_count->width, caption);
    // Together with the line above this allows the caption's width plus at most kCellPadding.
    EXPECT_LT(m_count->width, caption + CTableDrawer::kCellPadding + 1);
    EXPECT_EQ(m_count->x, m_name->width);
    EXPECT_EQ(m_drawer.TotalWidth(), m_name->width + m_count->width);
}

TEST_F(ColumnFitTest, OnlyWidthsTheUserChoseAreKeptAndStored) {
    // A stored width counts as chosen by the user: the fitting leaves it at 60 although the
    // longest name needs more.
    ColumnWidthStore()[512] = 60;
    FillWide();
    EXPECT_EQ(m_name->width, 60);
    // Kept in a variable because the header goes with the next Clear. The second FillWide fits
    // column 513 to this same width, from which the drag then takes 5.
    const int fitted = m_count->width;
    m_drawer.Clear(); // the headers hand their widths to the store
    EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{512, 60}}));

    // A border drag makes the width the user's.
    FillWide();
    m_drawer.BeginColumnResize(*m_count);
    m_drawer.ResizeColumnBy(-5);
    m_drawer.EndResizes();
    m_drawer.Clear();
    EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{512, 60}, {513, fitted - 5}}));
}

TEST_F(ColumnFitTest, AVeryLongTextWrapsAtTheLargestFittedWidth) {
    // This table has one column, so m_count stays null and must not be used here.
    m_drawer.Clear();
    m_name = &m_drawer.AddColumn(u"Note", 514, COLUMN_TEXT);
    m_drawer.LayoutColumns();
    auto row = m_drawer.CreateRow(1, ROW_FAMILY);
    row->AddCell(*m_name, std::u16string(200, u'w'));
    m_drawer.AppendRow(std::move(row));
    m_drawer.FitColumnsToContent();
    EXPECT_EQ(m_name->width, CTableDrawer::kMaxFittedWidth);
}

} // namespace

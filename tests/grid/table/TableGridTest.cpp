// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostParent.h"
#include "SampleFamilies.h"
#include "ScreenshotPath.h"
#include "TempWorkDir.h"
#include "grid/host/GridWindow.h"
#include "grid/layout/GridLayoutDocument.h"
#include "grid/layout/LayoutStores.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace input = platform::test;
using platform::Point;

// The grid window, counting the pointer-shape requests the grid posts to it when a drag ends.
class CountingGridWindow : public CGridWindow {
public:
    int pointerRequests = 0;

protected:
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        // The comparison adds 1 or 0, and the message goes on to the base class in either case, so
        // counting does not change how the grid behaves.
        pointerRequests += message == platform::WM_SETCURSOR;
        return CGridWindow::OnMessage(message, first, second);
    }
};

class TableGridTest : public testing::Test {
protected:
    void SetUp() override {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
    }

    // The parent has to exist before the rows go in, because Fill ends by painting the window, and
    // the layout depends on the size given here.
    void Open(int width, int height, int rows) {
        m_parent = std::make_unique<CHostParent>(m_window, width, height);
        Fill(rows);
    }
    // Replaces the rows and the header pointers together, so Row() and Column() must be asked
    // again after a refill; references kept from before it are stale.
    void Fill(int rows) {
        m_window.Refill([&](CTableDrawer& drawer) { m_columns = FillFamilies(drawer, rows); });
        Settle();
    }
    // Paints what is pending, which lays the grid out.
    void Settle() {
        m_window.Update();
        input::Pump();
    }

    CTableGrid& Grid() { return m_window.Grid(); }
    CTableDrawer& Drawer() { return Grid().Drawer(); }
    TableRow& Row(std::size_t index) { return *Drawer().Rows()[index]; }
    CTableHeader& Column(std::size_t index) { return *m_columns[index]; }
    int Band() { return Drawer().BandHeight(); }
    // In window coordinates, and computed anew on each call, so it follows scrolling and resizing:
    // with row 130 scrolled to the top it gives band - 5460 + 5460 + 42.
    int RowBottom(std::size_t index) {
        return Band() + Drawer().VerticalPosition() + Drawer().HeightIndex().TopOf(index) + Row(index).height;
    }
    int BorderOf(std::size_t column) { return Column(column).x + Column(column).width; }

    Point PointerInWindow() { return m_window.ScreenToClient(platform::GetPointerPosition()); }
    // Moves the pressed pointer and waits for the drag timer to take the move: the pointer is kept on
    // the dragged border, so a tick has run once the pointer stands where the border is.
    void DragTo(Point to, std::function<Point()> border) {
        input::MouseMove(m_window, to);
        // The border is a function because the tick moves it while this waits. If the size stops
        // at its minimum, the grid puts the pointer back on the border, so the two still meet. A
        // target already on the border would be met before any tick has run. ASSERT_TRUE leaves
        // only this helper; the calling test goes on.
        ASSERT_TRUE(input::PumpUntil([&] { return PointerInWindow() == border(); }));
    }
    // The press must land on the border to start a resize. The button stays down afterwards, so
    // further DragTo calls continue the same drag until Release.
    void DragColumn(std::size_t column, Point from, Point to) {
        input::MouseDown(m_window, from);
        // A column drag follows x only, so the pointer keeps the y it was moved to; in DragRow it
        // is x that is kept.
        DragTo(to, [&] { return Point{BorderOf(column), to.y}; });
    }
    void DragRow(std::size_t row, Point from, Point to) {
        input::MouseDown(m_window, from);
        DragTo(to, [&] { return Point{to.x, RowBottom(row)}; });
    }
    // Releases the button; the next tick ends the drag.
    void Release(Point at) {
        input::MouseUp(m_window, at);
        ASSERT_TRUE(input::PumpUntil([&] { return !Grid().ResizeActive(); }));
    }

    TempWorkDir m_dir;
    CountingGridWindow m_window;
    // Built around m_window, so it is declared after it: members are destroyed in reverse order,
    // and the parent goes first.
    std::unique_ptr<CHostParent> m_parent;
    std::vector<CTableHeader*> m_columns;
};

TEST_F(TableGridTest, ScrollBarsAppearOnlyWhenTheTableOverflows) {
    Open(1200, 800, 3);
    EXPECT_FALSE(Grid().HorizontalBarShown());
    EXPECT_FALSE(Grid().VerticalBarShown());

    Fill(250);
    EXPECT_FALSE(Grid().HorizontalBarShown());
    EXPECT_TRUE(Grid().VerticalBarShown());
    // No horizontal bar takes room here, so a page is the full window height. The header band is
    // inside that page, which is why the range below counts it along with the 250 * 42 pixels of
    // rows.
    EXPECT_EQ(Grid().VerticalBar().GetPage(), 800);
    EXPECT_EQ(Grid().VerticalBar().GetRangeHigh(), 250 * 42 + Band());

    // Now each bar takes a strip from the other's direction, so both pages shrink by the bar
    // thickness.
    m_parent->Resize(300, 200);
    Settle();
    EXPECT_TRUE(Grid().HorizontalBarShown());
    EXPECT_EQ(Grid().VerticalBar().GetPage(), 200 - CTableGrid::kBarThickness);
    EXPECT_EQ(Grid().HorizontalBar().GetPage(), 300 - CTableGrid::kBarThickness);
    EXPECT_EQ(Grid().HorizontalBar().GetRangeHigh(), Drawer().TotalWidth());
}

TEST_F(TableGridTest, ScrollCodesAndTheWheelMoveTheRowsWithoutLosingTheirPlace) {
    Open(500, 300, 250);
    platform::ScrollBar& bar = Grid().VerticalBar();
    // The steps build on one another, so their order matters: a line is 10, a wheel step 30 and a
    // page the bar's own page size. From 10 the wheel goes to 40 and back, one line up reaches 0,
    // and another stays there.
    const struct {
        int code;
        int expected;
    } steps[] = {
        {platform::SB_LINEDOWN, 10}, {platform::SB_LINEDOWN, 20}, {platform::SB_PAGEDOWN, 20 + bar.GetPage()},
        {platform::SB_PAGEUP, 20},   {platform::SB_LINEUP, 10},   {platform::SB_WHEELDOWN, 40},
        {platform::SB_WHEELUP, 10},  {platform::SB_LINEUP, 0},    {platform::SB_LINEUP, 0},
        {platform::SB_ENDSCROLL, 0}};
    for (const auto& step : steps) {
        EXPECT_TRUE(Grid().Scroll(&bar, step.code));
        EXPECT_EQ(bar.GetPos(), step.expected) << step.code;
        EXPECT_EQ(Drawer().VerticalPosition(), -step.expected);
    }
    // The first argument tells which bar moved; anything but the grid's own bars is refused.
    EXPECT_FALSE(Grid().Scroll(&m_window, platform::SB_LINEDOWN));

    input::Wheel(m_window, {50, 150}, -120);
    EXPECT_EQ(bar.GetPos(), 30);
    Grid().Wheel(120, {50, 150});
    EXPECT_EQ(bar.GetPos(), 0);
    // Over the vertical bar's strip the grid leaves the wheel to the bar.
    Grid().Wheel(-120, {495, 150});
    EXPECT_EQ(bar.GetPos(), 0);

    // Far more pages than the 10,500 pixels of rows need, so the bar ends at its last position.
    for (int i = 0; i < 400; ++i)
        Grid().Scroll(&bar, platform::SB_PAGEDOWN);
    // At the end, page - band pixels of rows are in view. With 250 of them, 250 / 42 = 5 and the
    // first visible row is 249 - 5 = 244, shown in part.
    EXPECT_EQ(Drawer().FirstVisibleRow(), &Row(249 - (bar.GetPage() - Band()) / 42));
}

TEST_F(TableGridTest, ScrolledToTheTopOfRow130AClickUnderTheHeadersSelectsIt) {
    Open(500, 300, 250);
    // SetPos moves the thumb alone; the Scroll call after it makes the rows follow.
    Grid().VerticalBar().SetPos(130 * 42);
    Grid().Scroll(&Grid().VerticalBar(), platform::SB_ENDSCROLL);
    Settle();
    EXPECT_EQ(Drawer().FirstVisibleRow(), &Row(129));
    EXPECT_EQ(Drawer().FirstRowOffset(), -42);
    // The line at the band's edge is the border of row 129, so row 130 can be clicked from one
    // pixel below it.
    input::Click(m_window, {20, Band() + 1});
    EXPECT_EQ(Grid().SelectedRow(), &Row(130));
    // The line under row 130 is its border: a press there starts resizing it and selects nothing new.
    input::MouseDown(m_window, {20, Band() + 42});
    EXPECT_EQ(Drawer().RowUnderResize(), &Row(130));
    EXPECT_EQ(Grid().SelectedRow(), &Row(130));
    // The press began a resize, which has to end even though the pointer never moved.
    Release({20, Band() + 42});
}

TEST_F(TableGridTest, KeysMoveTheSelectionAndDownOnTheLastRowGoesBackToTheFirst) {
    Open(600, 300, 3);
    // Key presses go to the focused window.
    m_window.SetFocus();
    input::Click(m_window, {20, RowBottom(2) - 5});
    EXPECT_EQ(Grid().SelectedRow(), &Row(2));
    input::Key(platform::VK_DOWN);
    EXPECT_EQ(Grid().SelectedRow(), &Row(0));
    input::Key(platform::VK_UP);
    EXPECT_EQ(Grid().SelectedRow(), &Row(0));
    input::Key(platform::VK_DOWN);
    EXPECT_EQ(Grid().SelectedRow(), &Row(1));
}

TEST_F(TableGridTest, ThePointerShowsWhatAPressWouldResize) {
    Open(500, 300, 250);
    const int band = Band();
    // The points lie on both sides of each tolerance: a column border reaches one pixel sideways,
    // so 2 misses, and a row border two pixels upwards, so 3 misses.
    const struct {
        Point point;
        platform::Pointer expected;
    } cases[] = {
        {{BorderOf(0), band / 2}, platform::Pointer::SplitColumns},
        {{BorderOf(0) + 2, band / 2}, platform::Pointer::Arrow},
        {{20, RowBottom(0)}, platform::Pointer::SplitRows},
        {{20, RowBottom(0) - 3}, platform::Pointer::Arrow},
        {{20, band / 2}, platform::Pointer::Arrow},
        // Inside the vertical bar's strip the arrow shows whatever lies beneath.
        {{500 - 5, RowBottom(1)}, platform::Pointer::Arrow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Grid().UpdateCursor(c.point), c.expected) << c.point.x << "," << c.point.y;
}

TEST_F(TableGridTest, AColumnDraggedPastItsMinimumGrowsOnlyOnceThePointerIsBack) {
    Open(800, 300, 5);
    const int left = Column(0).x;
    const int start = BorderOf(0);
    const int y = Band() / 2;
    const auto border = [&] { return Point{BorderOf(0), y}; };
    DragColumn(0, {start, y}, {start - 20, y});
    EXPECT_EQ(Column(0).width, start - left - 20);
    EXPECT_EQ(PointerInWindow().x, start - 20);

    // Still the same press. This asks for a width of -40, which stops at 3.
    DragTo({left - 40, y}, border);
    EXPECT_EQ(Column(0).width, 3);
    EXPECT_EQ(Column(1).x, left + 3);
    // The pointer is put back on the border, where a width of 3 puts it.
    EXPECT_EQ(PointerInWindow().x, left + 3);

    // Two pixels left of the border again, so the width would be 1 and stays 3.
    DragTo({left + 1, y}, border);
    EXPECT_EQ(Column(0).width, 3);
    // The overshoot is not remembered: from the border at left + 3 the pointer moves 7 to the
    // right, and the width becomes 10.
    DragTo({left + 10, y}, border);
    EXPECT_EQ(Column(0).width, 10);
    EXPECT_EQ(Drawer().TotalWidth(),
              10 + Column(1).width + Column(2).width + Column(3).width + Column(4).width);

    Release({left + 10, y});
    EXPECT_FALSE(Grid().ResizeActive());
    // The request is posted, not sent, so it arrives only while messages are pumped.
    EXPECT_TRUE(input::PumpUntil([&] { return m_window.pointerRequests >= 1; }));
    // With the button up, a move must not change the width any more.
    input::MouseMove(m_window, {left + 30, y});
    input::Pump();
    EXPECT_EQ(Column(0).width, 10);
}

TEST_F(TableGridTest, ARowDraggedToThreePixelsStaysThereAndTheRowsBelowFollow) {
    Open(800, 300, 5);
    const int x = 20;
    const int bottom = RowBottom(1);
    DragRow(1, {x, bottom}, {x, bottom + 18});
    EXPECT_EQ(Row(1).height, 60);
    EXPECT_EQ(Drawer().RowsHeight(), 4 * 42 + 60);
    // 218 pixels up is far more than the 60 the row has, so the height stops at 3.
    DragRow(1, {x, bottom + 18}, {x, bottom - 200});
    EXPECT_EQ(Row(1).height, 3);
    EXPECT_EQ(PointerInWindow().y, RowBottom(1));
    Release({x, RowBottom(1)});
    // RowBottom uses the new heights, so this hits row 2 only if it has moved up below the
    // shrunken row 1.
    input::Click(m_window, {x, RowBottom(2) - 5});
    EXPECT_EQ(Grid().SelectedRow(), &Row(2));
}

TEST_F(TableGridTest, DraggedSizesSurviveARefillAndARestartThroughTheLayoutFile) {
    LoadGridLayout();
    Open(800, 300, 5);
    // Heights are stored by row id, so the checks after the refill mean something only if row 1
    // has the same id again.
    const int rowId = Row(1).id;
    const int band = Band();
    DragRow(1, {20, RowBottom(1)}, {20, RowBottom(1) + 18});
    Release({20, RowBottom(1)});
    DragColumn(1, {BorderOf(1), band / 2}, {BorderOf(1) - 40, band / 2});
    Release({BorderOf(1), band / 2});
    const int narrowed = Column(1).width;

    Fill(5);
    EXPECT_EQ(Row(1).id, rowId);
    EXPECT_EQ(Row(1).height, 60);
    EXPECT_EQ(Column(1).width, narrowed);

    Fill(0); // the refill hands every size to the stores, as closing the view does
    SaveGridLayout();
    // Emptying the stores stands for the restart: the sizes found afterwards can come only from
    // the saved file.
    ColumnWidthStore().clear();
    RowHeightStore().clear();
    LoadGridLayout();
    Fill(5);
    EXPECT_EQ(Row(1).height, 60);
    EXPECT_EQ(Row(0).height, 42);
    EXPECT_EQ(Column(1).width, narrowed);
    // The narrowed caption wraps, and the band grows with it.
    EXPECT_GT(Band(), band);
}

TEST_F(TableGridTest, ScreenshotOfWrappedHeadersASelectedRowAndBothBars) {
    // Widths stored before the window opens make the columns narrow from the first layout on.
    ColumnWidthStore()[512] = 110;
    ColumnWidthStore()[513] = 70;
    ColumnWidthStore()[516] = 90;
    Open(400, 320, 40);
    input::Click(m_window, {30, RowBottom(2) - 10});
    ASSERT_EQ(Grid().SelectedRow(), &Row(2));
    // Moves the rows by 10 pixels, so the first one is partly hidden under the band.
    Grid().Scroll(&Grid().VerticalBar(), platform::SB_LINEDOWN);
    Settle();
    EXPECT_TRUE(Grid().HorizontalBarShown());
    EXPECT_TRUE(Grid().VerticalBarShown());
    // Checks that the picture could be saved; what it shows is not compared with anything.
    EXPECT_TRUE(platform::SaveScreenshot(*m_parent, ScreenshotPath("grid.png")));
}

} // namespace

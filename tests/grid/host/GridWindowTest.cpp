// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/GridWindow.h"

#include "HostParent.h"
#include "PaintCounter.h"
#include "SampleFamilies.h"
#include "TempWorkDir.h"
#include "grid/GridMessages.h"
#include "grid/layout/LayoutStores.h"
#include "platform/Messages.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

namespace input = platform::test;
using platform::Point;
using Heard = CHostParent::Heard;

// Drives a grid window inside a 600 by 400 parent with simulated mouse and keyboard input and
// checks layout, selection, sorting, scrolling, painting and the messages the parent receives. A
// fixture fills the grid with rows, turns row numbers into points to click and compares the
// parent's recorded messages with expected lists. Posted messages arrive only while the queue is
// pumped, so tests wait for them before comparing. Column widths, row heights and sort choices
// live in stores outside the window, which have to be cleared before a fill that counts on
// defaults.
constexpr int kAdd = 12321;
constexpr int kDelete = 12322;
constexpr int kChange = 12323;

// A table view's window: the families grid over the add, change and delete buttons.
class GridWindowTest : public testing::Test {
protected:
    // The flag of each button says whether it needs a selected row. The stores are cleared before
    // the first fill, because sizes left in them would move the rows and headers that the tests
    // click on.
    GridWindowTest()
        : window({{kAdd, u"Add", false}, {kChange, u"Change", true}, {kDelete, u"Delete", true}}),
          parent(window, 600, 400) {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
        Refill(5);
    }

    // Rows are made inside the window's own refill call. Update then has the window catch up, so
    // that a test reads band height, row tops and headers of the new content.
    void Refill(int rows) {
        window.Refill([rows](CTableDrawer& drawer) { FillFamilies(drawer, rows); });
        window.Update();
    }
    CTableDrawer& Drawer() { return window.Grid().Drawer(); }
    // The index is a position in the current order, not an id, and is not range-checked. Sorting
    // or refilling can put another row there, so look the row up again afterwards.
    TableRow& Row(std::size_t index) { return *Drawer().Rows()[index]; }
    // A point inside the row, a few pixels above its bottom border.
    Point InRow(std::size_t index) {
        // With 42-pixel rows, row 1 gives the band height + 42 + 42 - 8, that is 76 pixels below
        // the header band. The scroll position is not taken into account, so the point lies in the
        // wanted row only while the grid is scrolled to its top.
        return {30, static_cast<int>(Drawer().BandHeight() + Drawer().HeightIndex().TopOf(index) +
                                     Row(index).height - 8)};
    }
    // The message carries the id of the selected row, and 0 when the selection was cleared.
    Heard Selected(std::intptr_t rowId) const { return {UM_GRID_SELCHANGE, CHostParent::kHostId, rowId}; }
    bool Enabled(int id) { return window.Strip().Find(id)->IsEnabled(); }

    // Members are built in this order and destroyed in reverse: the window has to exist before the
    // parent that is constructed around it, and the work directory outlasts both.
    TempWorkDir dir;
    CGridWindow window;
    CHostParent parent;
};

TEST_F(GridWindowTest, TheGridFillsTheWindowAboveTheButtonStrip) {
    EXPECT_EQ(window.Grid().GetRect(), (platform::Rect{0, 0, 600, 400 - CButtonStrip::kHeight}));
    // Buttons are 110 wide with gaps of 10, so they start at 10, 130 and 250, and 360 + 30 leaves
    // 10 pixels to the bottom edge. The places follow the order given to the constructor, not the
    // ids: Change stands before Delete.
    const struct {
        int id;
        platform::Rect place;
    } buttons[] = {{kAdd, platform::RectOfSize(10, 360, 110, 30)},
                   {kChange, platform::RectOfSize(130, 360, 110, 30)},
                   {kDelete, platform::RectOfSize(250, 360, 110, 30)}};
    for (const auto& b : buttons) {
        platform::Button& button = *window.Strip().Find(b.id);
        // The corner goes through screen coordinates because the button's own client area starts
        // at 0, 0, while the expected places are relative to the parent.
        const Point topLeft = parent.ScreenToClient(button.ClientToScreen({0, 0}));
        EXPECT_EQ(platform::RectOfSize(topLeft.x, topLeft.y, button.GetClientRect().Width(),
                                       button.GetClientRect().Height()),
                  b.place)
            << b.id;
    }

    parent.Resize(500, 300);
    window.Update();
    EXPECT_EQ(window.Grid().GetRect(), (platform::Rect{0, 0, 500, 300 - CButtonStrip::kHeight}));
}

TEST_F(GridWindowTest, TheParentHearsOfEachChangeOfTheSelectedRow) {
    input::Click(window, InRow(1));
    // A second click on the selected row changes nothing and must add no message: seven actions
    // give six entries below.
    input::Click(window, InRow(1));
    input::Key(platform::VK_DOWN);
    input::Key(platform::VK_UP);
    // Five rows of 42 pixels end 210 pixels below the header band, so y 330 misses them and still
    // lies above the buttons at 360.
    input::Click(window, {30, 330}); // below the last row: nothing is selected
    input::Click(window, InRow(4));
    Refill(5); // a refill selects nothing
    // The expected ids are read after the refill, which works because filling again with the same
    // number of rows gives the same id at each position.
    EXPECT_EQ(parent.HeardOf(UM_GRID_SELCHANGE),
              (std::vector<Heard>{Selected(Row(1).id), Selected(Row(2).id), Selected(Row(1).id), Selected(0),
                                  Selected(Row(4).id), Selected(0)}));
}

TEST_F(GridWindowTest, ButtonsThatActOnARowAreEnabledOnlyWhileOneIsSelected) {
    // The steps run in order on one window, each starting from the selection the last one left.
    // Down therefore begins with no selection and picks the first row, and the refill has a
    // selection to clear.
    const struct {
        const char* what;
        std::function<void()> act;
        bool rowSelected;
    } steps[] = {
        {"a filled grid has no selection", [] {}, false},
        {"a click selects a row", [&] { input::Click(window, InRow(2)); }, true},
        {"a click below the rows clears it",
         [&] {
             input::Click(window, {30, 330});
         },
         false},
        {"Down selects the first row", [&] { input::Key(platform::VK_DOWN); }, true},
        {"a refill clears it", [&] { Refill(3); }, false},
    };
    for (const auto& step : steps) {
        step.act();
        // Add was created without the need for a row, so it stays enabled through every step.
        EXPECT_TRUE(Enabled(kAdd)) << step.what;
        EXPECT_EQ(Enabled(kChange), step.rowSelected) << step.what;
        EXPECT_EQ(Enabled(kDelete), step.rowSelected) << step.what;
    }
}

TEST_F(GridWindowTest, StripButtonsPostTheirCommandToTheParent) {
    // Change is disabled without a selected row, so one is selected before the buttons are
    // clicked.
    input::Click(window, InRow(0));
    for (int id : {kChange, kAdd})
        input::Click(*window.Strip().Find(id), {20, 10});
    // The commands are posted, not sent, so the queue is pumped until both have arrived; they must
    // come in the order of the clicks.
    ASSERT_TRUE(input::PumpUntil([&] { return parent.HeardOf(UM_BUTTON_PRESSED).size() == 2; }));
    EXPECT_EQ(parent.HeardOf(UM_BUTTON_PRESSED),
              (std::vector<Heard>{{UM_BUTTON_PRESSED, kChange, 0}, {UM_BUTTON_PRESSED, kAdd, 0}}));
}

TEST_F(GridWindowTest, ADoubleClickedRowIsPostedAndABorderDoubleClickIsNot) {
    const int band = Drawer().BandHeight();
    const CTableHeader& first = *Drawer().Headers()[0];
    // The right edge of the first header, halfway down the band, is the border that resizes the
    // column.
    input::DoubleClick(window, {first.x + first.width, band / 2});
    // The resize begun on the border has to end before the next double click.
    ASSERT_TRUE(input::PumpUntil([&] { return !window.Grid().ResizeActive(); }));
    input::DoubleClick(window, InRow(3));
    ASSERT_TRUE(input::PumpUntil([&] { return !parent.HeardOf(UM_GRID_DBLCLK).empty(); }));
    // A message from the border double click would have been posted earlier and would show up in
    // this list, so a single entry covers both halves of the test.
    EXPECT_EQ(parent.HeardOf(UM_GRID_DBLCLK),
              (std::vector<Heard>{{UM_GRID_DBLCLK, CHostParent::kHostId, Row(3).id}}));
    EXPECT_EQ(window.SelectedRow(), &Row(3));
}

// A window whose table needs a scroll bar paints once and then rests: laying the grid out moves the bar,
// and a bar moved while painting would ask for the next paint.
TEST_F(GridWindowTest, AWindowAtRestPaintsNoMore) {
    // The counter exists before the refill, so that the paints of the refill are counted too.
    PaintCounter paints;
    Refill(30);
    EXPECT_TRUE(window.Grid().VerticalBarShown());
    ASSERT_TRUE(paints.PumpUntilAtRest());
    // A count above zero shows that paints are noticed at all; without it, the zero below could
    // come from a counter that hears nothing.
    EXPECT_GT(paints.Count(), 0);
    EXPECT_EQ(paints.PaintsWhilePumping(), 0);
    // Scrolling, selecting and resizing paint again, and then rest again.
    input::Wheel(window, InRow(1), -120);
    input::Click(window, InRow(2));
    parent.Resize(500, 300);
    ASSERT_TRUE(paints.PumpUntilAtRest());
    EXPECT_EQ(paints.PaintsWhilePumping(), 0);
}

// The values of a column, top to bottom.
std::vector<std::u16string> ColumnTexts(CTableDrawer& drawer, int columnId) {
    std::vector<std::u16string> texts;
    for (const auto& row : drawer.Rows())
        texts.push_back(drawer.CellText(*row, columnId));
    return texts;
}

// Compares by value, since as text "10" would sort before "9". Equal neighbours pass. Each text
// has to start with a number, or std::stoi throws.
bool Ascending(const std::vector<std::u16string>& numbers) {
    return std::is_sorted(numbers.begin(), numbers.end(), [](const auto& a, const auto& b) {
        return std::stoi(std::string(a.begin(), a.end())) < std::stoi(std::string(b.begin(), b.end()));
    });
}

// A click on a header sorts by its column, the next one the other way round, with an arrow in the
// header that says which way; the order is the table's until the user chooses another, refills
// included, and a click on a column border resizes without sorting.
TEST_F(GridWindowTest, HeaderClicksSortTheTableAndItKeepsTheOrder) {
    SortChoiceStore().clear();
    // The first 512 is the key under which the choice is stored, the second the column to sort by
    // while nothing is stored.
    window.KeepOrderAs(512, 512);
    Refill(12);
    EXPECT_EQ(Drawer().SortColumn(), 512);
    const auto headerCentre = [&](std::size_t column) {
        // The header is looked up at each call, so no reference is held across a sort or refill.
        const CTableHeader& header = *Drawer().Headers()[column];
        return Point{header.x + header.width / 2, header.y + header.height / 2};
    };
    // The arrow stands at the header's right end, its base down when ascending, up when descending.
    const auto arrowPixel = [&](std::size_t column, int dy) {
        window.Update();
        const CTableHeader& header = *Drawer().Headers()[column];
        const platform::Bitmap image = platform::RenderWindow(window);
        const int centreX = header.x + header.width - CTableDrawer::kSortArrowRoom / 2;
        // The arrow is 5 pixels high: dy 0 is its top line and dy 4 its bottom line. Three pixels
        // left of the centre lies inside the wide base but beside the tip, so ink there tells
        // which way the arrow points. The mask drops the top byte and leaves the colour.
        return image.GetPixel(centreX - 3, header.y + (header.height - 5) / 2 + dy) & 0xFFFFFF;
    };
    constexpr std::uint32_t kInk = 0x000000;
    const std::uint32_t amber = (221u << 16) | (165u << 8) | 54u;
    EXPECT_EQ(arrowPixel(0, 4), kInk);
    EXPECT_EQ(arrowPixel(1, 4), amber);

    input::Click(window, headerCentre(1));
    EXPECT_EQ(Drawer().SortColumn(), 513);
    EXPECT_FALSE(Drawer().SortDescending());
    std::vector<std::u16string> frames = ColumnTexts(Drawer(), 513);
    EXPECT_TRUE(Ascending(frames));
    EXPECT_EQ(arrowPixel(1, 4), kInk);
    EXPECT_EQ(arrowPixel(1, 0), amber);
    EXPECT_EQ(arrowPixel(0, 4), amber);

    input::Click(window, headerCentre(1));
    EXPECT_TRUE(Drawer().SortDescending());
    frames = ColumnTexts(Drawer(), 513);
    // A descending column read backwards must ascend, so the same check serves both directions.
    std::reverse(frames.begin(), frames.end());
    EXPECT_TRUE(Ascending(frames));
    EXPECT_EQ(arrowPixel(1, 0), kInk);
    EXPECT_EQ(arrowPixel(1, 4), amber);
    // The choice is in the store as soon as the click is handled, under the table's key 512.
    EXPECT_EQ(SortChoiceStore()[512], (SortChoice{513, true}));

    Refill(12);
    EXPECT_EQ(Drawer().SortColumn(), 513);
    EXPECT_TRUE(Drawer().SortDescending());
    frames = ColumnTexts(Drawer(), 513);
    std::reverse(frames.begin(), frames.end());
    EXPECT_TRUE(Ascending(frames));

    // Two clicks in quick succession are two sorts, as two slow ones are.
    input::DoubleClick(window, headerCentre(4));
    // The first click sorts the new column ascending and the second turns it round. Had the pair
    // counted as one click, the order would be ascending.
    EXPECT_EQ(Drawer().SortColumn(), 516);
    EXPECT_TRUE(Drawer().SortDescending());

    const CTableHeader& first = *Drawer().Headers()[0];
    input::MouseDown(window, {first.x + first.width, first.y + first.height / 2});
    input::MouseUp(window, {first.x + first.width, first.y + first.height / 2});
    ASSERT_TRUE(input::PumpUntil([&] { return !window.Grid().ResizeActive(); }));
    EXPECT_EQ(Drawer().SortColumn(), 516);
    EXPECT_EQ(SortChoiceStore()[512], (SortChoice{516, true}));
}

// Up, Down, PageUp, PageDown, Home and End move the selection and scroll it into view; Enter opens the
// selected row.
TEST_F(GridWindowTest, KeysMoveTheSelectionIntoViewAndEnterOpensIt) {
    Refill(40);
    window.SetFocus();
    input::Pump();
    CTableGrid& grid = window.Grid();
    // The height left for rows: the grid without its header band and, if shown, the horizontal
    // bar.
    const int page = grid.GetRect().Height() - (grid.HorizontalBarShown() ? CTableGrid::kBarThickness : 0) -
                     Drawer().BandHeight();
    ASSERT_GT(page, 3 * 42);
    const int pageRows = page / 42; // rows are 42 pixels high: a page moves by as many whole rows
    // The value -1 stands for no selection and matches no expected position, so a lost selection
    // fails the step.
    const auto selectedIndex = [&] {
        const TableRow* row = window.SelectedRow();
        return row ? static_cast<int>(row->position) : -1;
    };
    const auto shownWhole = [&] {
        const TableRow& row = *window.SelectedRow();
        // The vertical position is zero or negative. With a page of 300, row 39 starts at 39 * 42
        // = 1638 and fits at position -1380: its top is 258 and its bottom exactly 300.
        const std::int64_t top = Drawer().HeightIndex().TopOf(row.position) + Drawer().VerticalPosition();
        return top >= 0 && top + row.height <= page;
    };
    // Each key starts from the row the last one reached. With a page of 300, PageUp from row 39
    // gives (1638 - 300) / 42 = 31, while PageDown from row 0 gives 300 / 42 = 7. A page under 400
    // pixels holds at most 9 rows, so two pages and a line end at 19 or less, well before row 39.
    // At either end a further page key leaves the selection where it is.
    const struct {
        int key;
        int expected;
    } steps[] = {{platform::VK_END, 39},
                 {platform::VK_PRIOR, (42 * 39 - page) / 42}, // the row a page above the last one
                 {platform::VK_HOME, 0},
                 {platform::VK_NEXT, pageRows},
                 {platform::VK_NEXT, 2 * pageRows},
                 {platform::VK_DOWN, 2 * pageRows + 1},
                 {platform::VK_END, 39},
                 {platform::VK_NEXT, 39},
                 {platform::VK_HOME, 0},
                 {platform::VK_PRIOR, 0}};
    for (const auto& step : steps) {
        input::Key(step.key);
        EXPECT_EQ(selectedIndex(), step.expected) << step.key;
        EXPECT_TRUE(shownWhole()) << step.key;
    }
    // Moving the selection must not open a row; this also empties the ground for the wait after
    // Enter.
    EXPECT_TRUE(parent.HeardOf(UM_GRID_DBLCLK).empty());
    input::Key(platform::VK_RETURN);
    ASSERT_TRUE(input::PumpUntil([&] { return !parent.HeardOf(UM_GRID_DBLCLK).empty(); }));
    EXPECT_EQ(parent.HeardOf(UM_GRID_DBLCLK),
              (std::vector<Heard>{{UM_GRID_DBLCLK, CHostParent::kHostId, Row(0).id}}));
}

TEST_F(GridWindowTest, ScreenshotOfATableViewWithItsButtons) {
    Refill(30);
    input::Click(window, InRow(2));
    window.Update();
    EXPECT_TRUE(window.Grid().VerticalBarShown());
    EXPECT_TRUE(platform::SaveScreenshot(parent, ScreenshotPath("grid-window.png")));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/GridWindow.h"

#include "HostParent.h"
#include "SampleFamilies.h"
#include "TempWorkDir.h"
#include "grid/GridMessages.h"
#include "grid/layout/LayoutStores.h"
#include "platform/Messages.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace input = platform::test;
using platform::Point;
using Heard = CHostParent::Heard;

constexpr int kAdd = 12321;
constexpr int kDelete = 12322;
constexpr int kChange = 12323;

// A table view's window: the families grid over the add, change and delete buttons.
class GridWindowTest : public testing::Test {
protected:
    GridWindowTest()
        : window({{kAdd, u"Add", false}, {kChange, u"Change", true}, {kDelete, u"Delete", true}}),
          parent(window, 600, 400) {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
        Refill(5);
    }

    void Refill(int rows) {
        window.Refill([rows](CTableDrawer& drawer) { FillFamilies(drawer, rows); });
        window.Update();
    }
    CTableDrawer& Drawer() { return window.Grid().Drawer(); }
    tableRow& Row(std::size_t index) { return *Drawer().Rows()[index]; }
    // A point inside the row, a few pixels above its bottom border.
    Point InRow(std::size_t index) {
        return {30, static_cast<int>(Drawer().BandHeight() + Drawer().HeightIndex().TopOf(index) + Row(index).height - 8)};
    }
    Heard Selected(std::intptr_t rowId) const { return {UM_GRID_SELCHANGE, CHostParent::kHostId, rowId}; }
    bool Enabled(int id) { return window.Strip().Find(id)->IsEnabled(); }

    TempWorkDir dir;
    CGridWindow window;
    CHostParent parent;
};

TEST_F(GridWindowTest, TheGridFillsTheWindowAboveTheButtonStrip) {
    EXPECT_EQ(window.Grid().GetRect(), (platform::Rect{0, 0, 600, 400 - CButtonStrip::kHeight}));
    const struct {
        int id;
        platform::Rect place;
    } buttons[] = {{kAdd, platform::RectOfSize(10, 360, 110, 30)},
                   {kChange, platform::RectOfSize(130, 360, 110, 30)},
                   {kDelete, platform::RectOfSize(250, 360, 110, 30)}};
    for (const auto& b : buttons) {
        platform::Button& button = *window.Strip().Find(b.id);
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
    input::Click(window, InRow(1));
    input::Key(platform::VK_DOWN);
    input::Key(platform::VK_UP);
    input::Click(window, {30, 330}); // below the last row: nothing is selected
    input::Click(window, InRow(4));
    Refill(5); // a refill selects nothing
    EXPECT_EQ(parent.HeardOf(UM_GRID_SELCHANGE),
              (std::vector<Heard>{Selected(Row(1).id), Selected(Row(2).id), Selected(Row(1).id), Selected(0),
                                  Selected(Row(4).id), Selected(0)}));
}

TEST_F(GridWindowTest, ButtonsThatActOnARowAreEnabledOnlyWhileOneIsSelected) {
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
        EXPECT_TRUE(Enabled(kAdd)) << step.what;
        EXPECT_EQ(Enabled(kChange), step.rowSelected) << step.what;
        EXPECT_EQ(Enabled(kDelete), step.rowSelected) << step.what;
    }
}

TEST_F(GridWindowTest, StripButtonsPostTheirCommandToTheParent) {
    input::Click(window, InRow(0));
    for (int id : {kChange, kAdd})
        input::Click(*window.Strip().Find(id), {20, 10});
    ASSERT_TRUE(input::PumpUntil([&] { return parent.HeardOf(UM_BUTTON_PRESSED).size() == 2; }));
    EXPECT_EQ(parent.HeardOf(UM_BUTTON_PRESSED),
              (std::vector<Heard>{{UM_BUTTON_PRESSED, kChange, 0}, {UM_BUTTON_PRESSED, kAdd, 0}}));
}

TEST_F(GridWindowTest, ADoubleClickedRowIsPostedAndABorderDoubleClickIsNot) {
    const int band = Drawer().BandHeight();
    const CTableHeader& first = *Drawer().Headers()[0];
    input::DoubleClick(window, {first.x + first.width, band / 2});
    ASSERT_TRUE(input::PumpUntil([&] { return !window.Grid().ResizeActive(); }));
    input::DoubleClick(window, InRow(3));
    ASSERT_TRUE(input::PumpUntil([&] { return !parent.HeardOf(UM_GRID_DBLCLK).empty(); }));
    EXPECT_EQ(parent.HeardOf(UM_GRID_DBLCLK),
              (std::vector<Heard>{{UM_GRID_DBLCLK, CHostParent::kHostId, Row(3).id}}));
    EXPECT_EQ(window.SelectedRow(), &Row(3));
}

TEST_F(GridWindowTest, ScreenshotOfATableViewWithItsButtons) {
    Refill(30);
    input::Click(window, InRow(2));
    window.Update();
    EXPECT_TRUE(window.Grid().VerticalBarShown());
    EXPECT_TRUE(platform::SaveScreenshot(parent, ScreenshotPath("grid-window.png")));
}

} // namespace

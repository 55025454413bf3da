// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/ScrolledDrawerWindow.h"

#include "HostParent.h"
#include "grid/IDrawer.h"
#include "platform/Canvas.h"
#include "platform/TestInput.h"

#include <gtest/gtest.h>

namespace {

namespace input = platform::test;
using platform::Point;
using platform::Rect;
using platform::Size;

// Content of a chosen size, as cards or a tree would have: a width of 0 takes the width it is shown at.
class BoxDrawer : public CDrawer {
public:
    bool IsKind(int) const override { return false; }
    void Draw(DrawDevice& device, int left, int top, int right, int bottom) override {
        // Keeps the area handed to the last paint, so a test can compare it with the visible area.
        drawnIn = {left, top, right, bottom};
        device.FillRect(drawnIn, platform::Rgb(250, 240, 200));
    }
    Rect drawnIn;
};

// A host with both bars and a line step of 5 pixels, as the lineage tree has.
class BoxWindow : public CScrolledDrawerWindow {
public:
    // The 5 is the step of an arrow click and the 30 that of one wheel notch.
    BoxWindow() : CScrolledDrawerWindow(BAR_VERTICAL | BAR_HORIZONTAL, {}, {5, 30}) {}

    Size content;
    int laidOutAt = 0;
    Point shownFrom;
    BoxDrawer drawer;

protected:
    IDrawer& Content() override { return drawer; }
    Size LayoutAt(int width) override {
        // Only the last width is kept. A bar that appears narrows the view and calls for another
        // layout, so this ends up as the final width.
        laidOutAt = width;
        return {content.width ? content.width : width, content.height};
    }
    void ShowFrom(int x, int y) override { shownFrom = {x, y}; }
};

class ScrolledDrawerWindowTest : public testing::Test {
protected:
    ScrolledDrawerWindowTest() : parent(window, 300, 200) {}

    // The size has to be set before ContentChanged, which makes the window ask for it; Update then
    // paints, which refreshes the recorded drawing area.
    void Show(Size content) {
        window.content = content;
        window.ContentChanged();
        window.Update();
    }

    BoxWindow window;
    CHostParent parent;
};

TEST_F(ScrolledDrawerWindowTest, BarsAppearOnlyWhileTheContentOverflows) {
    constexpr int bar = CScrolledDrawerWindow::kBarThickness;
    // One bar can force the other. Content of 290 by 250 is too tall, and the vertical bar then
    // leaves less than 290 of the 300 pixels, so the horizontal bar appears too; 310 by 190 does
    // the same the other way round.
    const struct {
        const char* what;
        Size content;
        bool vertical;
        bool horizontal;
    } cases[] = {
        {"content that fits", {250, 150}, false, false},
        {"content exactly the window's size", {300, 200}, false, false},
        {"taller content, laid out at the narrower width", {0, 201}, true, false},
        {"taller content a little narrower than the window", {290, 250}, true, true},
        {"wider content a little lower than the window", {310, 190}, true, true},
        {"wider and low content", {310, 150}, false, true},
    };
    for (const auto& c : cases) {
        Show(c.content);
        EXPECT_EQ(window.VerticalBarShown(), c.vertical) << c.what;
        EXPECT_EQ(window.HorizontalBarShown(), c.horizontal) << c.what;
        const Rect visible{0, 0, 300 - (c.vertical ? bar : 0), 200 - (c.horizontal ? bar : 0)};
        EXPECT_EQ(window.VisibleArea(), visible) << c.what;
        EXPECT_EQ(window.drawer.drawnIn, visible) << c.what;
        EXPECT_EQ(window.laidOutAt, visible.Width()) << c.what;
        if (c.vertical) {
            // The page is the visible length and the upper range the whole content length, not the
            // length less a page.
            EXPECT_EQ(window.VerticalBar().GetPage(), visible.Height()) << c.what;
            EXPECT_EQ(window.VerticalBar().GetRangeHigh(), c.content.height) << c.what;
        }
        if (c.horizontal) {
            EXPECT_EQ(window.HorizontalBar().GetPage(), visible.Width()) << c.what;
            EXPECT_EQ(window.HorizontalBar().GetRangeHigh(), c.content.width) << c.what;
        }
    }
}

TEST_F(ScrolledDrawerWindowTest, TheBarsAndTheWheelMoveTheContent) {
    Show({600, 800});
    const int barHeight = window.VerticalBar().GetClientRect().Height();
    // Eight pixels from the bar's end lies inside its arrow button.
    input::Click(window.VerticalBar(), {8, barHeight - 8}); // the down arrow: one line
    EXPECT_EQ(window.shownFrom, (Point{0, 5}));
    // A negative wheel turn moves down: 5 + 30 = 35.
    input::Wheel(window, {100, 100}, -120);
    EXPECT_EQ(window.shownFrom, (Point{0, 35}));
    // Two notches back would give 35 - 60 = -25, which has to stop at 0.
    input::Wheel(window, {100, 100}, 120);
    input::Wheel(window, {100, 100}, 120);
    EXPECT_EQ(window.shownFrom, (Point{0, 0}));
    const int barWidth = window.HorizontalBar().GetClientRect().Width();
    input::Click(window.HorizontalBar(), {barWidth - 8, 8}); // the right arrow
    EXPECT_EQ(window.shownFrom, (Point{5, 0}));
    // The wheel moves only the vertical offset, so x stays at the 5 set by the arrow.
    input::Wheel(window, {100, 100}, -120);
    EXPECT_EQ(window.shownFrom, (Point{5, 30}));

    // Once everything fits, the bars go and the content is shown from its start.
    parent.Resize(700, 900);
    window.Update();
    EXPECT_FALSE(window.VerticalBarShown());
    EXPECT_FALSE(window.HorizontalBarShown());
    // Content of 600 by 800 fits into 700 by 900, so the offset 5, 30 has to fall back to the
    // start.
    EXPECT_EQ(window.shownFrom, (Point{0, 0}));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ScrollBar.h"

#include "TestParent.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks the limits a scroll bar puts on its position and the requests that user input sends to
// its parent. SetPos clamps to the range less the page. Arrow, wheel and thumb input arrives in
// the parent's scrolls as events with a code, and an arrow click leaves the position as it was, so
// a parent that wants to scroll has to call SetPos itself.
TEST(ScrollBar, PositionStaysWithinRangeMinusPage) {
    TestParent parent;
    ScrollBar bar;
    ASSERT_TRUE(bar.Create(parent, RectOfSize(383, 0, 17, 300), 12327, true));
    bar.SetPage(100);
    bar.SetRange(0, 1000);
    // The highest position is 1000 - 100 + 1 = 901, where a page of 100 covers 901 to 1000.
    bar.SetPos(5000);
    EXPECT_EQ(bar.GetPos(), 901);
    bar.SetPos(-3);
    EXPECT_EQ(bar.GetPos(), 0);
    bar.SetPage(2000); // a page larger than the range leaves nothing to scroll
    bar.SetPos(40);
    EXPECT_EQ(bar.GetPos(), 0);
}

TEST(ScrollBar, ArrowClickAsksTheParentAndDoesNotMoveByItself) {
    TestParent parent;
    ScrollBar bar;
    ASSERT_TRUE(bar.Create(parent, RectOfSize(383, 0, 17, 300), 12327, true));
    bar.SetPage(100);
    bar.SetRange(0, 1000);
    bar.SetPos(50);
    test::Click(bar, {8, 292}); // the down arrow
    // Just the first request is examined, so a press that repeats would pass too.
    ASSERT_FALSE(parent.scrolls.empty());
    EXPECT_TRUE(parent.scrolls.front().vertical);
    EXPECT_EQ(parent.scrolls.front().code, SB_LINEDOWN);
    EXPECT_EQ(parent.scrolls.front().bar, &bar);
    EXPECT_EQ(bar.GetPos(), 50);

    parent.scrolls.clear();
    test::Click(bar, {8, 7}); // the up arrow
    ASSERT_FALSE(parent.scrolls.empty());
    EXPECT_EQ(parent.scrolls.front().code, SB_LINEUP);
}

TEST(ScrollBar, WheelAsksWheelCodesOfAHorizontalBarToo) {
    TestParent parent;
    ScrollBar bar;
    ASSERT_TRUE(bar.Create(parent, RectOfSize(0, 283, 383, 17), 12326, false));
    bar.SetRange(0, 1000);
    bar.SetPage(100);
    // A positive turn is wheel up, a negative one wheel down; 120 is one notch.
    test::Wheel(bar, {100, 8}, 120);
    test::Wheel(bar, {100, 8}, -120);
    ASSERT_EQ(parent.scrolls.size(), 2u);
    EXPECT_FALSE(parent.scrolls[0].vertical);
    EXPECT_EQ(parent.scrolls[0].code, SB_WHEELUP);
    EXPECT_EQ(parent.scrolls[1].code, SB_WHEELDOWN);
}

TEST(ScrollBar, DraggingTheThumbTracksThenEnds) {
    TestParent parent;
    ScrollBar bar;
    ASSERT_TRUE(bar.Create(parent, RectOfSize(383, 0, 17, 300), 12327, true));
    bar.SetPage(100);
    bar.SetRange(0, 1000);
    // At position 0 the thumb sits right below the up arrow, so this point grabs it.
    test::MouseDown(bar, {8, 30});
    test::MouseMove(bar, {8, 150});
    test::MouseUp(bar, {8, 150});
    std::vector<int> codes;
    for (const ScrollEvent& event : parent.scrolls)
        codes.push_back(event.code);
    // Must hold before the code second from the end is read.
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.front(), SB_THUMBTRACK);
    EXPECT_GT(parent.scrolls.front().position, 0);
    EXPECT_EQ(codes[codes.size() - 2], SB_THUMBPOSITION);
    EXPECT_EQ(codes.back(), SB_ENDSCROLL);
}

} // namespace

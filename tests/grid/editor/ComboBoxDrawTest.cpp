// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/ComboBoxDraw.h"

#include "EditorTestSupport.h"
#include "core/Text.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Drives a combo box list with keys and mouse messages and checks its selection, the line at its
// top and the place of its scroll thumb. The fixture puts the list at a known position, so click
// points follow from the line height: the line n places below the top starts at n * kLine.
// Selection and top line are separate: keys move the selection and scroll only to keep it in view,
// while scrolling leaves it alone.
constexpr int kLine = 16;

// A list of n choices keyed 1 to n, laid out at (0, 0) and 200 pixels wide.
struct ListFixture {
    explicit ListFixture(int choices) : list(kLine) {
        for (int key = 1; key <= choices; ++key)
            list.AddChoice(key, u"Choice " + text::FromInt(key));
        list.SetWidth(200);
    }
    // Half a line in from the right edge, which lies within the scroll column.
    int ColumnX() const { return list.Right() - kLine / 2; }
    CComboBoxDraw list;
};

} // namespace

TEST(ComboBoxDraw, ShowsAtMostSixLinesAndAScrollColumnOnlyBeyondThem) {
    ListFixture two(2);
    EXPECT_EQ(two.list.GetHeight(), 2 * kLine);
    EXPECT_FALSE(two.list.HasScrollColumn());
    ListFixture many(9);
    EXPECT_EQ(many.list.GetHeight(), 6 * kLine);
    EXPECT_TRUE(many.list.HasScrollColumn());
}

TEST(ComboBoxDraw, SelectsByKeyAndReportsTheSelectedKey) {
    ListFixture fixture(4);
    CComboBoxDraw& list = fixture.list;
    EXPECT_EQ(list.GetValue(), u"1");
    list.SelectChoice(3);
    EXPECT_EQ(list.GetValue(), u"3");
    // No choice has the key 42, so the selection stays where it was.
    list.SelectChoice(42);
    EXPECT_EQ(list.GetValue(), u"3");
    // The added choice has the key 0, which the numbered choices leave free.
    list.AddFirstChoice(u"None");
    list.SelectChoice(0);
    EXPECT_EQ(list.GetValue(), u"0");
    EXPECT_EQ(CComboBoxDraw(kLine).GetValue(), u"") << "a list without choices has no value";
}

TEST(ComboBoxDraw, KeysKeepTheSelectionInView) {
    ListFixture fixture(10);
    CComboBoxDraw& list = fixture.list;
    for (int i = 0; i < 7; ++i)
        Press(list, VK_DOWN);
    EXPECT_EQ(list.Selected(), 7);
    EXPECT_EQ(list.TopIndex(), 2);
    for (int i = 0; i < 5; ++i)
        Press(list, VK_UP);
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_EQ(list.TopIndex(), 2);
    Press(list, VK_UP);
    EXPECT_EQ(list.Selected(), 1);
    EXPECT_EQ(list.TopIndex(), 1);
}

TEST(ComboBoxDraw, WheelArrowsPagesAndThumbScroll) {
    ListFixture fixture(10); // four lines hidden: top index 0 to 4
    CComboBoxDraw& list = fixture.list;
    const int x = fixture.ColumnX();
    EXPECT_TRUE(list.OnMouse(WM_MOUSEWHEEL, 20, 20, -120));
    EXPECT_EQ(list.TopIndex(), 1);
    EXPECT_TRUE(list.OnMouse(WM_MOUSEWHEEL, 20, 20, 120));
    // The first notch already returns to the top; this one must not go below 0.
    EXPECT_TRUE(list.OnMouse(WM_MOUSEWHEEL, 20, 20, 120));
    EXPECT_EQ(list.TopIndex(), 0);
    list.OnMouse(WM_LBUTTONDOWN, x, list.Bottom() - 2, 0); // the down arrow
    EXPECT_EQ(list.TopIndex(), 1);
    list.OnMouse(WM_LBUTTONDOWN, x, 2, 0); // the up arrow
    EXPECT_EQ(list.TopIndex(), 0);
    // Thumb: track 64 pixels, 5 positions, so 12 pixels long and 12 per line.
    EXPECT_EQ(list.ThumbSpan().top, kLine);
    EXPECT_EQ(list.ThumbSpan().height, 12);
    // A page is more than the four lines still hidden, so the top stops at 4.
    list.OnMouse(WM_LBUTTONDOWN, x, kLine + 40, 0); // below the thumb: a page down
    EXPECT_EQ(list.TopIndex(), 4);
    EXPECT_EQ(list.ThumbSpan().top, kLine + 48);
    list.OnMouse(WM_LBUTTONDOWN, x, kLine + 10, 0); // above the thumb: a page up
    EXPECT_EQ(list.TopIndex(), 0);
    list.OnMouse(WM_LBUTTONDOWN, x, kLine + 5, 0); // on the thumb: a drag starts
    EXPECT_TRUE(list.IsThumbDragging());
    // The thumb was grabbed at 5 and is now at 30: 25 pixels at 12 per line make two lines.
    list.OnMouse(WM_MOUSEMOVE, x, kLine + 30, 1);
    EXPECT_EQ(list.TopIndex(), 2);
    list.OnMouse(WM_MOUSEMOVE, 20, 500, 1);
    EXPECT_EQ(list.TopIndex(), 2) << "outside the list nothing moves";
    // A move that reports no button pressed ends the drag, even though no button-up message came.
    list.OnMouse(WM_MOUSEMOVE, x, kLine + 30, 0);
    EXPECT_FALSE(list.IsThumbDragging());
    EXPECT_EQ(list.Selected(), 0) << "scrolling leaves the selection";
}

TEST(ComboBoxDraw, ClickingOrDraggingOnALineSelectsIt) {
    ListFixture fixture(10);
    CComboBoxDraw& list = fixture.list;
    list.OnMouse(WM_MOUSEWHEEL, 20, 20, -120);
    EXPECT_TRUE(list.OnMouse(WM_LBUTTONDOWN, 20, 2 * kLine + 3, 0));
    EXPECT_EQ(list.Selected(), 3);
    list.OnMouse(WM_MOUSEMOVE, 20, 4 * kLine + 3, 1);
    EXPECT_EQ(list.Selected(), 5);
    list.OnMouse(WM_MOUSEMOVE, 20, 5 * kLine + 3, 0);
    EXPECT_EQ(list.Selected(), 5) << "a move without the button selects nothing";
    EXPECT_TRUE(list.OnMouse(WM_LBUTTONDOWN, 20, 500, 0)) << "outside: reported handled";
    EXPECT_EQ(list.Selected(), 5);
    EXPECT_FALSE(list.OnMouse(WM_LBUTTONUP, 20, 20, 0));
}

TEST(ComboBoxDraw, AThumbOnALongListStaysUsable) {
    ListFixture fixture(200);
    CComboBoxDraw& list = fixture.list;
    // 195 positions on 64 pixels would leave less than one pixel for the thumb, so a least height
    // of 5 applies.
    EXPECT_EQ(list.ThumbSpan().height, 5);
    list.OnMouse(WM_LBUTTONDOWN, fixture.ColumnX(), kLine + 2, 0);
    ASSERT_TRUE(list.IsThumbDragging());
    // The pointer goes to the last pixel of the track, and the top stops at 200 - 6 = 194, the
    // last position that fills the view.
    list.OnMouse(WM_MOUSEMOVE, fixture.ColumnX(), 5 * kLine - 1, 1);
    EXPECT_EQ(list.TopIndex(), 194);
}

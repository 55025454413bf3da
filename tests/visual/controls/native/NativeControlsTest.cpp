// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestParent.h"
#include "platform/Canvas.h"
#include "platform/Screenshot.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/DatePicker.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/controls/TabControl.h"
#include "platform/controls/Tree.h"

#include <ctime>
#include <gtest/gtest.h>

using namespace platform;
namespace ti = platform::test;

namespace {

// Drives the platform's controls both by direct calls and by simulated input, then reads back
// their state and what they reported. A test creates its controls on a fresh TestParent, whose
// recorded commands show which changes notified. Several tests check the same contract: a change
// made by the program is silent, while one made by the user notifies the parent. CountOf counts a
// code whichever control sent it, so controls sharing a parent are added together.
int CountOf(const TestParent& parent, int code) {
    int count = 0;
    for (const TestParent::Command& command : parent.commands)
        count += command.code == code;
    return count;
}

TEST(NativeEdit, UserTypingNotifiesAndProgramChangesDoNot) {
    TestParent parent;
    Edit edit;
    ASSERT_TRUE(edit.Create(parent, RectOfSize(10, 10, 150, 22), 1002, WS_VISIBLE | WS_BORDER, u"Rut"));
    EXPECT_EQ(edit.GetText(), u"Rut");
    edit.SetText(u"Dadant");
    EXPECT_TRUE(parent.commands.empty());
    edit.SetFocus();
    // Selects all six letters of "Dadant", so the first typed letter replaces them.
    edit.SetSel(0, 6);
    ti::Type(u"Warre");
    EXPECT_EQ(edit.GetText(), u"Warre");
    // One notification for each letter of "Warre"; replacing the selection with the W adds no
    // extra one.
    ASSERT_EQ(CountOf(parent, CN_CHANGE), 5);
    EXPECT_EQ(parent.commands.front().id, 1002);
}

TEST(NativeEdit, DigitsOnlyFieldRefusesLetters) {
    TestParent parent;
    Edit edit;
    ASSERT_TRUE(edit.Create(parent, RectOfSize(10, 10, 150, 22), 1, WS_VISIBLE | ES_NUMBER));
    edit.SetFocus();
    ti::Type(u"4x2");
    // Hands the character straight to the control, so the digit filter is checked on this path as
    // well as through simulated typing.
    edit.TypeChar(u'y');
    EXPECT_EQ(edit.GetText(), u"42");
}

TEST(NativeEdit, MultiLineFieldTakesEnterAndBackspace) {
    TestParent parent;
    Edit edit;
    ASSERT_TRUE(
        edit.Create(parent, RectOfSize(10, 10, 200, 80), 1, WS_VISIBLE | WS_VSCROLL | ES_MULTILINE, u"a"));
    // Puts the caret after the "a"; the Enter is then stored as a single line feed, and the
    // backspace removes the "c" again.
    edit.SetSel(1, 1);
    edit.TypeChar(u'\r');
    edit.TypeChar(u'b');
    edit.TypeChar(u'c');
    edit.TypeChar(u'\b');
    EXPECT_EQ(edit.GetText(), u"a\nb");
}

TEST(NativeButton, ClickNotifiesTheParent) {
    TestParent parent;
    Button button;
    ASSERT_TRUE(
        button.Create(parent, RectOfSize(10, 10, 100, 30), 8195, WS_VISIBLE | BS_DEFPUSHBUTTON, u"Apply"));
    EXPECT_EQ(button.GetText(), u"Apply");
    // The point is relative to the button, here the middle of its 100 by 30 area.
    ti::Click(button, {50, 15});
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0].id, 8195);
    EXPECT_EQ(parent.commands[0].code, CN_CLICKED);
    button.Enable(false);
    ti::Click(button, {50, 15});
    // Still the one command from before: a disabled button swallows the click.
    EXPECT_EQ(parent.commands.size(), 1u);
}

TEST(NativeCheckBox, ClickTogglesAndNotifies) {
    TestParent parent;
    CheckBox box;
    ASSERT_TRUE(box.Create(parent, RectOfSize(10, 10, 150, 20), 7, WS_VISIBLE, u"Alive"));
    ti::Click(box, {6, 10});
    EXPECT_TRUE(box.GetCheck());
    EXPECT_EQ(CountOf(parent, CN_CLICKED), 1);
    box.SetCheck(false);
    EXPECT_FALSE(box.GetCheck());
}

TEST(NativeComboBox, SortedListFindsByPrefixAndEditPartReportsTyping) {
    TestParent parent;
    ComboBox list;
    ASSERT_TRUE(
        list.Create(parent, RectOfSize(10, 10, 150, 24), 1001, WS_VISIBLE | CBS_DROPDOWNLIST | CBS_SORT));
    for (const char16_t* item : {u"Text", u"Date", u"Number"})
        list.AddString(item);
    // The sorted order is Date, Number, Text, so "Number" has index 1 below.
    EXPECT_EQ(list.GetItemText(0), u"Date");
    // Adding items selects none of them.
    EXPECT_EQ(list.GetCurSel(), -1);
    // The prefix is matched without regard to case.
    EXPECT_EQ(list.SelectString(u"nu"), 1);
    EXPECT_EQ(list.GetText(), u"Number");
    // A failed search returns -1 and keeps the earlier selection, as the next line confirms.
    EXPECT_EQ(list.SelectString(u"zz"), -1);
    EXPECT_EQ(list.GetCurSel(), 1);

    ComboBox free;
    ASSERT_TRUE(free.Create(parent, RectOfSize(10, 50, 150, 24), 1003, WS_VISIBLE | CBS_DROPDOWN));
    free.SetFocus();
    ti::Type(u"Ab");
    EXPECT_EQ(free.GetText(), u"Ab");
    EXPECT_EQ(CountOf(parent, CN_EDITCHANGE), 2);
}

// Draws each item as a filled band so the test can see the owner's drawing.
class BandList : public ListBox {
protected:
    // Called for the list's items because the list is created with LBS_OWNERDRAWFIXED. Selected
    // items come out blue, the others amber.
    void OnDrawItem(Canvas& canvas, const DrawItem& item) override {
        canvas.FillRect(item.rect, item.selected ? Rgb(0, 0, 255) : Rgb(221, 165, 54));
    }
};

TEST(NativeListBox, SortedItemsCarryDataAndUserSelectionNotifies) {
    TestParent parent;
    BandList list;
    ASSERT_TRUE(list.Create(parent, RectOfSize(5, 5, 200, 150), 8193,
                            WS_VISIBLE | WS_BORDER | LBS_NOTIFY | LBS_SORT | LBS_OWNERDRAWFIXED));
    list.SetItemHeight(20);
    // AddString returns the index the item got after sorting, so the data must be set through that
    // result and not through a running count.
    list.SetItemData(list.AddString(u"Queen bees"), 3);
    // Journal sorts ahead of Queen bees and pushes it from index 0 to 1; its data 3 has to move
    // along with it.
    list.SetItemData(list.AddString(u"Journal"), 1);
    // Index -1 appends without sorting, so Appearance ends up last although it comes first in the
    // alphabet.
    list.InsertString(-1, u"Appearance");
    EXPECT_EQ(list.GetItemText(0), u"Journal");
    EXPECT_EQ(list.GetItemData(1), 3);
    EXPECT_EQ(list.GetItemText(2), u"Appearance");
    list.SetCurSel(0);
    EXPECT_TRUE(parent.commands.empty());

    const Rect second = list.GetItemRect(1);
    EXPECT_EQ(second.Height(), 20);
    // Five pixels below the item's top edge, well inside its height of 20.
    ti::Click(list, {30, second.top + 5});
    EXPECT_EQ(list.GetCurSel(), 1);
    EXPECT_EQ(CountOf(parent, CN_SELCHANGE), 1);
    ti::Click(list, {30, second.top + 5}); // the same item again
    // A user's click notifies even when the selection stays the same, so a handler cannot take the
    // notification as proof of a change.
    EXPECT_EQ(CountOf(parent, CN_SELCHANGE), 2);
    list.SetFocus();
    ti::Key(VK_DOWN);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(CountOf(parent, CN_SELCHANGE), 3);
    EXPECT_EQ(list.ItemFromPoint({30, second.top + 5}), 1);
    // Three items of 20 pixels end near y = 60, so 140 lies in the empty part of the list.
    EXPECT_EQ(list.ItemFromPoint({30, 140}), -1);

    ASSERT_TRUE(SaveScreenshot(parent, ScreenshotPath("native-list.png")));
    list.DeleteString(0);
    EXPECT_EQ(list.GetCount(), 2);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
}

// An owner-drawn label that fills itself amber.
class AmberLabel : public Static {
protected:
    void OnDrawItem(Canvas& canvas, const DrawItem& item) override {
        canvas.FillRect(item.rect, Rgb(221, 165, 54));
    }
};

TEST(NativeStatic, PlainAndOwnerDrawnLabelsAndTheGroupBoxShow) {
    TestParent parent;
    GroupBox group;
    ASSERT_TRUE(group.Create(parent, RectOfSize(5, 5, 300, 120), 1016, WS_VISIBLE, u"Housing"));
    Static plain;
    ASSERT_TRUE(plain.Create(parent, RectOfSize(15, 30, 120, 16), 1020, WS_VISIBLE | SS_RIGHT, u"Frames"));
    AmberLabel drawn;
    // Drawing is left to OnDrawItem, which ignores the text, yet the label still stores it and
    // returns it from GetText.
    ASSERT_TRUE(drawn.Create(parent, RectOfSize(15, 60, 120, 16), 1021, WS_VISIBLE | SS_OWNERDRAW, u"Bees"));
    plain.SetText(u"Frames: 10");
    EXPECT_EQ(plain.GetText(), u"Frames: 10");
    EXPECT_EQ(drawn.GetText(), u"Bees");
    ti::Pump();
    ASSERT_TRUE(SaveScreenshot(parent, ScreenshotPath("native-labels.png")));
}

TEST(NativeDatePicker, ShowsTodayAndTakesAGivenDay) {
    TestParent parent;
    DatePicker picker;
    ASSERT_TRUE(picker.Create(parent, RectOfSize(10, 10, 100, 22), 1, WS_VISIBLE));
    std::tm now{};
    const std::time_t seconds = std::time(nullptr);
    localtime_r(&seconds, &now);
    // The picker reports a day as its local midnight, so the time of day is cleared before
    // comparing.
    now.tm_hour = now.tm_min = now.tm_sec = 0;
    // A value of -1 makes mktime work out whether summer time applies; the flag from localtime_r
    // belongs to the current hour, not to midnight.
    now.tm_isdst = -1;
    EXPECT_EQ(picker.GetTime(), static_cast<std::int64_t>(std::mktime(&now)));
    std::tm given{}; // noon of 15 June 1971 where the test runs: the same day in every zone
    given.tm_mday = 15;
    // Months count from 0 and years from 1900, so 5 and 71 mean June 1971.
    given.tm_mon = 5;
    given.tm_year = 71;
    given.tm_hour = 12;
    given.tm_isdst = -1;
    picker.SetTime(static_cast<std::int64_t>(std::mktime(&given)));
    std::tm day{};
    const std::time_t chosen = picker.GetTime();
    localtime_r(&chosen, &day);
    EXPECT_EQ(day.tm_year, 71);
    EXPECT_EQ(day.tm_mon, 5);
    EXPECT_EQ(day.tm_mday, 15);
    // Noon went in and midnight comes out: the picker keeps the day and drops the time.
    EXPECT_EQ(day.tm_hour, 0);
    EXPECT_TRUE(parent.commands.empty());
}

TEST(NativeTabControl, UserClickOnATabNotifies) {
    TestParent parent;
    TabControl tabs;
    ASSERT_TRUE(tabs.Create(parent, RectOfSize(0, 0, 300, 24), 0x3000, WS_VISIBLE));
    tabs.InsertItem(0, u"Journal");
    tabs.InsertItem(1, u"Queen bees");
    // The first inserted tab becomes the current one without any notification.
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(parent.commands.empty());
    // The rectangle comes from the control, so the click does not depend on how wide the tabs are
    // drawn.
    const Rect second = tabs.GetItemRect(1);
    const Point centre{(second.left + second.right) / 2, (second.top + second.bottom) / 2};
    ti::MouseMove(tabs, centre);
    ti::Click(tabs, centre);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(CountOf(parent, CN_SELCHANGE), 1);
    EXPECT_EQ(tabs.GetItemText(1), u"Queen bees");
}

class RenamingTree : public Tree {
public:
    // Finished label edits in the order they ended, cancelled ones included.
    std::vector<LabelEdit> edits;

protected:
    // Records the edit without applying it to the item, which lets the test show that the tree
    // does not rename items by itself.
    void OnEndLabelEdit(const LabelEdit& edit) override { edits.push_back(edit); }
};

TEST(NativeTree, ItemsNestAndCarryData) {
    TestParent parent;
    Tree tree;
    ASSERT_TRUE(
        tree.Create(parent, RectOfSize(0, 0, 200, 250), 0x3010, WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS));
    // The last argument is the caller's own number for the item, read back with GetItemData.
    const TreeItem point = tree.InsertItem(u"Apiary", TVI_ROOT, 11);
    const TreeItem first = tree.InsertItem(u"Family 1", point, 21);
    const TreeItem second = tree.InsertItem(u"Family 2", point, 22);
    EXPECT_EQ(tree.GetChildItem(TVI_ROOT), point);
    EXPECT_EQ(tree.GetChildItem(point), first);
    EXPECT_EQ(tree.GetNextSiblingItem(first), second);
    // An item handle of 0 means there is no such item.
    EXPECT_EQ(tree.GetNextSiblingItem(second), 0);
    EXPECT_EQ(tree.GetParentItem(second), point);
    EXPECT_EQ(tree.GetItemData(second), 22);
    tree.SelectItem(second);
    EXPECT_EQ(tree.GetSelectedItem(), second);
    EXPECT_TRUE(parent.commands.empty());
    tree.DeleteItem(first);
    // With the first child gone, its sibling moves up to be the first.
    EXPECT_EQ(tree.GetChildItem(point), second);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetChildItem(TVI_ROOT), 0);
}

TEST(NativeTree, LabelEditReportsTheTextAndLeavesTheItemAlone) {
    TestParent parent;
    RenamingTree tree;
    ASSERT_TRUE(tree.Create(parent, RectOfSize(0, 0, 200, 250), 0x3010, WS_VISIBLE | TVS_EDITLABELS));
    const TreeItem point = tree.InsertItem(u"Apiary", TVI_ROOT, 1);
    tree.SelectItem(point);
    tree.EditLabel(point);
    // Lets the label editor open before keys are sent to it.
    ti::Pump();
    // The sum comes to the code of 'A' itself (1 + 65 - 1 = 65), so this is Ctrl+A.
    ti::Key(0x01 + 'A' - 1, 0, MOD_CTRL); // select the label's text
    ti::Type(u"Meadow");
    ti::Key(VK_RETURN, u'\r');
    ASSERT_EQ(tree.edits.size(), 1u);
    EXPECT_EQ(tree.edits[0].item, point);
    EXPECT_EQ(tree.edits[0].text, u"Meadow");
    EXPECT_FALSE(tree.edits[0].cancelled);
    // The new text was only reported; the item changes when its owner sets it.
    EXPECT_EQ(tree.GetItemText(point), u"Apiary");

    tree.EditLabel(point);
    ti::Pump();
    ti::Key(VK_ESCAPE, 0x1B);
    // Escape is reported through the same call, so a handler must look at cancelled before using
    // the text.
    ASSERT_EQ(tree.edits.size(), 2u);
    EXPECT_TRUE(tree.edits[1].cancelled);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/EditorFormWindow.h"

#include "HostParent.h"
#include "SampleForm.h"
#include "grid/GridMessages.h"
#include "grid/editor/ButtonDraw.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/EditDraw.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/SectionItem.h"
#include "platform/Messages.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

#include <gtest/gtest.h>

using namespace platform;
namespace input = platform::test;

namespace {

class EditorForm : public testing::Test {
protected:
    // The rows go into the window's form before the parent is built around the window. Focus is
    // set so that key input reaches the window, and the update comes before any test reads a
    // control's position.
    EditorForm() : sample(BuildSampleForm(window.Form(), &window)), parent(window, 520, 760) {
        window.SetFocus();
        window.Update();
    }

    CEditItem& Row(SampleRow id) const { return SampleRowOf(window.Form(), id); }

    // A point inside the control of a row, a few pixels in from its top left.
    Point InControl(SampleRow id, int dx = 4, int dy = 4) const {
        // Read at the time of the call, so a point taken before scrolling or resizing no longer
        // fits afterwards.
        const CDrawControl& control = Row(id).Control();
        return {control.Left() + dx, control.Top() + dy};
    }

    // Moves reach the rows at most once per 20 milliseconds: the pointer moves on and off the point (a
    // move to where it stands is none) until a move has arrived.
    template <class Arrived> void MoveUntil(Point to, Arrived arrived) {
        // Alternates between 1 and 0, so that consecutive moves differ by a pixel in x while y
        // stays. If the move never arrives, the assertion ends this helper but not the test that
        // called it.
        int nudge = 0;
        ASSERT_TRUE(input::PumpUntil([&] {
            nudge = 1 - nudge;
            input::MouseMove(window, {to.x + nudge, to.y});
            return arrived();
        }));
    }

    // The command ids the parent has heard so far, in order of arrival; the id is the first
    // parameter of the message.
    std::vector<int> PressedCommands() const {
        std::vector<int> commands;
        for (const CHostParent::Heard& h : parent.HeardOf(UM_BUTTON_PRESSED))
            commands.push_back(static_cast<int>(h.first));
        return commands;
    }

    void Shoot(const char* name) {
        window.Update();
        ASSERT_TRUE(SaveScreenshot(parent, ScreenshotPath(name)));
    }

    CEditorFormWindow window;
    SampleForm sample;
    CHostParent parent;
};

} // namespace

// As in a spreadsheet: the click that focuses a row selects its text, so that typing replaces it; a
// click into the focused row puts the caret where it falls; Tab selects the next row's text.
TEST_F(EditorForm, ClickingAnEditorFocusesItsRowAndKeysTypeIntoIt) {
    const CDrawControl& number = Row(ROW_NUMBER).Control();
    input::Click(window, {number.Right() - 10, number.Top() + 6});
    EXPECT_EQ(window.Form().FocusedItem(), &Row(ROW_NUMBER));
    // The first click selected the number, so the 4 replaces it and the 2 is appended.
    input::Key('4', u'4');
    input::Key('2', u'2');
    EXPECT_EQ(window.Form().ItemValue(ROW_NUMBER), u"42");
    // The row has the focus now, so the same click puts the caret behind "42" and the 5 makes it
    // "425".
    input::Click(window, {number.Right() - 10, number.Top() + 6});
    input::Key('5', u'5');
    EXPECT_EQ(window.Form().ItemValue(ROW_NUMBER), u"425");
    input::Key(VK_BACK);
    // Backspace has brought the number back to "42". Tab then moves on and selects the real
    // number, which the 3 replaces entirely.
    input::Key(VK_TAB, u'\t');
    input::Key('3', u'3');
    EXPECT_EQ(window.Form().ItemValue(ROW_NUMBER), u"42");
    EXPECT_EQ(window.Form().FocusedItem(), &Row(ROW_REAL));
    EXPECT_EQ(window.Form().ItemValue(ROW_REAL), u"3");
}

TEST_F(EditorForm, ClickingACaptionFocusesTheRowWithItsTextSelected) {
    const CEditItem& text = Row(ROW_TEXT);
    // 20 pixels from the left lies in the caption and not in the editor, yet the A typed next
    // replaces the whole note.
    input::Click(window, {20, text.GetTop() + 5});
    EXPECT_EQ(window.Form().FocusedItem(), &text);
    input::Key('A', u'A');
    EXPECT_EQ(window.Form().ItemValue(ROW_TEXT), u"A");
}

TEST_F(EditorForm, APushButtonPostsOnlyWhenReleasedOverIt) {
    const CButtonDraw& button = *sample.section->Button();
    const Point inside{button.Left() + 20, (button.Top() + button.Bottom()) / 2};
    // The inner point is 20 pixels from the button's left edge, so 60 further left is 40 pixels
    // outside it.
    const Point outside{inside.x - 60, inside.y};

    input::MouseDown(window, inside);
    EXPECT_TRUE(button.IsPressed());
    // Leaving the button while the mouse is held down lifts it, and the release outside then has
    // nothing to report.
    MoveUntil(outside, [&] { return !button.IsPressed(); });
    input::MouseUp(window, outside);
    EXPECT_FALSE(button.IsPressed());
    // Button messages are posted, so one would arrive only once the queue is worked off. Without
    // pumping first, the check for none could pass too early.
    input::Pump();
    EXPECT_TRUE(PressedCommands().empty());

    input::Click(window, inside);
    EXPECT_TRUE(input::PumpUntil([&] { return PressedCommands() == std::vector<int>{ROW_SECTION}; }));

    // The click has left the focus on the button, so Space and Enter press it as well: one message
    // from the click and two from the keys make three.
    input::Key(VK_SPACE, u' ');
    input::Key(VK_RETURN, u'\r');
    EXPECT_TRUE(input::PumpUntil([&] { return PressedCommands().size() == 3u; }));
}

TEST_F(EditorForm, TheWheelScrollsAFocusedListAndElseTheForm) {
    CComboBoxDraw& list = sample.list->List();
    // Focuses the list and picks its first line, the choice with key 0.
    input::Click(window, InControl(ROW_LIST, 10, 3));
    EXPECT_EQ(list.GetValue(), u"0");
    // Each notch moves the list by one line, two in all, and the form's offset stays 0 because the
    // list has used up the wheel.
    input::Wheel(window, InControl(ROW_LIST, 10, 10), -120);
    input::Wheel(window, InControl(ROW_LIST, 10, 10), -120);
    EXPECT_EQ(list.TopIndex(), 2);
    EXPECT_EQ(window.Form().VerticalOffset(), 0);

    // Dragging the thumb to the bottom of its track shows the last lines.
    const int h = list.LineHeight();
    // Half a line's height in from the right edge runs down the middle of the list's scroll bar.
    const int x = list.Right() - h / 2;
    input::MouseDown(window, {x, list.ThumbSpan().top + 2});
    MoveUntil({x, list.Bottom() - h - 1}, [&] { return list.TopIndex() == 3; });
    input::MouseUp(window, {x, list.Bottom() - h - 1});
    EXPECT_EQ(list.TopIndex(), 3);
    EXPECT_EQ(list.GetValue(), u"0");

    // With the focus on a row that does not take the wheel, the form scrolls.
    parent.Resize(520, 300);
    // At a height of 300 the form no longer fits, so there is something to scroll. The update
    // comes before the next click reads its row's position.
    window.Update();
    input::Click(window, InControl(ROW_NUMBER));
    input::Wheel(window, {100, 100}, -120);
    // One notch down moves the form by 30 pixels; the offset becomes negative as the rows move up.
    EXPECT_EQ(window.Form().VerticalOffset(), -30);
}

TEST_F(EditorForm, TheCalendarTakesClicksAndArrowKeys) {
    const CDateDraw& date = static_cast<const CDateDraw&>(Row(ROW_DATE).Control());
    // Day cells count from zero, so cell 19 is the 20th.
    const Rect day = date.DayCell(19);
    input::Click(window, {day.left + 5, day.top + 5});
    EXPECT_EQ(window.Form().ItemValue(ROW_DATE), u"20.09.2024");
    // Each Down adds a week: from 20 September to the 27th, then across the month's end to 4
    // October. Up with Shift is refused and leaves the date there.
    input::Key(VK_DOWN);
    input::Key(VK_DOWN);
    EXPECT_EQ(window.Form().ItemValue(ROW_DATE), u"04.10.2024");
    input::Key(VK_UP, 0, MOD_SHIFT);
    EXPECT_EQ(window.Form().ItemValue(ROW_DATE), u"04.10.2024");
}

TEST_F(EditorForm, Screenshots) {
    Shoot("editor-form.png");

    const CEditItem& text = Row(ROW_TEXT);
    input::Click(window, InControl(ROW_TEXT, 3, 4)); // focuses the row, its text selected
    input::Click(window, InControl(ROW_TEXT, 3, 4)); // the caret before the first character
    // Five steps from the front select the four letters of "Calm" and the space behind them.
    for (int i = 0; i < 5; ++i)
        input::Key(VK_RIGHT, 0, MOD_SHIFT);
    EXPECT_EQ(static_cast<const CEditDraw&>(text.Control()).CopyText(), u"Calm ");
    Shoot("editor-selection.png");

    // The click puts the choice on the first line, from where the Down keys move on one by one.
    input::Click(window, InControl(ROW_LIST, 10, 3));
    for (int i = 0; i < 7; ++i)
        input::Key(VK_DOWN);
    Shoot("editor-list.png");

    input::Click(window, InControl(ROW_DATE, 150, 60));
    Shoot("editor-calendar.png");
}

TEST(EditorFormWindow, AFormWithSaveAndCancelScrollsWhenItOverflowsAndTellsItsParentOfEveryButton) {
    constexpr int kSave = 12324;
    constexpr int kCancel = 12325;
    CEditorFormWindow window({{kSave, u"Save"}, {kCancel, u"Cancel"}});
    // The form owns the rows; the sample keeps access to the section, whose button is clicked
    // further down.
    const SampleForm sample = BuildSampleForm(window.Form(), &window);
    CHostParent parent(window, 520, 300);
    window.Update();

    ASSERT_TRUE(window.VerticalBarShown());
    EXPECT_EQ(window.VerticalBar().GetId(), CScrolledDrawerWindow::kVerticalBarId);
    // Of the 300 pixels of height, 250 are left to the rows above the strip with the two buttons,
    // and the width is reduced by the scroll bar.
    EXPECT_EQ(window.VisibleArea(), (Rect{0, 0, 520 - CScrolledDrawerWindow::kBarThickness, 250}));
    // The page equals the visible height and the range the height of all rows, so the bar's
    // proportions follow the form.
    EXPECT_EQ(window.VerticalBar().GetPage(), 250);
    EXPECT_EQ(window.VerticalBar().GetRangeHigh(), window.Form().TotalHeight());
    // Rows have to be laid out to the narrowed width, or their right ends would lie under the bar.
    for (const auto& row : window.Form().Items())
        EXPECT_EQ(row->GetWidth(), 520 - CScrolledDrawerWindow::kBarThickness);

    // The bar's down arrow scrolls by a line of 10 pixels.
    const int barHeight = window.VerticalBar().GetClientRect().Height();
    // The arrow sits at the lower end of the bar, and 8 pixels in from there hits it. The point is
    // relative to the bar, which is a window of its own.
    input::Click(window.VerticalBar(), {8, barHeight - 8});
    EXPECT_EQ(window.Form().VerticalOffset(), -10);
    window.Update();
    SaveScreenshot(parent, ScreenshotPath("editor-form-window.png"));

    // Scrolled to the end, the section's drawn button shows and reports through the window.
    for (int i = 0; i < 6; ++i)
        input::Wheel(window, {20, 20}, -120);
    window.Update();
    const CButtonDraw& add = *sample.section->Button();
    // A button still below the visible area could not be hit by the click that follows, so the
    // test stops here if the scrolling did not suffice.
    ASSERT_LT(add.Bottom(), 250);
    input::Click(window, {add.Left() + 20, (add.Top() + add.Bottom()) / 2});
    // The strip's buttons are windows too, so the point counts from each one's own corner. The
    // order of the clicks is the order expected of the messages.
    for (int id : {kSave, kCancel})
        input::Click(*window.Strip().Find(id), {20, 10});
    // Waits for the number alone, as the messages arrive later than the clicks; ids and order are
    // compared afterwards, which gives a clearer failure.
    ASSERT_TRUE(input::PumpUntil([&] { return parent.HeardOf(UM_BUTTON_PRESSED).size() == 3; }));
    EXPECT_EQ(parent.HeardOf(UM_BUTTON_PRESSED),
              (std::vector<CHostParent::Heard>{{UM_BUTTON_PRESSED, ROW_SECTION, 0},
                                               {UM_BUTTON_PRESSED, kSave, 0},
                                               {UM_BUTTON_PRESSED, kCancel, 0}}));
}

TEST(EditorFormWindow, TabScrollsTheRowItFocusesIntoView) {
    CEditorFormWindow window;
    BuildSampleForm(window.Form(), &window);
    CHostParent parent(window, 520, 200);
    window.SetFocus();
    window.Update();
    ASSERT_TRUE(window.VerticalBarShown());
    // Row positions follow the scroll offset: a top below 0 means cut off above, a bottom beyond
    // the visible area cut off below. The window is updated first, so that the positions belong to
    // the latest Tab.
    const auto inView = [&] {
        window.Update();
        const CEditorItem& row = *window.Form().FocusedItem();
        return row.GetTop() >= 0 && row.GetTop() + row.GetHeight() <= window.VisibleArea().bottom;
    };
    // Forward over every row to the section's button, then back to the first editor.
    const struct {
        // 0 makes Tab go forward, MOD_CTRL makes it go back.
        unsigned modifiers;
        SampleRow focused;
    } steps[] = {{0, ROW_NUMBER},       {0, ROW_REAL},         {0, ROW_TEXT},        {0, ROW_CHECK},
                 {0, ROW_DATE},         {0, ROW_LIST},         {0, ROW_SECTION},     {MOD_CTRL, ROW_LIST},
                 {MOD_CTRL, ROW_DATE},  {MOD_CTRL, ROW_CHECK}, {MOD_CTRL, ROW_TEXT}, {MOD_CTRL, ROW_REAL},
                 {MOD_CTRL, ROW_NUMBER}};
    // One pass without starting over: each step begins at the row the previous one focused, so the
    // table's order is part of the test.
    for (const auto& step : steps) {
        input::Key(VK_TAB, u'\t', step.modifiers);
        // The focused row is dereferenced below, here and in inView, so the test must not go on
        // without one.
        ASSERT_NE(window.Form().FocusedItem(), nullptr);
        EXPECT_EQ(window.Form().FocusedItem()->Id(), step.focused);
        if (step.focused != ROW_DATE) { // the calendar is taller than the window
            EXPECT_TRUE(inView()) << step.focused;
        }
    }
}

/*
 * Drives an editor form in a real window with simulated mouse and keyboard input and checks what
 * reaches its rows. The fixture opens a window and gives it the focus before each test. A test
 * then sends input, pumps messages so that the window handles it, and reads the focused row, the
 * values or the posted commands. Leaving out a pump would compare the state from before the input.
 * The last test also saves pictures of the form under the build folder.
 */
#include "EditorTestSupport.h"
#include "EditorTestWindow.h"
#include "grid/editor/ButtonDraw.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/SectionItem.h"
#include "platform/Messages.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace platform;
namespace input = platform::test;

namespace {

// Moves reach the rows at most once per 20 milliseconds.
constexpr int kMoveGap = 25;

// Googletest builds a new fixture for each test, so values, focus and scroll position do not carry
// over from one to the next.
class EditorForm : public testing::Test {
protected:
    void SetUp() override {
        window.Open(520, 760);
        // Simulated keys need the window to have the focus, and the pump lets the messages from
        // opening and focusing run before a test begins.
        window.SetFocus();
        input::Pump(30);
    }

    // A point inside the control of a row, a few pixels in from its top left.
    Point InControl(CEditorTestWindow::RowId id, int dx = 4, int dy = 4) const {
        // Reads the control's place at the time of the call, so a point has to be taken again
        // after the form scrolls or is laid out anew.
        const CDrawControl& control = window.Row(id).Control();
        return {control.Left() + dx, control.Top() + dy};
    }

    void Shoot(const char* name) {
        // Gives pending painting time to finish before the picture is taken.
        input::Pump(30);
        const std::filesystem::path folder = std::filesystem::path(VELMOR_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        // A failed assertion here leaves this helper only; the calling test carries on and is
        // still marked as failed.
        ASSERT_TRUE(SaveScreenshot(window, (folder / name).string()));
    }

    CEditorTestWindow window;
};

} // namespace

TEST_F(EditorForm, ClickingAnEditorFocusesItsRowAndKeysTypeIntoIt) {
    const CDrawControl& number = window.Row(CEditorTestWindow::ROW_NUMBER).Control();
    input::Click(window, {number.Right() - 10, number.Top() + 6});
    input::Pump(10);
    EXPECT_EQ(window.Form().FocusedItem(), &window.Row(CEditorTestWindow::ROW_NUMBER));
    input::Key('4', u'4');
    input::Key('2', u'2');
    input::Key('5', u'5');
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_NUMBER), u"8425");
    // Backspace takes the 5 away and Tab hands the focus to the next row. The 3 must then arrive
    // in the real number and leave the first row at 842.
    input::Key(VK_BACK);
    input::Key(VK_TAB, u'\t');
    input::Key('3', u'3');
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_NUMBER), u"842");
    EXPECT_EQ(window.Form().FocusedItem(), &window.Row(CEditorTestWindow::ROW_REAL));
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_REAL), u"312.5");
}

TEST_F(EditorForm, ClickingACaptionFocusesTheRowWithoutMovingTheCaret) {
    const CEditItem& text = window.Row(CEditorTestWindow::ROW_TEXT);
    // At x 20 the point is in the label column, whose mouse events do not reach the control. The
    // row gains the focus but the caret stays at the start, so the A goes in front of the text.
    input::Click(window, {20, text.GetTop() + 5});
    input::Pump(10);
    EXPECT_EQ(window.Form().FocusedItem(), &text);
    input::Key('A', u'A');
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_TEXT), u"ACalm colony, queen seen on frame 4");
}

TEST_F(EditorForm, APushButtonPostsOnlyWhenReleasedOverIt) {
    const CButtonDraw& button = *window.Section().Button();
    const Point inside{button.Left() + 20, (button.Top() + button.Bottom()) / 2};
    // Inside is 20 pixels from the button's left edge, so 60 further left is 40 pixels clear of
    // it.
    const Point outside{inside.x - 60, inside.y};

    input::MouseDown(window, inside);
    // Waits longer than the gap between moves, so that the next move is not held back.
    input::Pump(kMoveGap);
    EXPECT_TRUE(button.IsPressed());
    input::MouseMove(window, outside);
    input::Pump(kMoveGap);
    input::MouseUp(window, outside);
    input::Pump(10);
    // Letting go elsewhere raises the button again and posts no command.
    EXPECT_FALSE(button.IsPressed());
    EXPECT_TRUE(window.PressedCommands().empty());

    input::Click(window, inside);
    input::Pump(10);
    // The command posted is the id of the section row.
    EXPECT_EQ(window.PressedCommands(), std::vector<int>{CEditorTestWindow::ROW_SECTION});

    // The click left the section focused, so Space and Return each press its button, making three
    // commands with the one before.
    input::Key(VK_SPACE, u' ');
    input::Key(VK_RETURN, u'\r');
    input::Pump(10);
    EXPECT_EQ(window.PressedCommands().size(), 3u);
}

TEST_F(EditorForm, TheWheelScrollsAFocusedListAndElseTheForm) {
    CComboBoxDraw& list = window.List().List();
    // The click gives the list the focus, which decides who gets the wheel, and chooses the first
    // line.
    input::Click(window, InControl(CEditorTestWindow::ROW_LIST, 10, 3));
    input::Pump(10);
    EXPECT_EQ(list.GetValue(), u"0");
    // Each notch moves the list by one line. The list uses up the wheel, so the form's own offset
    // stays 0.
    input::Wheel(window, InControl(CEditorTestWindow::ROW_LIST, 10, 10), -120);
    input::Wheel(window, InControl(CEditorTestWindow::ROW_LIST, 10, 10), -120);
    input::Pump(10);
    EXPECT_EQ(list.TopIndex(), 2);
    EXPECT_EQ(window.Form().VerticalOffset(), 0);

    // Dragging the thumb to the bottom of its track shows the last lines.
    const int h = list.LineHeight();
    // The scroll bar is as wide as a line is high, so half of that in from the right edge is its
    // middle.
    const int x = list.Right() - h / 2;
    input::MouseDown(window, {x, list.ThumbSpan().top + 2});
    input::Pump(kMoveGap);
    input::MouseMove(window, {x, list.Bottom() - h - 1});
    input::Pump(kMoveGap);
    input::MouseUp(window, {x, list.Bottom() - h - 1});
    input::Pump(10);
    EXPECT_EQ(list.TopIndex(), 3);
    // Scrolling changes which lines are shown but not the chosen one.
    EXPECT_EQ(list.GetValue(), u"0");

    // With the focus on a row that does not take the wheel, the form scrolls.
    window.Move(RectOfSize(40, 40, 520, 300));
    input::Click(window, InControl(CEditorTestWindow::ROW_NUMBER));
    input::Wheel(window, {100, 100}, -120);
    input::Pump(10);
    // One notch towards the user shifts the rows up by 30 pixels, so the offset turns negative.
    EXPECT_EQ(window.Form().VerticalOffset(), -30);
}

TEST_F(EditorForm, TheCalendarTakesClicksAndArrowKeys) {
    const CDateDraw& date = static_cast<const CDateDraw&>(window.Row(CEditorTestWindow::ROW_DATE).Control());
    // Cells count from 0, so 19 is the 20th.
    const Rect day = date.DayCell(19);
    input::Click(window, {day.left + 5, day.top + 5});
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_DATE), u"20.09.2024");
    // Twice seven days from 20 September is day 34 of a month with 30, which is 4 October.
    input::Key(VK_DOWN);
    input::Key(VK_DOWN);
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_DATE), u"04.10.2024");
    // With Shift held the arrow leaves the date as it is.
    input::Key(VK_UP, 0, MOD_SHIFT);
    input::Pump(10);
    EXPECT_EQ(window.Form().ItemValue(CEditorTestWindow::ROW_DATE), u"04.10.2024");
}

// The pictures are saved but not compared with anything, so a wrong look does not fail this test;
// a failed save or a wrong selection does.
TEST_F(EditorForm, Screenshots) {
    Shoot("editor-form.png");

    const CEditItem& text = window.Row(CEditorTestWindow::ROW_TEXT);
    // The click lands on the first character and puts the caret before it, so five steps with
    // Shift cover "Calm" and its space.
    input::Click(window, InControl(CEditorTestWindow::ROW_TEXT, 3, 4));
    for (int i = 0; i < 5; ++i)
        input::Key(VK_RIGHT, 0, MOD_SHIFT);
    input::Pump(10);
    EXPECT_EQ(static_cast<const CEditDraw&>(text.Control()).CopyText(), u"Calm ");
    Shoot("editor-selection.png");

    input::Click(window, InControl(CEditorTestWindow::ROW_LIST, 10, 3));
    for (int i = 0; i < 7; ++i)
        input::Key(VK_DOWN);
    Shoot("editor-list.png");

    input::Click(window, InControl(CEditorTestWindow::ROW_DATE, 150, 60));
    Shoot("editor-calendar.png");
}

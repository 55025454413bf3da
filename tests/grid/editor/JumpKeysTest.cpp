// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "core/Text.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/MonthCalendar.h"
#include "grid/editor/NumberEditDraw.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// A text editor 84 pixels wide: ten characters to a line between its margins.
std::unique_ptr<CEditDraw> Editor(const std::u16string& text) {
    auto editor = std::make_unique<CEditDraw>(text, FixedMeasure());
    editor->SetWidth(2 * 2 + 10 * kCharWidth);
    return editor;
}

} // namespace

// Caret places count the line feed. "apis" takes 0 to 3, the line feed 4, and "mellifera " with
// its space the ten places 5 to 14. The wrapped line therefore ends at 15, "carnica" starts there,
// and the text ends at 22.
TEST(JumpKeys, HomeAndEndSelectToTheLineEndsWithShiftAndToTheTextEndsWithCtrl) {
    struct Case {
        const char* what;
        // Counted from the start of the whole text, not of the line.
        int caret;
        int key;
        int modifiers;
        int caretAfter;
        std::u16string selected;
    };
    // "apis\nmellifera carnica": the second line wraps after ten characters.
    const Case cases[] = {
        {"Home on the first line", 3, VK_HOME, 0, 0, u""},
        {"End stops before the line feed", 1, VK_END, 0, 4, u""},
        {"Shift+Home selects back to the line's start", 8, VK_HOME, MOD_SHIFT, 5, u"mel"},
        {"Shift+End selects up to the wrapped line's end", 7, VK_END, MOD_SHIFT, 15, u"llifera "},
        {"Shift+End on the last line selects to the text's end", 17, VK_END, MOD_SHIFT, 22, u"rnica"},
        {"Ctrl+Shift+Home selects to the text's start", 6, VK_HOME, MOD_CTRL | MOD_SHIFT, 0, u"apis\nm"},
        {"Ctrl+End goes to the text's end", 2, VK_END, MOD_CTRL, 22, u""},
    };
    for (const Case& c : cases) {
        // A new editor for each case, so that no caret or selection is carried over from the one
        // before.
        const auto made = Editor(u"apis\nmellifera carnica");
        CEditDraw& editor = *made;
        PlaceCaretAt(editor, c.caret);
        EXPECT_TRUE(Press(editor, c.key, c.modifiers)) << c.what;
        EXPECT_EQ(editor.Caret(), c.caretAfter) << c.what;
        // The selection is asked for first, so that a case expecting none does not depend on what
        // CopyText gives without one.
        EXPECT_EQ(editor.HasSelection() ? editor.CopyText() : u"", c.selected) << c.what;
    }
}

TEST(JumpKeys, CtrlASelectsAllSoThatTypingReplacesItAlsoInANumber) {
    const auto made = Editor(u"Dadant");
    CEditDraw& editor = *made;
    PlaceCaretAt(editor, 2);
    EXPECT_TRUE(Press(editor, 'A', MOD_CTRL));
    EXPECT_EQ(editor.CopyText(), u"Dadant");
    // The first letter takes the place of the selected "Dadant"; the other four follow it at the
    // caret.
    Type(editor, u"Warre");
    EXPECT_EQ(editor.Text(), u"Warre");

    // A zero in front of other digits is normally refused by the number editor. Here all of "40"
    // is selected, so the zero stands alone afterwards and is taken. Selecting again and typing
    // "12" replaces that zero in turn.
    CNumberEditDraw number(u"40", FixedMeasure());
    number.SetWidth(200);
    Press(number, 'A', MOD_CTRL);
    Type(number, u"0");
    EXPECT_EQ(number.Text(), u"0");
    Press(number, 'A', MOD_CTRL);
    Type(number, u"12");
    EXPECT_EQ(number.Text(), u"12");
}

TEST(JumpKeys, GainingTheFocusSelectsTheWholeTextLosingItKeepsNothingSelectedAfterward) {
    const auto made = Editor(u"Dadant");
    CEditDraw& editor = *made;
    // Becoming active selects all six characters and puts the caret behind the last one, at 6,
    // with the anchor at 0.
    editor.SetActive(true);
    EXPECT_EQ(editor.CopyText(), u"Dadant");
    EXPECT_EQ(editor.Caret(), 6);
    Press(editor, VK_HOME, MOD_SHIFT); // the caret goes back, the anchor stays at the start
    EXPECT_FALSE(editor.HasSelection());
    // Caret and anchor are both at 0 now, so the four characters are inserted in front of "Dadant"
    // and replace nothing.
    Type(editor, u"Big ");
    EXPECT_EQ(editor.Text(), u"Big Dadant");
    editor.SetActive(true); // still focused: nothing changes
    EXPECT_FALSE(editor.HasSelection());
}

// Turning a month or a year keeps the day where the target month has it and otherwise takes that
// month's last day: 31 March goes back to 29 February in 2024, and 29 February 2024 goes on to 28
// February 2025. Months carry over into the year in both directions.
TEST(JumpKeys, PageKeysTurnTheCalendarsMonthAndWithCtrlItsYearHomeShowsToday) {
    struct Case {
        std::u16string from;
        int key;
        int modifiers;
        std::u16string to;
    };
    const Case cases[] = {
        {u"15.05.2024", VK_NEXT, 0, u"15.06.2024"},        {u"15.05.2024", VK_PRIOR, 0, u"15.04.2024"},
        {u"31.03.2024", VK_PRIOR, 0, u"29.02.2024"}, // February has no 31st: its last day
        {u"10.01.2024", VK_PRIOR, 0, u"10.12.2023"},       {u"10.12.2023", VK_NEXT, 0, u"10.01.2024"},
        {u"29.02.2024", VK_NEXT, MOD_CTRL, u"28.02.2025"}, {u"15.05.2024", VK_PRIOR, MOD_CTRL, u"15.05.2023"},
        {u"15.05.9999", VK_NEXT, MOD_CTRL, u"15.05.9999"}, // no year after 9999
    };
    for (const Case& c : cases) {
        CDateDraw date(c.from);
        // The key counts as handled even where the date can't move, as in the year 9999.
        EXPECT_TRUE(Press(date, c.key, c.modifiers)) << text::ToUtf8(c.from);
        EXPECT_EQ(date.GetValue(), c.to) << text::ToUtf8(c.from);
    }
    // Starting in 2001 makes sure that Home has to change the year and doesn't pass by already
    // standing on it.
    CDateDraw date(u"15.05.2001");
    EXPECT_TRUE(Press(date, VK_HOME));
    const calendar::Date today = calendar::Today();
    EXPECT_EQ(date.Year(), today.year);
    EXPECT_EQ(date.Month(), today.month);
    // SelectedDay counts from zero: on the 15th it is 14.
    EXPECT_EQ(date.SelectedDay(), today.day - 1);
    EXPECT_FALSE(Press(date, VK_END));
}

TEST(JumpKeys, ATypedDateIsFollowedAsSoonAsItsPartsNameADay) {
    struct Case {
        const char* what;
        std::u16string typed;
        // What Type returns. It is false where a character is refused, yet the characters accepted
        // before it stay: "1.2.20245" keeps "1.2.2024".
        bool taken;
        // The typed text as the calendar keeps it, with every separator turned into a point but no
        // zeros added: "3/7-2022" reads "3.7.2022" here and "03.07.2022" as the value.
        std::u16string shown;
        std::u16string value;
        // Whether the typed parts name a day at present. The value is a full date even when this
        // is false, because the calendar then stays on the last day it could follow. For "1.13" it
        // goes to 1 May, then at "1.1" to 1 January, and the last 3 leaves it there.
        bool isDate;
    };
    // The calendar shows 15 May 2024 before each case and follows each character typed.
    const Case cases[] = {
        {"a whole date", u"12.06.2023", true, u"12.06.2023", u"12.06.2023", true},
        {"two digits go on to the next part", u"12062023", true, u"12.06.2023", u"12.06.2023", true},
        {"other separators", u"3/7-2022", true, u"3.7.2022", u"03.07.2022", true},
        {"a comma, as a keypad gives it", u"1,2,2020", true, u"1.2.2020", u"01.02.2020", true},
        {"a day alone is a day of the month shown", u"7", true, u"7", u"07.05.2024", true},
        {"a day and a month in the year shown", u"7.9", true, u"7.9", u"07.09.2024", true},
        {"a year counts once it has four digits", u"7.9.20", true, u"7.9.20", u"07.09.2024", true},
        {"a day the month lacks leaves the calendar", u"31.04", true, u"31.04", u"31.05.2024", false},
        {"a thirteenth month names no day", u"1.13", true, u"1.13", u"01.01.2024", false},
        {"a fifth digit of the year is refused", u"1.2.20245", false, u"1.2.2024", u"01.02.2024", true},
        {"a separator first is refused", u".", false, u"", u"15.05.2024", false},
        {"a letter is refused", u"x", false, u"", u"15.05.2024", false},
    };
    for (const Case& c : cases) {
        CDateDraw date(u"15.05.2024");
        EXPECT_EQ(Type(date, c.typed), c.taken) << c.what;
        EXPECT_EQ(date.Typed(), c.shown) << c.what;
        EXPECT_EQ(date.GetValue(), c.value) << c.what;
        EXPECT_EQ(date.TypedIsDate(), c.isDate) << c.what;
    }
}

// Typed text lives beside the selected date. Backspace shortens the text, while an arrow key or
// the loss of focus drops it and leaves the date it had led to.
TEST(JumpKeys, BackspaceTakesBackTypingAndAnyOtherMoveForgetsIt) {
    CDateDraw date(u"15.05.2024");
    EXPECT_FALSE(Press(date, VK_BACK)); // nothing typed: the key is the form's
    Type(date, u"12.06");
    EXPECT_EQ(date.GetValue(), u"12.06.2024");
    // Two Backspaces take the 6 and the 0 from "12.06" and leave the point, so the 8 typed next
    // becomes the month: "12.8" is 12 August.
    EXPECT_TRUE(Press(date, VK_BACK));
    EXPECT_TRUE(Press(date, VK_BACK));
    EXPECT_EQ(date.Typed(), u"12.");
    Type(date, u"8");
    EXPECT_EQ(date.GetValue(), u"12.08.2024");
    // The arrow moves on from the date reached by typing, 12 August, and not from the one before
    // it.
    EXPECT_TRUE(Press(date, VK_RIGHT));
    EXPECT_EQ(date.Typed(), u"");
    EXPECT_EQ(date.GetValue(), u"13.08.2024");
    // With the old text forgotten, the 2 begins a new entry and means day 2 of the month shown,
    // August.
    Type(date, u"2");
    date.SetActive(false);
    EXPECT_EQ(date.Typed(), u"");
    EXPECT_EQ(date.GetValue(), u"02.08.2024");
}

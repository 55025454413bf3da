// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "grid/editor/CheckBoxDraw.h"
#include "grid/editor/ComboBoxDraw.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/NumberEditDraw.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// One key offered to a text editor holding "hello" with the caret at a place.
struct KeyCase {
    const char* what;
    // From 0, before the "h", to 5, behind the "o".
    int caret;
    int key;
    int modifiers;
    // The character the key yields, handed to the editor along with the key code; 0 when it yields
    // none.
    char16_t character;
    // What OnKey returns: false leaves the key to the form.
    bool handled;
    std::u16string text;
    int caretAfter;
};

} // namespace

// The cases call OnKey directly, so that key code and character can be set apart from each other.
// Control characters such as 9, 27 and 2 type nothing and are refused, whereas the carriage return
// of Enter is stored as a line feed. Ctrl+C and Ctrl+A also yield control characters, but are
// recognised by their key code and handled.
TEST(KeyHandling, TextEditorHandlersTakeKeysInTheirOrder) {
    const KeyCase cases[] = {
        {"Left moves the caret", 3, VK_LEFT, 0, 0, true, u"hello", 2},
        {"Left at the start is handled and does nothing", 0, VK_LEFT, 0, 0, true, u"hello", 0},
        {"Right at the end is handled and does nothing", 5, VK_RIGHT, 0, 0, true, u"hello", 5},
        {"Ctrl+Left reaches the character handler, types nothing", 3, VK_LEFT, MOD_CTRL, 0, false, u"hello",
         3},
        {"Ctrl+Right reaches the character handler, types nothing", 3, VK_RIGHT, MOD_CTRL, 0, false, u"hello",
         3},
        {"Up on a single line is handled", 3, VK_UP, 0, 0, true, u"hello", 3},
        {"Ctrl+Up still moves by lines", 3, VK_UP, MOD_CTRL, 0, true, u"hello", 3},
        {"Backspace deletes before the caret", 3, VK_BACK, 0, 0, true, u"helo", 2},
        {"Delete deletes after the caret", 3, VK_DELETE, 0, 0, true, u"helo", 3},
        {"Enter inserts a line feed", 5, VK_RETURN, 0, u'\r', true, u"hello\n", 6},
        {"Space types a space", 5, VK_SPACE, 0, u' ', true, u"hello ", 6},
        {"a letter is typed at the caret", 0, 'A', MOD_SHIFT, u'A', true, u"Ahello", 1},
        {"Tab yields a control character and falls back to the form", 2, VK_TAB, 0, u'\t', false, u"hello",
         2},
        {"Escape is refused", 2, VK_ESCAPE, 0, 27, false, u"hello", 2},
        {"Ctrl with a letter yields a control character", 2, 'B', MOD_CTRL, 2, false, u"hello", 2},
        {"Ctrl+C is the copy key, not a letter", 2, 'C', MOD_CTRL, 3, true, u"hello", 2},
        {"Ctrl+A selects the whole text, the caret at its end", 2, 'A', MOD_CTRL, 1, true, u"hello", 5},
        {"Home goes to the line's start", 3, VK_HOME, 0, 0, true, u"hello", 0},
        {"End goes to the line's end", 1, VK_END, 0, 0, true, u"hello", 5},
        {"Page Down is no key of a text editor", 1, VK_NEXT, 0, 0, false, u"hello", 1},
    };
    for (const KeyCase& c : cases) {
        CEditDraw editor(u"hello", FixedMeasure());
        // Wide enough to keep "hello" on one line, which the Up cases and those for Home and End
        // count on.
        editor.SetWidth(300);
        PlaceCaretAt(editor, c.caret);
        EXPECT_EQ(editor.OnKey(c.key, c.modifiers, c.character), c.handled) << c.what;
        EXPECT_EQ(editor.Text(), c.text) << c.what;
        EXPECT_EQ(editor.Caret(), c.caretAfter) << c.what;
    }
}

// An arrow at the end of the text has nowhere to go: it is handled, but neither moves the caret
// nor drops the selection.
TEST(KeyHandling, PlainArrowsAtTheEndsKeepTheSelection) {
    CEditDraw editor(u"hello", FixedMeasure());
    editor.SetWidth(300);
    PlaceCaretAt(editor, 2);
    // Two steps from 2 bring the caret to 0 with "he" selected, so the plain Left that follows
    // meets the start of the text.
    Press(editor, VK_LEFT, MOD_SHIFT);
    Press(editor, VK_LEFT, MOD_SHIFT);
    ASSERT_EQ(editor.CopyText(), u"he");
    EXPECT_TRUE(Press(editor, VK_LEFT));
    EXPECT_EQ(editor.CopyText(), u"he");

    // Placing the caret drops the old selection; the two steps from 3 to 5 then select "lo" alone.
    PlaceCaretAt(editor, 3);
    Press(editor, VK_RIGHT, MOD_SHIFT);
    Press(editor, VK_RIGHT, MOD_SHIFT);
    ASSERT_EQ(editor.CopyText(), u"lo");
    EXPECT_TRUE(Press(editor, VK_RIGHT));
    EXPECT_EQ(editor.CopyText(), u"lo");
}

// A new editor has its caret at the start, so all three presses meet the limit. Each is still
// handled, and the moving end of the selection stays at 0 instead of reaching -3.
TEST(KeyHandling, ShiftLeftAtTheStartNeverTakesTheEndBelowZero) {
    CEditDraw editor(u"hello", FixedMeasure());
    editor.SetWidth(300);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Press(editor, VK_LEFT, MOD_SHIFT));
    EXPECT_EQ(editor.SelectionEnd(), 0);
    EXPECT_EQ(editor.Caret(), 0);
}

TEST(KeyHandling, CtrlCCopiesTheSelectionOrTheWholeText) {
    CEditDraw editor(u"queen cells", FixedMeasure());
    editor.SetWidth(300);
    // Nothing is selected yet, so the copy takes the whole text.
    EXPECT_TRUE(Press(editor, 'C', MOD_CTRL));
    EXPECT_EQ(GetClipboardText(), u"queen cells");
    PlaceCaretAt(editor, 6);
    // "queen " fills the places 0 to 5, so five steps from 6 select exactly "cells", and the
    // second copy replaces the first on the clipboard.
    for (int i = 0; i < 5; ++i)
        Press(editor, VK_RIGHT, MOD_SHIFT);
    EXPECT_TRUE(Press(editor, 'C', MOD_CTRL));
    EXPECT_EQ(GetClipboardText(), u"cells");
}

// The text editor turns the same key and character into a line feed. A number has a single line,
// so here the key is returned unhandled and the digits stay as they were.
TEST(KeyHandling, EnterIsLeftToTheFormByTheNumberEditor) {
    CNumberEditDraw editor(u"12", FixedMeasure());
    editor.SetWidth(300);
    EXPECT_FALSE(editor.OnKey(VK_RETURN, 0, u'\r'));
    EXPECT_EQ(editor.Text(), u"12");
}

// Up goes back a week, from the 15th to the 8th, with Ctrl as without it. Ctrl does stop Left, and
// Shift stops the arrows tried here. The date is compared after the refused keys, before the first
// one that moves it.
TEST(KeyHandling, ShiftBlocksUpAndDownOfACalendarWhileCtrlDoesNot) {
    CDateDraw date(u"15.05.2024");
    EXPECT_FALSE(Press(date, VK_UP, MOD_SHIFT));
    EXPECT_FALSE(Press(date, VK_DOWN, MOD_SHIFT));
    EXPECT_FALSE(Press(date, VK_LEFT, MOD_SHIFT));
    EXPECT_EQ(date.GetValue(), u"15.05.2024");
    EXPECT_TRUE(Press(date, VK_UP, MOD_CTRL));
    EXPECT_EQ(date.GetValue(), u"08.05.2024");
    EXPECT_FALSE(Press(date, VK_LEFT, MOD_CTRL));
    EXPECT_FALSE(Press(date, VK_SPACE));
}

TEST(KeyHandling, ListTakesOnlyUpAndDown) {
    CComboBoxDraw list(16);
    list.AddChoice(1, u"Dadant");
    list.AddChoice(2, u"Langstroth");
    // The first Down already reaches the second choice, so the list stands on the first one
    // without any key. GetValue gives the key of the choice as text.
    EXPECT_TRUE(Press(list, VK_DOWN));
    EXPECT_EQ(list.GetValue(), u"2");
    EXPECT_TRUE(Press(list, VK_DOWN)); // the last choice stays selected
    EXPECT_EQ(list.GetValue(), u"2");
    EXPECT_TRUE(Press(list, VK_UP, MOD_CTRL));
    EXPECT_EQ(list.GetValue(), u"1");
    EXPECT_FALSE(Press(list, VK_LEFT));
    EXPECT_FALSE(Press(list, VK_UP, MOD_SHIFT));
}

// The value is "+" when ticked and "-" when not. Enter and Left are returned unhandled, and the
// last check shows that they left the tick alone.
TEST(KeyHandling, SpaceTicksACheckBoxAndNothingElseDoes) {
    CCheckBoxDraw box(u"");
    EXPECT_EQ(box.GetValue(), u"-");
    EXPECT_TRUE(Press(box, VK_SPACE));
    EXPECT_EQ(box.GetValue(), u"+");
    EXPECT_FALSE(Press(box, VK_RETURN));
    EXPECT_FALSE(Press(box, VK_LEFT));
    EXPECT_EQ(box.GetValue(), u"+");
}

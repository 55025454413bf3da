// SPDX-License-Identifier: GPL-3.0-or-later
#include "HostParent.h"
#include "grid/editor/EditItem.h"
#include "grid/host/EditorFormWindow.h"
#include "platform/Messages.h"
#include "platform/TestInput.h"

#include <gtest/gtest.h>

namespace {

namespace input = platform::test;

// An editor row holding a text; a click selects the text, as a spreadsheet's cell does, a second
// click puts the caret at its end, then keys are pressed on the keyboard. Keys are written as text: "\b"
// Backspace, "\x7f" Delete, "<" Left, "{" Shift+Left, any other character is typed.
struct EditCase {
    const char* what;
    // The kind of editor the row gets, one of the EDIT_ constants.
    int type;
    std::u16string initial;
    std::u16string keys;
    std::u16string expected;
};

// Sends the keys through the platform's input, one after the other, so that they take the way of
// real keystrokes through the window to the focused row. The four characters used as signs can't
// be typed as text by these cases.
void Press(const std::u16string& keys) {
    for (const char16_t c : keys) {
        switch (c) {
        case u'\b':
            input::Key(platform::VK_BACK);
            break;
        // In a case, no digit or letter from a to f may follow this escape within the same
        // literal: C++ would read it as part of the hexadecimal number.
        case u'\x7f':
            input::Key(platform::VK_DELETE);
            break;
        case u'<':
            input::Key(platform::VK_LEFT);
            break;
        case u'{':
            input::Key(platform::VK_LEFT, 0, platform::MOD_SHIFT);
            break;
        default:
            input::Type(std::u16string(1, c));
        }
    }
}

class EditorFaults : public testing::Test {
protected:
    static constexpr int kRowId = 2;

    EditorFaults() : parent(window, 520, 300) {}

    // All cases of a test share one window. The row of the previous case is cleared first, so each
    // starts with a single new row under the same id.
    void Run(const std::vector<EditCase>& cases) {
        for (const EditCase& c : cases) {
            CEditorDrawer& form = window.Form();
            form.ClearItems();
            const CEditItem& row =
                *form.AddItem(std::make_unique<CEditItem>(u"Value", kRowId, c.type, c.initial));
            // The window is told of the exchanged rows and brought up to date before the control's
            // edges are read, because the clicks below aim at those edges.
            window.ContentChanged();
            window.Update();
            const CDrawControl& control = row.Control();
            // Close to the right edge the click falls behind the short text. After the first click
            // alone, the first key would act on the whole selected text instead of at its end.
            input::Click(window, {control.Right() - 3, control.Top() + 4});
            input::Click(window, {control.Right() - 3, control.Top() + 4});
            Press(c.keys);
            // Read from the form by row id, so the check covers the value the form hands out as
            // well as the editor's text.
            EXPECT_EQ(form.ItemValue(kRowId), c.expected) << c.what;
        }
    }

    // Declared before the parent, which is constructed from it; members are built in this order
    // and destroyed in reverse.
    CEditorFormWindow window;
    CHostParent parent;
};

// After Backspace the caret must stand where the removed character was, so that the next key
// continues there. "850" becomes "8" and then "842". In "abcd" two steps left put the caret at 2,
// Backspace removes the b and leaves it at 1, and the X goes between a and c.
TEST_F(EditorFaults, BackspaceAtTheEndLeavesTheCaretWhereTheCharacterWas) {
    Run({
        {"real: two Backspaces leave the point", EDIT_REAL, u"2.75", u"\b\b", u"2."},
        {"real: a digit after Backspace goes at the end", EDIT_REAL, u"2.75", u"\b9", u"2.79"},
        {"real: Backspace down to zero", EDIT_REAL, u"0.5", u"\b\b", u"0"},
        {"whole: a digit after Backspace goes at the end", EDIT_NUMBER, u"85", u"\b3", u"83"},
        {"whole: two Backspaces then two digits", EDIT_NUMBER, u"850", u"\b\b42", u"842"},
        {"whole: the last digit gives zero, which the next digit replaces", EDIT_NUMBER, u"7", u"\b5", u"5"},
        {"text: a letter after Backspace goes at the end", EDIT_TEXT, u"abc", u"\bZ", u"abZ"},
        {"text: Backspace over everything", EDIT_TEXT, u"abc", u"\b\b\bxy", u"xy"},
        {"text: Backspace inside the text", EDIT_TEXT, u"abcd", u"<<\bX", u"aXcd"},
    });
}

// A typed character is judged by the text that would result once the selection is gone. In "12"
// with the 1 selected, a zero would give "02", so it is refused and the 1 stays. In "12.5" with
// ".5" selected, a 9 gives "129". With the 5 of "1.25" selected, the first point remains, so a
// second one is still refused.
TEST_F(EditorFaults, TypedTextReplacesTheSelection) {
    Run({
        {"whole: a digit over the whole number", EDIT_NUMBER, u"5", u"{7", u"7"},
        {"whole: a zero over the whole number", EDIT_NUMBER, u"5", u"{0", u"0"},
        {"whole: a digit over the last two digits", EDIT_NUMBER, u"123", u"{{9", u"19"},
        {"whole: a zero over the leading digit would lead, and is refused", EDIT_NUMBER, u"12", u"<{0",
         u"12"},
        {"real: a digit over the whole number", EDIT_REAL, u"12.5", u"{{{{3", u"3"},
        {"real: a point over the whole number", EDIT_REAL, u"5", u"{.", u"0."},
        {"real: a digit over the decimals and the point", EDIT_REAL, u"12.5", u"{{9", u"129"},
        {"real: a digit over the leading zero", EDIT_REAL, u"0.5", u"<<{7", u"7.5"},
        {"real: a second point over a digit is still refused", EDIT_REAL, u"1.25", u"{.", u"1.25"},
        {"text: a letter over the selection", EDIT_TEXT, u"abc", u"{{Z", u"aZ"},
    });
}

// Zeros exposed by a deletion are dropped until a digit other than zero or the last zero before
// the point comes first. In "105.5" four steps left put the caret at 1; Backspace leaves "05.5",
// which becomes "5.5". The caret must then be at 0, so that a 2 gives "25.5".
TEST_F(EditorFaults, NoNumberKeepsANeedlessLeadingZero) {
    Run({
        {"real: Backspace after the leading one", EDIT_REAL, u"105.5", u"<<<<\b", u"5.5"},
        {"real: Delete of the leading one", EDIT_REAL, u"105.5", u"<<<<<\x7f", u"5.5"},
        {"real: the caret stays at the start", EDIT_REAL, u"105.5", u"<<<<\b2", u"25.5"},
        {"real: one zero stays before the point", EDIT_REAL, u"100.5", u"<<<<\b", u"0.5"},
        {"real: a lone zero before the point stays", EDIT_REAL, u"10.5", u"<<<\b", u"0.5"},
        {"real: a leading point gets its zero", EDIT_REAL, u"1.05", u"<<<\b", u"0.05"},
        {"real: without a point every leading zero goes", EDIT_REAL, u"1005", u"<<<\b", u"5"},
        {"whole: Backspace after the leading one", EDIT_NUMBER, u"105", u"<<\b", u"5"},
        {"whole: the caret stays at the start", EDIT_NUMBER, u"105", u"<<\b7", u"75"},
        {"whole: zeros only leave one zero", EDIT_NUMBER, u"100", u"<<\b", u"0"},
        {"whole: several leading zeros go", EDIT_NUMBER, u"1005", u"<<<\b", u"5"},
    });
}

} // namespace

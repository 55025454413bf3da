// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/NumberEditDraw.h"

#include "EditorTestSupport.h"
#include "grid/editor/DoubleEditDraw.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace {

// An editor holding a text, the caret at a place, then keys: typed text, Backspace or Delete.
struct EditCase {
    const char* what;
    std::u16string initial;
    // Where the caret stands before typing; many results hang on it, as a digit before a lone zero
    // and one behind it can be treated differently.
    int caret;
    std::u16string typed;
    int key; // 0, VK_BACK or VK_DELETE, pressed after typing
    std::u16string expected;
};

// Runs the same steps for either number editor: place the caret, type, then press the key if there
// is one. The order matters, since the key acts at the place where typing left the caret.
template <class Editor> void RunCases(const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        Editor editor(c.initial, FixedMeasure());
        editor.SetWidth(200);
        PlaceCaretAt(editor, c.caret);
        // The result of Type is ignored, because several cases type characters that are meant to
        // be refused; the text left afterwards decides.
        Type(editor, c.typed);
        if (c.key != 0)
            Press(editor, c.key);
        EXPECT_EQ(editor.Text(), c.expected) << c.what;
        // One glyph belongs to each character. An edit that changed the text without its glyphs,
        // for instance when a leading zero is dropped, would show here.
        EXPECT_EQ(editor.Glyphs().size(), editor.Text().size()) << c.what;
    }
}

} // namespace

// The text always remains a whole number without needless zeros in front. Delete at the start of
// "100" leaves "00" for a moment, which becomes "0". Eleven digits are kept as typed although
// 12345678912 is more than a 32-bit integer holds, so the editor has to work on the text and not
// on such a number.
TEST(NumberEditDraw, KeepsAWholeNumberAndEveryDigitTyped) {
    RunCases<CNumberEditDraw>({
        {"an empty value starts as zero", u"", 0, u"", 0, u"0"},
        {"a digit replaces a lone zero", u"0", 1, u"5", 0, u"5"},
        {"a digit typed before a lone zero replaces it", u"0", 0, u"5", 0, u"5"},
        {"a zero typed on a lone zero leaves it", u"0", 1, u"0", 0, u"0"},
        {"digits append", u"12", 2, u"30", 0, u"1230"},
        {"no leading zero is typed in front", u"12", 0, u"0", 0, u"12"},
        {"a tenth digit is kept: the form judges the number's size", u"123456789", 9, u"12", 0,
         u"12345678912"},
        {"letters, points and spaces are refused", u"12", 2, u"a. -", 0, u"12"},
        {"Enter types no line", u"12", 2, u"\n", 0, u"12"},
        {"Backspace after a single digit leaves zero", u"7", 1, u"", platform::VK_BACK, u"0"},
        {"Delete before a single digit leaves zero", u"7", 0, u"", platform::VK_DELETE, u"0"},
        {"Backspace removes the digit before the caret", u"123", 2, u"", platform::VK_BACK, u"13"},
        {"Delete removes the digit after the caret", u"123", 0, u"", platform::VK_DELETE, u"23"},
        {"a deletion leaving only zeros leaves one zero", u"100", 0, u"", platform::VK_DELETE, u"0"},
    });
}

// An emptied number becomes "0" with the caret before it and nothing selected. A digit typed there
// replaces the zero, as a case above shows, so the user can go on with a new number at once.
TEST(NumberEditDraw, DeletingTheWholeSelectionLeavesZeroWithTheCaretAtTheStart) {
    CNumberEditDraw editor(u"4096", FixedMeasure());
    editor.SetWidth(200);
    // Four steps from the start cover the four digits.
    for (int i = 0; i < 4; ++i)
        Press(editor, platform::VK_RIGHT, platform::MOD_SHIFT);
    ASSERT_EQ(editor.CopyText(), u"4096");
    Press(editor, platform::VK_DELETE);
    EXPECT_EQ(editor.Text(), u"0");
    EXPECT_EQ(editor.Caret(), 0);
    EXPECT_FALSE(editor.HasSelection());
}

// A lone zero behaves differently here than in the whole-number editor: a 5 typed before it gives
// "50", and one typed behind it is refused, since only a point may follow. After a deletion the
// front is put in order: "0.5" without its point is "05" and becomes "5", while "1.5" without its
// 1 is ".5" and becomes "0.5".
TEST(DoubleEditDraw, KeepsARealNumberWithOnePoint) {
    RunCases<CDoubleEditDraw>({
        {"an empty value starts as zero", u"", 0, u"", 0, u"0"},
        {"a second point is refused before the first", u"1.5", 0, u".", 0, u"1.5"},
        {"a second point is refused after the first", u"1.5", 1, u".", 0, u"1.5"},
        {"a second point is refused at the end", u"1.5", 3, u".", 0, u"1.5"},
        {"a point appends to a whole number", u"12", 2, u".", 0, u"12."},
        {"a zero in front of a number is refused", u"12", 0, u"0", 0, u"12"},
        {"a digit before a lone zero goes in front", u"0", 0, u"5", 0, u"50"},
        {"a digit after a lone zero is refused", u"0", 1, u"5", 0, u"0"},
        {"a point after a lone zero is taken", u"0", 1, u".", 0, u"0."},
        {"a digit right after the leading zero replaces it", u"0.5", 1, u"7", 0, u"7.5"},
        {"a point in front gets a zero before it", u"5", 0, u".", 0, u"0.5"},
        {"decimals append", u"0.", 2, u"25", 0, u"0.25"},
        {"letters are refused", u"3", 1, u"x", 0, u"3"},
        {"deleting the leading one keeps a single zero", u"100.5", 1, u"", platform::VK_BACK, u"0.5"},
        {"deleting the point drops the leading zero", u"0.5", 2, u"", platform::VK_BACK, u"5"},
        {"a leading point gets a zero in front", u"1.5", 1, u"", platform::VK_BACK, u"0.5"},
        {"a deletion leaving zeros leaves one zero", u"10", 0, u"", platform::VK_DELETE, u"0"},
        {"deleting a decimal keeps the point", u"2.75", 4, u"", platform::VK_BACK, u"2.7"},
    });
}

// One key puts two characters, "0" and ".", in front of the 5. The caret has to pass both and stop
// at 2; at 1 it would stand before the point, and the next digit would not become a decimal.
TEST(DoubleEditDraw, APointTypedInFrontLeavesTheCaretAfterIt) {
    CDoubleEditDraw editor(u"5", FixedMeasure());
    editor.SetWidth(200);
    Type(editor, u".");
    EXPECT_EQ(editor.Text(), u"0.5");
    EXPECT_EQ(editor.Caret(), 2);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "platform/Geometry.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// At width 36 four characters of 8 pixels fit on a line (2 pixels of margin on the left).
std::unique_ptr<CEditDraw> MakeEditor(const std::u16string& text, int width = 36) {
    // The fixed measure gives every character the same size, so the expected wraps and positions
    // can be worked out by hand whatever font is installed.
    auto editor = std::make_unique<CEditDraw>(text, FixedMeasure());
    editor->SetWidth(width);
    return editor;
}

} // namespace

TEST(EditDraw, LongTextWrapsBetweenCharactersAndALineFeedEndsItsLine) {
    CEditDraw words(u"abcdefghij", FixedMeasure());
    words.SetWidth(36);
    // Ten characters at four to a line make lines of 4, 4 and 2. The height is those three lines
    // plus 4 pixels of margin.
    EXPECT_EQ(words.LineStarts(), (std::vector<int>{0, 4, 8}));
    EXPECT_EQ(words.GetHeight(), 4 + 3 * kCharHeight);
    // Index 4 opens the second line, so it is back at the left margin and one character height
    // below the first line.
    const glyph& e = words.Glyphs()[4];
    EXPECT_EQ(e.left, 2);
    EXPECT_EQ(e.top, 2 + kCharHeight);

    CEditDraw lines(u"ab\ncd\n", FixedMeasure());
    lines.SetWidth(300);
    // A line feed belongs to the line it ends, so "ab" and its feed take 0 to 2 and the next line
    // starts at 3. The final feed opens an empty line at 6, which equals the text length and has
    // no glyph.
    EXPECT_EQ(lines.LineStarts(), (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(lines.Glyphs()[2].right - lines.Glyphs()[2].left, 0) << "a line feed has no width";

    CEditDraw empty(u"", FixedMeasure());
    empty.SetWidth(300);
    // Empty text has no line to count, which leaves just the margins.
    EXPECT_EQ(empty.GetHeight(), 4);
}

TEST(EditDraw, UpAndDownKeepTheColumnOrStopAtALineEnd) {
    struct LineCase {
        const char* what;
        int caret;
        int key;
        int caretAfter;
    };
    // Lines: "abcd" (0-3), "efgh" (4-7), "ij" (8-9); the text ends at 10.
    const LineCase cases[] = {
        {"up keeps the column", 5, VK_UP, 1},
        {"down keeps the column", 2, VK_DOWN, 6},
        {"down onto the short last line", 5, VK_DOWN, 9},
        {"down past the end of the short last line", 7, VK_DOWN, 10},
        {"up from the end of the text", 10, VK_UP, 6},
        {"up on the first line stays", 2, VK_UP, 2},
        {"down on the last line stays", 9, VK_DOWN, 9},
    };
    for (const LineCase& c : cases) {
        const auto editorOwned = MakeEditor(u"abcdefghij");
        CEditDraw& editor = *editorOwned;
        PlaceCaretAt(editor, c.caret);
        // The key counts as handled even when the caret has nowhere to go.
        EXPECT_TRUE(Press(editor, c.key)) << c.what;
        EXPECT_EQ(editor.Caret(), c.caretAfter) << c.what;
    }
}

TEST(EditDraw, LinesOfLineFeedsMoveToTheShorterLinesEnd) {
    const auto editorOwned = MakeEditor(u"abc\nd\nefg", 300);
    CEditDraw& editor = *editorOwned;
    PlaceCaretAt(editor, 2); // column 2 of "abc"
    Press(editor, VK_DOWN);
    // The lines start at 0, 4 and 6. Column 2 does not exist on the middle line, so the caret
    // stops at 5, before the line feed, and stays on that line; coming up from 8 ends at the same
    // place.
    EXPECT_EQ(editor.Caret(), 5) << "the end of the one-letter line";
    PlaceCaretAt(editor, 8); // column 2 of "efg"
    Press(editor, VK_UP);
    EXPECT_EQ(editor.Caret(), 5);
}

TEST(EditDraw, ShiftArrowsSelectAndTypingReplacesTheSelection) {
    const auto editorOwned = MakeEditor(u"abcdefghij");
    CEditDraw& editor = *editorOwned;
    Press(editor, VK_RIGHT, MOD_SHIFT);
    Press(editor, VK_RIGHT, MOD_SHIFT);
    EXPECT_EQ(editor.SelectionAnchor(), 0);
    EXPECT_EQ(editor.SelectionEnd(), 2);
    EXPECT_EQ(editor.CopyText(), u"ab");
    // Shift keeps the anchor at 0 while the other end moves: down takes it from 2 to 6, and up
    // brings it back to 2, shrinking the selection again.
    Press(editor, VK_DOWN, MOD_SHIFT);
    EXPECT_EQ(editor.CopyText(), u"abcdef");
    Press(editor, VK_UP, MOD_SHIFT);
    EXPECT_EQ(editor.CopyText(), u"ab");
    // The typed character takes the place of "ab" and the caret lands behind it, with the
    // selection gone.
    Type(editor, u"X");
    EXPECT_EQ(editor.Text(), u"Xcdefghij");
    EXPECT_EQ(editor.Caret(), 1);
    EXPECT_FALSE(editor.HasSelection());
}

TEST(EditDraw, BackspaceAndDeleteRemoveTheSelectionEitherWay) {
    const auto forwardsOwned = MakeEditor(u"abcdef", 300);
    CEditDraw& forwards = *forwardsOwned;
    PlaceCaretAt(forwards, 1);
    Press(forwards, VK_RIGHT, MOD_SHIFT);
    Press(forwards, VK_RIGHT, MOD_SHIFT);
    Press(forwards, VK_BACK);
    EXPECT_EQ(forwards.Text(), u"adef");
    EXPECT_EQ(forwards.Caret(), 1);

    const auto backwardsOwned = MakeEditor(u"abcdef", 300);
    CEditDraw& backwards = *backwardsOwned;
    // Selecting leftwards puts the anchor at 4 and the end at 2, so the anchor is the larger. The
    // same "cd" must go, and the caret must land on the lower position, not on the anchor.
    PlaceCaretAt(backwards, 4);
    Press(backwards, VK_LEFT, MOD_SHIFT);
    Press(backwards, VK_LEFT, MOD_SHIFT);
    Press(backwards, VK_DELETE);
    EXPECT_EQ(backwards.Text(), u"abef");
    EXPECT_EQ(backwards.Caret(), 2);

    const auto toTheEndOwned = MakeEditor(u"abcdef", 300);
    CEditDraw& toTheEnd = *toTheEndOwned;
    PlaceCaretAt(toTheEnd, 2);
    // Four steps from 2 reach 6, the text length, where no glyph stands. Removing up to that
    // position must still work.
    for (int i = 0; i < 4; ++i)
        Press(toTheEnd, VK_RIGHT, MOD_SHIFT);
    Press(toTheEnd, VK_BACK);
    EXPECT_EQ(toTheEnd.Text(), u"ab");
    EXPECT_EQ(toTheEnd.Caret(), 2);
}

TEST(EditDraw, DraggingTheMouseSelectsAndAPressElsewhereDoesNot) {
    const auto editorOwned = MakeEditor(u"abcdefghij");
    CEditDraw& editor = *editorOwned;
    editor.MoveTo(100, 50);
    // Gives a point one pixel inside a glyph's top left corner. It reads the glyphs at each call,
    // so the points fit the editor's current place.
    const auto at = [&editor](int index) {
        const glyph& g = editor.Glyphs()[static_cast<std::size_t>(index)];
        return Point{g.left + 1, g.top + 1};
    };
    // The drag runs from character 1 on the first line to character 6 on the second. The caret
    // goes before the character hit, so 1 up to but not including 6 is selected.
    EXPECT_TRUE(editor.OnMouse(WM_LBUTTONDOWN, at(1).x, at(1).y, 0));
    EXPECT_TRUE(editor.OnMouse(WM_MOUSEMOVE, at(6).x, at(6).y, 1));
    EXPECT_TRUE(editor.OnMouse(WM_LBUTTONUP, at(6).x, at(6).y, 0));
    EXPECT_EQ(editor.CopyText(), u"bcdef");
    EXPECT_EQ(editor.Caret(), 6);

    // Right of a line's last character the caret goes before that character; below the text, to the end.
    editor.OnMouse(WM_LBUTTONDOWN, editor.Right() - 1, at(1).y, 0);
    EXPECT_EQ(editor.Caret(), 3);
    editor.OnMouse(WM_LBUTTONDOWN, at(0).x, editor.Bottom() + 20, 0);
    EXPECT_EQ(editor.Caret(), 10);
    // Ends the press made above, so that the next move is not taken as part of that drag.
    editor.OnMouse(WM_LBUTTONUP, 0, 0, 0);

    // A drag that began outside the editor (the button went down on the caption) selects nothing.
    EXPECT_TRUE(editor.OnMouse(WM_MOUSEMOVE, at(2).x, at(2).y, 1));
    EXPECT_FALSE(editor.HasSelection());
    EXPECT_FALSE(editor.OnMouse(WM_RBUTTONDOWN, at(2).x, at(2).y, 0));
}

TEST(EditDraw, MovingTheEditorMovesItsGlyphs) {
    const auto editorOwned = MakeEditor(u"ab");
    CEditDraw& editor = *editorOwned;
    editor.MoveTo(30, 40);
    // Glyph positions include the editor's own position, so a move after layout has to shift each
    // of them: 30 for the editor, 2 for the margin and one character width for index 1.
    EXPECT_EQ(editor.Glyphs()[1].left, 30 + 2 + kCharWidth);
    EXPECT_EQ(editor.Glyphs()[1].top, 40 + 2);
    EXPECT_EQ(editor.GetHeight(), 4 + kCharHeight);
}

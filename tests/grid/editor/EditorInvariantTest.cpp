// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"
#include "grid/editor/DoubleEditDraw.h"
#include "grid/editor/NumberEditDraw.h"
#include "platform/Messages.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace platform;

namespace {

// The number of random steps for each editor, unless a failure ends the run early.
constexpr int kSteps = 20000;
// The point and the zero appear twice to be drawn more often, as second points and leading zeros
// are the hard cases for the number editors. The letters, space, minus and line feed are
// characters those editors must keep out.
const std::u16string kTyped = u"0123456789..0a -\nx";
const int kKeys[] = {VK_BACK, VK_DELETE, VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, 'C'};
// Repeated entries act as weights: three in seven presses have no modifier, two have Shift, one
// has Ctrl and one has both.
const int kModifiers[] = {0, 0, 0, MOD_SHIFT, MOD_SHIFT, MOD_CTRL, MOD_SHIFT | MOD_CTRL};
// Events are drawn independently, so a release without a press or a move with no drag under way
// comes up as well.
const int kMouse[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_MOUSEMOVE, WM_LBUTTONUP, WM_SETCURSOR, WM_RBUTTONDOWN};

// The array length is deduced from the argument. Both bounds of the distribution are inclusive,
// hence N - 1.
template <class T, std::size_t N> T Pick(std::mt19937& random, const T (&items)[N]) {
    return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

// One random key press or mouse event, points falling in and around the editor.
void RandomStep(std::mt19937& random, CEditDraw& editor) {
    switch (std::uniform_int_distribution<int>(0, 2)(random)) {
    case 0:
        Type(editor,
             std::u16string(
                 1, kTyped[std::uniform_int_distribution<std::size_t>(0, kTyped.size() - 1)(random)]));
        break;
    case 1:
        // The character is 0, so these presses act through the key code and modifiers alone.
        editor.OnKey(Pick(random, kKeys), Pick(random, kModifiers), 0);
        break;
    default: {
        // The bounds are read afresh at each step, because the editor's height changes with its
        // text. Ten pixels on each side bring in points outside it.
        std::uniform_int_distribution<int> x(editor.Left() - 10, editor.Right() + 10);
        std::uniform_int_distribution<int> y(editor.Top() - 10, editor.Bottom() + 10);
        editor.OnMouse(Pick(random, kMouse), x(random), y(random),
                       std::uniform_int_distribution<int>(0, 1)(random));
    }
    }
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Text and glyphs agree, the positions lie in the text, and the line starts describe its lines.
void ExpectConsistent(const CEditDraw& editor, int step) {
    const std::u16string& text = editor.Text();
    // The sizes are compared first because the loop below indexes the glyphs by text position. A
    // failed assertion returns from this function only, so the caller has to ask whether one
    // occurred.
    ASSERT_EQ(editor.Glyphs().size(), text.size()) << "step " << step;
    for (std::size_t i = 0; i < text.size(); ++i)
        ASSERT_EQ(editor.Glyphs()[i].character, text[i]) << "step " << step;
    const int length = editor.Length();
    // A position equal to the length is valid and means behind the last character. The anchor may
    // lie after the end of the selection, so each is checked by itself and not against the other.
    ASSERT_TRUE(editor.Caret() >= 0 && editor.Caret() <= length) << "step " << step;
    ASSERT_TRUE(editor.SelectionAnchor() >= 0 && editor.SelectionAnchor() <= length) << "step " << step;
    ASSERT_TRUE(editor.SelectionEnd() >= 0 && editor.SelectionEnd() <= length) << "step " << step;
    const std::vector<int>& starts = editor.LineStarts();
    ASSERT_EQ(starts.front(), 0);
    // The last start may equal the length, as it does after a closing line feed.
    ASSERT_TRUE(std::is_sorted(starts.begin(), starts.end()) && starts.back() <= length) << "step " << step;
}

void RunRandomSteps(CEditDraw& editor, unsigned seed,
                    const std::function<void(const std::u16string&, int)>& expectValid) {
    // The fixed seed repeats the same steps on each run with the same standard library, so the
    // step number in a failure can be reached again.
    std::mt19937 random(seed);
    editor.MoveTo(20, 30);
    // Narrow enough to wrap: (60 - 2) / 8 gives seven characters to a line.
    editor.SetWidth(60);
    for (int step = 0; step < kSteps; ++step) {
        RandomStep(random, editor);
        // Lays the text out again, so that the glyphs and line starts belong to the text this step
        // left behind.
        editor.Measure();
        ExpectConsistent(editor, step);
        expectValid(editor.Text(), step);
        // Stops at the first broken step. Later steps would start from a bad state and could
        // repeat the message thousands of times.
        if (testing::Test::HasFatalFailure() || testing::Test::HasNonfatalFailure())
            return;
    }
}

} // namespace

TEST(EditorInvariant, TheWholeNumberEditorAlwaysHoldsAWholeNumberWithoutLeadingZeros) {
    CNumberEditDraw editor(u"1024", FixedMeasure());
    RunRandomSteps(editor, 20261215u, [](const std::u16string& text, int step) {
        // "0" and "10" pass; "", "007" and "1.5" do not.
        EXPECT_TRUE(!text.empty() && std::all_of(text.begin(), text.end(), IsDigit) &&
                    (text.size() == 1 || text.front() != u'0'))
            << "step " << step << ": " << std::string(text.begin(), text.end());
    });
}

TEST(EditorInvariant, TheRealNumberEditorAlwaysHoldsARealNumberWithAtMostOnePoint) {
    CDoubleEditDraw editor(u"12.5", FixedMeasure());
    RunRandomSteps(editor, 4242u, [](const std::u16string& text, int step) {
        const auto points = std::count(text.begin(), text.end(), u'.');
        const auto digits = std::count_if(text.begin(), text.end(), IsDigit);
        // Points and digits together must make up the whole text, which rules out any other
        // character. "5." and ".5" pass, while "." fails for want of a digit.
        EXPECT_TRUE(points <= 1 && digits >= 1 && static_cast<std::size_t>(points + digits) == text.size())
            << "step " << step << ": " << std::string(text.begin(), text.end());
    });
}

TEST(EditorInvariant, TheTextEditorKeepsTextAndGlyphsInStep) {
    CEditDraw editor(u"Swarm\ncaught", FixedMeasure());
    // Any text is valid here, so the check passed in is empty and the shared consistency checks do
    // the work.
    RunRandomSteps(editor, 7u, [](const std::u16string&, int) {});
}

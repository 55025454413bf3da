// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "core/Date.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/EditDraw.h"
#include "grid/editor/EditItem.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/Messages.h"
#include "platform/TestInput.h"
#include "views/forms/FormTexts.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/journal/JournalWin.h"
#include "views/journal/Navigation.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

using Inspect = CAddChangeInspectView;
using namespace platform;

namespace {
constexpr int kSave = CFormWindow::kSaveButton;
constexpr int kCancel = CFormWindow::kCancelButton;
} // namespace

// A form edited as in a spreadsheet: a click into a cell selects what it holds, so that typing replaces
// it; the keys that select and jump; a value the form cannot store sends the user back to its cell.
class FormEditingTest : public FormTest {
protected:
    // Seeding comes before opening, so the window starts on stored rows. No form is open
    // afterwards: each test opens the one it needs.
    void SetUp() override {
        SeedJournal();
        OpenJournal();
    }
    // The selected text of the focused row's text editor; empty when nothing is selected.
    std::u16string Selected() {
        // Both casts may fail, for a row that is no edit item or whose control is no text editor.
        // Either way the answer is the empty string, so a test that expects an empty selection
        // should also check which row has the focus or what it holds.
        const auto* row = dynamic_cast<const CEditItem*>(Form().Form().FocusedItem());
        const auto* editor = row ? dynamic_cast<const CEditDraw*>(&row->Control()) : nullptr;
        return editor && editor->HasSelection() ? editor->CopyText() : u"";
    }
    // Looks for the row by id and throws when there is none or when its control is no calendar,
    // because a reference cannot say "not found". The calendar belongs to the form, so ask again
    // after a form has been closed and another opened.
    const CDateDraw& Calendar(int rowId) {
        for (const auto& row : Form().Form().Items())
            if (row->Id() == rowId)
                if (const auto* edit = dynamic_cast<const CEditItem*>(row.get()))
                    if (const auto* date = dynamic_cast<const CDateDraw*>(&edit->Control()))
                        return *date;
        throw std::runtime_error("no calendar row");
    }
    // The key is sent without a character, then the message queue is emptied so that the next
    // expectation sees its effect.
    void Press(int key, unsigned modifiers = 0) {
        test::Key(key, 0, modifiers);
        test::Pump();
    }
    // Goes the way a user does: point 1 is unfolded, its family 2 chosen, and the add button of
    // the table then shown opens an inspection form for that family. A failed assertion leaves
    // this helper only, not the test that called it.
    void OpenAddInspection() {
        ExpandPoint(1);
        ClickTreeItem({KIND_FAMILY, 2});
        ClickTableButton(CViewTable::kAddButton);
        ASSERT_NE(CurrentAs<CAddInspectView>(), nullptr);
    }
};

TEST_F(FormEditingTest, AClickIntoACellSelectsItsTextAndTypingReplacesItASecondClickPlacesTheCaret) {
    ClickTableRow(0);
    // The change button works on the row clicked just before, so the order of the two clicks
    // matters.
    ClickTableButton(CViewTable::kChangeButton);
    ASSERT_NE(CurrentAs<CChangePointView>(), nullptr);
    EXPECT_EQ(Selected(), u"Linden Grove"); // the form opens on its first row, selected

    ClickRow(CAddChangePointView::kNoteRow);
    EXPECT_EQ(Selected(), u"by the river");
    test::Type(u"shady");
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"shady");

    // The row has the focus already: the click puts the caret where it falls, past the text.
    ClickRow(CAddChangePointView::kNoteRow);
    EXPECT_EQ(Selected(), u"");
    // The leading space shows where the caret stood: "shady" becomes "shady side" only if nothing
    // was selected and the caret was behind the last letter.
    test::Type(u" side");
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"shady side");

    // A whole-number cell of a user field: the click selects, the digits replace.
    ClickRow(CAddChangePointView::kUserFieldRow);
    EXPECT_EQ(Selected(), u"300");
    test::Type(u"45");
    EXPECT_EQ(RowValue(CAddChangePointView::kUserFieldRow), u"45");

    // Tab lands on a row with its text selected as well.
    Press(VK_TAB, MOD_SHIFT);
    EXPECT_EQ(FocusedRowId(), CAddChangePointView::kNoteRow);
    EXPECT_EQ(Selected(), u"shady side");
}

TEST_F(FormEditingTest, CtrlASelectsAllAndShiftHomeAndShiftEndSelectToTheLineEnds) {
    ClickTableButton(CViewTable::kAddButton);
    ASSERT_NE(CurrentAs<CAddPointView>(), nullptr);
    test::Type(u"Upper meadow");
    Press(VK_HOME, MOD_SHIFT);
    EXPECT_EQ(Selected(), u"Upper meadow");
    Press(VK_END);
    // "Upper meadow" has 12 characters. End puts the caret at 12 and six steps left bring it to 6,
    // just before "meadow", so Shift+End selects positions 6 to 12.
    for (int i = 0; i < 6; ++i)
        Press(VK_LEFT);
    Press(VK_END, MOD_SHIFT);
    EXPECT_EQ(Selected(), u"meadow");
    test::Type(u"field");
    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Upper field");
    // Home without Shift puts the caret at the start, so that Shift+End can take in the whole line
    // from there.
    Press(VK_HOME);
    Press(VK_END, MOD_SHIFT);
    EXPECT_EQ(Selected(), u"Upper field");
    // Drops the selection made by Shift+End; otherwise the check after Ctrl+A would pass even if
    // that key did nothing.
    Press(VK_END);
    // 1 is the control character that belongs to Ctrl+A, handed over together with the key.
    test::Key('A', 1, MOD_CTRL);
    EXPECT_EQ(Selected(), u"Upper field");
    test::Type(u"Ridge");
    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Ridge");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    // Looked up by name, because the id the new point was given is not known here.
    const auto points = GetPointFamilyModel()->GetPoints();
    EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                            [](const auto& point) { return point.second.name == u"Ridge"; }));
}

TEST_F(FormEditingTest, ANumberTooLargeOrOutOfItsRangeIsRefusedWithTheRangeAndItsCellSelected) {
    OpenAddInspection();
    // 23 digits are more than a 64-bit integer can hold (19 digits at most), so the row has to
    // keep the text itself and the refusal has to cope with a number that cannot be converted.
    const std::u16string typed(23, u'9');
    TypeInto(Inspect::kFrameRow, typed);
    EXPECT_EQ(RowValue(Inspect::kFrameRow), typed); // no digit dropped unseen
    // Counted before the first save and compared at the end: two refused saves and one good one
    // must add exactly one inspection.
    const std::size_t before = GetInspectModel()->GetInspectionsOfFamily(2).size();
    ClickFormButton(kSave);
    test::Pump();
    // The script collects the boxes over the whole test, so the second refusal below is entry 1 of
    // 2. The assertion also guards the index used next.
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text,
              FormatFormText(text_id::kNumberOutOfRange, LanguageText(8964), {0, 100}));
    ASSERT_NE(CurrentAs<CAddInspectView>(), nullptr);
    EXPECT_EQ(FocusedRowId(), Inspect::kFrameRow);
    // FocusedRowId tells which row the form holds as focused, not where the keys go. Both must be
    // right before typing can reach the cell without another click.
    EXPECT_EQ(Window::FocusedWindow(), &Form().FormWindow());
    EXPECT_EQ(Selected(), typed);
    test::Type(u"12"); // the keys reach the row at once and replace the refused number
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"12");

    // Strength above its scale.
    TypeInto(Inspect::kStrengthRow, u"150");
    // The frame row now holds 12, which is within 0 to 100, so this save gets past it and stops at
    // the strength of 150.
    ClickFormButton(kSave);
    test::Pump();
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[1].text,
              FormatFormText(text_id::kNumberOutOfRange, LanguageText(8965), {0, 100}));
    EXPECT_EQ(FocusedRowId(), Inspect::kStrengthRow);
    // Typed without a click: the refused 150 is still selected, so the row ends up with 8 and not
    // 1508.
    test::Type(u"8");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(2).size(), before + 1);
}

TEST_F(FormEditingTest, AStoredNegativeNumberIsRefusedUntilMended) {
    // Written straight to the file, since the form would refuse such a value. The stores are then
    // reloaded so that the form opens on -3.
    Sql(u"UPDATE journal SET frame = -3 WHERE id_journal = 3");
    ReloadStores();
    Journal().SendMsg(UM_NAVIGATE, NAV_CHANGE_INSPECT, 3);
    test::Pump();
    ASSERT_NE(CurrentAs<CChangeInspectView>(), nullptr);
    EXPECT_EQ(RowValue(Inspect::kFrameRow), u"-3");
    // Saved without touching anything: the range is checked on what the row holds, not just on
    // what was typed.
    ClickFormButton(kSave);
    test::Pump();
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text,
              FormatFormText(text_id::kNumberOutOfRange, LanguageText(8964), {0, 100}));
    // The store still has the old value, so the refused save wrote nothing.
    EXPECT_EQ(GetInspectModel()->GetInspect(3).frame, -3);
    EXPECT_EQ(Selected(), u"-3");
    test::Type(u"5");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    EXPECT_EQ(GetInspectModel()->GetInspect(3).frame, 5);
}

TEST_F(FormEditingTest, TheInspectionDateIsTypedAndTheCalendarTurnsByMonthAndYearAndHomeShowsToday) {
    OpenAddInspection();
    ClickRow(Inspect::kDateRow);
    test::Type(u"12.06.2023");
    EXPECT_EQ(Calendar(Inspect::kDateRow).Typed(), u"12.06.2023");
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"12.06.2023");
    // Backspace takes the last digit, leaving "12.06.202", and the 2 completes it to 2022. Typing
    // goes on where it stopped.
    Press(VK_BACK);
    test::Type(u"2");
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"12.06.2022");
    // Page Down turns one month on and keeps the day. It also empties the typed text, so the next
    // digits begin a new date.
    Press(VK_NEXT);
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"12.07.2022");
    EXPECT_EQ(Calendar(Inspect::kDateRow).Typed(), u"");
    Press(VK_PRIOR, MOD_CTRL);
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"12.07.2021");
    // Traced from 12.07.2021: Ctrl+Page Down gives 12.07.2022, and two Page Ups go back over June
    // to 12.05.2022.
    Press(VK_NEXT, MOD_CTRL);
    Press(VK_PRIOR);
    Press(VK_PRIOR);
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"12.05.2022");
    // Day and month are enough, and a dash separates them as well as a dot. The year comes from
    // the date shown before, 12.05.2022, which gives 03.04.2022.
    test::Type(u"3-4");
    EXPECT_EQ(RowValue(Inspect::kDateRow), u"03.04.2022");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    EXPECT_TRUE(std::any_of(inspections.begin(), inspections.end(), [](const auto& inspection) {
        return inspection.second.date == ParseDate(u"03.04.2022");
    }));

    ClickTableButton(CViewTable::kAddButton);
    ClickRow(Inspect::kDateRow);
    // A date far from today, so that Home has something to change.
    test::Type(u"1.1.2000");
    Press(VK_HOME);
    EXPECT_EQ(RowValue(Inspect::kDateRow), FormatDate(std::time(nullptr)));
    ClickFormButton(kCancel);
    ExpectBrowsingView();
}
